/*
 * Gives each object a slot and a handle of index and generation, and reuses freed slots.
 * References copied during a template copy are noted for remapping.
 */
#include "engine/core/handle.h"

#include <vector>

#include "clone_context.h"

namespace qb::detail {

const HandleSlot* handleSlots = nullptr;

namespace {
struct Registry {
    // Slot 0 exists from the start and is never handed out.
    std::vector<HandleSlot> slots = std::vector<HandleSlot>(1);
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
        // Growth may move the array, so the shared pointer must be taken afresh.
        handleSlots = r.slots.data();
    }
    r.slots[index].object = object;
    return {index, r.slots[index].generation};
}

void unregisterObject(Handle handle) {
    Registry& r = registry();
    HandleSlot& slot = r.slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;  // every old handle to this slot now resolves to null
    r.free.push_back(handle.index);
}

void noteCopiedRef(Handle* where) {
    if (CloneContext* context = CloneContext::active()) context->refs.push_back(where);
}

}  // namespace qb::detail
