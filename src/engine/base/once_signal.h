#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace nursery {

/// News that comes at most once, from any thread, and that no listener can miss.
class OnceSignal {
public:
    /// The listener runs on the thread that raises; if that is over, it runs here and now.
    void add(const void* owner, std::function<void()> listener);

    /// Once this returns, no listener of the owner runs or will run. Owners call it before they go.
    void remove(const void* owner);

    /// A listener that throws is logged and does not keep the news from the others.
    void raise();

private:
    std::recursive_mutex mutex_;
    bool raised_ = false;
    std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};

} // namespace nursery
