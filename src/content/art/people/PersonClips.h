#pragma once

#include "engine/animation/AnimatorGraph.h"

/// The movements of a person. Each call bakes its clip anew, so the animator graphs keep them.
namespace magpie::people::clips {

// Blends by ground speed in metres a second, from standing still upwards.
std::vector<AnimatorGraph::BlendPoint> Locomotion();
std::vector<AnimatorGraph::BlendPoint> Sneaking();
/// Blends by vertical speed.
std::vector<AnimatorGraph::BlendPoint> Airborne();

// Everyday life and thieving
ClipPtr Tinker();
ClipPtr Unlock();
ClipPtr Search();
ClipPtr PickUp();
ClipPtr Dance();
ClipPtr HandsUp();
ClipPtr Scared();
ClipPtr Flee();
ClipPtr Sleep();
ClipPtr Sit();
ClipPtr Drive();
ClipPtr Talk();
ClipPtr Phone();
ClipPtr Greet();
ClipPtr HoldTorch();

// Fighting
ClipPtr Draw();
ClipPtr Aim();
ClipPtr Shoot();
ClipPtr HoldRifle();
ClipPtr Guard();
ClipPtr Punch();
ClipPtr Haymaker();
ClipPtr Brawl();
ClipPtr Kick();
ClipPtr Axe();
ClipPtr JumpAttack();
ClipPtr Clap();
ClipPtr Fireball();
ClipPtr Throw();
ClipPtr Arrest();
ClipPtr Hit();
ClipPtr Die();

} // namespace magpie::people::clips
