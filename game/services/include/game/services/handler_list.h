#pragma once
// HandlerList: a process-wide list of argument-less handlers, each known by its owner and its
// name, so that `remove` then `add` registers a handler exactly once however often that runs
// (the offers of a level do this before every request). Raising calls the handlers present at
// that moment, in the order they were added; a handler may remove itself (or others) while
// the list runs.

#include <functional>
#include <string>
#include <vector>

namespace quibbo {

class HandlerList {
  public:
    struct Key {
        const void* owner = nullptr;
        std::string name;
        bool operator==(const Key&) const = default;
    };

    void add(Key key, std::function<void()> handler);
    // Removes the most recently added handler with this key, if there is one.
    void remove(const Key& key);
    // Removes every handler of `owner` (an owner going away).
    void removeOwner(const void* owner);
    bool contains(const Key& key) const;
    int count() const { return static_cast<int>(handlers_.size()); }
    bool empty() const { return handlers_.empty(); }
    void raise() const;

  private:
    std::vector<std::pair<Key, std::function<void()>>> handlers_;
};

}  // namespace quibbo
