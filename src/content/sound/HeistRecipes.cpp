/*
 * Builds the sounds of feet, doors, locks and tools, largely from the shared Click and Thud with
 * added noise and bell tones. Each recipe places its parts by start time in seconds, and the table
 * at the end gives the clip just enough room for them. Looped recipes either spread their parts
 * evenly round the loop or let the last ones wrap onto the start. Several table entries share one
 * function and differ only in pitch or in clip length.
 */
#include "content/sound/Recipes.h"

namespace magpie::synth {
namespace {

// The heel is a short thud; the sole follows 0.025 seconds later as a faint scuff at nine times
// the pitch. Both are over after 0.115 seconds.
void Step(Synth& s, float at, float pitch) {
    Thud(s, at, pitch, 0.09f);
    s.Play(Noise{.at = at + 0.025f, .length = 0.09f, .pitch = pitch * 9, .gain = 0.2f, .attack = 0.012f});
}

// The steps lie half a loop apart, so the clip length alone sets the pace: 0.45 seconds between
// steps in the loop of 0.9, and 0.28 in the one of 0.56. The pitches are those of Step and
// StepAlt.
void Footsteps(Synth& s) {
    Step(s, 0, 150);
    Step(s, s.Length() / 2, 128);
}

void Pickup(Synth& s) {
    s.Play(Noise{.length = 0.16f, .pitch = 900, .glideTo = 3000, .gain = 0.5f, .attack = 0.04f, .decay = 2});
    s.Play(Tone{.at = 0.06f, .length = 0.25f, .pitch = Note(79), .wave = Wave::Soft});
    // Seven semitones above the first note, which is still sounding.
    s.Play(Tone{.at = 0.13f, .length = 0.3f, .pitch = Note(86), .wave = Wave::Soft});
}

void DoorOpen(Synth& s) {
    Click(s, 0, 900);
    Click(s, 0.08f, 650, 0.7f);
    // The wobble of 31 times a second breaks the rising tone into a creak.
    s.Play(Tone{.at = 0.15f,
                .length = 0.6f,
                .pitch = 240,
                .glideTo = 390,
                .gain = 0.2f,
                .wave = Wave::Brass,
                .attack = 0.15f,
                .decay = 1,
                .tremble = 0.09f,
                .trembleRate = 31});
    s.Play(Noise{.at = 0.12f, .length = 0.65f, .pitch = 300, .gain = 0.15f, .attack = 0.2f, .decay = 1});
}

void DoorClose(Synth& s) {
    Thud(s, 0, 125, 0.3f);
    Click(s, 0.05f, 800, 0.45f);
}

void MetalGate(Synth& s) {
    s.Play(
        Noise{.length = 0.8f, .pitch = 420, .glideTo = 620, .gain = 0.3f, .attack = 0.1f, .decay = 0, .resonance = 5});
    // Evenly spaced clicks of uneven pitch rattle along while the gate rolls, and stop before it
    // lands.
    for (float at = 0; at < 0.7f; at += 0.07f) Click(s, at, s.Between(500, 700), 0.2f);
    // The gate lands while the rolling noise is fading out. The bell tone that starts with this
    // thud rings until 1.4 seconds, the very end of the clip.
    Thud(s, 0.75f, 120, 0.3f);
    s.Play(Tone{.at = 0.75f, .length = 0.65f, .pitch = 233, .gain = 0.6f, .wave = Wave::Bell});
}

void GlassBreak(Synth& s) {
    s.Play(Noise{.length = 0.25f, .pitch = 4500, .gain = 1.4f});
    // Splinters start before 0.5 seconds, which keeps the gain of `0.6f - at` above 0.1 and lets
    // the last one end by 0.68, inside the clip.
    for (float at = 0; at < 0.5f; at += s.Between(0.01f, 0.06f))
        s.Play(Tone{.at = at,
                    .length = 0.18f,
                    .pitch = s.Between(2200, 5200),
                    .gain = 0.6f - at,
                    .wave = Wave::Bell,
                    .attack = 0.001f,
                    .decay = 6});
}

void PinClick(Synth& s, float pitch) {
    Click(s, 0, pitch);
    Click(s, 0.03f, pitch * 0.7f, 0.45f);
}

void LockSet(Synth& s) {
    PinClick(s, 2100);
    s.Play(Tone{.at = 0.05f, .length = 0.22f, .pitch = Note(84), .gain = 0.18f, .wave = Wave::Bell});
}

void LockRattle(Synth& s) {
    // The clicks run up to the end of the loop, and one that crosses it is wrapped onto the start.
    // Random gaps and pitches hide the repeat.
    for (float at = 0; at < s.Length(); at += s.Between(0.03f, 0.06f))
        Click(s, at, s.Between(1500, 2400), s.Between(0.5f, 1));
}

void LockTurn(Synth& s) {
    Hiss(s, 1500, 4, 0.25f);
    // Eight steps of 0.125 fill the one-second loop, so the ticking stays even across the seam.
    // Another clip length would need another step.
    for (float at = 0; at < s.Length(); at += 0.125f) Click(s, at, s.Between(1000, 1200), 0.5f);
}

void LockBreak(Synth& s) {
    s.Play(Noise{.length = 0.05f, .pitch = 3200, .gain = 1.3f, .attack = 0.0005f});
    s.Play(Tone{.length = 0.3f, .pitch = 2500, .glideTo = 2100, .gain = 0.5f, .wave = Wave::Bell, .decay = 6});
    // Two small clicks after the snap, each fainter than what came before, as pieces drop.
    Click(s, 0.24f, 3300, 0.4f);
    Click(s, 0.35f, 3600, 0.22f);
}

void LockOpen(Synth& s) {
    Click(s, 0, 1400, 0.7f);
    Click(s, 0.11f, 800);
    // Lands together with the second click and gives it weight; the bell follows once both are
    // under way.
    Thud(s, 0.11f, 200, 0.16f, 0.8f);
    s.Play(Tone{.at = 0.2f, .length = 0.45f, .pitch = Note(88), .gain = 0.25f, .wave = Wave::Bell});
}

void PlugIn(Synth& s) {
    Thud(s, 0, 320, 0.07f);
    Click(s, 0.04f, 1700, 0.8f);
}

void WireCut(Synth& s) {
    // With a slow attack and no decay, the noise builds up until the click that cuts it off at
    // 0.06 seconds.
    s.Play(Noise{.length = 0.06f, .pitch = 2500, .glideTo = 5000, .gain = 0.4f, .attack = 0.04f, .decay = 0});
    Click(s, 0.06f, 2700);
}

void Drill(Synth& s) {
    Drone(s, 294, Wave::Brass, 0.5f);
    // 1176 is four times 294, two octaves up. Both are whole numbers, as Drone needs when half of
    // the loop is one second.
    Drone(s, 1176, Wave::Sine, 0.12f);
    Hiss(s, 3000, 3, 0.25f);
}

} // namespace

// Footsteps appears twice, with two lengths for two paces, and PinClick three times, with three
// pitches. A change to either function is heard in all of those sounds.
std::vector<Recipe> HeistRecipes() {
    return {
        {Sound::Step, "Step", 0.13f, 0.25f, [](Synth& s) { Step(s, 0, 150); }},
        {Sound::StepAlt, "StepAlt", 0.13f, 0.23f, [](Synth& s) { Step(s, 0, 128); }},
        {Sound::Footsteps, "Footsteps", 0.9f, 0.25f, Footsteps, Playing::Looped},
        {Sound::RunningSteps, "RunningSteps", 0.56f, 0.3f, Footsteps, Playing::Looped},
        {Sound::Jump, "Jump", 0.2f, 0.2f,
         [](Synth& s) {
             s.Play(Noise{.length = 0.2f, .pitch = 350, .glideTo = 1100, .attack = 0.04f, .decay = 2, .resonance = 2});
         }},
        {Sound::Land, "Land", 0.2f, 0.38f, [](Synth& s) { Thud(s, 0, 130, 0.2f); }},
        {Sound::Pickup, "Pickup", 0.45f, 0.38f, Pickup},
        {Sound::DoorOpen, "DoorOpen", 0.8f, 0.42f, DoorOpen},
        {Sound::DoorClose, "DoorClose", 0.32f, 0.5f, DoorClose},
        {Sound::MetalGate, "MetalGate", 1.4f, 0.55f, MetalGate},
        {Sound::GlassBreak, "GlassBreak", 0.7f, 0.5f, GlassBreak},
        {Sound::LockClick, "LockClick", 0.1f, 0.4f, [](Synth& s) { PinClick(s, 1900); }},
        {Sound::LockClickLow, "LockClickLow", 0.1f, 0.4f, [](Synth& s) { PinClick(s, 1400); }},
        {Sound::LockClickHigh, "LockClickHigh", 0.1f, 0.4f, [](Synth& s) { PinClick(s, 2500); }},
        {Sound::LockSet, "LockSet", 0.3f, 0.4f, LockSet},
        {Sound::LockTick, "LockTick", 0.06f, 0.22f, [](Synth& s) { Click(s, 0, 2200); }},
        {Sound::LockRattle, "LockRattle", 0.8f, 0.3f, LockRattle, Playing::Looped},
        {Sound::LockTurn, "LockTurn", 1, 0.2f, LockTurn, Playing::Looped},
        {Sound::LockBreak, "LockBreak", 0.45f, 0.5f, LockBreak},
        {Sound::LockOpen, "LockOpen", 0.65f, 0.5f, LockOpen},
        {Sound::PlugIn, "PlugIn", 0.12f, 0.38f, PlugIn},
        {Sound::WireCut, "WireCut", 0.14f, 0.42f, WireCut},
        {Sound::Drill, "Drill", 2, 0.25f, Drill, Playing::Looped},
    };
}

} // namespace magpie::synth
