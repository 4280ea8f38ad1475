#pragma once
// Plays a script in a test engine, a frame at a time, to its end.

#include <string>

#include "script.h"
#include "support/test_engine.h"

namespace qb::app {

// The failure text ("" when the script passed), or "did not finish" after `maxFrames`.
// `frames`, when given, receives the number of frames played.
inline std::string playScript(test::TestEngine& engine, ScriptRunner& runner, int maxFrames = 1000,
                              int* frames = nullptr) {
    for (int count = 0; count < maxFrames; ++count) {
        const ScriptRunner::Status status = runner.beforeFrame(engine);
        if (frames) *frames = count;
        if (status == ScriptRunner::Status::Passed) return "";
        if (status == ScriptRunner::Status::Failed) return runner.failure();
        engine.step();
    }
    return "did not finish";
}

}  // namespace qb::app
