#include "economy/contracts/Briefing.h"

#include "economy/items/InventoryItemsManager.h"
#include "engine/Core.h"
#include "engine/ui/Text.h"

namespace magpie::Briefing {

using Phrases = HeistsObjectivesDataSet;

int DrawIndex(std::size_t count) { return Random().Range(0, int(count) - 1); }

std::string Details(const Contract& contract, int infix) {
    const StolableItems* item = InventoryItemsManager::instance->GetStolableItem(contract.itemToStole);
    return fmt::format(fmt::runtime(Phrases::infixes.at(infix)), contract.location, contract.cashOut,
                       item ? item->Name : "");
}

int Compose(Contract& contract) {
    const int prefix = DrawIndex(Phrases::prefixes.size());
    const int infix = DrawIndex(Phrases::infixes.size());
    const int postfix = DrawIndex(Phrases::postfixes.size());
    contract.contractStatement = Phrases::prefixes[prefix] + Details(contract, infix) + Phrases::postfixes[postfix];
    Log::Info("Contract : {}", contract.contractStatement);
    return infix;
}

Sequence Typewrite(Ref<Text> target, std::string text) {
    target->text.clear();
    for (std::size_t next = 0; target && next < text.size();) {
        // The continuation bytes of UTF-8 belong to the character before them.
        do target->text += text[next++];
        while ((text[next] & 0xC0) == 0x80);
        co_await Seconds(0.01f);
    }
}

} // namespace magpie::Briefing
