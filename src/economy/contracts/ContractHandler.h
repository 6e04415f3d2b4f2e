#pragma once

#include "economy/contracts/Contract.h"
#include "engine/ui/Image.h"
#include "framework/DevBehaviour.h"

#include <optional>
#include <vector>

namespace magpie {

class TweenAnimation;

/// A possible target in a contract scene.
struct ContractItem {
    int houseNo = 0; ///< A location id.
    int itemID = 0;
    Ref<Object> itemObject; ///< Inactive until it is the target.
};

/// The current contract in its scene: reveals the target, points the way, and completes it.
class ContractHandler : public DevBehaviour {
public:
    inline static Ref<ContractHandler> instance;

    ContractPtr contract = std::make_shared<Contract>(); ///< The manager's, from `OnEnable` on.
    std::optional<ContractItem> contractItem;            ///< The revealed target.
    Ref<Object> bankDoorLocation, jewelShopDoorLocation, watchShopDoorLocation;
    std::vector<Ref<Object>> CarLocations;
    std::vector<ContractItem> contractItems;
    bool isContractCompleted = false;

    std::optional<ContractItem> GetContractItem() const { return ItemHere(contract->itemToStole); }
    /// Kept without a caller: the contract's next item, which no screen of this game asks for.
    std::optional<ContractItem> NExtContractItem() const { return ItemHere(contract->itemToStole + 1); }
    /// Shows and tags the target, and points marker 0 at its location. Runs at the start.
    void VisibleContractItem();
    /// The same, with the marker on the target itself.
    void VisibleBankContractItem();
    /// Call it when the target is stolen: raises the alert and opens the way out. True the first time only.
    bool IsContractItem(int id);
    Sprite GetItemImage() const;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override { VisibleContractItem(); }

private:
    std::optional<ContractItem> ItemHere(int itemID) const;
    bool Reveal();
    Ref<Object> Waypoint() const;
};

/// The HUD's picture of the contract's target, which slides aside and can be enlarged.
class InfoPanel : public Component {
public:
    bool onScreen = false;
    Ref<Image> itemImage, itemScaleImage;
    Ref<Object> imageScalePanel;
    Ref<TweenAnimation> tweenAnimation; ///< "1" slides in, "2" out.

    void SetItemImage();
    void ChangeInfoPanelState();
    /// Also switches the HUD markers off.
    void ActiveImageScalePanel();
    void DisableImageScalePanel();

    void OnStart() override;
};

/// Deals the three city shops out to their plots at the start. Shops that move cannot be static scenery.
class ContractShopsManager : public Component {
public:
    std::vector<Ref<Object>> shops;
    std::vector<Ref<Object>> shopPositions; ///< Their local positions count as world positions.

    void OnStart() override;
};

} // namespace magpie
