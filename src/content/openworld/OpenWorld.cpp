#include "content/openworld/OpenWorld.h"

#include "content/ads/AdObjects.h"
#include "content/art/items/ItemModels.h"
#include "content/art/people/Person.h"
#include "content/city/CityStreet.h"
#include "content/economy/EconomyObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/heist/HeistHud.h"
#include "content/heist/HeistWatchers.h"
#include "content/locks/Lockables.h"
#include "content/openworld/ShootingRange.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/Parts.h"
#include "economy/currency/coinmanager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/scenery/SceneAids.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "heist/watchers/Projectile.h"
#include "heist/watchers/ViewCone.h"
#include "kits/shooter/Gun.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/waypoints/WaypointWalker.h"
#include "locks/PKContainer.h"
#include "modes/openworld/OpenWorldAd.h"
#include "modes/openworld/QuestSystem.h"

#include <fmt/format.h>

namespace magpie::content {

using namespace ui;

namespace {

/// How near the thief must stand to a quest item for the steal button to show.
constexpr float kStealReach = 2.2f;
/// The minimap's camera hangs over the city and sees only the minimap layer, below the streets.
constexpr float kMapCameraHeight = -100;
constexpr float kMapGroundHeight = -125;
constexpr float kMapMarkHeight = -119;
/// Where the minimap shows, as fractions of the screen from its bottom left corner.
constexpr Vec2 kMapFrom{0.79f, 0.56f};
constexpr Vec2 kMapTo{0.98f, 0.89f};
/// The minimap beyond the city's walls.
constexpr Color kMapBeyond = Color::Hex(0x1A1E26);
/// The strongbox's door faces the road.
constexpr float kStrongboxYaw = 180;

/// Shows the steal button while the current quest item is within reach, and the wallet's coins.
class QuestHud final : public Component {
public:
    Ref<Object> stealButton;
    Ref<Text> coins;
    Ref<Text> objective;
    Ref<Image> unseenLeft;     ///< What is left of the ignore-guards booster.
    Ref<Object> objectiveBack; ///< Hidden while the objective is blank, between a theft and the next countdown.

    void OnUpdate() override {
        if (objective && objectiveBack) objectiveBack->SetActive(!objective->text.empty());
        const QuestSystem* quests = QuestSystem::instance.Get();
        const Object* player = PlayerSpawner::Player().Get();
        const bool near = quests && player && quests->currentItem &&
                          quests->CurrentPhase() == QuestSystem::Phase::Active &&
                          Distance(Flat(player->Position()), Flat(quests->currentItem->Position())) < kStealReach;
        if (stealButton && stealButton->ActiveSelf() != near) stealButton->SetActive(near);
        if (coins) coins->text = fmt::format("{}", CoinWallet::Balance());
        if (unseenLeft && quests)
            unseenLeft->fillAmount = QuestSystem::avoidGuardsAlert && quests->guardsAlertTimeLimit > 0
                                         ? std::max(quests->guardsAlertTimer, 0.f) / quests->guardsAlertTimeLimit
                                         : 0;
    }
};

/// Stops the thief's run whenever the run button goes from the screen: an arrest, a job's offer or an ad break takes
/// the controls away, and a run straight ahead that the player cannot stop would carry him into the guards' sight.
class RunOnlyAtHand final : public Component {
public:
    Ref<QuestSystem> quests;

    void OnDisable() override {
        if (quests && quests->simpleFps) quests->simpleFps->SetRunning(false);
    }
};

/// Keeps a minimap sign over what it follows, and the map's camera over the player. A sign that `turns` points the
/// way its target faces, while the map itself keeps north up.
class MapFollower final : public Component {
public:
    Ref<Object> followed;
    float height = kMapMarkHeight;
    bool followPlayer = false;
    bool turns = false;

    void OnLateUpdate() override {
        const Object* target = followPlayer ? PlayerSpawner::Player().Get() : followed.Get();
        if (!target) return;
        const Vec3 at = target->Position();
        Owner().SetPosition({at.x, height, at.z});
        if (!turns) return;
        const Vec3 ahead = Flat(target->Forward());
        if (Length(ahead) > 0) Owner().SetEulerAngles({0, Degrees(std::atan2(ahead.x, ahead.z)), 0});
    }
};

Object& MapLayer(Object& object) {
    object.SetLayerRecursively(layers::kMinimap);
    return object;
}

/// A flat strip on the minimap.
LineRenderer& MapStrip(Object& parent, std::string name, Vec3 from, Vec3 to, float width, Color color, float height) {
    Object& strip = parent.AddChild(std::move(name));
    auto& line = strip.Add<LineRenderer>();
    line.flat = true;
    line.width = width;
    line.startColor = line.endColor = color;
    line.points = {{from.x, height, from.z}, {to.x, height, to.z}};
    MapLayer(strip);
    return line;
}

/// The minimap: the city's blocks and roads drawn flat below the streets, a camera over them in the top right
/// corner, and signs for the player and the quest item.
void BuildMinimap(const Json& city) {
    Object& map = Object::Create("Minimap");
    const Json bounds = city["bounds"];
    const float left = bounds[0].Float(), bottom = bounds[1].Float();
    const float right = left + bounds[2].Float(), top = bottom + bounds[3].Float();
    // The map's ground is solid, so that what lies under it is hidden rather than painted over.
    static const MaterialPtr ground = MakeMaterial({.shader = Shader::Unlit});
    const auto strip = [&](std::string name, Vec2 from, Vec2 to, float width, Color color, float height) {
        MapStrip(map, std::move(name), {from.x, 0, from.y}, {to.x, 0, to.y}, width, color, height).SetMaterial(ground);
    };
    const float middle = (bottom + top) / 2;
    strip("Blocks", {left, middle}, {right, middle}, top - bottom, Color::Hex(0x3B4A3C), kMapGroundHeight);
    for (const Json& road : city["roads"].Items()) {
        const Vec2 from = road["from"].ToVec2(), to = road["to"].ToVec2();
        strip("Pavement", from, to, 7 + 2 * road["pavement"].Float(), Color::Hex(0x8E8A80), kMapGroundHeight + 1);
        strip("Road", from, to, 7, Color::Hex(0x2C2F36), kMapGroundHeight + 2);
    }
    for (const Json& filler : city["fillers"].Items()) {
        const Json rect = filler["rect"];
        const float x = rect[0].Float(), z = rect[1].Float(), w = rect[2].Float(), d = rect[3].Float();
        // Apart from the pavements in height, so that where they meet neither flickers through the other.
        strip("Building", {x, z + d / 2}, {x + w, z + d / 2}, d, Color::Hex(0xB9A58C), kMapGroundHeight + 1.5f);
    }

    Object& eye = Object::Create("MinimapCamera");
    eye.SetEulerAngles({90, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 24;
    camera.cullingMask = layers::Mask(layers::kMinimap);
    // Clearing its corner keeps the street behind the map from showing, and from being drawn at all.
    camera.clear = ClearMode::Color;
    camera.background = kMapBeyond;
    camera.depth = 5;
    camera.shadows = false;
    camera.farClip = 40;
    camera.viewport = {kMapFrom.x, kMapFrom.y, kMapTo.x - kMapFrom.x, kMapTo.y - kMapFrom.y};
    eye.Add<MapFollower>().followPlayer = true;
    eye.Get<MapFollower>()->height = kMapCameraHeight;

    Object& you = Object::Create("MinimapPlayer");
    MapStrip(you, "Dot", {-1.2f, 0, 0}, {1.2f, 0, 0}, 2.4f, theme::kInfo, 0).worldSpace = false;
    MapStrip(you, "Heading", {0, 0, 1}, {0, 0, 2.8f}, 1.1f, theme::kInfo, 0).worldSpace = false;
    auto& follower = you.Add<MapFollower>();
    follower.followPlayer = true;
    follower.turns = true;
}

Template QuestItem(const Json& quest, int index) {
    const int item = quest["item"].Int();
    const Vec3 at = quest["at"].ToVec3();
    return {fmt::format("Quest{}", index), [item, at](Object& root) {
                root.SetPosition(at);
                MakeStealable(root, item, "QuestItem");
                root.Add<NavigationScript>();
                // A sign on the minimap over it.
                Object& sign = root.AddChild("MapSign");
                auto& line = MapStrip(sign, "Dot", {-1.6f, 0, 0}, {1.6f, 0, 0}, 3.2f, theme::kAction, 0);
                line.worldSpace = false;
                sign.Add<MapFollower>().followed = root;
            }};
}

Template DeathPuff() {
    return {"DeathPuff", [](Object& root) {
                ParticleSettings smoke{.rate = 0,
                                       .burst = 24,
                                       .duration = 0.2f,
                                       .loop = false,
                                       .destroyWhenDone = true,
                                       .lifetime = 0.9f,
                                       .speed = 1.6f,
                                       .spread = 80,
                                       .gravity = -0.5f,
                                       .startSize = 0.35f,
                                       .endSize = 0.05f,
                                       .startColor = Color::Hex(0xD8D2C4)};
                root.AddChild("Smoke", kUp * 0.5f).Add<ParticleEmitter>(smoke);
                // The smoke takes itself away when it has gone; this takes the rest.
                root.Add<SelfDestroy>().m_time = 1.5f;
            }};
}

void BuildPedestrians(const Json& plan) {
    Object& root = Object::Create("Pedestrians");
    int index = 0;
    for (const Json& walker : plan.Items()) {
        const std::vector<Vec3> route = [&] {
            std::vector<Vec3> points;
            for (const Json& point : walker["route"].Items()) points.push_back(point.ToVec3());
            return points;
        }();
        Object& person = root.AddChild(fmt::format("Pedestrian{}", index), route.front());
        // The tag that a bullet fells as a passer-by.
        person.tag = "Enemy";
        const people::Person figure = people::BuildPerson(person, people::Civilian(index));
        auto& body = person.Add<CapsuleCollider>();
        body.radius = 0.35f;
        body.height = 1.8f;
        body.center = {0, 0.9f, 0};
        auto& walk = person.Add<WaypointWalker>();
        for (const Vec3 point : route) walk.route.push_back({point, 0});
        walk.speed = walker["speed"].Float();
        walk.animator = figure.animator;
        auto& npc = person.Add<NpcController>();
        npc.splineMove = walk;
        ++index;
    }
}

/// Guards who walk their beats there and back, each with a view cone that drains the thief's alert meter.
void BuildGuards(const Json& plan) {
    Object& root = Object::Create("Guards");
    int index = 0;
    for (const Json& beat : plan.Items()) {
        std::vector<Waypoint> route;
        for (const Json& point : beat["route"].Items()) route.push_back({point.ToVec3(), 1});
        Object& guard = root.AddChild(fmt::format("Guard{}", index), route.front().position);
        guard.SetLayer(layers::kCharacter);
        // The tag that a bullet fells as a guard.
        guard.tag = "enemy";
        if (route.size() > 1) guard.SetEulerAngles({0, YawOf(route[1].position - route[0].position), 0});
        MakeGuard(
            guard, index,
            {.route = std::move(route), .speed = beat["speed"].Float(), .range = beat["range"].Float(), .angle = 70});
        ++index;
    }
}

/// Notes that the thief picks up by walking into them.
void BuildCashAt(Object& parent, std::string name, Vec3 at) {
    Object& cash = parent.AddChild(std::move(name), at);
    cash.AddChild("Notes", kUp * 0.05f).Add<MeshRenderer>(art::ItemMesh(8), art::ItemMaterial());
    Object& trigger = cash.AddChild("Pickup");
    auto& sphere = trigger.Add<SphereCollider>();
    sphere.radius = 0.8f;
    sphere.center = {0, 0.5f, 0};
    sphere.isTrigger = true;
    trigger.Add<PickReward>();
}

void BuildCash(const Json& spots) {
    Object& root = Object::Create("CashPickups");
    int index = 0;
    for (const Json& spot : spots.Items()) BuildCashAt(root, fmt::format("Cash{}", index++), spot.ToVec3());
}

/// Passers-by this near a shot run.
constexpr float kHearingShots = 18;
constexpr float kFleeSeconds = 6;

Template Bullet() {
    return {"Bullet", [](Object& root) {
                auto& body = root.Add<RigidBody>();
                body.useGravity = false;
                body.mass = 0.05f;
                root.Add<SphereCollider>().radius = 0.06f;
                auto& trail = root.AddChild("Trail").Add<LineRenderer>();
                trail.worldSpace = false;
                trail.width = 0.05f;
                trail.startColor = Color::Hex(0xFFE7A0);
                trail.endColor = Color::Hex(0xFFE7A0, 0);
                trail.points = {{0, 0, 0}, {0, 0, -1.2f}};
                root.Add<Projectile>();
            }};
}

/// Loads the thief's pistol, and gives it the button that fires while held and the one that draws it or puts it
/// away with the arms that hold it. The pistol is put away at first.
void ArmThief(QuestSystem& quests, ShooterCharacter& thief, Object& controls) {
    Gun& gun = *thief.Owner().GetInChildren<Gun>(Search::IncludeInactive);
    gun.projectile = Bullet();
    gun.onFire.Add([gun = Ref{gun}] {
        if (!gun) return;
        for (NpcController* walker : Object::FindComponents<NpcController>())
            if (Distance(walker->Owner().Position(), gun->Owner().Position()) < kHearingShots)
                walker->Flee(kFleeSeconds);
    });

    TouchButton& fire = ActionButton(controls, ShooterCharacter::kFire, icons::kFire, "Fire", ActionSlot(5));
    TouchButton& draw = ActionButton(controls, "SwitchToWeapon", icons::kTarget, "Gun", ActionSlot(6));
    draw.onClick.Add([quests = Ref{quests}, fire = Ref{fire.Owner()}] {
        if (quests && fire) quests->SwitchToWeapon(!fire->ActiveSelf());
    });
    quests.gunMesh = {gun.Owner()};
    quests.playerMesh = {*thief.camera->FindChild("Arms")};
    // Shots go where the eyes look: the middle of the screen.
    Image& sight = Icon(controls, icons::kTarget, Sized(36, 36), theme::kText.WithAlpha(0.8f));
    sight.Owner().name = "Crosshair";
    quests.FpsUi = {fire.Owner(), sight.Owner()};
}

AudioSource& Sound2d(Object& parent, std::string name, Sound sound) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.clip = ClipOf(sound);
    return source;
}

/// A dialog offering a booster for a video.
Object& BoosterOffer(Object& canvas, std::string name, std::string title, std::string text, QuestSystem& quests,
                     int reward) {
    DialogParts dialog = Dialog(canvas, std::move(name), std::move(title));
    Label(dialog.body, std::move(text), Fill());
    VideoButton(dialog.buttons, fmt::format("UnlockRewardByVideo:{}", reward), "Watch video", Sized(0, 72))
        .onClick.Add([quests = Ref{quests}, reward] {
            if (quests) quests->UnlockRewardByVideo(reward);
        });
    SecondaryButton(dialog.buttons, fmt::format("CloseRwdPanel:{}", reward), "Not now", Sized(0, 72))
        .onClick.Add([root = Ref{dialog.root}] {
            if (root) root->SetActive(false);
        });
    dialog.root.SetActive(false);
    return dialog.root;
}

/// The current job at the top; returns its backing, which the HUD hides while the job line is blank.
Object& BuildObjective(QuestSystem& quests, Object& canvas) {
    Object& objective = Group(canvas, "Objective", TopBand(theme::kMargin, 64, 330));
    Object& objectiveBack = Panel(objective, "Back", Fill(), theme::kPanel);
    quests.questTextParent = objective;
    quests.questTextGameplay = HudLabel(objective, "", Fill(12));
    objective.SetActive(false);
    return objectiveBack;
}

/// The time left on a job, in the same place as the objective.
void BuildCountdown(QuestSystem& quests, Object& canvas) {
    Object& countdown = Group(canvas, "Countdown", TopBand(theme::kMargin, 64, 380));
    Panel(countdown, "Back", Fill(), theme::kPanel);
    quests.timerTextUi = countdown;
    quests.timerText = HudLabel(countdown, "", Fill(12));
    countdown.SetActive(false);
}

/// The alert meter, under the coins and clear of the objective: green while unseen, red in a guard's view.
void BuildAlertBar(Object& canvas, Object& thief) {
    Object& bar =
        Panel(canvas, "AlertBar",
              At(kTopLeft, {theme::kMargin + theme::kTouchSize + 24, -theme::kMargin - 66}, {180, 48}), theme::kPanel);
    AlertMeter(bar, thief, At(kLeft, {10, 0}, {32, 32}), Inset(50, 18, 14, 18));
}

/// A frame over the edge of the minimap, which its camera draws in this corner, so that it reads as part of the HUD.
void BuildMinimapFrame(Object& canvas) {
    constexpr float kMapFrame = 6;
    Object& frame = Group(canvas, "MinimapFrame", Region(kMapFrom, kMapTo, -kMapFrame / 2));
    frame.Add<Image>(theme::kRaised, Sprite::Rounded(kMapFrame * 2, kMapFrame)).shadow = 8;
    parts::AddRim(frame, kMapFrame * 2);
}

/// The run button, locked until the run booster is on, and the two boosters' buttons; returns the unseen booster's
/// meter.
Slider& BuildBoosterButtons(QuestSystem& quests, Object& controls) {
    TouchButton& run = ActionButton(controls, "Run", icons::kRun, "Run", ActionSlot(2));
    run.onClick.Add([quests = Ref{quests}] {
        if (quests && quests->simpleFps && quests->RunBoosterOn())
            quests->simpleFps->SetRunning(!quests->simpleFps->running);
    });
    quests._RunButton = run;
    run.interactable = false;
    run.Owner().Add<RunOnlyAtHand>().quests = quests;
    Image& lock = Icon(run.Owner(), icons::kLock, At(kTopRight, {-6, -6}, {34, 34}), theme::kText);
    quests._RunButtonLock = lock.Owner();
    Slider& fill = ProgressBar(run.Owner(), At(kBottom, {0, -14}, {96, 10}), theme::kSuccess);
    quests.runFillerImage = fill.fill;

    TouchButton& speed = ActionButton(controls, "EnableRwdPanel:0", icons::kEnergy, "Speed", ActionSlot(3));
    speed.onClick.Add([quests = Ref{quests}] {
        if (quests) quests->EnableRwdPanel(0);
    });
    TouchButton& hide = ActionButton(controls, "EnableRwdPanel:1", icons::kHidden, "Unseen", ActionSlot(4));
    hide.onClick.Add([quests = Ref{quests}] {
        if (quests) quests->EnableRwdPanel(1);
    });
    quests._AvoidGuardsButton = hide;
    return ProgressBar(hide.Owner(), At(kBottom, {0, -14}, {96, 10}), theme::kInfo);
}

/// The offer of the next job, the boosters' offers, and the news that there is no video.
void BuildQuestDialogs(QuestSystem& quests, Object& controls) {
    Object& dialogs = ScreenCanvas("QuestDialogs", theme::order::kDialog);
    DialogParts offer = Dialog(dialogs, "QuestPanel", "New job");
    quests.questText = Label(offer.body, "", Fill());
    PrimaryButton(offer.buttons, "StartQuest", "Start", Sized(0, 72), icons::kPlay)
        .onClick.Add(quests, &QuestSystem::StartQuest);
    SecondaryButton(offer.buttons, "SkipQuest", "Skip", Sized(0, 72), icons::kSkip)
        .onClick.Add(quests, &QuestSystem::SkipQuest);
    // While a job is offered, the dialog stands over every other canvas and a drag across it turns no camera.
    auto& lifted = offer.root.Add<CanvasSortOrder>();
    lifted.UiCanvas = dialogs.Require<Canvas>();
    if (Object* look = controls.FindChild("LookPad")) lifted.touchpad = *look;
    offer.root.SetActive(false);
    quests._QuestPanel = offer.root;

    quests._SpeedBoosterRwdPanel =
        BoosterOffer(dialogs, "SpeedBoosterRwdPanel", "Run booster", "Watch a video to run for a while.", quests, 0);
    quests._IgnoreCopsRwdPanel = BoosterOffer(dialogs, "IgnoreCopsRwdPanel", "Go unseen",
                                              "Watch a video and the guards will not see you for a while.", quests, 1);
    DialogParts none = Dialog(dialogs, "AdNotAvailablePanel", "No video");
    Label(none.body, "There is no video to watch just now. Try again later.", Fill());
    PrimaryButton(none.buttons, "CloseAdNotAvailable", "OK", Sized(0, 72)).onClick.Add([root = Ref{none.root}] {
        if (root) root->SetActive(false);
    });
    none.root.SetActive(false);
    quests._AdNotAvailablePanel = none.root;
}

/// Returns the canvas of the HUD.
Object& BuildQuestHud(QuestSystem& quests, Object& controls, Object* thief) {
    Object& canvas = ScreenCanvas("QuestHud", theme::order::kHud);
    Object& objectiveBack = BuildObjective(quests, canvas);
    BuildCountdown(quests, canvas);
    if (thief) BuildAlertBar(canvas, *thief);
    BuildMinimapFrame(canvas);
    Text& coins = CurrencyPill(canvas, icons::kCoins, theme::kAction,
                               At(kTopLeft, {theme::kMargin + theme::kTouchSize + 24, -theme::kMargin}, {180, 56}));

    TouchButton& steal = OfferButton(controls, "StealItem", icons::kGrab, "Steal");
    steal.onClick.Add(quests, &QuestSystem::StealItem);
    steal.Owner().SetActive(false);
    Slider& unseen = BuildBoosterButtons(quests, controls);
    quests._GameplayUi = {controls, canvas.Find("Objective")};
    BuildQuestDialogs(quests, controls);

    canvas.Add<QuestHud>();
    canvas.Get<QuestHud>()->stealButton = steal.Owner();
    canvas.Get<QuestHud>()->coins = coins;
    canvas.Get<QuestHud>()->objective = quests.questTextGameplay;
    canvas.Get<QuestHud>()->objectiveBack = objectiveBack;
    canvas.Get<QuestHud>()->unseenLeft = unseen.fill;
    return canvas;
}

OpenWorldAd& BuildAdBreak(Object& controls, ShooterCharacter* thief) {
    Object& canvas = ScreenCanvas("AdBreak", theme::order::kPopup);
    Object& back = Dimmer(canvas, "AdBreakBg", 0.85f);
    auto& adBreak = canvas.Add<OpenWorldAd>();
    adBreak.Bg = back;
    adBreak.AdsText = Title(back, "", Sized(900, 120));
    adBreak.controls = controls;
    adBreak.fpsScript = thief;
    back.SetActive(false);
    return adBreak;
}

/// A strongbox with a pin lock in the alley by the bank, with a roll of notes inside. A failed lock loses the job;
/// after a revive it can be tried again.
void BuildStrongbox(const world::Place& place, GamePlayManager& level) {
    Object& root = Object::Create("Strongboxes");
    const lockables::Lockable box =
        lockables::BuildSafe(root, place.Point("strongbox"), kStrongboxYaw, {lockables::LockKind::Pin, 1});
    if (box.inside) BuildCashAt(*box.inside, "Cash", {0, 0, 0});
    level.onRevived.Add([lock = Ref{box.container}] {
        if (lock && lock->locked) lock->EnableCollider();
    });
}

void BuildGuidance() {
    Object& guide = Object::Create("Guidance");
    auto& path = guide.Add<mapPathCreator>();
    path.width = 2.2f;
    path.onRoadLineWidth = 0.5f;
    path.onRoadYPosition = 0.06f;

    Object& map = guide.AddChild("MapLine");
    auto& mapLine = map.Add<LineRenderer>();
    mapLine.flat = true;
    mapLine.startColor = mapLine.endColor = theme::kAction;
    MapLayer(map);
    Object& road = guide.AddChild("RoadLine");
    auto& roadLine = road.Add<LineRenderer>();
    roadLine.flat = true;
    roadLine.startColor = theme::kAction.WithAlpha(0.75f);
    roadLine.endColor = theme::kAction.WithAlpha(0.35f);
    path.minimapLineRenderer = mapLine;
    path.onRoadLineRenderer = roadLine;
}

} // namespace

void BuildOpenWorld() {
    EnsureFramework();
    EnsureAds();
    EnsureEconomy();
    // The city pauses instead, and its pause panel leads to the menu.
    CityStreet city = BuildCityStreet("city", false, CityWalker::Armed);
    const Json plan = Assets::ReadJson("openworld/quests.json");

    Object& root = Object::Create("QuestSystem");
    auto& quests = root.Add<QuestSystem>();
    int index = 0;
    for (const Json& quest : plan["quests"].Items()) {
        quests.questItems.push_back(QuestItem(quest, index++));
        quests.objectives.push_back(quest["objective"].String());
    }
    // The run's fill counts against 30 s, so that is how long it runs; being unseen is the stronger gift.
    quests.runBoosterTimer = 30;
    quests.guardsAlertTimer = 20;
    quests.deathParticles = DeathPuff();
    quests.enemyDeathSound = Sound2d(root, "EnemyDeath", Sound::Grunt);
    quests.cashPickSound = Sound2d(root, "CashPick", Sound::CoinCollect);
    quests.nextQuestSound = Sound2d(root, "NextQuest", Sound::Beep);
    Object* thief = city.spawner.playerObject[std::size_t(PlayerSpawner::ChosenCharacter(people::kThiefCount))].Get();
    HudMarkers& markers = Markers();
    // Off screen, the item's sign keeps clear of the minimap and the action buttons down the right side.
    markers.edgeMargin = {250, 140};
    quests.hudSystem = markers.Owner();
    if (thief) thief->Add<PlayerDetectionCheck>();
    Object& hud = BuildQuestHud(quests, city.controls, thief);
    if (thief) {
        quests.simpleFps = thief->Get<ShooterCharacter>();
        thief->Add<StartPointNavigation>();
        ArmThief(quests, *quests.simpleFps, city.controls);
    }
    BuildPedestrians(plan["pedestrians"]);
    BuildGuards(plan["guards"]);
    BuildCash(plan["cash"]);
    BuildShootingRange(city.place, plan["range"]);
    BuildMinimap(Assets::ReadJson("places/city.json"));
    BuildGuidance();
    OpenWorldAd& adBreak = BuildAdBreak(city.controls, quests.simpleFps.Get());

    // The heist's level flow runs the city too: a catch, a revive and the locks go through it. It has no
    // objectives here, and the ad break stands in for its own interstitials.
    Object::Create("Level stats").Add<PlayerStatsHandler>();
    auto& level = Object::Create("Level").Add<GamePlayManager>();
    level.openWorldScript = adBreak;
    level.SetAdSchedulingEnabled(false);
    level.controlCanvas = city.controls;
    level.uiCanvas = hud;
    level.playerTransform = thief;
    BuildOutcomePanels(level, city.controls, kCityCorner);
    level.lockPickButton = OfferButton(city.controls, "Interact", icons::kLock, "Unlock").Owner();
    level.lockPickButton->SetActive(false);
    if (thief) lockables::GiveTools(*thief);
    BuildStrongbox(city.place, level);
}

} // namespace magpie::content
