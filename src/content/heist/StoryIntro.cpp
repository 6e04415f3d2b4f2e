// "StoryScene": how the thief is hired, told in seven shots of the city street before a mode's first level.

#include "content/heist/StoryIntro.h"

#include "content/ads/AdObjects.h"
#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
#include "content/sound/Sounds.h"
#include "content/ui/Widgets.h"
#include "content/world/Cars.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speech.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "heist/intro/StoryHandler.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/scenery/Motion.h"

namespace magpie::content {

using namespace ui;

namespace {

struct Line {
    const char* text;
    float seconds; ///< As long as its box stays open.
};

// Each fits the time for which its box is open.
constexpr Line kThiefLines[] = {
    {"Same city, same cold night. Every dark window hides something worth taking, and I know most of them by heart.",
     11},
    {"Yeah?", 1.5f},
    {"Police. Always when I'm carrying.", 3.55f},
    {"Head down. Walk, don't run.", 4},
    {"Nobody looks twice at a tired man.", 3},
    {"Vera. Talk.", 1.68f},
    {"And my cut?", 1.872f},
    {"You won't.", 1.44f},
    {"Already gone.", 1.54f},
};
constexpr Line kOtherLines[] = {
    {"It's Vera. I have work for you, Magpie. Big work. But you'll have to be quicker than last time.", 8},
    {"Take the van. I'll call you on the road.", 4},
    {"Houses, a jeweller, and the bank on the square. One night each. Nobody sees you, nobody gets hurt.", 7.32f},
    {"Half of everything, and your record wiped clean when it's done. Don't make me regret this.", 6.912f},
    {"Then go. The clock is running.", 2.784f},
};

/// The first line of each speaker that a panel opens, for a start after a skip.
constexpr std::array<std::pair<int, int>, 7> kPanelStarts{{{0, 0}, {1, 0}, {2, 2}, {5, 2}, {5, 2}, {7, 3}, {9, 5}}};

constexpr Vec3 kThiefSpot{-6, 0, 4.8f};
constexpr Vec3 kVanStop{20, 0, -2};
constexpr Vec3 kPatrolStart{-8.6f, 0, 1.6f};
constexpr Vec3 kOffStage{0, -20, 0};

/// Shows black at once and lets the picture through, or darkens it and lets it through again, then switches off.
class Fade final : public Component {
public:
    Ref<Image> veil;
    float in = 0, hold = 0, out = 1;

    void OnEnable() override { elapsed_ = 0, Apply(); }
    void OnUpdate() override {
        elapsed_ += Time::Delta();
        Apply();
        if (elapsed_ >= in + hold + out) Owner().SetActive(false);
    }

private:
    void Apply() const {
        const float alpha = elapsed_ < in          ? (in > 0 ? elapsed_ / in : 1)
                            : elapsed_ < in + hold ? 1
                                                   : 1 - Clamp01((elapsed_ - in - hold) / out);
        veil->color.a = alpha;
    }

    float elapsed_ = 0;
};

/// The red and blue lamps of a patrol car, taking turns.
class SirenLights final : public Component {
public:
    Ref<Light> red, blue;

    void OnUpdate() override {
        const bool redTurn = std::fmod(Time::Now(), 0.5f) < 0.25f;
        red->intensity = redTurn ? 2.2f : 0.2f;
        blue->intensity = redTurn ? 0.2f : 2.2f;
    }
};

Object& BuildCar(std::string name, world::CarKind kind, Vec3 at, float yaw) {
    Object& car = Object::Create(std::move(name), at);
    car.SetEulerAngles({0, yaw, 0});
    const world::CarModel model = world::MakeCar(kind);
    ShowMesh(car, model.body);
    for (const Vec3 hub : model.hubs) {
        // The hub's own vertical axis lies along the axle, which is what a turning wheel spins about.
        Object& wheel = car.AddChild("Wheel", hub);
        wheel.SetLocalEuler({0, 0, 90});
        Object& tyre = wheel.AddChild("Tyre");
        tyre.SetLocalEuler({0, 0, -90});
        ShowMesh(tyre, model.wheel);
        wheel.Add<WheelRotation>().SetEnabled(false);
    }
    ShowMesh(car.AddChild("Door", model.doorHinge), model.door);
    return car;
}

/// Sets the wheels of a car turning, or still, at `time` of the shot.
void SpinWheels(Timeline& shot, Object& car, float time, bool on) {
    shot.Call(time, [car = Ref{car}, on] {
        if (car)
            for (WheelRotation* wheel : car->GetAllInChildren<WheelRotation>(Search::IncludeInactive))
                wheel->SetEnabled(on);
    });
}

/// The wheels of a car turn from `from` until `until` of the shot, while it drives.
void TurnWheels(Timeline& shot, Object& car, float from, float until) {
    SpinWheels(shot, car, from, true);
    SpinWheels(shot, car, until, false);
}

Object& BuildPatrolCar() {
    Object& car = BuildCar("Patrol car", world::CarKind::Police, kOffStage, 90);
    auto& lights = car.Add<SirenLights>();
    for (const float side : {-1.f, 1.f}) {
        Object& lamp = car.AddChild(side < 0 ? "Red lamp" : "Blue lamp", {side * 0.4f, 1.75f, 0});
        auto& light = lamp.Add<Light>(side < 0 ? Color::Hex(0xFF3030) : Color::Hex(0x3D6BFF), 9, 1);
        light.baked = false;
        light.halo = 0.35f;
        (side < 0 ? lights.red : lights.blue) = light;
    }
    return car;
}

/// Puts an actor somewhere for the shot, facing `yaw`.
void Place(Timeline& shot, Object& actor, Vec3 at, float yaw) {
    shot.Call(0, [actor = Ref{actor}, at, yaw] {
        actor->SetPosition(at);
        actor->SetEulerAngles({0, yaw, 0});
    });
}

void OnThePhone(Timeline& shot, Animator& thief, bool phoning) {
    shot.Call(0, [thief = Ref{thief}, phoning] { thief->SetBool("Phone", phoning); });
}

struct Cast {
    Object& camera;
    Object& thief;
    Animator& animator;
    Object& patrol;
    Object& van;
};

/// The panel's shot: where everyone stands and how the camera moves while it shows.
void Direct(Timeline& shot, int panel, const Cast& cast) {
    Object& camera = cast.camera;
    // A panel cut short leaves no car's wheels turning into the next.
    for (Object* car : {&cast.patrol, &cast.van}) SpinWheels(shot, *car, 0, false);
    if (panel != 2) Place(shot, cast.patrol, kOffStage, 90);
    switch (panel) {
    case 0:
        Place(shot, cast.thief, kThiefSpot, 90);
        Place(shot, cast.van, kVanStop, 90);
        OnThePhone(shot, cast.animator, false);
        shot.Shot(camera, 0, 16, {{-22, 7, -5}, {-6, 1.4f, 4.8f}}, {{-11, 2.4f, 1.2f}, {-6, 1.4f, 4.8f}});
        break;
    case 1:
        Place(shot, cast.thief, kThiefSpot, 200);
        OnThePhone(shot, cast.animator, true);
        shot.Shot(camera, 0, 20, {{-7.3f, 1.65f, 2.3f}, {-6, 1.5f, 4.8f}}, {{-6.9f, 1.6f, 3.0f}, {-6, 1.5f, 4.8f}});
        break;
    case 2:
        // The patrol car pulls out from the kerb between the camera and the thief, and drives off.
        OnThePhone(shot, cast.animator, false);
        Place(shot, cast.patrol, kPatrolStart, 90);
        shot.Travel(cast.thief, 0, 14, kThiefSpot, kThiefSpot + Vec3{11, 0, 0});
        shot.Travel(cast.patrol, 2, 8, kPatrolStart, kPatrolStart + Vec3{44, 0, 0}, Ease::InSine);
        TurnWheels(shot, cast.patrol, 2.2f, 8);
        shot.Shot(camera, 0, 14, {{-10, 1.7f, -4.6f}, {-5, 1.2f, 4.8f}}, {{1, 1.7f, -4.2f}, {5, 1.2f, 4.8f}});
        break;
    case 3:
        Place(shot, cast.thief, kOffStage, 0);
        shot.Travel(cast.van, 0, 9, {-30, 0, -2}, kVanStop, Ease::OutSine);
        TurnWheels(shot, cast.van, 0, 8.2f);
        shot.Shot(camera, 0, 9, {{-26, 2.2f, -8.5f}, {-22, 1, -2}}, {{12, 2.6f, -9}, {18, 1, -2}});
        break;
    case 4:
        Place(shot, cast.thief, kVanStop + Vec3{-1.2f, 0, -2.2f}, 320);
        OnThePhone(shot, cast.animator, true);
        shot.Shot(camera, 0, 14, {{14.5f, 1.7f, -6.5f}, {18.8f, 1.3f, -4.2f}},
                  {{15.6f, 1.6f, -5.8f}, {18.8f, 1.4f, -4.2f}});
        break;
    case 5:
        // Turned away from the van along the pavement, so that the close-up of the call has the street behind him.
        Place(shot, cast.thief, kVanStop + Vec3{-1.2f, 0, -2.2f}, 270);
        OnThePhone(shot, cast.animator, true);
        shot.Shot(camera, 0, 18, {{16.4f, 1.7f, -3.6f}, {18.8f, 1.45f, -4.2f}},
                  {{16.9f, 1.62f, -3.8f}, {18.8f, 1.5f, -4.2f}});
        break;
    default:
        Place(shot, cast.thief, kOffStage, 0);
        shot.Shot(camera, 0, 6, {{6, 3, -12}, {10, 4, 10}}, {{4, 9, -16}, {10, 10, 12}});
        break;
    }
}

/// A subtitle box: the speaker's name over the line, on the left or the right.
Text& DialogueBox(Object& canvas, StoryHandler& story, bool thief, std::string speaker) {
    const Vec2 anchor = thief ? kBottomLeft : kBottomRight;
    Object& box = Plate(canvas, thief ? "ThiefDialogue" : "OtherGuyDialogue",
                        At(anchor, {thief ? 40.f : -40.f, 86}, {640, 150}), theme::kPanel.WithAlpha(0.9f));
    Icon(box, thief ? icons::kSpeech : icons::kPhone, At(kTopLeft, {20, -14}, {30, 30}), theme::kAction);
    Heading(box, std::move(speaker), At(kTopLeft, {62, -10}, {400, 38}), Align::Left).color = theme::kAction;
    Text& line = Label(box, "", Inset(24, 52, 24, 14), Align::Left);
    line.verticalAlign = VerticalAlign::Top;
    box.SetActive(false);
    (thief ? story.thiefDialoguePanel : story.otherGuyDialoguePanel) = box;
    return line;
}

Object& Veil(Object& canvas, std::string name, float in, float hold, float out) {
    Object& veil = Group(canvas, std::move(name), Fill());
    auto& fade = veil.Add<Fade>();
    fade.veil = veil.Add<Image>();
    fade.veil->color = colors::kBlack;
    fade.in = in, fade.hold = hold, fade.out = out;
    veil.SetActive(false);
    return veil;
}

} // namespace

void BuildStoryScene() {
    EnsureFramework();
    EnsureAds();
    AddSoundManager(ClipOf(Sound::NightTheme));
    world::Place street{"street"};
    street.Build();

    Object& camera = Object::Create("StoryCamera", {-22, 7, -5});
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>().fieldOfView = 50;
    camera.Add<AudioListener>();
    const int chosen = PlayerSpawner::ChosenCharacter(people::kThiefCount);
    Object& thief = Object::Create("Thief", kThiefSpot);
    Animator& animator = *people::BuildPerson(thief, people::Thief(chosen)).animator;
    const Cast cast{camera, thief, animator, BuildPatrolCar(), BuildCar("Van", world::CarKind::Van, kVanStop, 90)};

    Object& director = Object::Create("Story");
    director.Add<AudioSource>();
    auto& story = director.Add<StoryHandler>();
    auto& subtitles = director.Add<StoryDialogueConverted>();
    story.phoneRingSound = ClipOf(Sound::Phone);
    story.phoneDropSound = ClipOf(Sound::Slam);
    story.buttonSound = ClipOf(Sound::Button);
    const auto loop = [&director](std::string name, Sound sound) -> AudioSource& {
        auto& source = director.AddChild(std::move(name)).Add<AudioSource>();
        source.clip = ClipOf(sound);
        source.loop = true;
        source.volume = 0.6f;
        return source;
    };
    story.carEngineSound = loop("Engine", Sound::Engine);
    story.policeSirenSound = loop("Siren", Sound::Siren);

    Object& canvas = ScreenCanvas("StoryCanvas");
    // Letterboxed, as a film is; the panels hold nothing else but their shots.
    for (const Vec2 edge : {kTop, kBottom})
        Group(canvas, "Letterbox", At(edge, {0, 0}, {4000, 54})).Add<Image>().color = colors::kBlack;
    for (int panel = 0; panel < int(kPanelStarts.size()); ++panel) {
        Object& shown = Group(canvas, fmt::format("StoryPanel{}", panel + 1), Fill());
        shown.SetActive(false);
        Direct(shown.Add<Timeline>(), panel, cast);
        auto& starts = shown.Add<StorySoundsInfo>();
        std::tie(starts.thiefSoundsStartIndex, starts.otherGuySoundsStartIndex) = kPanelStarts[std::size_t(panel)];
        story.storyPanels.emplace_back(shown);
        if (panel + 1 == int(kPanelStarts.size())) {
            Object& card = Plate(shown, "TitleCard", At(kCenter, {0, 0}, {620, 200}), theme::kPanel.WithAlpha(0.82f));
            Title(card, "MAGPIE", At(kTop, {0, -24}, {560, 96})).fontSize = 84;
            Label(card, "Tonight the city is yours.", At(kBottom, {0, 26}, {560, 40})).color = theme::kMuted;
        }
    }

    // The fades darken the shots; the subtitles and the buttons, built after them, stay readable over them.
    story.fadeOutPanel = Veil(canvas, "FadeOut", 0, 0.4f, 1.2f);
    // Black when the next panel cuts in, a second after it began.
    story.fadeInOutPanel = Veil(canvas, "FadeInOut", 0.85f, 0.3f, 0.6f);

    // The lines themselves are kept out of sight; the boxes show them one at a time.
    Object& script = director.AddChild("Script");
    script.SetActive(false);
    for (const Line& line : kThiefLines) {
        story.thiefDialoguesClip.push_back(Speak(line.text, SpeechVoice::Deep, line.seconds));
        subtitles.thiefTexts.emplace_back(script.AddChild("Line").Add<Text>(line.text));
    }
    for (const Line& line : kOtherLines) {
        story.otherGuyDialoguesClip.push_back(Speak(line.text, SpeechVoice::Bright, line.seconds));
        subtitles.opponentTexts.emplace_back(script.AddChild("Line").Add<Text>(line.text));
    }
    story.thiefDialogueText = DialogueBox(canvas, story, true, people::ThiefName(chosen));
    story.otherGuyDialogueText = DialogueBox(canvas, story, false, "Vera");

    Object& buttons = Row(canvas, At(kTopRight, {-24, -66}, {470, 72}), theme::kGap, anchors::kRight);
    Button& next = SecondaryButton(buttons, "SkipScene", "Next", Sized(200, 72), icons::kNext);
    next.onClick.Add(story, &StoryHandler::SkipScene);
    story.skipBtn = next.Owner();
    story.skipBtn->SetActive(false);
    VideoButton(buttons, "Skip_by_AD", "Skip all", Sized(240, 72)).onClick.Add(story, &StoryHandler::Skip_by_AD);
}

} // namespace magpie::content
