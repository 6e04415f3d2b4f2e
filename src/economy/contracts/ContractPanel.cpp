#include "economy/contracts/ContractPanel.h"

#include "economy/contracts/Briefing.h"
#include "economy/contracts/ContractManager.h"
#include "economy/experience/XPSystem.h"
#include "economy/items/ItemBrowser.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/panels/PopupManager.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/timing/CoroutineHandler.h"

namespace magpie {
namespace {

int PlayerLevel() {
    const VirtualExperience* record = XPSystem::Instance->GetValue("Player");
    return record ? record->currentLevel : 0;
}

void ShowTerms(const Contract& contract, Text& experience, Text& cash, Text& difficulty) {
    experience.text = std::to_string(contract.xpReward);
    cash.text = fmt::format("{}", contract.cashOut);
    difficulty.text = ToString(contract.difficulty);
}

} // namespace

void ContractUIElement::OnStart() {
    ShowTerms(*contract, *xP, *cash, *difficulty);
    const ItemUI pictures = PicturesOf(contract->itemToStole);
    contractImage->sprite = pictures.squareImage;
    roundedImage->sprite = pictures.image;
    requiredLevelText->text = std::to_string(ReqiredLevel);
    if (std::string name = ContractLocation::Name(contract->locationID); !name.empty()) contract->location = name;

    Briefing::Compose(*contract);
    tempContractDescription = contract->contractStatement;
    ZNGS::CoroutineHandler::StartStaticCoroutine(Briefing::Typewrite(description, tempContractDescription));
}

void ContractPanel::Activate() {
    PanelBehaviour::Activate();
    for (const auto& card : Contracts) card->LockImage->SetActive(PlayerLevel() < card->ReqiredLevel);
    // Only a tap replaces the stored contract: a look at the board does not.
    Choose(1);
    ZNGS::CoroutineStatic::AfterWait(
        *this, [this] { ShowUnlockNotice(); }, 1);
}

void ContractPanel::OnClickMission(int index) {
    if (Choose(index) && ContractManager::instance) ContractManager::instance->StoreContract();
}

void ContractPanel::OnUpdate() {
    if (currentContract && selector->Parent() != &currentContract->Owner())
        selector->SetParent(&currentContract->Owner(), false);
    selector->SetActive(bool(currentContract));
}

bool ContractPanel::Choose(int index) {
    const int level = PlayerLevel();
    Prefs::SetInt("ContractLevel", level);
    ContractUIElement& card = *Contracts.at(index - 1);
    const bool open = level >= card.ReqiredLevel;
    nextButton->SetActive(open);
    card.LockImage->SetActive(!open);
    if (!open) return false;
    currentContract = card;
    if (ContractManager::instance) ContractManager::instance->contract = card.GetContract();
    return true;
}

void ContractPanel::ShowUnlockNotice() {
    DataPersistSystem& store = DataPersistSystem::Instance();
    int tutorialDone = 0;
    store.CanGet("ContractTutorial", tutorialDone);
    if (store.Contains("ContractUnLocked") || tutorialDone != 1) return;
    PopupManager::Instance()->DialogueBox("CONTRACT MODE IS UNLOCKED\n YOU CAN PLAY ALSO CONTRACTS");
    store.Add("ContractUnLocked", 1);
}

void ContractUIManager::LoadContractData() {
    contract = ContractManager::instance->GetContract();
    tempContractDescription = contract->contractStatement;
    ShowTerms(*contract, *xpRewardText, *cashRewardText, *difficultyText);
    contractImage->sprite = PicturesOf(contract->itemToStole).image;
    StopAllSequences();
    StartSequence(Briefing::Typewrite(contractDiscriptionText, tempContractDescription));
}

void ContractUIManager::OnEnable() {
    // On coming back: the board may have changed the contract, and hiding has cut the typing short.
    if (contract) Refresh();
}

void ContractUIManager::Refresh() {
    ContractManager::instance->GenerateContract();
    LoadContractData();
}

} // namespace magpie
