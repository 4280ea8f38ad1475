#pragma once
// SoundsHeard: after each frame, the sounds the silent audio backend started in it (a voice
// that is not the last frame's voice moved on by one frame). Tests count cues with it: a
// tap's click, a star's chime.

#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "support/test_engine.h"

namespace quibbo::test {

class SoundsHeard {
  public:
    explicit SoundsHeard(qb::test::TestEngine& engine) : engine_(engine) {}

    // Call once after every frame.
    std::vector<qb::SilentBackend::VoiceInfo> startedNow() {
        auto& backend =
            dynamic_cast<qb::SilentBackend&>(engine_.findSystem<qb::AudioSystem>()->backend());
        const auto voices = backend.voices();
        std::vector<qb::SilentBackend::VoiceInfo> started;
        for (const auto& voice : voices)
            if (!wentOn(voice)) started.push_back(voice);
        last_ = voices;
        return started;
    }
    int startedNow(std::string_view clip) {
        int count = 0;
        for (const auto& voice : startedNow())
            if (voice.clip == clip) ++count;
        return count;
    }

  private:
    bool wentOn(const qb::SilentBackend::VoiceInfo& voice) const {
        const double step = engine_.frameSeconds() * voice.settings.pitch + 1e-6;
        for (const auto& before : last_)
            if (before.clip == voice.clip && before.position < voice.position &&
                voice.position - before.position <= step)
                return true;
        return false;
    }

    qb::test::TestEngine& engine_;
    std::vector<qb::SilentBackend::VoiceInfo> last_;
};

}  // namespace quibbo::test
