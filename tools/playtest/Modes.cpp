/*
 * Turns the script commands `level`, `autoplay`, `goto` and `aim` into calls on the game modes and
 * on a Pilot. `level` finds a mode by name, lets it prepare its settings and waits for the scene;
 * `autoplay` then asks which mode is running and hands the session to its `play`. `goto` and `aim`
 * need no mode, just an active object to walk or turn to. Wrong words and failed moves leave as a
 * CommandError, whereas a level that ends badly still gives a full answer.
 */
#include "Modes.h"

#include "Ads.h"
#include "Commands.h"
#include "Pilot.h"
#include "engine/Core.h"
#include "heist/HeistModes.h"
#include "prison/PrisonBot.h"
#include "topdown/TopDownBot.h"

namespace magpie::playtest {
namespace {

constexpr double kLongestLoadSeconds = 10;

// Built on the first call and not changed afterwards, so the pointers that RunningMode() hands out
// stay valid.
const std::vector<GameMode>& AllModes() {
    static const std::vector<GameMode> modes = [] {
        std::vector<GameMode> all;
        all.push_back(OpenWorldMode());
        all.push_back(PrisonMode());
        all.push_back(StealthMode());
        all.push_back(CrazyMode());
        all.push_back(OutdoorMode());
        all.push_back(TemplateMode());
        all.push_back(TopDownMode());
        all.push_back(ContractMode());
        return all;
    }();
    return modes;
}

Json Level(Session& session, const Words& words) {
    const auto mode = std::ranges::find(AllModes(), words.Text(0), &GameMode::name);
    if (mode == AllModes().end()) throw CommandError("there is no mode {}", words.Text(0));
    const int level = words.Int(1);
    if (level < 1 || level > mode->levelCount)
        throw CommandError("{} has the levels 1 to {}", mode->name, mode->levelCount);

    PassSplash(session);
    Time::SetScale(1);
    const std::string scene = mode->prepare(level);
    // The variant applies to the level's next load, so it has to be chosen before Scenes::Load.
    if (words.Has(2)) {
        if (!mode->choose) throw CommandError("{} has no variants", mode->name);
        mode->choose(level, words.Int(2));
    }
    Scenes::Load(scene);
    // An ad that is closing still holds the game for a moment, and the load waits for it. Answering before the load
    // would leave a finished level on screen for the next command.
    const double deadline = session.Seconds() + kLongestLoadSeconds;
    do {
        if (session.Seconds() > deadline) throw CommandError("{} did not load within {} s", scene, kLongestLoadSeconds);
        if (!CloseAd(session)) session.Frame();
    } while (Scenes::Loading());
    return {};
}

Json Autoplay(Session& session, const Words& words) {
    const GameMode* mode = RunningMode();
    if (!mode) throw CommandError("no level is being played in scene {}", Scenes::ActiveName());
    const double began = session.Seconds();
    Outcome outcome = Outcome::Stuck;
    // The outcome starts as Stuck, so a play that the time limit cuts off before it returns is not
    // taken for a win.
    session.Within(RoundToInt(words.Float(0, 600) * Session::kFramesPerSecond), [&] { outcome = mode->play(session); });

    // Indexed by the value of Outcome: Failed is 1 and gives "failed". A new enumerator needs its
    // name at the same place here.
    const char* name = std::array{"complete", "failed", "stuck"}[std::size_t(outcome)];
    Json answer = Json::Record({{"outcome", name}, {"seconds", RoundToInt(float(session.Seconds() - began))}});
    if (outcome != Outcome::Complete) answer.Set("error", fmt::format("the level ended as {}", name));
    return answer;
}

Json Goto(Session& session, const Words& words) {
    const Object* goal = Object::Find(words.Text(0));
    if (!goal) throw CommandError("there is no active object {}", words.Text(0));
    // Read once: if the object moves meanwhile, the walk still ends where it stood at the start.
    const Vec3 spot = goal->Position();
    Pilot pilot{session};
    bool arrived = false;
    session.Within(120 * Session::kFramesPerSecond, [&] { arrived = pilot.WalkTo(spot, words.Float(1, 0.5f)); });
    if (!arrived) throw CommandError("got no nearer than {:.1f} m", Distance(Pilot::Position(), spot));
    // Close to the spot its direction says little, so the turn is left out. With a reach of 2 the
    // walk may stop 1.9 m away, and then the player turns to face it.
    if (Length(Flat(spot - Pilot::Position())) > 0.6f) pilot.AimAt(spot + kUp * 0.1f);
    pilot.LetGo();
    pilot.Wait(0.1f);
    return {};
}

/// Turns to look at a point above the object's origin: a person's chest, say, rather than their feet.
Json Aim(Session& session, const Words& words) {
    const Object* goal = Object::Find(words.Text(0));
    if (!goal) throw CommandError("there is no active object {}", words.Text(0));
    Pilot pilot{session};
    bool there = false;
    session.Within(5 * Session::kFramesPerSecond,
                   [&] { there = pilot.AimAt(goal->Position() + kUp * words.Float(1, 0.1f)); });
    if (!there) throw CommandError("could not turn to {}", words.Text(0));
    pilot.LetGo();
    return {};
}

} // namespace

const GameMode* RunningMode() {
    // The first mode in list order wins if more than one says that it is running.
    const auto mode = std::ranges::find_if(AllModes(), [](const GameMode& candidate) { return candidate.isRunning(); });
    return mode == AllModes().end() ? nullptr : &*mode;
}

Object* FindPlayer() { return Object::FindWithTag("Player"); }

void AddModeCommands(CommandTable& table) {
    table.insert({{"level", Level}, {"autoplay", Autoplay}, {"goto", Goto}, {"aim", Aim}});
}

} // namespace magpie::playtest
