/*
 * Gives each claim an id made of the slot number and a generation that changes with every claim,
 * so find rejects ids from earlier uses of a slot as well as those of released ones.
 */
#include "voice_slots.h"

#include <string>

#include "engine/core/log.h"

namespace qb {

std::optional<VoiceSlots::Claim> VoiceSlots::claim(bool looping, std::string_view clipName) {
    int chosen = -1;
    for (int i = 0; i < count() && chosen < 0; ++i)
        if (!slots_[i].used) chosen = i;
    const bool takenOver = chosen < 0;
    for (int i = 0; i < count() && takenOver; ++i)
        if (!slots_[i].looping && (chosen < 0 || slots_[i].startedAt < slots_[chosen].startedAt))
            chosen = i;
    if (chosen < 0) {
        log::warning("Audio: all " + std::to_string(count()) + " voices are playing loops; '" +
                     std::string(clipName) + "' is not played");
        return std::nullopt;
    }
    Slot& s = slots_[chosen];
    s.used = true;
    s.looping = looping;
    // A running count rather than a time, so no two starts tie for oldest.
    s.startedAt = ++starts_;
    // When the counter wraps, 0 is skipped, as it is the value of a slot never claimed.
    if (++s.generation == 0) s.generation = 1;
    return Claim{chosen, VoiceId{static_cast<std::uint32_t>(chosen), s.generation}, takenOver};
}

int VoiceSlots::find(VoiceId id) const {
    if (!id || id.slot >= slots_.size()) return -1;
    const Slot& s = slots_[id.slot];
    return s.used && s.generation == id.generation ? static_cast<int>(id.slot) : -1;
}

}  // namespace qb
