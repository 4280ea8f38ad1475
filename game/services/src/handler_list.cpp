/*
 * Keeps callbacks under keys in the order they were added, duplicates included, and runs them in
 * that order.
 */
#include "game/services/handler_list.h"

#include <algorithm>

namespace quibbo {

void HandlerList::add(Key key, std::function<void()> handler) {
    handlers_.emplace_back(std::move(key), std::move(handler));
}

void HandlerList::remove(const Key& key) {
    const auto last = std::find_if(handlers_.rbegin(), handlers_.rend(),
                                   [&](const auto& entry) { return entry.first == key; });
    // Only the latest entry of the key goes: A, B, A becomes A, B. The base of a reverse iterator
    // lies one past its element, hence the std::next.
    if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
}

void HandlerList::removeOwner(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first.owner == owner; });
}

bool HandlerList::contains(const Key& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

void HandlerList::raise() const {
    // A copy: handlers remove themselves as they run.
    const auto handlers = handlers_;
    // A handler removed during this loop still runs in this round.
    for (const auto& [key, handler] : handlers) handler();
}

}  // namespace quibbo
