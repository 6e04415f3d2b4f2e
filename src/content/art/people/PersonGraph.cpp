/*
 * Wires clips and parameters into two animator graphs, one for whole people and one for
 * first-person arms. Each layer rests in "Move" and branches out from there; `While`, `Through`
 * and `Once` add a state, named after its clip, with its ways in and out. Order matters twice:
 * transitions added earlier win, and layers are numbered as they are added. Both graphs are built
 * on first use and then shared, so nothing about a single figure belongs in them.
 */
#include "content/art/people/PersonGraph.h"

#include "content/art/people/PersonClips.h"
#include "content/art/people/Pose.h"

namespace magpie::people {
namespace {

using Layer = AnimatorGraph::Layer;
using Conditions = std::vector<AnimatorCondition>;

constexpr const char* kHome = "Move";
constexpr float kQuickFade = 0.07f, kSlowFade = 0.3f;

Conditions AllOff(std::initializer_list<const char*> parameters) {
    Conditions conditions;
    for (const char* parameter : parameters) conditions.push_back(when::Off(parameter));
    return conditions;
}

/// A state that lasts while any of the bools is up.
void While(Layer& layer, std::initializer_list<const char*> bools, const ClipPtr& clip, float fade = kSlowFade) {
    // `fade` is for the way in only; the way out is slow whatever it is. Each bool has its own way
    // in, but they share one way out: with "search" and "useatm" both up, dropping one keeps the
    // state.
    layer.State(clip->Name(), clip).Transition(clip->Name(), kHome, AllOff(bools), kSlowFade);
    for (const char* parameter : bools) layer.Transition(kHome, clip->Name(), {when::On(parameter)}, fade);
}

/// A state that a bool starts, and that plays to its end however soon the bool drops.
void Through(Layer& layer, const char* parameter, const ClipPtr& clip) {
    layer.State(clip->Name(), clip).Transition(kHome, clip->Name(), {when::On(parameter)}, kQuickFade);
    // The bool must be down as well. Otherwise one that stays up would send the layer home and
    // straight back into the clip.
    layer.AtEnd(clip->Name(), kHome, {when::Off(parameter)});
}

/// A state that a trigger starts from anywhere, and that plays once.
void Once(Layer& layer, std::initializer_list<const char*> triggers, const ClipPtr& clip,
          const Conditions& provided = {}) {
    layer.State(clip->Name(), clip).AtEnd(clip->Name(), kHome);
    for (const char* trigger : triggers) {
        Conditions conditions = provided;
        conditions.push_back(when::Triggered(trigger));
        // The second transition, from the state to itself, lets a new trigger restart a clip that
        // is still playing.
        layer.FromAny(clip->Name(), conditions, kQuickFade)
            .Transition(clip->Name(), clip->Name(), conditions, kQuickFade);
    }
}

void AddTorchArm(AnimatorGraph& graph, float weight, const ClipPtr& holding) {
    While(graph.AddLayer("LeftArm", weight).State(kHome), {"torch"}, holding);
}

void BuildWholeBody(Layer& body, const Conditions& alive) {
    body.Blend(kHome, "Speed", clips::Locomotion()).State("Die", clips::Die());
    body.FromAny("Die", {when::On("fall")}, kQuickFade).FromAny("Die", {when::On("isDead")}, kQuickFade);
    body.Transition("Die", kHome, alive, 0.6f);
    // `Once` can break in from any state, "Die" included, so it needs `alive`. `While` and
    // `Through` start from "Move" and so cannot raise the dead.
    Once(body, {"Attack"}, clips::Arrest(), alive);

    // Earlier entries win when several bools are up.
    While(body, {"isDancing"}, clips::Dance());
    While(body, {"isPicking"}, clips::PickUp());
    Through(body, "kick", clips::Kick());
    Through(body, "isAxeAttack", clips::Axe());
    Through(body, "jumpAttack", clips::JumpAttack());
    Through(body, "isClapping", clips::Clap());
    Through(body, "fireball_throw", clips::Fireball());
    Through(body, "punch", clips::Haymaker());
    While(body, {"punchidle"}, clips::Guard());
    While(body, {"isFiring"}, clips::Brawl(), kQuickFade);
    body.Transition("Brawl", "Guard", {when::On("punchidle")});
    body.Transition("Guard", "Brawl", {when::Off("punchidle"), when::On("isFiring")});
    While(body, {"taser"}, clips::Draw(), kQuickFade);
    body.State("TakeAim", clips::Aim()).AtEnd("Draw", "TakeAim", {when::On("idleaim")});
    body.Transition(kHome, "TakeAim", {when::On("idleaim")})
        .Transition("TakeAim", kHome, {when::Off("idleaim")}, kSlowFade);
    While(body, {"useatm", "isDisablingLaser"}, clips::Tinker());
    While(body, {"unlockdoor"}, clips::Unlock(), kQuickFade);
    While(body, {"search"}, clips::Search());
    for (const auto make : {clips::HandsUp, clips::Scared, clips::Sleep, clips::Sit, clips::Drive, clips::Phone,
                            clips::Talk, clips::Greet}) {
        // The clip's name is both the state and the bool that starts it, so renaming one of these
        // clips changes what callers must set.
        const ClipPtr clip = make();
        While(body, {clip->Name().c_str()}, clip);
    }

    // Most people never hear of "OnGround", so only a real rise or drop counts as being in the air.
    body.Blend("Air", "Jump", clips::Airborne()).Transition("Air", kHome, {when::On("OnGround")}, 0.12f);
    // A person who never sets "OnGround" passes the first test, so "Jump" decides: 0.5 up a slope
    // or -2 down some stairs stays in "Move", while 1.5 or -3.5 goes to "Air".
    body.Transition(kHome, "Air", {when::Off("OnGround"), when::Above("Jump", 1)}, 0.1f);
    body.Transition(kHome, "Air", {when::Off("OnGround"), when::Below("Jump", -3)});
    body.Blend("Sneak", "Speed", clips::Sneaking());
    // The other whole-body actions start from "Move", so they wait while "Sneak" is up, apart from
    // dying and the arrest, which start from any state.
    body.Transition(kHome, "Sneak", {when::On("Sneak")}, kSlowFade)
        .Transition("Sneak", kHome, {when::Off("Sneak")}, kSlowFade);
}

void BuildUpperBody(Layer& upper, const Conditions& alive) {
    // "Limp" has no clip. It takes the chest out of whatever it was doing, such as shooting, when
    // the body goes down, and holds it there until both bools are off.
    upper.State(kHome).State("Limp").FromAny("Limp", {when::On("fall")}).FromAny("Limp", {when::On("isDead")});
    upper.Transition("Limp", kHome, alive);
    Once(upper, {"hit", "GetHit"}, clips::Hit(), alive);
    Once(upper, {"Throw"}, clips::Throw(), alive);
    Through(upper, "isPunching", clips::Punch());
    While(upper, {"is_shooting"}, clips::Shoot(), kQuickFade);
    While(upper, {"Aim"}, clips::Aim());
    // Without this, a shot while aiming would have to go through "Move", and "Aim" goes there only
    // when its own bool drops.
    upper.Transition("Aim", "Shoot", {when::On("is_shooting")}, kQuickFade);
    While(upper, {"Rifle"}, clips::HoldRifle());
    While(upper, {"Flee"}, clips::Flee());
}

/// Hands that sway in time with the steps.
std::vector<AnimatorGraph::BlendPoint> Carried(const Pose& held, float pump) {
    const auto swaying = [&](float seconds, float amount) {
        const auto poseAt = [&](float phase) {
            Pose pose = held;
            pose.hips = Vec3{Wave(phase), Wave(2 * phase) * 0.7f, 0} * (0.012f * amount);
            // The hands get opposite signs and so swing in turn. A pump of 0 leaves only the sway
            // of the hips, which keeps both hands in place on a weapon.
            pose.right += Vec3{0, 0.5f, 1} * (pump * amount * Wave(phase));
            pose.left -= Vec3{0, 0.5f, 1} * (pump * amount * Wave(phase));
            return pose;
        };
        return CycleClip("Carry", seconds, poseAt).Share();
    };
    return {{0, swaying(4, 0.2f)}, {3, swaying(0.75f, 1)}, {6, swaying(0.56f, 1.7f)}};
}

void BuildFirstPersonHands(Layer& hands) {
    constexpr Vec3 kReady{0.04f, 0, 0.4f}, kLowered{0.05f, -0.4f, 0.2f}, kLevel{0, 0, 1};
    constexpr Vec3 kKnucklesUp{0, -40, 0};
    const Pose empty{.right = kReady, .left = kReady, .rightWrist = kKnucklesUp, .leftWrist = kKnucklesUp};
    hands.Blend(kHome, "Speed", Carried(empty, 0.035f));

    const Pose pistol{.right = {-0.06f, 0.05f, 0.42f}, .left = kLowered, .rightWrist = kLevel};
    const Pose rifle{
        .right = {-0.08f, 0.02f, 0.24f}, .left = {-0.3f, 0.03f, 0.42f}, .rightWrist = kLevel, .leftWrist = kLevel};
    for (const auto& [name, held] : {std::pair{"Aim", pistol}, {"Rifle", rifle}}) {
        Pose kicked = held;
        kicked.hips = {0, 0.01f, -0.05f};
        kicked.rightWrist.x = -8;
        const std::string fire = std::string(name) + "Fire";
        hands.Blend(name, "Speed", Carried(held, 0)).State(fire, PosedClip(fire, {{0, kicked}, {0.12f, held}}).Share());
        hands.Transition(kHome, name, {when::On(name)}).Transition(name, kHome, {when::Off(name)});
        // A shot starts only from the held pose. Its clip begins at full kick, so the fade of 0.02
        // s makes it sudden, and the hands take 0.12 s to settle.
        hands.Transition(name, fire, {when::Triggered("Fire")}, 0.02f).AtEnd(fire, name, {}, kQuickFade);
    }

    const Pose drawnBack{.right = {0.08f, 0.02f, 0.2f}, .left = kReady};
    const Pose jab{.chest = {0, -22, 0}, .right = {0.02f, 0.14f, 0.48f}, .left = kLowered};
    // Starts and ends on the resting hands, so it joins "Move" without a jump: 0.7 s of drawing
    // back, 0.2 s of jab and 0.4 s of return.
    Through(hands, "punch", PosedClip("Punch", {{0, empty}, {0.7f, drawnBack}, {0.9f, jab}, {1.3f, empty}}).Share());
    const Pose busy{.right = {-0.12f, 0.1f, 0.45f}, .left = {-0.08f, 0.04f, 0.4f}, .rightWrist = {0, 40, 0}};
    While(hands, {"search", "useatm"}, PosedClip("Tinker", {{0, busy}, {0.3f, Mirrored(busy)}}, 0.6f).Share());
}

} // namespace

std::shared_ptr<const AnimatorGraph> PersonGraph() {
    static const auto shared = [] {
        const Conditions alive = AllOff({"fall", "isDead"});
        AnimatorGraph graph;
        BuildWholeBody(graph.Base(), alive);
        // Has to be added before the chest to be layer 1, the number that the header promises for
        // the torch arm.
        AddTorchArm(graph, 0, clips::HoldTorch());
        BuildUpperBody(graph.AddLayer("Chest", 1), alive);
        return graph.Share();
    }();
    return shared;
}

std::shared_ptr<const AnimatorGraph> FirstPersonGraph() {
    static const auto shared = [] {
        AnimatorGraph graph;
        BuildFirstPersonHands(graph.Base());
        AddTorchArm(graph, 1,
                    PosedClip("Torch", {{0, {.left = {-0.02f, 0.05f, 0.42f}, .leftWrist = {0, 0, 1}}}}).Share());
        return graph.Share();
    }();
    return shared;
}

} // namespace magpie::people
