// Aiming, and stealing items.

#include "heist/reticle/CrossHairController.h"

#include "economy/contracts/ContractHandler.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/currency/coinmanager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"

namespace magpie::DevArchitecture {

// One row of the tag table in OnPhysicsStep. The pointer to member names a button without needing
// a reticle, so the table can be a compile-time constant; TakeTarget applies it to this object.
// Rows with isItem set are taken only if the target has an item entry.
struct CrossHairController::TargetKind {
    std::string_view tag;
    Ref<Button> CrossHairController::*button;
    bool isItem;
};

void CrossHairController::OnCreate() {
    // A camera set in the scene wins. If there is no main camera yet, OnPhysicsStep looks again at
    // every step.
    if (!mainCamera) mainCamera = Camera::Main();
    instance = this;
}

void CrossHairController::OnStart() {
    Centre();
    ResetCrossHair();
}

void CrossHairController::Centre() {
    screenRaycastPosition = {Screen::Size() / 2, 0};
    if (auto* rect = Owner().Get<UiRect>()) rect->SetScreenPosition(screenRaycastPosition);
}

void CrossHairController::OnPhysicsStep() {
    using Self = CrossHairController;
    // Three tags share the pick button and part ways later: RememberParts looks for "MissionItem",
    // and PickForContract for "ContractItem". A new kind of target needs a row here, and a branch
    // in RememberParts if its handler uses the target's parts.
    static constexpr TargetKind kKinds[] = {{"Stolable", &Self::pickItemButton, true},
                                            {"ContractItem", &Self::pickItemButton, true},
                                            {"MissionItem", &Self::pickItemButton, true},
                                            {"car", &Self::stealCarButton, true},
                                            {"atm", &Self::robAtmButton, true},
                                            {"multiatm", &Self::multiatmbtn, true},
                                            {"hit", &Self::punchBtn, false},
                                            {"hitmulti", &Self::punchBtnLevleSeven, false},
                                            {"robciv", &Self::RobBtn, false},
                                            {"stealtruck", &Self::stealTruck, false}};

    if (!mainCamera) {
        mainCamera = Camera::Main();
        // A camera found now is first used in the next step.
        return;
    }
    // Unlike a phone's screen, a window can change its size.
    if (IVec2{screenRaycastPosition} != Screen::Size() / 2) Centre();
    hit = Physics::Raycast(mainCamera->ScreenRay(screenRaycastPosition), rayCastRange, {hitLayer});
    if (!hit) {
        // The hit is already empty at this point, so the reset shows handName.
        LeaveTarget();
        isMissionItem = false;
        return;
    }

    Object& object = hit->collider->Owner();
    const TargetKind* kind = std::ranges::find(kKinds, object.tag, &TargetKind::tag);
    // With another target right behind the one just taken, the ray never passes over anything else.
    const bool targetGone = !target_ || !target_->ActiveInHierarchy();
    // Once a picked item is hidden or destroyed, this clears isHitingTarget, and the next line can
    // take the item behind it in the same step. With nothing highlighted, targetGone may be true
    // as well, but LeaveTarget then returns at once.
    if (kind == std::end(kKinds) || targetGone) LeaveTarget();
    if (kind != std::end(kKinds) && !isHitingTarget) TakeTarget(object, *kind);
}

void CrossHairController::TakeTarget(Object& target, const TargetKind& kind) {
    if (kind.isItem) {
        const auto* info = target.Get<ItemInfoHandler>();
        const StolableItems* entry = info ? info->GetItemInfo() : nullptr;
        // Leaves before any state has changed, so an item without an entry is never highlighted
        // and is simply tried again in the next step.
        if (!entry) return;
        // A copy, so the ID and price can still be read after the scene object has gone.
        stolableItem = *entry;
        selectedItem = target;
        itemNameText->text = entry->Name;
        itemPriceText->text = fmt::format("${}", entry->price);
        if (const ItemUI* pictures = InventoryItemsManager::instance->GetItemUI(entry->ID))
            itemImage->sprite = pictures->image;
    }
    isHitingTarget = true;
    target_ = target;
    crossHairImage->color = crossHairHighlightedColor;
    RememberParts(target);
    Switch(this->*kind.button, true);
    Switch(dialogueImage, true);
    // Only items have an ID to report; for the other kinds stolableItem may be empty or belong to
    // an earlier target.
    if (kind.isItem) EventHandler::OnRayCastHit.Send(stolableItem->ID);
    Log::Info("CrossHairController => Hitting Stolable Item");
}

// Stores what the action handlers will need when the button is pressed. Children are fetched by
// position, so putting them in another order in the scene would hand over the wrong objects. Tags
// without a branch here store nothing.
void CrossHairController::RememberParts(Object& target) {
    if (target.tag == "MissionItem") {
        isMissionItem = true;
    } else if (target.tag == "multiatm") {
        atmTrigger = target;
        ATMMachine = target.Child(1);
        explosion = target.Child(2);
        cash = target.Child(3);
    } else if (target.tag == "hit") {
        punchTrigger = target;
    } else if (target.tag == "hitmulti") {
        PunchTriggerLevelSeven = target;
        LevelSevenCivilian = target.Child(0);
        RunCivilian1 = target.Child(1);
        RunCivilian2 = target.Child(2);
        ArrowsLevelSeven = target.Child(4);
    }
}

void CrossHairController::LeaveTarget() {
    // OnPhysicsStep calls this in each step that meets nothing, and the early return keeps the
    // reset, the exit event and the log line to one per highlight.
    if (!isHitingTarget) return;
    ResetCrossHair();
    // Looking off into empty space leaves the target as surely as looking at a wall: a highlight must not stay lit.
    if (stolableItem) EventHandler::OnRayCastExit.Send(stolableItem->ID);
    Log::Info("CrossHairController => Not Hitting Stolable Item");
}

void CrossHairController::ResetCrossHair() {
    isHitingTarget = false;
    // Anything the ray meets shows its name, even a plain wall; handName appears only if there is
    // no hit or its collider has gone.
    itemNameText->text = hit && hit->collider ? hit->collider->Owner().name : handName;
    crossHairImage->color = crossHairNormalColor;
    Switch(dialogueImage, false);
    Switch(pickItemButton, false);
    onReset.Invoke();
}

void CrossHairController::PickItem() {
    // The button outlives its item by a physics step, which a second finger can hit.
    if (!selectedItem || !selectedItem->ActiveInHierarchy()) return;
    PlayButtonSFX();
    const int id = stolableItem->ID;
    const bool isObjective = std::ranges::count(DevGameConstants::levelItemId, id) > 0;
    // Contract mode pays in coins. Elsewhere an item on the level's list moves the objectives on
    // without paying, and a loose item pays its price in silver. A mission item that is not on the
    // list matches neither branch and stays where it is.
    if (DevGameConstants::gamePlayMode == GamePlayMode::ContractMode) {
        PickForContract();
    } else if (isObjective || !isMissionItem) {
        Switch(itemImage, true);
        // Empties selectedItem before the delayed destruction, so a second press within that
        // hundredth of a second stops at the check at the top.
        std::exchange(selectedItem, nullptr)->Destroy(0.01f);
        if (isObjective) {
            InventoryItemsManager::instance->StoleItem(id);
            GamePlayManager::instance->GetNextTarget();
        } else {
            const int price = stolableItem->price;
            PlayerStatsHandler::instance->levelCurrency += price;
            // Stays at its default without a currency manager, so the record does not claim a
            // payment that was not made. At a price of 200, levelCurrency grows by 200 either way,
            // but silver only with the manager.
            Payment paid;
            if (VirtualCurrencyManager::instance) {
                VirtualCurrencyManager::instance->AddSilverCurrency(price);
                paid = {Payment::In::Silver, price};
            }
            InventoryItemsManager::instance->StoleItem(id, paid);
        }
    }
    EventHandler::AddExperience.Send("Stealth", 15);
    EventHandler::AddExperience.Send("Player", 35);
}

void CrossHairController::PickForContract() {
    Switch(itemImage, true);
    // The record and the wallet line below must carry the same amount: an item priced at 50 is
    // noted as 50 coins and adds 50.
    InventoryItemsManager::instance->StoleItem(stolableItem->ID, {Payment::In::Coins, stolableItem->price});
    CoinWallet::Add(stolableItem->price);
    // Only hidden, as a quest removes its own item. Left in sight it would pay again with every press.
    selectedItem->SetActive(false);
    if (selectedItem->tag == "ContractItem" && ContractHandler::instance)
        ContractHandler::instance->IsContractItem(stolableItem->ID);
}

void CrossHairController::PickContractItem() {
    PlayButtonSFX();
    if (stolableItem) InventoryItemsManager::instance->StoleItem(stolableItem->ID);
}

void CrossHairController::HideAlertPanel() { GamePlayManager::instance->HidePanelAlert(); }
void CrossHairController::ShowTutorial() { GamePlayManager::instance->OpenTutorialInventoryPanel(); }
// Runs the listeners wired to the button, so the outcome is that of a press.
void CrossHairController::InvokeRobFunction() { RobBtn->onClick.Invoke(); }

} // namespace magpie::DevArchitecture
