#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace magpie {

/// What a sequence can `co_await`, besides another sequence. Every wait lasts until at least the next resume point.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

/// Game time: it stands still at time scale 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Names a running sequence. `None` and the id of one that has ended are safe to stop.
enum class SequenceId : std::uint64_t { None };

/// A timed sequence: a coroutine that `Component::StartSequence` runs, or that another sequence awaits.
///
///     Sequence Door::Swing(float delay) {
///         co_await Seconds(delay);
///         while (!unlocked) co_await NextFrame();
///         co_await Creak();
///     }
///
/// Take parameters by value, and never make a capturing lambda a sequence: both would dangle. g++ 12 silently
/// miscompiles `co_await` in a condition, and lambdas or aggregates made inside a `co_await` expression, so name
/// such values first.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Sequence(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

} // namespace magpie
