#pragma once
// What the silent audio backend started in the frame just run: sounds at most one frame into
// their clip. Tests count cues with it (a tap's click, a star's chime).

#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "support/test_engine.h"

namespace quibbo::test {

inline std::vector<qb::SilentBackend::VoiceInfo> soundsStartedNow(qb::test::TestEngine& engine) {
    auto& backend =
        dynamic_cast<qb::SilentBackend&>(engine.findSystem<qb::AudioSystem>()->backend());
    std::vector<qb::SilentBackend::VoiceInfo> started;
    for (const auto& voice : backend.voices())
        if (voice.position <= engine.frameSeconds() + 1e-6) started.push_back(voice);
    return started;
}

inline int soundsStartedNow(qb::test::TestEngine& engine, std::string_view clip) {
    int count = 0;
    for (const auto& voice : soundsStartedNow(engine))
        if (voice.clip == clip) ++count;
    return count;
}

}  // namespace quibbo::test
