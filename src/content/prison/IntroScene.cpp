// The cut-scene that opens the prison the first time: a thief wakes in a cell and a guard walks away.

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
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

    Object& thief = Object::Create("Thief", {0.5f, 0, 6.2f});
    people::BuildPerson(thief, people::JailedThief(0)).Always("Talk");
    thief.SetLocalEuler({0, 180, 0});
    Object& guard = Object::Create("Guard", {-4, 0, 2.5f});
    people::BuildPerson(guard, people::PrisonGuard(0));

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
        .Shot(camera, 4, 8, {{1.9f, 1.8f, 4.4f}, {0.5f, 1.5f, 6.2f}}, {{1.2f, 1.7f, 4.6f}, {0.5f, 1.5f, 6.2f}})
        .Shot(camera, 8, 12, {{4, 4, -4}, {-2, 1, 2}}, {{-8, 5, -6}, {0, 1, 2}})
        .Travel(guard, 0.5f, 9, {-4, 0, 2.5f}, {8, 0, -2});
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
    timeline.onFinished.Add(cutScene, &PrisonCutScene::LoadGamePlay);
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
