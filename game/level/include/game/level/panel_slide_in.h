#pragma once
// PanelSlideIn: each time its popup is shown, the card rises from below the screen to its place
// and the dim behind it fades in, both in real time (the game stands still behind a result
// panel). Until the card arrives the scene it covers stays in view, so a player sees what just
// happened. With reduced motion the card stands in place and only the dim fades.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace quibbo {

class PanelSlideIn : public qb::Behaviour<PanelSlideIn> {
  public:
    qb::Ref<qb::RectTransform> card;
    qb::Ref<qb::Image> dim;
    float seconds = 0.4f;
    float riseDistance = 2400.f;  // canvas units below its place the card starts

    bool arrived() const { return t_ >= seconds; }

    void onEnable() override;
    void update() override;

  private:
    void apply();

    glm::vec2 home_{0.f};
    float dimAlpha_ = 1.f;
    float t_ = 0.f;
    bool reducedMotion_ = false;
    bool measured_ = false;
};

}  // namespace quibbo
