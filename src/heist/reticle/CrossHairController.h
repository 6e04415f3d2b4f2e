#pragma once

#include "economy/items/Items.h"
#include "engine/core/EventList.h"
#include "engine/physics/Physics.h"
#include "framework/DevBehaviour.h"
#include "heist/Switching.h"

namespace magpie {

class Button;
class Camera;
class Image;
class Text;

namespace DevArchitecture {

/// The reticle in the middle of the screen. The tag of the collider under it decides which action is offered, and
/// the action buttons call the handlers here. Nearly all loot passes through it.
class CrossHairController : public DevBehaviour {
public:
    inline static Ref<CrossHairController> instance;

    Ref<Text> itemNameText, itemPriceText;
    Ref<Image> crossHairImage;
    Ref<Image> dialogueImage; ///< The info box.
    Ref<Image> itemImage;
    Color crossHairNormalColor, crossHairHighlightedColor;
    std::string handName; ///< What the name text shows while the ray meets nothing.

    Ref<Button> pickItemButton, stealCarButton, robAtmButton, multiatmbtn;
    Ref<Button> punchBtn, punchBtnLevleSeven, RobBtn, RobBtnLevelSeven, stealTruck;
    /// A reset hides only `pickItemButton`. A scene that wants the other buttons gone as well wires that here.
    EventList<> onReset;
    /// Runs once a robbed or mugged civilian has been searched: where a scene's mission moves on.
    EventList<> onSearched;

    Ref<Camera> mainCamera; ///< When empty, the scene's main camera.
    LayerMask hitLayer = layers::kRaycastDefault;
    float rayCastRange = 3;
    Vec3 screenRaycastPosition;

    // The car theft
    Ref<Object> rccCanvas, rccCam, FloorParticles, carParticles;
    ObjectList FpsControls, FloorParticles2, carParticles2;

    // The cash machine. A "multiatm" target brings its own as its children 1, 2 and 3.
    Ref<Object> atmTrigger, atmParticles, ATMMachine, explosion, cash;
    ObjectList MovementControls; ///< Hidden while the player robs or searches.

    // The mugging of a "hit" target
    Ref<Object> punchTrigger, RobTriggerLevelFour;
    ObjectList civilians;          ///< The first is the one who falls.
    ObjectList LevelFourCivilians; ///< Those who run.

    // The mugging of a "hitmulti" target, which brings these as its children 0, 1, 2 and 4
    Ref<Object> PunchTriggerLevelSeven, LevelSevenCivilian, RunCivilian1, RunCivilian2, ArrowsLevelSeven;

    std::optional<RaycastHit> hit;
    std::optional<StolableItems> stolableItem; ///< Of the last item target.
    Ref<Object> selectedItem;
    bool isHitingTarget = false;
    bool isMissionItem = false;

    void ResetCrossHair();
    /// Kept without a caller: a reticle operation that no button of this game calls.
    std::optional<RaycastHit> GetHit() const { return hit; }

    void PickItem();
    /// Kept without a caller: a reticle operation that no button of this game calls.
    void PickContractItem();
    void StealCar();
    void RobATM();
    void RobATMMulti();
    void Punch();
    void PunchMulti();
    void SearchCivilian();
    void SearchCivilianMulti();
    /// Kept without a caller: a reticle operation that no button of this game calls.
    void InvokeRobFunction();
    void HideAlertPanel();
    void ShowTutorial();
    void PlayButtonSFX() { PlayButtonSound(); }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    struct TargetKind;

    void Centre();
    void TakeTarget(Object& target, const TargetKind& kind);
    void RememberParts(Object& target);
    void LeaveTarget();
    void PickForContract();
    void BeginRobbery();
    void BeginPunch(const Ref<Button>& button);
    Sequence BurstAtm();
    Sequence KnockDown(ObjectList runners, Ref<Object> victim, float windUp, void (CrossHairController::*search)());
    Sequence SearchVictim();

    Ref<Object> target_; ///< What `isHitingTarget` is about.
};

} // namespace DevArchitecture

using DevArchitecture::CrossHairController;

} // namespace magpie
