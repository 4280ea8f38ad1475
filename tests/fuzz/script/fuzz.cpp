// A script on any text, played on a small engine for a bounded number of frames: a verdict,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"
#include "script.h"

namespace {

// Five seconds of play at 60 frames a second, so a script that keeps waiting still ends.
constexpr int kFrames = 300;

qb::Engine& engine() {
    // Made on the first input and shared by every later one, so the set-up cost is paid once. The
    // prefs live in memory and leave no file behind.
    static qb::Engine* made = [] {
        qb::log::setStderrLevel(qb::LogLevel::Error);
        auto* e = new qb::Engine;
        e->addSystem(std::make_unique<qb::Input>());
        e->addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
        e->registerScene("Splash", [](qb::Scene& s) { s.createObject("Title"); });
        e->loadFirstScene("Splash");
        return e;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::Engine& e = engine();
    auto script =
        qb::app::ScriptRunner::fromText(std::string(reinterpret_cast<const char*>(data), size));
    for (int frame = 0; frame < kFrames; ++frame) {
        if (script->beforeFrame(e) != qb::app::ScriptRunner::Status::Running) break;
        e.frame(1.f / 60.f);
    }
    // The engine outlives this input, so values the script stored are wiped before the next one
    // runs.
    qb::prefs().deleteAll();
    return 0;
}
