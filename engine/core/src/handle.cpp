#include "engine/core/handle.h"

#include <vector>

#include "clone_context.h"

namespace qb::detail {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: the null handle
    std::vector<std::uint32_t> free;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Handle registerObject(Object* object) {
    Registry& r = registry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    return {index, r.slots[index].generation};
}

void unregisterObject(Handle handle) {
    Registry& r = registry();
    Slot& slot = r.slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;  // every old handle to this slot now resolves to null
    r.free.push_back(handle.index);
}

Object* resolve(Handle handle) {
    if (handle.index == 0) return nullptr;
    const Slot& slot = registry().slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

void noteCopiedRef(Handle* where) {
    if (CloneContext* context = CloneContext::active()) context->refs.push_back(where);
}

}  // namespace qb::detail
