#pragma once
// The coin wallet and where its balance shows.

#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace quibbo::wallet {

// "CoinManager": the wallet, in every scene whose offers or captions use it. The first one
// made survives scene loads; a later scene's copy removes itself.
void addWallet(qb::Scene& scene);

// A coin badge at the left of `layer`, `fromTop` below its top edge, following the wallet's
// balance.
void addBalance(qb::Transform& layer, const std::string& name, float fromTop = 60.f);

}  // namespace quibbo::wallet
