#pragma once

#include <memory>
#include <string>

namespace magpie {

class Json;

namespace DevArchitecture {

enum class Difficulty { Easy, Medium, Hard };
const char* ToString(Difficulty difficulty);

/// A heist job: one item to steal at one location.
struct Contract {
    int itemToStole = 0; ///< A catalogue id.
    float cashOut = 0;   ///< Silver; a whole number.
    int locationID = 0;  ///< See `ContractLocation`.
    std::string location;
    Difficulty difficulty = Difficulty::Easy;
    float bonusFactor = 0; ///< No rule reads it.
    int xpReward = 0;
    std::string contractStatement; ///< The briefing.

    Json ToJson() const;
    static Contract FromJson(const Json& data);
    bool operator==(const Contract&) const = default;
};

} // namespace DevArchitecture

using DevArchitecture::Contract;
using DevArchitecture::Difficulty;

/// Board, manager and level hold the same record.
using ContractPtr = std::shared_ptr<Contract>;

/// The places of contracts: three houses, then three shops and four cars in the city.
namespace ContractLocation {
inline constexpr int kFirstHouse = 1;
inline constexpr int kLastHouse = 3;
inline constexpr int kBank = 4;
inline constexpr int kJewelleryShop = 5;
inline constexpr int kWatchShop = 6;
inline constexpr int kFirstCar = 7;
inline constexpr int kLast = 10;

/// Empty for an id that is no location.
std::string Name(int locationID);
} // namespace ContractLocation

/// An item that may be asked for at a location.
struct HouseContracts {
    int houseID = 0;
    int itemID = 0;
};

} // namespace magpie
