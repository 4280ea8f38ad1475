#pragma once
// While a template is copied, references copied along with the components are collected here
// and afterwards pointed at the copies of their targets (when the target is in the template).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace qb::detail {

struct HandleHash {
    std::size_t operator()(const Handle& h) const {
        // Folded through 64 bits: size_t has only 32 in the browser's WebAssembly.
        const std::uint64_t both = (static_cast<std::uint64_t>(h.generation) << 32) ^ h.index;
        return static_cast<std::size_t>(both ^ (both >> 32));
    }
};

struct CloneContext {
    std::vector<Handle*> refs;
    std::unordered_map<Handle, Handle, HandleHash> copies;  // original → copy

    CloneContext() : previous_(current_) { current_ = this; }
    ~CloneContext() { current_ = previous_; }
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active() { return current_; }

    // Points every collected reference into the template at the matching copy.
    void remap() {
        for (Handle* ref : refs)
            if (auto it = copies.find(*ref); it != copies.end()) *ref = it->second;
    }

  private:
    CloneContext* previous_;
    static inline thread_local CloneContext* current_ = nullptr;
};

}  // namespace qb::detail
