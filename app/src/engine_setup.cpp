/*
 * Builds the engine's list of systems in the order a frame runs them, then points some of them at
 * files in the data folder. The overloads lead into one another, from those that open the store or
 * the sound themselves down to the one that adds the systems. The store and the sound backend are
 * handed along by move, so the engine's systems end up owning them.
 */
#include "engine_setup.h"

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/analytics/analytics.h"
#include "engine/analytics/events_file_analytics.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/notifications/notifications.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/prefs/prefs_system.h"
#include "engine/render/visibility_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/ui_system.h"

namespace qb::app {

void installGameSystems(Engine& engine, std::unique_ptr<Prefs> store, AudioOutput sound) {
    installGameSystems(engine, std::move(store), openAudioBackend(sound));
}

// The other overload and installSystems both end here, so a system added here reaches every
// caller. A new one has to be placed by what it needs done earlier in the frame.
void installGameSystems(Engine& engine, std::unique_ptr<Prefs> store,
                        std::unique_ptr<AudioBackend> sound) {
    engine.addSystem(std::make_unique<PrefsSystem>(std::move(store)));
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<SceneFade>());
    engine.addSystem(std::make_unique<PhysicsWorld>());
    engine.addSystem(std::make_unique<PhysicsWorld2D>());
    engine.addSystem(std::make_unique<TweenSystem>());
    engine.addSystem(std::make_unique<AnimationSystem>());
    // After everything that moves objects: it tells who left every camera's view.
    engine.addSystem(std::make_unique<VisibilitySystem>());
    engine.addSystem(std::make_unique<AudioSystem>(std::move(sound)));
    engine.addSystem(std::make_unique<DeviceSystem>(engine));
    engine.addSystem(std::make_unique<NetworkSystem>());
    engine.addSystem(std::make_unique<AnalyticsSystem>());
    engine.addSystem(std::make_unique<NotificationCenter>());
    // The house network with its defaults; the app installs the configured one.
    engine.addSystem(std::make_unique<AdsSystem>(std::make_unique<LocalAdNetwork>()));
}

// Needs the game systems installed first: the analytics and notification systems are looked up in
// the engine and used without a check.
void installLocalServices(Engine& engine, const std::filesystem::path& dataDir) {
    engine.findSystem<AnalyticsSystem>()->install(
        std::make_unique<EventsFileAnalytics>(dataDir / "analytics_events.jsonl"));
    engine.findSystem<NotificationCenter>()->keepIn(dataDir / kNotificationsFile);
}

void installSystems(Engine& engine, const std::filesystem::path& dataDir, bool withSound) {
    // Store and sound are both opened before any system is added. C++ leaves the order of the two
    // open, so neither may depend on the other.
    installSystems(engine, dataDir, Prefs::open(dataDir),
                   openAudioBackend(withSound ? AudioOutput::SoundDevice : AudioOutput::Silent));
}

void installSystems(Engine& engine, const std::filesystem::path& dataDir,
                    std::unique_ptr<Prefs> store, std::unique_ptr<AudioBackend> sound) {
    // Input first: everything else in a frame reads what it sampled.
    engine.addSystem(std::make_unique<Input>());
    installGameSystems(engine, std::move(store), std::move(sound));
    // Comes last because it changes systems that the call above has just added.
    installLocalServices(engine, dataDir);
}

}  // namespace qb::app
