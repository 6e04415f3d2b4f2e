#pragma once

#include "economy/contracts/Contract.h"
#include "engine/core/Component.h"

#include <array>

namespace magpie {

class Text;

/// The phrases of briefings. In an infix, {0} is the location, {1} the payout and {2} the item.
struct HeistsObjectivesDataSet {
    static constexpr std::array prefixes{"Hey client want you to do this job, ", "Get ready for your new assignment,",
                                         "Hey listen keep rollin, ", "Get ready for your next assignment, ",
                                         "I've got a big job line up for you, "};
    static constexpr std::array infixes{"Go to {0}. locate the {2}, ", "Go to {0}, Locate the {2} , "};
    static constexpr std::array postfixes{"then assemble at extraction point.",
                                          "Get the hell out of there and reach the escape point.",
                                          "then assemble at extraction point.", "then assemble at extraction point.",
                                          "Escape & assemble at the extraction point."};
    static constexpr std::array safeStatements{"Drill the safe", "Find the safe", "Loot the safe", "Crack the safe",
                                               "Drill the Vault"};
    static constexpr std::array copStatements{"Eliminate swats", "Kill the Cops", "Stop the police assault"};
    static constexpr std::array civilianStatements{"Avoid killing civilians", "Don't kill civilians",
                                                   "Avoid civilians casualties if you can"};
};

/// How a contract is put into words.
namespace Briefing {

/// An index into a table of `count` entries. The last of several is never drawn.
int DrawIndex(std::size_t count);
/// That infix, filled in for the contract.
std::string Details(const Contract& contract, int infix);
/// Draws the contract's statement, and returns the infix that it uses.
int Compose(Contract& contract);
/// Types the text out, a character at a time.
Sequence Typewrite(Ref<Text> target, std::string text);

} // namespace Briefing
} // namespace magpie
