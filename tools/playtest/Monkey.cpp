/*
 * Plays at random to shake out faults and dead ends. Each step notes the scene, checks whether the
 * screen offers a way on, and then spends one random roll on a tap, drag, key, loss of focus,
 * resize or wait. RunMonkey drives the steps, keeps the game from quitting meanwhile, and reports
 * the faults, scenes and dead ends it met.
 */
#include "Commands.h"
#include "engine/Core.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiInspector.h"

namespace magpie::playtest {
namespace {

constexpr double kDeadEndSeconds = 120;

/// A player with no plan, who presses whatever there is.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session_(session), rng_(seed), lastChance_(session.Seconds()) {}

    std::set<std::string> scenes;
    int deadEnds = 0;

    void Step() {
        scenes.insert(Scenes::ActiveName());
        const auto buttons = UiInspector::Buttons();
        const auto dragAreas = UiInspector::DragAreas();
        // A joystick is no way out of a frozen game.
        WatchForDeadEnd(!buttons.empty() || (!dragAreas.empty() && Time::Scale() > 0));

        // The limits are cumulative: a drag has 0.7 - 0.55, or 15 %. Without buttons a roll of 0.3
        // falls through to the tap anywhere, which then gets 55 %.
        const float roll = rng_.Value();
        if (roll < 0.45f && !buttons.empty()) {
            session_.TapAt(rng_.Pick(buttons).rect.Center());
        } else if (roll < 0.55f) {
            session_.TapAt(Anywhere());
        } else if (roll < 0.7f) {
            const Vec2 from = !dragAreas.empty() && rng_.Chance(0.7f) ? rng_.Pick(dragAreas).rect.Center() : Anywhere();
            const Vec2 to = from + rng_.InsideUnitCircle() * 250.f;
            session_.Drag(from, to, rng_.Range(0.05f, 0.6f));
        } else if (roll < 0.88f) {
            // Repeats are weights: W comes up three times in ten and F twice, the others once.
            constexpr std::array kKeys{Key::W, Key::W,     Key::W, Key::A, Key::S,
                                       Key::D, Key::Space, Key::F, Key::F, Key::Escape};
            const Key key = rng_.Pick(kKeys);
            session_.HoldKey(key, rng_.Range(0.f, 0.8f));
        } else if (roll < 0.89f) {
            // Another app comes to the front for a while.
            session_.SetFocus(false);
            session_.RunFor(rng_.Range(0.05f, 2.f));
            session_.SetFocus(true);
        } else if (roll < 0.895f) {
            constexpr std::array kSizes{IVec2{1280, 720},  IVec2{800, 480},  IVec2{1920, 1080},
                                        IVec2{2400, 1080}, IVec2{1024, 768}, IVec2{320, 240}};
            session_.Resize(rng_.Pick(kSizes));
            session_.RunFor(0.1f);
        } else {
            session_.RunFor(rng_.Range(0.05f, 1.f));
        }
    }

private:
    Vec2 Anywhere() { return Vec2{rng_.Value(), rng_.Value()} * Vec2{Screen::Size()}; }

    // Restarting the clock after a report counts a lasting dead end once per period: 300 seconds
    // without a way on make two, at about 120 and 240.
    void WatchForDeadEnd(bool canAct) {
        if (!canAct && session_.Seconds() - lastChance_ < kDeadEndSeconds) return;
        lastChance_ = session_.Seconds();
        if (canAct) return;
        ++deadEnds;
        Log::Error("Dead end in scene {} at time scale {}", Scenes::ActiveName(), Time::Scale());
    }

    Session& session_;
    Rng rng_;
    double lastChance_;
};

Json RunMonkey(Session& session, const Words& words) {
    const int steps = words.Int(0), faultsBefore = Faults::Count();
    // The time makes a later run in the same session play differently. Seed 2 at 30.7 s gives 2 *
    // 7919 + 30 = 15868.
    Monkey monkey{session, session.Seed() * 7919 + std::uint64_t(session.Seconds())};
    // A random press can ask the game to quit, so the request is withdrawn after each frame.
    session.afterFrame = [](double) { Application::CancelQuit(); };
    // A shared_ptr runs its deleter even for a null pointer, so the hook, which would otherwise
    // outlive this run, is removed on every way out, exceptions included.
    const std::shared_ptr<void> allowQuit{nullptr, [&](void*) { session.afterFrame = {}; }};
    const IVec2 size = Screen::Size();
    for (int step = 0; step < steps; ++step) monkey.Step();
    // What follows a monkey in a script expects the screen it had before.
    if (Screen::Size() != size) session.Resize(size);

    const int faults = Faults::Count() - faultsBefore;
    Json answer = Json::Record({{"faults", faults},
                                {"scenes", Json::Array({monkey.scenes.begin(), monkey.scenes.end()})},
                                {"deadEnds", monkey.deadEnds}});
    if (faults > 0 || monkey.deadEnds > 0) answer.Set("error", "the monkey met a fault or a dead end");
    return answer;
}

} // namespace

void AddMonkeyCommand(CommandTable& table) { table["monkey"] = RunMonkey; }

} // namespace magpie::playtest
