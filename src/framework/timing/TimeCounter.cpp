/*
 * Counts from a first number up to an end, with one wait for each count, and then runs the action.
 * The sequence works on the counter's own fields and reads them again each round, so a pause, a
 * new speed or a later end takes effect while it runs. For the same reason it has to be stopped
 * before the counter goes.
 */
#include "framework/timing/TimeCounter.h"

#include "framework/timing/CoroutineHandler.h"

#include <fmt/core.h>

namespace magpie::ZNGS {
namespace {

std::string MinutesAndSeconds(int total) { return fmt::format("{:02} : {:02}", total / 60, total % 60); }

} // namespace

TimeCounter::TimeCounter(Action onEnd, float duration, int firstCount, bool inRealTime)
    : CoroutineDelay(std::move(onEnd), float(firstCount) + duration, inRealTime), startFrom(firstCount) {}

TimeCounter::~TimeCounter() { Stop(); }

void TimeCounter::Start(bool isPlay) {
    // Otherwise a restart would leave two sequences advancing the same count.
    Stop();
    isPlaying = isPlay;
    coroutine = CoroutineHandler::StartStaticCoroutine(Behaviour());
}

void TimeCounter::Stop() { CoroutineHandler::StopStaticCoroutine(coroutine); }

Sequence TimeCounter::Behaviour() {
    // From 2 with a duration of 3 the end is 5, so the counts 2, 3 and 4 take three waits.
    for (incr = startFrom; seconds > float(incr); ++incr) {
        while (!isPlaying) co_await NextFrame();
        const float step = std::abs(speed) <= 1 ? float(speed) : 0;
        co_await WaitFor(step);
    }
    // A copy, since the action may destroy this counter.
    const Action onEnd = action;
    onEnd();
}

const std::string& TimeCounter::Output(Format format) {
    switch (format) {
    case Format::minsecs: resultString = MinutesAndSeconds(incr + 1); break;
    case Format::milisces: resultString = fmt::format("{:03}", incr / 1000); break;
    case Format::milesecesInverse: resultString = MinutesAndSeconds(std::max(0, int(seconds - float(incr + 1)))); break;
    case Format::secs: resultString = fmt::format("{:02}", incr); break;
    }
    return resultString;
}

} // namespace magpie::ZNGS
