/*
 * Starts the analytics service and reports each funnel step once. On iOS the service starts when
 * the tracking request is answered, elsewhere at once. A mark in the preferences for each step
 * number keeps later calls, also those of later runs, from sending it again.
 */
#include "game/services/tallyo_manager.h"

#include "engine/analytics/analytics.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "game/services/funnel_steps.h"

namespace quibbo {

namespace {
constexpr const char* kIPhonePlatform = "iOS";
}

void TallyoManager::awake() {
    engine().dontDestroyOnLoad(gameObject());
    instance = this;
}

void TallyoManager::start() {
    if (qb::device().platformName() == kIPhonePlatform) {
        // The answer can come much later, after this object is gone, so the callback holds a Ref
        // and tests it.
        qb::Ref<TallyoManager> self = this;
        qb::analytics().requestTrackingAuthorization([self](qb::TrackingAuthorization answer) {
            if (!self) return;
            // Each of the four answers leads to initialize, so on iOS the service does not start
            // before the request is answered.
            switch (answer) {
                case qb::TrackingAuthorization::NotDetermined:
                    self->TallyoATTListenerNotDetermined();
                    break;
                case qb::TrackingAuthorization::Restricted:
                    self->TallyoATTListenerRestricted();
                    break;
                case qb::TrackingAuthorization::Denied:
                    self->TallyoATTListenerDenied();
                    break;
                case qb::TrackingAuthorization::Authorized:
                    self->TallyoATTListenerAuthorized();
                    break;
            }
        });
    } else {
        qb::analytics().initialize();
    }
    // Held by the service until it starts, so the first start counts even on an iPhone.
    FunnelFinished(funnel::kFirstStart.number, funnel::kFirstStart.name);
}

void TallyoManager::FunnelFinished(int stepNumer, const std::string& stepName) {
    qb::Prefs& store = qb::prefs();
    // The mark depends on the number alone. Step 3 is stored as "finishStepNum_3" and sent as "3
    // Level1Won"; a renamed step 3 would still count as done, and two steps that share a number
    // would count as one.
    const std::string key = "finishStepNum_" + std::to_string(stepNumer);
    if (store.hasKey(key)) return;
    const std::string missionName = std::to_string(stepNumer) + " " + stepName;
    LogMissionComplete(missionName);
    qb::analytics().addProgressionEvent(qb::ProgressionStatus::Complete, missionName);
    qb::log::info("funnel event: " + missionName);
    store.setInt(key, 1);
}

void TallyoManager::LogMissionComplete(const std::string& missionName) {
    // Replaces the whole map, so nothing is left from the step before.
    parameters = {{"missionName", missionName}};
}

void TallyoManager::TallyoATTListenerNotDetermined() {
    qb::analytics().initialize();
}
void TallyoManager::TallyoATTListenerRestricted() {
    qb::analytics().initialize();
}
void TallyoManager::TallyoATTListenerDenied() {
    qb::analytics().initialize();
}
void TallyoManager::TallyoATTListenerAuthorized() {
    qb::analytics().initialize();
}

}  // namespace quibbo
