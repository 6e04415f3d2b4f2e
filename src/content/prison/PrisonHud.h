#pragma once

#include "engine/core/Object.h"
#include "engine/storage/Json.h"

namespace magpie {
class ActivePlayerController;
class Button;
class PrisonGameManager;
class Text;
} // namespace magpie

namespace magpie::prison {

/// What the levels wire to the HUD.
struct HudParts {
    Object* canvas = nullptr;
    Object* cutSceneLayer = nullptr; ///< Over the world while a cut-scene plays.
    Ref<Object> powers;              ///< The group of power buttons.
    Button* pickKey = nullptr;
    Button* pickBomb = nullptr;
    Button* plantBomb = nullptr;
    Button* disableLaser = nullptr;
    Ref<Object> keyHint;
    Ref<Object> bombHint;    ///< The first bomb's hint, until it is taken.
    Button* shoot = nullptr; ///< Hidden but where the prisoner carries a pistol.
    Ref<Object> shootHint;
    Text* bombTimer = nullptr;
};

/// The prison's HUD, its dialogs, tutorials and unlock offer, all wired to the manager.
HudParts BuildHud(PrisonGameManager& manager, ActivePlayerController& chooser);
/// The title card of a level's intro, with its skip button; inactive.
Object& BuildCaption(HudParts& hud, int level, const Json& data);

} // namespace magpie::prison
