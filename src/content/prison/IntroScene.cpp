// The cut-scene that opens the prison the first time: a thief wakes in a cell and a guard walks away.

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
#include "content/prison/PrisonParts.h"
#include "content/prison/PrisonScene.h"
#include "content/sound/Sounds.h"
#include "content/ui/Widgets.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speech.h"
#include "engine/render/Camera.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Button.h"
#include "heist/Switching.h"
#include "heist/intro/CutScene.h"
#include "modes/prison/LevelSelection.h"

namespace magpie::prison {
namespace {

using namespace ui;

enum class Speaker { Guard, Thief, Narrator };

struct Line {
    float from, until;
    Speaker speaker;
    const char* text;
};
constexpr std::array<Line, 4> kLines{
    {{0.5f, 3.5f, Speaker::Guard, "Lights out, number four. Nobody leaves this block."},
     {3.7f, 6.5f, Speaker::Thief, "That's what they said about the bank vault."},
     {6.7f, 9.5f, Speaker::Thief, "The lock on cell three is loose. Time to go."},
     {9.7f, 12, Speaker::Narrator, "Break out, level by level. Fight the guards with your powers."}}};

std::string Subtitle(const Line& line) {
    switch (line.speaker) {
    case Speaker::Guard: return fmt::format("Guard: {}", line.text);
    case Speaker::Thief: return fmt::format("Thief: {}", line.text);
    case Speaker::Narrator: break;
    }
    return line.text;
}

/// The guard has the deep voice; the thief, who also tells the player what comes next, the bright one.
SpeechVoice VoiceOf(Speaker speaker) { return speaker == Speaker::Guard ? SpeechVoice::Deep : SpeechVoice::Bright; }

/// When the last shot opens, and when in it the camera turns from the leaving guard to the thief.
constexpr float kFinaleFrom = 9.5f, kTurnAt = 10.5f;

/// The last shot: a camera slowly circling the thief's cell, which opens on the guard who leaves and turns to the
/// thief as the way out is told. The Play button comes with it; three seconds after the shot opens, the intro goes on
/// to the prison by itself, as if it had been pressed.
void BuildFinale(Timeline& timeline, Object& canvas, PrisonCutScene& cutScene, Object& thief, Object& guardHead) {
    Object& orbit = Object::Create("Orbit", thief.Position());
    Object& shot = orbit.AddChild("OrbitShot", {-3.4f, 2.4f, -5.2f});
    shot.SetActive(false);
    shot.tag = Camera::kMainTag;
    auto& lens = shot.Add<Camera>();
    lens.depth = 1;
    lens.fieldOfView = 52;
    Object& face = thief.AddChild("Face", {0, 1.5f, 0});
    auto& opening = shot.Add<RotateToFinalPoint>();
    opening.player = thief;
    opening.camera = shot;
    opening.target = guardHead;
    shot.Add<RotateAroundParent>().rotateSpeed = -8;
    Object& turn = shot.AddChild("TurnToThief");
    auto& turning = turn.Add<RotateCharacter>();
    turning.player = thief;
    turning.camera = shot;
    turning.target = face;
    timeline.Call(kFinaleFrom, [shot = Ref{shot}] { Switch(shot, true); }).Activate(turn, kFinaleFrom, kTurnAt);

    Button& play = PrimaryButton(canvas, "LoadGamePlay", "Play",
                                 At(kBottomRight, {-24, theme::kBannerStrip + 140}, {200, 72}), icons::kPlay);
    play.onClick.Add(cutScene, &PrisonCutScene::LoadGamePlay);
    play.Owner().SetActive(false);
    shot.Add<StartLevelOne>().next = play;
    auto& events = shot.Add<OnEnableOnDisable>();
    events.onEnable.Add([button = Ref{play.Owner()}] { Switch(button, true); });
    events.onDisable.Add([button = Ref{play.Owner()}] { Switch(button, false); });
}

} // namespace

void BuildIntroScene() {
    EnsureFramework();
    content::EnsureAds();
    // The cut-scene plays its music itself, so that its sound toggle silences the music with the voices.
    AddSoundManager(nullptr);
    const Json level = Assets::ReadJson("prison/levels.json")["levels"][0];
    world::Place place{level["place"]};
    place.Build();

    Object& camera = Object::Create("CutSceneCamera", {0, 5, -4});
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>();

    Object& thief = BuildCutScenePrisoner(Object::Create("Cast"), {0.5f, 0, 6.2f}, 180);
    Object& guard = Object::Create("Guard", {-4, 0, 2.5f});
    const people::Person warder = people::BuildPerson(guard, people::PrisonGuard(0));

    Object& canvas = ScreenCanvas("IntroCanvas");
    Object& band =
        Plate(canvas, "Subtitles", BottomBand(theme::kBannerStrip + 12, 110, 200), theme::kPanel.WithAlpha(0.85f));
    Text& subtitle = Label(band, "", Fill(12));

    Object& director = Object::Create("Director");
    auto& music = director.Add<AudioSource>();
    music.clip = ClipOf(Sound::NightTheme);
    music.playOnEnable = true;
    music.loop = true;
    auto& timeline = director.Add<Timeline>();
    timeline.Shot(camera, 0, 4, {{-6, 3.2f, -3}, {0, 1.2f, 5}}, {{-2, 2.6f, 1.5f}, {0.5f, 1.5f, 6}})
        .Shot(camera, 4, kFinaleFrom, {{1.9f, 1.8f, 4.4f}, {0.5f, 1.5f, 6.2f}},
              {{1.2f, 1.7f, 4.6f}, {0.5f, 1.5f, 6.2f}})
        .Travel(guard, 0.5f, 9, {-4, 0, 2.5f}, {6, 0, -2});
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& line = kLines[i];
        Object& speech = director.AddChild(fmt::format("Line{}", i + 1));
        auto& voice = speech.Add<AudioSource>();
        voice.clip = Speak(line.text, VoiceOf(line.speaker), line.until - line.from);
        voice.playOnEnable = true;
        speech.SetActive(false);
        timeline.Activate(speech, line.from, line.until);
        // The voices are quiet whenever the sound toggle has silenced the cut-scene.
        timeline.During(line.from, line.until, [&subtitle, &voice, &music, text = Subtitle(line)](float) {
            subtitle.text = text;
            voice.volume = music.volume;
        });
    }

    auto& cutScene = director.Add<PrisonCutScene>();
    BuildFinale(timeline, canvas, cutScene, thief, *warder.head);
    auto& controls = director.Add<CutSceneControls>();
    controls.source = music;
    controls.director = timeline;
    controls.subtitle = band;
    Object& toggles = Row(canvas, At(kTopLeft, {24, -24}, {160, 72}));
    Button& sound = IconButton(toggles, "UpdateAudio", icons::kSoundOn, Sized(72, 72));
    sound.onClick.Add(controls, &CutSceneControls::UpdateAudio);
    controls.sound = IconOf(sound);
    controls.onSound = Sprite::Icon(icons::kSoundOn);
    controls.offSound = Sprite::Icon(icons::kSoundOff);
    Button& captions = IconButton(toggles, "UpdateSubtitle", char32_t{0xF075}, Sized(72, 72));
    captions.onClick.Add(controls, &CutSceneControls::UpdateSubtitle);
    controls.subtitleIcon = IconOf(captions);
    controls.onSubtitle = Sprite::Icon(char32_t{0xF075});
    controls.offSubtitle = Sprite::Icon(char32_t{0xF075});
    VideoButton(canvas, "SkipByVideo", "Skip", At(kTopRight, {-24, -24}, {200, 72}))
        .onClick.Add(cutScene, &PrisonCutScene::SkipByVideo);
}

} // namespace magpie::prison
