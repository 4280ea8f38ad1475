#pragma once
// FunnelSceneSteps: reports the funnel steps that a scene's first load marks (the endless
// runner's first run), so the scenes themselves need not know the funnel. Lives beside
// TallyoManager and, like it, survives scene loads.

#include "engine/core/component.h"

namespace quibbo {

class FunnelSceneSteps : public qb::Behaviour<FunnelSceneSteps> {
  public:
    void awake() override;
    void onDestroy() override;

  private:
    int listener_ = -1;
};

}  // namespace quibbo
