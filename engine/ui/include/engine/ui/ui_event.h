#pragma once
// UiEvent: the listener list behind a button's click and a slider's value change. Listeners
// run in the order they were added. A listener may add or remove listeners (its own included)
// while the event runs; the change applies from the next invoke. A copied element (template
// copy) keeps its listeners as they are.

#include <functional>
#include <utility>
#include <vector>

namespace qb {

template <class... Args>
class UiEvent {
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
