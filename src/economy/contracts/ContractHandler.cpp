#include "economy/contracts/ContractHandler.h"

#include "economy/EconomyHooks.h"
#include "economy/contracts/ContractManager.h"
#include "economy/items/ItemBrowser.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "framework/state/PrefsHandler.h"
#include "kits/markers/HudMarkers.h"
#include "kits/tween/TweenAnimation.h"

namespace magpie {
namespace {

constexpr int kTargetMarker = 0;
constexpr const char* kTargetTag = "ContractItem";

Ref<Object> TakeAt(std::vector<Ref<Object>>& list, int index) {
    const Ref<Object> taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

} // namespace

void ContractHandler::VisibleContractItem() {
    if (Reveal()) HudMarkers::Point(kTargetMarker, Waypoint());
}

void ContractHandler::VisibleBankContractItem() {
    if (Reveal()) HudMarkers::Point(kTargetMarker, contractItem->itemObject);
}

bool ContractHandler::IsContractItem(int /*id*/) {
    if (std::exchange(isContractCompleted, true)) return false;
    if (auto* flow = Object::FindComponent<ILevelFlow>()) flow->ShowAlertPanel();
    if (auto* finish = Object::FindComponent<IFinishPoint>()) finish->ActivateFinishPoint();
    if (contract->locationID > ContractLocation::kLastHouse) {
        const auto& count = PrefsHandler::GetInstance().New_CONTRACTS_COUNT;
        count.Set(count.Get() + 1);
    }
    if (ContractManager::instance) ContractManager::instance->RetireContract(*contract);
    Log::Info("ContractHandler => Contract Completed Escape From Scene");
    return true;
}

Sprite ContractHandler::GetItemImage() const { return PicturesOf(contract->itemToStole).image; }

void ContractHandler::OnEnable() {
    if (ContractManager::instance) contract = ContractManager::instance->GetContract();
}

std::optional<ContractItem> ContractHandler::ItemHere(int itemID) const {
    for (const ContractItem& item : contractItems)
        if (item.houseNo == contract->locationID && item.itemID == itemID) return item;
    return {};
}

bool ContractHandler::Reveal() {
    contractItem = GetContractItem();
    if (!contractItem || !contractItem->itemObject || isContractCompleted) return false;
    Object& target = *contractItem->itemObject;
    target.SetActive(true);
    const auto items = target.GetAllInChildren<ItemInfoHandler>(Search::IncludeInactive);
    for (const ItemInfoHandler* item : items) item->Owner().tag = kTargetTag;
    if (items.empty()) target.tag = kTargetTag;
    return true;
}

Ref<Object> ContractHandler::Waypoint() const {
    using namespace ContractLocation;
    const int location = contract->locationID;
    if (location == kBank) return bankDoorLocation;
    if (location == kJewelleryShop) return jewelShopDoorLocation;
    if (location == kWatchShop) return watchShopDoorLocation;
    if (location >= kFirstCar) return CarLocations.at(location - kFirstCar);
    return contractItem->itemObject;
}

void InfoPanel::SetItemImage() { itemImage->sprite = ContractHandler::instance->GetItemImage(); }

void InfoPanel::ChangeInfoPanelState() {
    tweenAnimation->Restart(onScreen ? "2" : "1");
    onScreen = !onScreen;
}

void InfoPanel::ActiveImageScalePanel() {
    itemScaleImage->sprite = itemImage->sprite;
    imageScalePanel->SetActive(true);
    HudMarkers::visible = false;
}

void InfoPanel::DisableImageScalePanel() { imageScalePanel->SetActive(false); }

void InfoPanel::OnStart() {
    Schedule("SetItemImage", 3, [this] { SetItemImage(); });
}

void ContractShopsManager::OnStart() {
    constexpr int kShopCount = 3;
    int dealt = 0;
    for (; dealt < kShopCount && !shops.empty() && !shopPositions.empty(); ++dealt) {
        const int shopIndex = Random().Range(0, int(shops.size()));
        const int plotIndex = Random().Range(0, int(shopPositions.size()));
        Log::Info("Random Counter {}", shopIndex);
        Object& shop = *TakeAt(shops, shopIndex);
        const Object& plot = *TakeAt(shopPositions, plotIndex);
        shop.SetPosition(plot.LocalPosition());
        shop.SetRotation(plot.Rotation());
    }
    Log::Info("Shops Counter {}", dealt);
}

} // namespace magpie
