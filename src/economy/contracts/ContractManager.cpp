#include "economy/contracts/ContractManager.h"

#include "economy/StoredJson.h"
#include "economy/contracts/Briefing.h"
#include "economy/experience/XPManager.h"
#include "engine/Core.h"
#include "framework/state/PrefsHandler.h"

namespace magpie {
namespace {

constexpr double kLifetime = 12 * DateTime::kHour;
/// The houses open after this many city contracts.
constexpr int kCityOnlyContracts = 4;

/// What a difficulty pays. The upper ends of whole numbers are exclusive.
struct Terms {
    int minCash, maxCash;
    float minBonus, maxBonus;
    int minXP, maxXP;
};

const Terms& TermsOf(Difficulty difficulty) {
    static constexpr std::array<Terms, 3> kTerms{
        {{1000, 3000, 1.1f, 1.3f, 100, 200}, {3500, 5000, 1.35f, 1.45f, 250, 400}, {5500, 9000, 1.5f, 1.6f, 450, 600}}};
    return kTerms.at(std::size_t(difficulty));
}

int ExperienceForLevel() {
    if (!XPManager::instance) return 0;
    const XPManager& tracks = *XPManager::instance;
    const int level = std::max(tracks.GetPlayerLevel(), 0);
    const int divisor = level >= 21 ? 3 : level >= 11 ? 6 : 10;
    return level * (tracks.GetPlayerBaseXP() / divisor) + tracks.GetPlayerXPToLevelUp() / 4;
}

ContractPtr StoredContract() {
    ContractPtr stored;
    StoredJson::Read(ContractManager::ContratCarrying,
                     [&](const Json& data) { stored = std::make_shared<Contract>(Contract::FromJson(data)); });
    return stored;
}

} // namespace

void ContractManager::GenerateContract() {
    DateTimeNow = DateTime::Now();
    DateTimeLast = DateTime::Parse(Prefs::GetString(LastDateTimeStr)).value_or(DateTime{});
    if (const ContractPtr stored = StoredContract(); stored && DateTimeNow - DateTimeLast <= kLifetime) {
        contract = stored;
        return;
    }
    CreateContract();
    StoreContract();
}

void ContractManager::CreateContract() {
    contract = std::make_shared<Contract>();
    contract->difficulty = DetermineDifficulty();
    contract->cashOut = DetermineCashOut(contract->difficulty);
    contract->bonusFactor = DetermineBonusFactor(contract->difficulty);
    contract->xpReward = DetermineHeistXP(contract->difficulty);
    DetermineContractLocation();
    DetermineContractItemToStole();
    DetermineMissionObjectives();
}

void ContractManager::StoreContract() {
    Prefs::SetString(LastDateTimeStr, DateTime::Now().Format());
    StoredJson::Write(ContratCarrying, contract->ToJson());
}

void ContractManager::RetireContract(const Contract& completed) {
    if (const ContractPtr stored = StoredContract(); !stored || *stored != completed) return;
    Prefs::Delete(ContratCarrying);
    Prefs::Save();
}

Difficulty ContractManager::DetermineDifficulty() const { return Difficulty(Random().Range(0, 3)); }

float ContractManager::DetermineCashOut(Difficulty difficulty) const {
    const Terms& terms = TermsOf(difficulty);
    return float(Random().Range(terms.minCash, terms.maxCash));
}

float ContractManager::DetermineBonusFactor(Difficulty difficulty) const {
    const Terms& terms = TermsOf(difficulty);
    return float(RoundToInt(Random().Range(terms.minBonus, terms.maxBonus) * 10)) / 10;
}

int ContractManager::DetermineHeistXP(Difficulty difficulty) const {
    const Terms& terms = TermsOf(difficulty);
    return ExperienceForLevel() + Random().Range(terms.minXP, terms.maxXP);
}

void ContractManager::DetermineContractLocation() {
    using namespace ContractLocation;
    const bool housesOpen = PrefsHandler::GetInstance().New_CONTRACTS_COUNT.Get() > kCityOnlyContracts;
    contract->locationID = Random().Range(housesOpen ? kFirstHouse : kBank, kLast + 1);
    contract->location = Name(contract->locationID);
}

void ContractManager::DetermineContractItemToStole() {
    std::vector<int> candidates;
    for (const HouseContracts& entry : houseContracts)
        if (entry.houseID == contract->locationID) candidates.push_back(entry.itemID);
    if (!candidates.empty()) contract->itemToStole = candidates[Briefing::DrawIndex(candidates.size())];
}

void ContractManager::DetermineMissionObjectives() { infixG = Briefing::Compose(*contract); }

std::string ContractManager::ContractLocationAndItemDetails() const {
    std::string details = Briefing::Details(*contract, infixG);
    std::erase(details, ',');
    return details;
}

void ContractManager::OnCreate() {
    if (!Settle("[MANAGER]- CONTRACT_MANAGER", Lifetime::Run)) return;
    if (const ContractPtr stored = StoredContract()) contract = stored;
}

} // namespace magpie
