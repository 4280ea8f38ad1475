#pragma once
// TallyoManager: the game's side of the analytics service. Created in the splash scene (loaded
// once per run); it survives scene loads and `instance` is the newest copy (no copy removes
// another). Before its first frame it starts the analytics service, on an iPhone only after the
// tracking-permission question, whatever the answer. FunnelFinished reports a funnel step once
// per installation: the key "finishStepNum_<n>" marks it reported. The funnel itself is in
// funnel_steps.h.

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class TallyoManager : public qb::Behaviour<TallyoManager> {
  public:
    static inline qb::Ref<TallyoManager> instance;

    // The last completed mission: one entry, "missionName".
    std::map<std::string, std::string> parameters;

    // Sends "<stepNumer> <stepName>" as a completed progression and logs
    // "funnel event: <stepNumer> <stepName>", unless step `stepNumer` was reported before
    // (under any name).
    void FunnelFinished(int stepNumer, const std::string& stepName);
    void LogMissionComplete(const std::string& missionName);

    // The tracking-permission answers: each starts the analytics service.
    void TallyoATTListenerNotDetermined();
    void TallyoATTListenerRestricted();
    void TallyoATTListenerDenied();
    void TallyoATTListenerAuthorized();

    void awake() override;
    void start() override;
};

}  // namespace quibbo
