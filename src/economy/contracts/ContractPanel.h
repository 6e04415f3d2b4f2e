#pragma once

#include "economy/contracts/Contract.h"
#include "framework/panels/PanelBehaviour.h"

#include <vector>

namespace magpie {

class Image;
class Text;

/// A card of the contract board, with a contract of its own.
class ContractUIElement : public DevBehaviour {
public:
    ContractPtr contract = std::make_shared<Contract>();
    int ReqiredLevel = 0; ///< Of the record "Player" of `XPSystem`.
    Ref<Text> xP, cash, difficulty, description, requiredLevelText;
    Ref<Object> LockImage;
    Ref<Image> contractImage, roundedImage;
    std::string tempContractDescription;

    ContractPtr GetContract() const { return contract; }

    void OnStart() override;
};

/// The contract board: fixed cards that open as the player's level rises.
class ContractPanel : public PanelBehaviour {
public:
    Ref<Object> selector;   ///< Becomes a child of the chosen card, so that it scrolls along.
    Ref<Object> nextButton; ///< Shown while the card tapped last is open to the player.
    std::vector<Ref<ContractUIElement>> Contracts;
    Ref<ContractUIElement> currentContract;

    void Activate() override;
    /// Chooses a card, counted from 1, and stores its contract.
    void OnClickMission(int index);

    void OnUpdate() override;

private:
    bool Choose(int index);
    void ShowUnlockNotice();
};

/// The briefing of the guild menu, which shows the stored contract.
class ContractUIManager : public DevBehaviour {
public:
    Ref<Text> contractDiscriptionText, xpRewardText, difficultyText, cashRewardText;
    Ref<Image> contractImage;
    ContractPtr contract;
    std::string tempContractDescription;

    void LoadContractData();

    void OnEnable() override;
    void OnStart() override { Refresh(); }

private:
    void Refresh();
};

} // namespace magpie
