#pragma once
// BlackScreenFade: the cut-scene's black screen. Each time it is activated it plays from the
// start: its image darkens to black over `fadeSeconds`, then clears over as long again (game
// time), so a cut made at the darkest moment is never seen.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace quibbo {

class BlackScreenFade : public qb::Behaviour<BlackScreenFade> {
  public:
    float fadeSeconds = 0.25f;

    float alpha() const;  // of the image now: 0 clear, 1 black

    void onEnable() override;
    void update() override;

  private:
    void apply();

    qb::Ref<qb::Image> image_;
    float t_ = 0.f;
};

}  // namespace quibbo
