#pragma once
// VoiceSlots: which of a backend's voices are in use, under which id, and which one a new
// sound may take over. Both backends use it, so they hand out and take over voices alike.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace qb {

class VoiceSlots {
  public:
    explicit VoiceSlots(int count) : slots_(static_cast<std::size_t>(count)) {}

    struct Claim {
        int slot;
        VoiceId id;
        bool takenOver;  // the slot was playing another sound, which the backend must stop
    };
    // A free slot, else the oldest one that does not loop; none (logged) when all loop.
    std::optional<Claim> claim(bool looping, std::string_view clipName);
    int find(VoiceId id) const;  // −1 when the id is stale
    void setLooping(int slot, bool looping) { slots_[slot].looping = looping; }
    void release(int slot) { slots_[slot].used = false; }
    bool used(int slot) const { return slots_[slot].used; }
    int count() const { return static_cast<int>(slots_.size()); }

  private:
    struct Slot {
        std::uint32_t generation = 0;
        bool used = false;
        bool looping = false;
        std::uint64_t startedAt = 0;
    };
    std::vector<Slot> slots_;
    std::uint64_t starts_ = 0;
};

}  // namespace qb
