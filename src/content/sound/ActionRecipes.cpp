/*
 * Builds effects by adding tones and bursts of noise into one Synth, then lists each with its
 * length, loudness and way of playing. Throat, Blow, Blast and Crackle are building blocks: the
 * functions and the small lambdas in the table call them with other pitches and lengths. Parts are
 * summed into the same samples, so they may overlap freely. Synth::Finish later scales the whole
 * clip to the peak in the table, so a gain in here only balances one part against another.
 */
#include "content/sound/Recipes.h"

namespace magpie::synth {
namespace {

/// A voice that falls from `pitch`: a rough tone, and breath through the mouth's resonance.
void Throat(Synth& s, float at, float length, float pitch, float mouth, float decay) {
    // The attack follows the length: a 0.16-second bark opens in 0.02 seconds, a one-second growl
    // in 0.125.
    const float attack = length / 8;
    s.Play(Tone{.at = at,
                .length = length,
                .pitch = pitch,
                .glideTo = pitch * 0.6f,
                .wave = Wave::Brass,
                .attack = attack,
                .decay = decay,
                .tremble = 0.14f,
                .trembleRate = 43});
    s.Play(Noise{.at = at,
                 .length = length,
                 .pitch = mouth,
                 .glideTo = mouth * 0.6f,
                 .gain = 0.7f,
                 .attack = attack,
                 .decay = decay,
                 .resonance = 3});
}

void Bark(Synth& s) {
    // The second bark comes after a gap of 0.09 seconds, a little lower, and ends at 0.45, inside
    // the clip of 0.47.
    Throat(s, 0, 0.16f, 430, 1100, 2.5f);
    Throat(s, 0.25f, 0.2f, 390, 1000, 2.5f);
}

void Snore(Synth& s) {
    // Grains start every 0.034 seconds but last 0.04, so they overlap into a rasp of about 29
    // pulses a second.
    for (float at = 0; at < 1.1f; at += 0.034f) {
        // Half a sine wave: 0 at the start, 1 at 0.55 seconds and close to 0 again at 1.1, so the
        // snore swells and dies away without an edge.
        const float swell = std::sin(kPi * at / 1.1f);
        s.Play(Noise{.at = at,
                     .length = 0.04f,
                     .pitch = 200 + 160 * at,
                     .gain = swell,
                     .attack = 0.004f,
                     .decay = 3,
                     .resonance = 3});
    }
    // The breath out lasts from 1.5 to 2.6 seconds, which leaves 0.6 seconds of quiet before the
    // loop of 3.2 comes round.
    s.Play(Noise{.at = 1.5f,
                 .length = 1.1f,
                 .pitch = 1500,
                 .glideTo = 800,
                 .gain = 0.16f,
                 .attack = 0.3f,
                 .decay = 2,
                 .resonance = 3});
}

void Whistle(Synth& s) {
    const Tone blast{.length = 0.16f, .pitch = 2300, .attack = 0.015f, .decay = 0, .tremble = 0.04f, .trembleRate = 34};
    s.Play(blast);
    // Copying the first blast keeps the pitch and flutter the same in both; this one sounds from
    // 0.22 to 0.67 seconds.
    Tone held = blast;
    held.at = 0.22f;
    held.length = 0.45f;
    s.Play(held);
}

void Siren(Synth& s) {
    // Two wails, each longer than the half that it fills, so that they blend.
    const float half = s.Length() / 2;
    // One wobble takes exactly `half`, so each wail sweeps once between about 578 and 942. In the
    // loop of 4 seconds, 760 * 2 = 1520 whole turns pass between the two starts, so the wails are
    // in step where they blend.
    Tone wail{.length = half + kLongestRelease,
              .pitch = 760,
              .wave = Wave::Reed,
              .attack = kLongestRelease,
              .decay = 0,
              .tremble = 0.24f,
              .trembleRate = 1 / half};
    s.Play(wail);
    // This wail runs past the end of the loop, and Synth::Mix wraps its tail onto the start, under
    // the fade-in of the first.
    wail.at = half;
    s.Play(wail);
}

void Alarm(Synth& s) {
    // Each whoop lasts 0.38 seconds of its half second, so the same rest of 0.12 follows both,
    // also across the seam.
    for (const float at : {0.f, 0.5f})
        s.Play(Tone{
            .at = at, .length = 0.38f, .pitch = 620, .glideTo = 980, .wave = Wave::Reed, .attack = 0.02f, .decay = 0});
}

void Engine(Synth& s) {
    // Half of the 2-second loop is one second, so any whole-numbered pitch keeps the rule of
    // Drone. 84 is a fifth above 56, and 28 is an octave below it.
    Drone(s, 56, Wave::Brass, 1);
    Drone(s, 84, Wave::Brass, 0.45f);
    Drone(s, 28, Wave::Reed, 0.4f);
    Hiss(s, 260, 1, 0.22f);
}

void EngineStart(Synth& s) {
    // Four turns of the starter, each 0.11 seconds long and 0.12 after the one before.
    for (int turn = 0; turn < 4; ++turn) Throat(s, 0.12f * float(turn), 0.11f, 130, 700, 2);
    s.Play(Tone{
        .at = 0.45f, .length = 0.45f, .pitch = 50, .glideTo = 125, .wave = Wave::Brass, .attack = 0.05f, .decay = 0});
    // Begins 0.12 seconds before the rising tone ends and sinks to 56, the pitch of the strongest
    // drone in Engine, so that the idle loop can follow on.
    s.Play(Tone{
        .at = 0.78f, .length = 0.7f, .pitch = 120, .glideTo = 56, .wave = Wave::Brass, .attack = 0.1f, .decay = 1});
}

void Horn(Synth& s) {
    // Notes 65 and 69 lie four semitones apart, at about 349 and 440, and sound together as both
    // start at 0.
    for (const int note : {65, 69})
        s.Play(Tone{.length = 0.45f, .pitch = Note(note), .wave = Wave::Brass, .attack = 0.015f, .decay = 0});
}

void Phone(Synth& s) {
    // Eight strikes alternate between two notes and ring into one another. The second ring is over
    // by 1.07 seconds, and the rest of the 2.4-second loop is the pause.
    for (const float ring : {0.f, 0.6f})
        for (int strike = 0; strike < 8; ++strike)
            s.Play(Tone{.at = ring + 0.05f * float(strike),
                        .length = 0.12f,
                        .pitch = Note(strike % 2 ? 88 : 84),
                        .wave = Wave::Soft});
}

void Blow(Synth& s, float pitch) {
    s.Play(Noise{.length = 0.06f, .pitch = pitch * 9, .gain = 0.6f});
    // The thud fills the whole clip, so the seconds in the table also set how long a blow rings:
    // 0.2 for the punch, 0.28 for the kick.
    Thud(s, 0, pitch, s.Length());
}

void Whoosh(Synth& s) {
    // The attack takes almost half of the length, so the rush of air swells as it rises instead of
    // starting with a hit.
    s.Play(Noise{.length = 0.32f, .pitch = 400, .glideTo = 2200, .attack = 0.15f, .decay = 1.5f, .resonance = 2});
}

void Chop(Synth& s) {
    Blow(s, 240);
    s.Play(Tone{.length = 0.25f, .pitch = 1750, .gain = 0.25f, .wave = Wave::Bell, .decay = 6});
}

// Three layers sized by the clip: a bright crack for the first sixth, a rumble that falls three
// octaves over all of it, and a thud for the first half. For the explosion of 1.8 seconds, the
// crack lasts 0.3 and the rumble sinks from 360 to 45.
void Blast(Synth& s, float crack, float body) {
    s.Play(Noise{.length = s.Length() / 6, .pitch = crack, .glideTo = crack / 3, .attack = 0.001f});
    s.Play(Noise{
        .length = s.Length(), .pitch = body * 4, .glideTo = body / 2, .gain = 0.9f, .decay = 4.5f, .resonance = 0.6f});
    Thud(s, 0, body, s.Length() / 2);
}

void LaserZap(Synth& s) {
    s.Play(Tone{.length = 0.32f,
                .pitch = 2200,
                .glideTo = 180,
                .wave = Wave::Reed,
                .decay = 3,
                .tremble = 0.1f,
                .trembleRate = 70});
}

void LaserHum(Synth& s) {
    Drone(s, 120, Wave::Reed, 1);
    Drone(s, 242, Wave::Sine, 0.4f);
}

// `until` limits where a snap starts, so the last one can end up to 0.018 seconds later. The
// shortest gap of 0.01 makes sure that the loop moves on.
void Crackle(Synth& s, float until, float longestGap, float gain) {
    for (float at = 0; at < until; at += s.Between(0.01f, longestGap))
        s.Play(Noise{.at = at,
                     .length = 0.018f,
                     .pitch = s.Between(1500, 4500),
                     .gain = gain * s.Between(0.3f, 1),
                     .attack = 0.0005f});
}

void Taser(Synth& s) {
    s.Play(Tone{.length = 0.6f,
                .pitch = 110,
                .gain = 0.4f,
                .wave = Wave::Brass,
                .decay = 0.5f,
                .tremble = 0.3f,
                .trembleRate = 55});
    // A snap that starts just before 0.55 is over by 0.57, inside the clip of 0.6 seconds.
    Crackle(s, 0.55f, 0.035f, 1.4f);
}

void Fireball(Synth& s) {
    s.Play(Noise{.length = 0.8f, .pitch = 1100, .glideTo = 180, .attack = 0.1f, .decay = 2.5f});
    Crackle(s, 0.6f, 0.09f, 0.35f);
}

void Fire(Synth& s) {
    Hiss(s, 170, 0.7f, 0.4f);
    // A snap near the end may cross the seam; as the fire loops, its rest is wrapped onto the
    // start.
    Crackle(s, s.Length(), 0.2f, 1);
}

} // namespace

// The seconds have to cover the last part of a recipe: in a sound that plays once, Synth::Mix
// drops what lies beyond them and Synth::Finish fades the final hundredth of a second.
std::vector<Recipe> ActionRecipes() {
    return {
        {Sound::Bark, "Bark", 0.47f, 0.55f, Bark},
        {Sound::Growl, "Growl", 1, 0.38f, [](Synth& s) { Throat(s, 0, 1, 105, 420, 0.6f); }},
        {Sound::Snore, "Snore", 3.2f, 0.35f, Snore, Playing::Looped},
        {Sound::Grunt, "Grunt", 0.26f, 0.42f, [](Synth& s) { Throat(s, 0, 0.26f, 170, 650, 2.5f); }},
        {Sound::Roar, "Roar", 1.3f, 0.6f, [](Synth& s) { Throat(s, 0, 1.3f, 145, 850, 1.4f); }},
        {Sound::Whistle, "Whistle", 0.7f, 0.2f, Whistle},
        {Sound::Siren, "Siren", 4, 0.26f, Siren, Playing::Looped},
        {Sound::Alarm, "Alarm", 1, 0.26f, Alarm, Playing::Looped},
        {Sound::EngineStart, "EngineStart", 1.5f, 0.42f, EngineStart},
        {Sound::Engine, "Engine", 2, 0.35f, Engine, Playing::Looped},
        {Sound::Horn, "Horn", 0.46f, 0.38f, Horn},
        {Sound::Phone, "Phone", 2.4f, 0.3f, Phone, Playing::Looped},
        {Sound::Punch, "Punch", 0.2f, 0.6f, [](Synth& s) { Blow(s, 190); }},
        {Sound::Kick, "Kick", 0.28f, 0.62f, [](Synth& s) { Blow(s, 140); }},
        {Sound::Whoosh, "Whoosh", 0.33f, 0.35f, Whoosh},
        {Sound::Chop, "Chop", 0.26f, 0.58f, Chop},
        {Sound::Slam, "Slam", 0.8f, 0.7f, [](Synth& s) { Blast(s, 700, 100); }},
        {Sound::Gunshot, "Gunshot", 0.35f, 0.6f, [](Synth& s) { Blast(s, 3200, 220); }},
        {Sound::Explosion, "Explosion", 1.8f, 0.75f, [](Synth& s) { Blast(s, 1500, 90); }},
        {Sound::LaserZap, "LaserZap", 0.33f, 0.36f, LaserZap},
        {Sound::LaserHum, "LaserHum", 2, 0.14f, LaserHum, Playing::Looped},
        {Sound::Taser, "Taser", 0.6f, 0.42f, Taser},
        {Sound::Fireball, "Fireball", 0.8f, 0.5f, Fireball},
        {Sound::Fire, "Fire", 3, 0.35f, Fire, Playing::Looped},
    };
}

} // namespace magpie::synth
