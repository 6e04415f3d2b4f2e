#pragma once

// A run is the life of one `Engine`. Nothing may leak from one run into the next, so that a test or a simulated
// restart begins as a fresh process would. A static `Ref` needs no care; other state uses one of these two.

#include <functional>
#include <memory>

namespace magpie {

namespace detail {
void AtEndOfThisRun(std::function<void()> cleanUp);
void AtEndOfEveryRun(std::function<void()> cleanUp);
} // namespace detail

/// The one `T` of this run: made on first use, and destroyed after all objects, in reverse order of creation.
template <class T>
T& PerRun() {
    static constinit T* instance = nullptr;
    if (!instance) {
        auto made = std::make_shared<T>();
        instance = made.get();
        detail::AtEndOfThisRun([made]() mutable {
            made.reset();
            instance = nullptr;
        });
    }
    return *instance;
}

/// Puts plain statics back to their first values when a run ends. Declare it right after them:
///
///     inline static int levelNumber = 0;
///     inline static const ResetEachRun reset{levelNumber};
struct ResetEachRun {
    template <class... T>
    explicit ResetEachRun(T&... variables) {
        (detail::AtEndOfEveryRun([&variables, first = variables] { variables = first; }), ...);
    }
};

} // namespace magpie
