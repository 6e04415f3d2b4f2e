#pragma once

#include "framework/timing/CoroutineSequence.h"

namespace magpie::ZNGS {

/// A clock that counts whole seconds and runs its action at the end. It runs on the `CoroutineHandler` until it ends,
/// is stopped or is destroyed.
class TimeCounter : public CoroutineDelay {
public:
    enum class Format {
        minsecs,          ///< The second under way, as "01 : 05".
        milisces,         ///< Thousands of counts, in three digits.
        milesecesInverse, ///< The time left, as "01 : 05".
        secs
    };

    TimeCounter(Action onEnd, float duration, int firstCount = 0, bool inRealTime = false);
    ~TimeCounter() override;
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;

    void Start(bool isPlay = true);
    void Stop();
    void Pause() { isPlaying = false; }
    void Play() { isPlaying = true; }
    /// Moves the end.
    void Plus(float extraSeconds) { seconds += extraSeconds; }
    /// The seconds that one count takes. Outside -1 to 1, the clock counts once a frame.
    void Speed(int secondsPerCount) { speed = secondsPerCount; }
    const std::string& Output(Format format);

    Sequence Behaviour() override;

    std::string resultString;
    SequenceId coroutine = SequenceId::None;
    bool isPlaying = true;
    int incr = 0; ///< The count.
    int speed = 1;
    int startFrom;
};

} // namespace magpie::ZNGS
