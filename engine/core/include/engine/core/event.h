#pragma once
// Event: a list of listeners called in the order they were added (a button's click, a slider's
// value change, an ad network's callbacks). A listener may add or remove listeners (its own
// included) while the event runs; the change applies from the next invoke. A copy (a template
// copy of its owner) keeps the listeners as they are.

#include <functional>
#include <utility>
#include <vector>

namespace qb {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void invoke(Args... args) const {
        // A copy, so that listeners may change the list (or destroy its owner) while it runs.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace qb
