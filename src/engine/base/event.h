#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/faults.h"
#include "engine/base/ref.h"

namespace nursery {

/// One callback. Calling it does nothing while it is unset or once its owner is gone, and it may replace itself.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// Without an owner: for a function that holds nothing, or only what outlives the action.
    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Action>) Action(Function function)
        : target_(std::make_shared<Target>(Target{false, nullptr, std::move(function)})) {}

    Action(Ref<Object> owner, std::function<void(Args...)> function)
        : target_(std::make_shared<Target>(Target{true, std::move(owner), std::move(function)})) {}

    /// As in `{this, &EatScene::TouchQuest}`.
    template <class Owner, class Class>
    Action(Owner* owner, void (Class::*method)(Args...))
        : Action(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return target_ && target_->function && (!target_->owned || target_->owner); }
    bool isOwnedBy(const Object* owner) const { return target_ && target_->owner.get() == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = target_;
        running->function(args...);
    }

private:
    struct Target {
        bool owned;
        Ref<Object> owner;
        std::function<void(Args...)> function;
    };
    std::shared_ptr<const Target> target_;
};

/// A list of listeners, each of which ends with its owner. A listener may add or remove any listener: one added
/// during a raise waits for the next, one removed is not called any more.
template <class... Args>
class Event {
public:
    void add(Ref<Object> owner, std::function<void(Args...)> listener) {
        push({std::move(owner), std::move(listener)});
    }

    /// As in `add(this, &MenuScene::TouchHome)`.
    template <class Owner, class Class>
    void add(Owner* owner, void (Class::*method)(Args...)) {
        push({owner, method});
    }

    /// Removes the listeners of one owner.
    void remove(const Object* owner) {
        for (auto& listener : listeners_)
            if (listener->isOwnedBy(owner)) *listener = nullptr;
    }

    void clear() {
        for (auto& listener : listeners_) *listener = nullptr;
    }

    bool empty() const {
        for (const auto& listener : listeners_)
            if (*listener) return false;
        return true;
    }

    /// Calls the listeners in the order in which they were added.
    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) faults::guarded([&] { (*listener)(args...); });
    }

private:
    void push(Action<Args...> action) {
        std::erase_if(listeners_, [](const auto& listener) { return !*listener; });
        listeners_.push_back(std::make_shared<Action<Args...>>(std::move(action)));
    }

    std::vector<std::shared_ptr<Action<Args...>>> listeners_;
};

} // namespace nursery
