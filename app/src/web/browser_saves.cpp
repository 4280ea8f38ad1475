// The data folder written back to IndexedDB (the page's quibboStoreSaves, web/quibbo_pre.js):
// after a frame in which a file in it changed, and when the page is hidden. A hidden page gets
// no more frames, so the store is flushed there first.
#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <system_error>

#include "engine/core/engine_system.h"
#include "engine/prefs/prefs_system.h"
#include "saves_storage.h"

namespace qb::app {

namespace {

void storeSaves() {
    EM_ASM({
        if (Module.quibboStoreSaves) Module.quibboStoreSaves();
    });
}

class BrowserSaves : public EngineSystem {
  public:
    BrowserSaves(Engine& engine, std::filesystem::path folder)
        : engine_(engine), folder_(std::move(folder)), seen_(signature()) {
        running = this;
    }
    ~BrowserSaves() override { running = nullptr; }

    void endOfFrame(Engine&) override {
        const long long now = signature();
        if (now == seen_) return;
        seen_ = now;
        storeSaves();
    }

    void pageHidden() {
        if (auto* store = engine_.findSystem<PrefsSystem>()) store->store().flush();
        seen_ = signature();
        storeSaves();
    }

    static BrowserSaves* running;

  private:
    // The folder's files' times and sizes, folded: a write changes it. MEMFS answers without
    // touching IndexedDB, so it is cheap to ask every frame.
    long long signature() const {
        long long folded = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec)) {
            struct stat st {};
            if (::stat(entry.path().c_str(), &st) != 0) continue;
            folded = folded * 31 + static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 +
                     st.st_mtim.tv_nsec + st.st_size;
        }
        return folded;
    }

    Engine& engine_;
    std::filesystem::path folder_;
    long long seen_;
};

BrowserSaves* BrowserSaves::running = nullptr;

}  // namespace

void keepSavesStored(Engine& engine, const std::filesystem::path& dataDir) {
    engine.addSystem(std::make_unique<BrowserSaves>(engine, dataDir));
}

}  // namespace qb::app

// Called by the page on visibilitychange (hidden) and pagehide.
extern "C" EMSCRIPTEN_KEEPALIVE void quibbo_page_hidden() {
    if (qb::app::BrowserSaves::running) qb::app::BrowserSaves::running->pageHidden();
}
