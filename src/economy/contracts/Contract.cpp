#include "economy/contracts/Contract.h"

#include "engine/storage/Json.h"

#include <array>

namespace magpie {

const char* DevArchitecture::ToString(Difficulty difficulty) {
    return std::array{"Easy", "Medium", "Hard"}.at(std::size_t(difficulty));
}

Json Contract::ToJson() const {
    return Json::Record({{"itemToStole", itemToStole},
                         {"cashOut", cashOut},
                         {"locationID", locationID},
                         {"location", location},
                         {"difficulty", int(difficulty)},
                         {"bonusFactor", bonusFactor},
                         {"xpReward", xpReward},
                         {"contractStatement", contractStatement}});
}

Contract Contract::FromJson(const Json& data) {
    Contract contract;
    contract.itemToStole = data["itemToStole"].Int();
    contract.cashOut = data["cashOut"].Float();
    contract.locationID = data["locationID"].Int();
    contract.location = data["location"].String("");
    contract.difficulty = Difficulty(data["difficulty"].Int());
    contract.bonusFactor = data["bonusFactor"].Float();
    contract.xpReward = data["xpReward"].Int();
    contract.contractStatement = data["contractStatement"].String("");
    if (ContractLocation::Name(contract.locationID).empty()) data["locationID"].Fail("not a location");
    if (contract.difficulty < Difficulty::Easy || contract.difficulty > Difficulty::Hard)
        data["difficulty"].Fail("not a difficulty");
    return contract;
}

std::string ContractLocation::Name(int locationID) {
    constexpr std::array kBuildings{"KingsmenSt.", "MoorLands",           "Wildcombe Outskirts",
                                    "City Bank",   "City Jewellery Shop", "City Watch Shop"};
    if (locationID < kFirstHouse || locationID > kLast) return {};
    return locationID >= kFirstCar ? "Car" : kBuildings[locationID - kFirstHouse];
}

} // namespace magpie
