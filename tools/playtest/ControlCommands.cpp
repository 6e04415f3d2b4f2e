// The commands that act: on the game's life, its surroundings and its input.

#include "Commands.h"
#include "engine/device/DateTime.h"

namespace magpie::playtest {
namespace {

void Start(Session& session, const Words& words) { session.Start(words.Text(0, "")); }

void Restart(Session& session, const Words& words) {
    session.Reopen();
    Start(session, words);
}

void Wait(Session& session, const Words& words) { session.RunFor(words.Float(0)); }
void Tap(Session& session, const Words& words) { session.Tap(words.Text(0)); }
// Two points and a duration: `drag 100 200 300 200 0.5` goes from (100, 200) to (300, 200).
void Drag(Session& session, const Words& words) { session.Drag(words.Point(0), words.Point(2), words.Float(4, 0.3f)); }

void RawTouch(Session& session, const Words& words) {
    // In the same order as the choices below, whose index picks the function. `touch 1 move 640
    // 360` gives 1, hence `TouchMove`.
    constexpr std::array kFeeds{InputFeed::TouchDown, InputFeed::TouchMove, InputFeed::TouchUp};
    kFeeds[std::size_t(words.Choice(1, {"down", "move", "up"}))](words.Int(0), words.Point(2));
    // Runs one frame on the new input. Nothing here lifts the finger, so a `down` needs a later
    // `up` with the same number.
    session.Frame();
}

void PressKey(Session& session, const Words& words) {
    const std::optional<Key> key = Input::KeyNamed(words.Text(0));
    if (!key) throw CommandError("there is no key {}", words.Text(0));
    session.HoldKey(*key, words.Float(1, 0));
}

// Counts in hours, and fractions or negative numbers work: `clock -1.5` goes back an hour and a
// half. No frame runs, so the game meets the new time in the next one.
void MoveClock(Session& session, const Words& words) { session.device.unixTime += words.Float(0) * DateTime::kHour; }

void SetNetwork(Session& session, const Words& words) {
    // The index serves as a truth value, so `off` must stay first; `SetFocus` relies on the same
    // order.
    session.device.network = words.Choice(0, {"off", "on"}) ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void SetFocus(Session& session, const Words& words) { session.SetFocus(words.Choice(0, {"off", "on"})); }

void Resize(Session& session, const Words& words) {
    const std::optional<IVec2> size = ParseWindowSize(words.Text(0));
    if (!size) throw CommandError("expected a size such as 1280x720");
    session.Resize(*size);
    // The size may also be set before `start`, when there is no game yet to run a frame of.
    if (session.Started()) session.Frame();
}

void Shot(Session& session, const Words& words) {
    // Drawn anew without running a frame, so taking a picture does not move the game on.
    session.Graphics().Draw();
    session.Graphics().SavePng(words.Text(0));
}

} // namespace

void AddControlCommands(CommandTable& table) {
    using Act = void (*)(Session&, const Words&);
    // These functions return nothing, so each is wrapped to give the empty answer that a `Command`
    // owes. The wrapper copies the function pointer, because this array is gone by the time a
    // command runs.
    const std::pair<const char*, Act> acts[] = {{"start", Start},    {"restart", Restart}, {"wait", Wait},
                                                {"tap", Tap},        {"drag", Drag},       {"touch", RawTouch},
                                                {"key", PressKey},   {"clock", MoveClock}, {"network", SetNetwork},
                                                {"focus", SetFocus}, {"size", Resize},     {"shot", Shot}};
    for (const auto& entry : acts)
        table[entry.first] = [act = entry.second](Session& session, const Words& words) {
            act(session, words);
            return Json{};
        };
}

} // namespace magpie::playtest
