#pragma once

// The pieces that the prison's scenes are built of: figures, effects, hazards and spots.

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/storage/Json.h"

namespace magpie {
class PrisonGameManager;
}

namespace magpie::prison {

/// The effects that the powers make: one of each, shared by every character.
struct PowerEffects {
    Template jumpLanding, shockwave, fireball, fireballImpact, axeDeath;
};
const PowerEffects& Effects();

/// A playable prisoner with all six powers, inactive. `number` is the character's shop number; an `armed` one
/// shows the pistol that the HUD's Shoot button fires.
Object& BuildPrisoner(Object& parent, int number, bool armed = false);
/// The celebration camera in front of a prisoner, inactive.
Object& BuildDanceCamera(Object& prisoner);

/// The prisoner of a cut-scene: a figure of each character, facing `yaw`, of whom only the one that the player
/// plays shows.
Object& BuildCutScenePrisoner(Object& parent, Vec3 at, float yaw);

/// A guard, inactive until the level wakes it. A boss takes three blows of the fist, foot or axe and fires homing
/// shots while it fights.
Object& BuildGuard(Object& parent, Vec3 at, int variant, bool boss);

/// A glowing, turning coin beacon: a checkpoint marker that pays when walked into.
Object& BuildMarker(Object& parent, Vec3 at);
/// A ring of light on the floor: where a spot is.
Object& BuildSpotRing(Object& parent, std::string name, Vec3 at, Color color, float radius = 1.1f);
/// A red beam from side to side of a corridor, which costs health when walked through.
Object& BuildLaser(Object& parent, Vec3 at, float width, float damage);
/// A loose section of wall that a bomb blows out.
Object& BuildBlownWall(Object& parent, Vec3 at, Vec3 size);
/// The warden's key, a bomb and a time bomb: models for the spots.
Object& BuildKeyModel(Object& parent);
Object& BuildBombModel(Object& parent);

/// A colour of the theme as a material colour.
Color Tint(std::uint32_t rgb, float alpha = 1);

} // namespace magpie::prison
