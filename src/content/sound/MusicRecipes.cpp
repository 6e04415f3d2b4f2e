/*
 * Writes the themes, jingles and screen sounds as lists of note numbers, which Line turns into
 * tones on a Synth. Pad uses Line for held chords, and the longer pieces add drums, bass and echo.
 * Order matters around Synth::Echo: it repeats what has been mixed so far, so a theme echoes its
 * melody first and adds the dry parts afterwards. The themes loop, so the note lists have to fill
 * exactly the bars that the table turns into seconds.
 */
#include "content/sound/Recipes.h"

#include <array>

namespace magpie::synth {
namespace {

using Notes = std::initializer_list<int>;

/// In a line of notes, a beat without one.
constexpr int kRest = 0;

/// Plays the notes `step` apart, each shaped as `voice` and starting at its time.
void Line(Synth& s, Notes notes, float step, Tone voice) {
    // `voice` is a copy, so its start time can move along with the notes. A rest moves it too
    // without playing, and a step of 0 keeps all notes at one time, which makes a chord.
    for (const int note : notes) {
        voice.pitch = Note(note);
        if (note != kRest) s.Play(voice);
        voice.at += step;
    }
}

// The slow attack of a quarter of the length lets one chord swell while the one before it fades.
void Pad(Synth& s, Notes chord, float at, float length, float gain) {
    Line(s, chord, 0,
         {.at = at,
          .length = length,
          .gain = gain,
          .wave = Wave::Soft,
          .attack = length / 4,
          .decay = 1.2f,
          .tremble = 0.002f,
          .trembleRate = 4});
}

// 0.625 seconds a beat is 96 beats a minute, and eight bars of four beats take 20 seconds. The
// melody fills them with 64 half beats, the bass with 32 whole ones.
constexpr float kNightBeat = 0.625f;
constexpr int kNightBars = 8;

/// A tiptoeing bass in A minor under a vibraphone and brushes.
void NightTheme(Synth& s) {
    constexpr float kBar = 4 * kNightBeat;
    constexpr int _ = kRest;
    // clang-format off
    Line(s, {_, _, _, _, 76, _, 75, 76,  72, _, 69, _, _, _, _, _,
             _, _, _, _, 77, _, 76, 77,  74, _, 69, _, _, _, _, _,
             _, _, 72, _, 76, _, 81, _,  80, _, _, 76, _, _, 74, _,
             72, _, _, 69, _, _, 72, _,  71, _, _, _, 68, _, _, _},
         kNightBeat / 2, {.length = 1.6f, .gain = 0.3f, .wave = Wave::Soft, .attack = 0.008f, .tremble = 0.003f});
    // clang-format on
    s.Echo(0.75f * kNightBeat, 0.3f);

    // One chord for each bar: `kNightBars` must not grow beyond this list, which is indexed by
    // bar.
    const Notes chords[] = {{57, 60, 64}, {57, 60, 64, 71}, {57, 62, 65}, {57, 62, 65, 64},
                            {57, 60, 65}, {56, 59, 64},     {57, 60, 64}, {56, 59, 62}};
    // Each pad lasts 3 seconds in a bar of 2.5, so neighbours overlap by half a second. The last
    // one wraps onto the first bar.
    for (int bar = 0; bar < kNightBars; ++bar) Pad(s, chords[bar], float(bar) * kBar, 1.2f * kBar, 0.09f);
    // clang-format off
    Line(s, {45, _, 48, 52,  45, _, 52, 51,  50, _, 53, 45,  50, _, 45, 43,
             41, _, 45, 48,  40, _, 44, 47,  45, _, 48, 41,  40, 47, 40, 44},
         kNightBeat, {.length = 0.55f, .gain = 0.55f, .wave = Wave::Brass, .attack = 0.012f, .decay = 4.5f});
    // clang-format on
    for (int beat = 1; beat < 4 * kNightBars; beat += 2) {
        // Counting from 0, the odd beats are the second and fourth of each bar.
        s.Play(Noise{.at = float(beat) * kNightBeat, .length = 0.16f, .pitch = 5200, .gain = 0.07f, .attack = 0.01f});
        // A fainter tap about two thirds of the way to the next beat gives the brushes their
        // swing.
        s.Play(Noise{.at = (float(beat) + 0.66f) * kNightBeat, .length = 0.06f, .pitch = 6200, .gain = 0.04f});
    }
}

// 0.4 seconds a beat is 150 beats a minute, so the eight bars take 12.8 seconds, the same as the
// 64 half beats of the melody.
constexpr float kChaseBeat = 0.4f;
constexpr int kChaseBars = 8;

/// A driving bass in E minor, with drums and stabs of brass.
void Chase(Synth& s) {
    constexpr float kBar = 4 * kChaseBeat;
    constexpr int _ = kRest;
    // clang-format off
    Line(s, {64, _, _, 67, _, _, 71, _,  70, _, 71, _, _, _, _, _,
             72, _, _, 71, _, _, 67, _,  66, _, 63, _, _, _, _, _,
             76, _, _, 74, _, _, 71, _,  70, _, 71, _, 67, _, _, _,
             72, _, 71, _, 69, _, 67, _,  66, _, _, 71, _, _, 63, _},
         kChaseBeat / 2, {.length = 0.4f, .gain = 0.3f, .wave = Wave::Brass, .attack = 0.015f, .decay = 2.5f});
    // clang-format on
    s.Echo(0.75f * kChaseBeat, 0.22f);

    // Four bars of roots, which the remainder below plays twice over the eight bars.
    constexpr std::array kRoots{40, 40, 36, 35};
    for (int bar = 0; bar < kChaseBars; ++bar) {
        const int root = kRoots[bar % kRoots.size()];
        // Eight notes of half a beat fill the bar. Each sounds for 0.19 of its 0.2 seconds, and
        // the tiny gap keeps repeated notes apart.
        Line(s, {root, root, root + 12, root, root, root + 12, root + 7, root + 12}, kChaseBeat / 2,
             {.at = float(bar) * kBar, .length = 0.19f, .gain = 0.45f, .wave = Wave::Brass, .decay = 2});
    }
    for (int beat = 0; beat < 4 * kChaseBars; ++beat) {
        const float at = float(beat) * kChaseBeat;
        Thud(s, at, 120, 0.16f, 0.55f);
        // The thud marks all beats, this noise only the second and fourth of a bar, and the one
        // below falls halfway between beats.
        if (beat % 2) s.Play(Noise{.at = at, .length = 0.14f, .pitch = 1900, .gain = 0.3f});
        s.Play(Noise{.at = at + kChaseBeat / 2, .length = 0.05f, .pitch = 7000, .gain = 0.12f});
    }
}

void Success(Synth& s) {
    Line(s, {72, 76, 79, 84}, 0.1f, {.length = 0.6f, .wave = Wave::Soft});
    // The closing chord enters while the run still rings and ends at 1.42 seconds, just inside the
    // clip of 1.45.
    Line(s, {60, 67, 76, 84}, 0,
         {.at = 0.42f, .length = 1, .gain = 0.4f, .wave = Wave::Brass, .attack = 0.03f, .decay = 3});
}

void Failure(Synth& s) {
    Line(s, {62, 61, 60}, 0.24f, {.length = 0.28f, .wave = Wave::Reed, .attack = 0.02f, .decay = 1.5f});
    // Goes on down from 60 to 59, doubled an octave lower at 47.
    Line(s, {59, 47}, 0,
         {.at = 0.72f,
          .length = 0.85f,
          .gain = 0.7f,
          .wave = Wave::Reed,
          .attack = 0.02f,
          .decay = 2.5f,
          .tremble = 0.02f});
}

// The two results loop for as long as their panel is up, so each sting leads into a long, quiet tail.

void LevelComplete(Synth& s) {
    // The sting is over by 1.42 seconds, just after the first pad begins to swell.
    Success(s);
    Pad(s, {48, 64, 67}, 1.2f, 4.2f, 0.12f);
    Pad(s, {53, 65, 69}, 4.6f, 4.2f, 0.12f);
    Pad(s, {55, 62, 71}, 8, 3.8f, 0.12f);
    // Eleven notes, the last from 10.5 to 11.7 seconds, so the tail has almost faded when the loop
    // of 12 restarts.
    Line(s, {79, 76, 72, 76, 81, 77, 72, 77, 79, 74, 71}, 0.85f,
         {.at = 2, .length = 1.2f, .gain = 0.2f, .wave = Wave::Soft});
    // Called last, so the sting, pads and melody all echo; repeats that pass the end wrap onto the
    // start.
    s.Echo(0.21f, 0.25f);
}

void LevelFail(Synth& s) {
    Failure(s);
    Pad(s, {47, 62, 66}, 1.4f, 5.4f, 0.13f);
    Pad(s, {43, 59, 64}, 6.2f, 5.4f, 0.13f);
    // Notes of 1.8 seconds every 1.7 overlap slightly. The last ends at 11.2, before the loop of
    // 12 comes round.
    Line(s, {74, 71, 66, 67, 64}, 1.7f, {.at = 2.6f, .length = 1.8f, .gain = 0.18f, .wave = Wave::Soft});
    s.Echo(0.3f, 0.22f);
}

void TypeKey(Synth& s, float at) {
    // Random pitches for both the tap and the knock below keep a run of keys from sounding like
    // one sample.
    s.Play(Noise{.at = at, .length = 0.035f, .pitch = s.Between(1800, 2800), .resonance = 2});
    s.Play(Tone{.at = at, .length = 0.04f, .pitch = s.Between(260, 340), .gain = 0.5f, .decay = 7});
}

void Typing(Synth& s) {
    // Stopping 0.08 seconds early lets the last key, 0.04 long, finish and leaves a short gap
    // before the key at the start of the loop.
    for (float at = 0; at < s.Length() - 0.08f; at += s.Between(0.07f, 0.17f)) TypeKey(s, at);
}

void CashRegister(Synth& s) {
    Thud(s, 0, 220, 0.1f, 0.7f);
    Click(s, 0.07f, 1300, 0.7f);
    Line(s, {93, 98}, 0.07f, {.at = 0.14f, .length = 0.7f, .gain = 0.7f, .wave = Wave::Bell, .decay = 5});
    // Coins fall at random times, the latest at 0.55 seconds, while the bells still ring.
    for (int coin = 0; coin < 5; ++coin) Click(s, s.Between(0.25f, 0.55f), s.Between(2800, 4200), 0.2f);
}

void Spotted(Synth& s) {
    // The notes lie six semitones apart, a tense interval, and enter so quickly that they sound
    // like one rolled chord.
    Line(s, {69, 75, 81}, 0.035f, {.length = 0.55f, .wave = Wave::Brass});
    Thud(s, 0, 130, 0.3f, 1.5f);
}

} // namespace

// The themes take their seconds from the same beats and bars that place their notes, so a change
// of tempo keeps loop and music in step.
std::vector<Recipe> MusicRecipes() {
    return {
        {Sound::NightTheme, "NightTheme", 4 * kNightBars * kNightBeat, 0.45f, NightTheme, Playing::Looped},
        {Sound::GPHero, "GPHero", 4 * kChaseBars * kChaseBeat, 0.6f, Chase, Playing::Looped},
        {Sound::LevelComplete, "LevelComplete", 12, 0.7f, LevelComplete, Playing::Looped},
        {Sound::LevelFail, "LevelFail", 12, 0.6f, LevelFail, Playing::Looped},
        {Sound::Success, "Success", 1.45f, 0.5f, Success},
        {Sound::Failure, "Failure", 1.6f, 0.4f, Failure},
        {Sound::Spotted, "Spotted", 0.65f, 0.5f, Spotted},
        {Sound::LevelUp, "LevelUp", 1, 0.45f,
         [](Synth& s) {
             // The sixth note starts at 0.35 seconds and ends at 0.95, inside the clip of one
             // second.
             Line(s, {67, 72, 76, 79, 84, 88}, 0.07f, {.length = 0.6f, .wave = Wave::Soft});
         }},
        {Sound::Checkpoint, "Checkpoint", 0.6f, 0.4f,
         [](Synth& s) {
             Line(s, {76, 81, 88}, 0.08f, {.length = 0.42f, .wave = Wave::Soft});
         }},
        {Sound::CoinCollect, "CoinCollect", 0.4f, 0.35f,
         [](Synth& s) {
             Line(s, {86, 93}, 0.06f, {.length = 0.32f, .wave = Wave::Bell});
         }},
        {Sound::Button, "Button", 0.07f, 0.3f,
         [](Synth& s) {
             s.Play(Tone{.length = 0.07f, .pitch = 880, .glideTo = 560, .wave = Wave::Soft, .attack = 0.002f});
         }},
        {Sound::Beep, "Beep", 0.12f, 0.22f,
         [](Synth& s) { s.Play(Tone{.length = 0.12f, .pitch = Note(84), .decay = 0.5f}); }},
        {Sound::Denied, "Denied", 0.3f, 0.3f,
         [](Synth& s) {
             Line(s, {55, 51}, 0.14f, {.length = 0.14f, .wave = Wave::Reed, .decay = 1});
         }},
        {Sound::Popup, "Popup", 0.15f, 0.28f,
         [](Synth& s) {
             s.Play(Tone{.length = 0.15f, .pitch = 380, .glideTo = 900, .attack = 0.015f, .decay = 2.5f});
         }},
        {Sound::ClockTick, "ClockTick", 0.07f, 0.28f, [](Synth& s) { Click(s, 0, 1000); }},
        {Sound::TypeKey, "TypeKey", 0.05f, 0.2f, [](Synth& s) { TypeKey(s, 0); }},
        {Sound::Typing, "Typing", 2, 0.22f, Typing, Playing::Looped},
        {Sound::CashRegister, "CashRegister", 0.95f, 0.45f, CashRegister},
    };
}

} // namespace magpie::synth
