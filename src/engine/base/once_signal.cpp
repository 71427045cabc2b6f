/*
 * Hands one piece of news to listeners, with the lock held while they run, so that `remove` on
 * another thread waits for a running listener. The mutex is recursive so that a listener may
 * itself call `add` or `remove`.
 */
#include "engine/base/once_signal.h"

#include "engine/base/log.h"

namespace nursery {

void OnceSignal::add(const void* owner, std::function<void()> listener) {
    const std::lock_guard lock(mutex_);
    if (raised_)
        listener();
    else
        listeners_.emplace_back(owner, std::move(listener));
}

void OnceSignal::remove(const void* owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [owner](const auto& entry) { return entry.first == owner; });
}

void OnceSignal::raise() {
    const std::lock_guard lock(mutex_);
    raised_ = true;
    while (!listeners_.empty()) {
        // Taken off the list before it runs, since the listener may change the list.
        const auto listener = std::move(listeners_.front().second);
        listeners_.erase(listeners_.begin());
        try {
            listener();
        } catch (const std::exception& error) {
            logger::write(error.what(), true);
        }
    }
}

} // namespace nursery
