#pragma once
// The title logo "QUIBBO": five candy bubbles (Q, U, I, BB, O) that wobble one after another
// when the scene starts and again when tapped. Needs the sound object "QuibblyMove-FX" in the
// scene for the knock of each wobble.

#include "engine/core/transform.h"
#include "game/menus/quibbly_logo_timing.h"
#include "kit/widgets.h"

namespace quibbo {

// The object "QuibblyLogo" at `place` (about 1100 × 300 canvas units look right).
QuibblyLogoTiming& titleLogo(qb::Transform& parent, const widgets::Place& place);

}  // namespace quibbo
