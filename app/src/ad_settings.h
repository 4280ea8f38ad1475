#pragma once
// The "ads" object of the settings file: the build's SDK key and ad units, and how the local
// house-ad network behaves.
//   "ads": { "sdkKey": "...", "interstitialAdUnitId": "...", "rewardedAdUnitId": "...",
//            "bannerAdUnitId": "...",
//            "fill": 0..1, "loadSeconds": s, "failLoad": 0..1|bool, "failShow": 0..1|bool,
//            "rewardedSeconds": s, "closeSeconds": s, "initSeconds": s }
// A bad value is one warning line and keeps that setting's default; the key is never shown.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ads/local_ad_network.h"
#include "engine/core/engine.h"
#include "game/services/ad_build_settings.h"

namespace qb::app {

struct AdSettings {
    quibbo::AdBuildSettings build = quibbo::AdBuildSettings::defaults();
    LocalAdSettings network;
};

void parseAdSettings(const nlohmann::json& value, const std::string& sourceName, AdSettings& into);

// Makes the settings the run's: the build's key and units, and the house network (its draws
// seeded by `seed`, else by the system's entropy) with the game's look.
void applyAdSettings(Engine& engine, const AdSettings& settings, std::optional<std::uint64_t> seed);

}  // namespace qb::app
