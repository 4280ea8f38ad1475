#include "game_app.h"

#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>

#include "ad_commands.h"
#include "ad_settings.h"
#include "command_line.h"
#include "crash_on_purpose.h"
#include "data_dir.h"
#include "data_dir_lock.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/worker_launch.h"
#include "engine/device/build_version.h"
#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "engine/device/quit_signals.h"
#include "engine/net/network.h"
#include "engine/notifications/notifications.h"
#include "engine/platform/rumble_device.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/ui_system.h"
#include "engine_setup.h"
#include "first_scene.h"
#include "frame_loops.h"
#include "game/art/app_icon.h"
#include "game/art/icons.h"
#include "game/menus/game_links.h"
#include "game/menus/start_scene_manager.h"
#include "game/rewards/time_service_address.h"
#include "game/scenes/scenes.h"
#include "game/sound_recipes/game_sounds.h"
#include "game_data.h"
#include "log_file.h"
#include "network_commands.h"
#include "notification_listing.h"
#include "open_window.h"
#include "saves_storage.h"
#include "script.h"
#include "settings.h"
#include "ui_commands.h"
#include "unsaved_progress.h"
#include "window_commands.h"
#include "window_place.h"

namespace qb::app {

namespace {
constexpr const char* kCrashFolder = "crashes";
constexpr int kWindowIconSize = 64;

// As asked on the command line, else as the window was left (window_place.h).
platform::WindowOptions windowOptions(const Options& options, const GameData& data,
                                      const std::optional<WindowPlace>& remembered) {
    platform::WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    w.fullscreen = options.fullscreen;
    if (remembered) {
        w.position = remembered->position;
        if (!options.windowSizeGiven) {
            w.width = remembered->size.x;
            w.height = remembered->size.y;
        }
        if (!options.windowRequested) w.fullscreen = remembered->fullscreen;
    }
    w.fontPath = data.font().string();
    w.iconRgba = quibbo::appIconPixels(kWindowIconSize);
    w.iconSize = kWindowIconSize;
    // Tests and screenshot runs without a display ask SDL for its offscreen driver.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    w.offscreen = driver && std::string(driver) == "offscreen";
    return w;
}
// A fullscreen window keeps the windowed size and place it was opened with.
void keepWindowPlace(const std::filesystem::path& dataDir, const platform::Platform& window) {
    WindowPlace place{window.windowPosition(), window.windowSize(), window.fullscreen()};
    if (place.fullscreen) {
        const std::optional<WindowPlace> before = loadWindowPlace(dataDir);
        if (!before) return;
        place.position = before->position;
        place.size = before->size;
    }
    saveWindowPlace(dataDir, place);
}
}  // namespace

int run(const std::vector<std::string>& args) {
    const ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "quibbo: " << parsed.error << "\n" << usage();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.version) {
        std::cout << "Quibbo " << buildVersion() << "\n";
        return 0;
    }
    Settings settings;
    if (options.settingsFile) {
        SettingsResult loaded = loadSettings(*options.settingsFile);
        if (!loaded.error.empty()) {
            std::cerr << "quibbo: " << loaded.error << "\n";
            return 2;
        }
        settings = loaded.settings;
    }
    std::unique_ptr<ScriptRunner> script;
    if (options.script) {
        std::string error;
        script = ScriptRunner::load(*options.script, error);
        if (!script) {
            std::cerr << "quibbo: " << error << "\n";
            return 2;
        }
    }

    const std::filesystem::path dataDir = resolveDataDir(options.dataDir);
    if (options.listNotifications) return listNotifications(dataDir);
    const GameData gameData = findGameData();
    if (gameData.folder.empty()) {
        std::cerr << "quibbo: " << gameData.error << "\n";
        return 2;
    }
    if (const std::string error = prepareDataDir(dataDir); !error.empty()) {
        std::cerr << "quibbo: " << error << "\n";
        return 2;
    }
    std::string lockError;
    const DataDirLock lock = DataDirLock::take(dataDir, lockError);
    if (!lock.held()) {
        std::cerr << "quibbo: " << lockError << "\n";
        return 2;
    }
    std::unique_ptr<Prefs> store = Prefs::open(dataDir);
    if (const std::string error = checkStoreAtStart(*store, dataDir); !error.empty()) {
        std::cerr << "quibbo: " << error << "\n";
        return 2;
    }
    // After the lock: a second start on the folder must not turn the first one's logs over.
    const std::unique_ptr<LogFile> logFile = LogFile::start(dataDir);
    log::info("Quibbo " + buildVersion());
    announceCrashReports(dataDir / kCrashFolder);
    startCrashReports(dataDir / kCrashFolder, buildVersion());

    catchQuitSignals();
    // On the heap: in the browser the frames run once main's stack is given back (frame_driver.h).
    const auto ownEngine = std::make_unique<Engine>();
    Engine& engine = *ownEngine;
    engine.time().targetFrameRate = settings.targetFrameRate;
    if (options.seed) engine.random().seed(*options.seed);
    // Scripts play headless unless a window was asked for; a screenshot needs one.
    std::future<std::shared_ptr<const SpriteAtlas>> icons;
    std::future<std::unique_ptr<AudioBackend>> soundDevice;
    std::unique_ptr<platform::Platform> window;
    const auto cacheDir = resolveCacheDir();
    if (!options.headless && (!script || options.windowRequested || options.screenshot)) {
        // The icon atlas is read from the cache (or drawn), and the sound device opened (OpenAL
        // loaded, its mixer started), while the window opens; the device is used only if the
        // window does open.
        if (cacheDir) quibbo::keepIconAtlasIn(*cacheDir / "icons");
        icons = std::async(kWorkerLaunch, [] {
            return std::make_shared<const SpriteAtlas>(quibbo::makeIconAtlas());
        });
        soundDevice = std::async(kWorkerLaunch, []() -> std::unique_ptr<AudioBackend> {
            return OpenAlBackend::openDevice();
        });
        std::string error;
        window = openWindow(windowOptions(options, gameData, loadWindowPlace(dataDir)), error);
        if (!window) {
            if (options.screenshot) {
                std::cerr << "quibbo: cannot take a screenshot: " << error << "\n";
                return 2;
            }
            std::cerr << "quibbo: " << error << "; running headless\n";
        }
    }
    std::unique_ptr<AudioBackend> device = soundDevice.valid() ? soundDevice.get() : nullptr;
    installSystems(
        engine, dataDir, std::move(store),
        window ? soundDeviceOrSilent(std::move(device)) : openAudioBackend(AudioOutput::Silent));
    keepSavesStored(engine, dataDir);
    engine.findSystem<NetworkSystem>()->forceReachable(settings.network);
    quibbo::setTimeServiceUrl(settings.timeServiceUrl);
    quibbo::StartSceneManager::cheatsAllowed = options.cheats;
    quibbo::setGameLinks({settings.websiteUrl, settings.privacyUrl});
    engine.findSystem<UiSystem>()->setSafeArea(settings.safeArea);
    applyAdSettings(engine, settings.ads, options.seed);
    if (window) {
        window->setSpriteAtlas(icons.get());
        log::info("Graphics: " + window->graphicsDescription());
        // A person is at the screen: links open in their browser.
        engine.findSystem<DeviceSystem>()->install(
            std::make_unique<platform::RumbleDevice>(*window, true));
        engine.findSystem<NotificationCenter>()->install(qb::makeSystemPresenter("Quibbo"));
    }
    if (script) {
        addUiCommands(*script);
        addNetworkCommands(*script);
        addAdCommands(*script);
        addWindowCommands(*script, window.get());
    }
    // Sounds made once are read again; a run without a window needs only their lengths.
    if (cacheDir) quibbo::keepGameSoundsIn(*cacheDir / "sounds", window != nullptr);
    quibbo::registerScenes(engine, gameData.folder);
    if (const std::string error =
            startFirstScene(engine, options.scene, options.level, options.levelFile);
        !error.empty()) {
        std::cerr << "quibbo: " << error << "\n";
        return 2;
    }

    if (options.debugCrash) crashOnPurpose(*options.debugCrash);
    const int status = window ? runWindowed(engine, *window, options, script.get())
                              : runHeadless(engine, options, script.get());
    if (window) keepWindowPlace(dataDir, *window);
    // The frame loop ran the quit hooks (the store's last flush among them). One last try, on
    // a fresh connection: the failed one may have held the disk's last space.
    if (prefs().hasPendingChanges()) prefs().save();
    if (const std::string unsaved = unsavedProgressLine(prefs()); !unsaved.empty()) {
        std::cerr << "quibbo: " << unsaved << "\n";
        return status == 0 ? kUnsavedExitStatus : status;
    }
    return status;
}

}  // namespace qb::app
