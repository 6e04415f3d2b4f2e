#pragma once

#include "content/sound/Sounds.h"
#include "content/sound/Synth.h"

#include <vector>

namespace magpie::synth {

enum class Playing { Once, Looped };

/// How one sound of the library is made.
struct Recipe {
    Sound sound;
    const char* name;
    float seconds;
    float peak; ///< Its place in the mix: the size of its loudest sample.
    void (*compose)(Synth&);
    Playing playing = Playing::Once;
};

/// Themes, jingles and the sounds of screens.
std::vector<Recipe> MusicRecipes();
/// Steps, doors and locks.
std::vector<Recipe> HeistRecipes();
/// Creatures, machines and fights.
std::vector<Recipe> ActionRecipes();

/// All three lists.
const std::vector<Recipe>& AllRecipes();

// Ingredients that several recipes share.

/// A small piece of metal that is struck.
void Click(Synth& synth, float at, float pitch, float gain = 1);
/// Something heavy and dull.
void Thud(Synth& synth, float at, float pitch, float length, float gain = 1);
/// Noise that stays level all the way round a loop.
void Hiss(Synth& synth, float pitch, float resonance, float gain);
/// A tone that stays level all the way round a loop. Half of the loop must hold a whole number of its cycles.
void Drone(Synth& synth, float pitch, Wave wave, float gain);

} // namespace magpie::synth
