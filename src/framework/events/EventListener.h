#pragma once

#include "framework/events/ListenerList.h"

#include <type_traits>

namespace magpie {

/// What all events share. A callback is a target and one of its methods, or a plain function:
///
///     void Hud::OnEnable() { EventHandler::OnLevelFail.AddListener(*this, &Hud::Hide); }
///     void Hud::OnDisable() { EventHandler::OnLevelFail.RemoveListener(*this, &Hud::Hide); }
///
/// A destroyed object or component is never called. Any other target must be removed before it dies.
template <class Result, class... Args>
class BasicEvent {
public:
    using Function = Result (*)(Args...);

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Target& target, Method method) {
        Add(Identify(&target, method),
            [&target, method](const Args&... args) { return static_cast<Result>((target.*method)(args...)); });
    }
    void AddListener(Function function) { Add(Identify<void>(nullptr, function), function); }

    /// Removes the equal callback that was added last, if any.
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Target& target, Method method) { OnActionListener.Remove(Identify(&target, method)); }
    void RemoveListener(Function function) { OnActionListener.Remove(Identify<void>(nullptr, function)); }

    /// Calls the listeners now, in the order added, and gives the last one's result. Changes made meanwhile count
    /// from the next send. An exception ends the send and reaches the caller.
    Result Send(const Args&... args) {
        const ListenerList::Reading reading{OnActionListener};
        if constexpr (std::is_void_v<Result>) {
            for (const Listener& listener : reading.Listeners())
                if (!listener.Lapsed()) CallOf(listener)(args...);
        } else {
            Result result{};
            for (const Listener& listener : reading.Listeners())
                if (!listener.Lapsed()) result = CallOf(listener)(args...);
            return result;
        }
    }

protected:
    ListenerList OnActionListener;

private:
    using Call = std::function<Result(const Args&...)>;

    static const Call& CallOf(const Listener& listener) { return *static_cast<const Call*>(listener.call.get()); }

    template <class Method>
    static bool SameMethod(const void* a, const void* b) {
        return *static_cast<const Method*>(a) == *static_cast<const Method*>(b);
    }

    template <class Target, class Method>
    static Listener Identify(Target* target, Method method) {
        Listener listener{
            .target = target, .method = std::make_shared<Method>(method), .sameMethod = &SameMethod<Method>};
        if constexpr (std::is_base_of_v<Referable, Target>) {
            listener.life = static_cast<const Referable*>(target);
            listener.mortal = true;
        }
        return listener;
    }

    void Add(Listener listener, Call call) {
        listener.call = std::make_shared<Call>(std::move(call));
        OnActionListener.Add(listener);
    }
};

/// An event whose listeners take `Args` and return nothing.
template <class... Args>
class EventListener : public BasicEvent<void, Args...> {
public:
    void RemoveAllListener() requires(sizeof...(Args) == 0) { this->OnActionListener.Clear(); }
};

/// An event whose listeners answer: `EventCallBack<TResult>` or `EventCallBack<T, TResult>`.
template <class...>
class EventCallBack;
template <class T>
class EventCallBack<T> : public BasicEvent<T> {};
template <class T, class TResult>
class EventCallBack<T, TResult> : public BasicEvent<TResult, T> {};

} // namespace magpie
