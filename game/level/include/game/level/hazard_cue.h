#pragma once
// HazardCue: the warning of a timed hazard on its striped mark. A kettle's steam and a mixer's
// whisk are live first, for `liveSeconds`, then rest for `restSeconds`, over and over from the
// level's first frame; the mark shows `calmAlpha` while the hazard rests and `warnAlpha` from
// `leadSeconds` (one beat) before it acts until it rests again. Game time. A knife's cleaver or
// a teapot's puff (`striker`) is read from its AnimatorRunManager instead, which keeps its own
// beat.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/animator_run_manager.h"

namespace quibbo {

class HazardCue : public qb::Behaviour<HazardCue> {
  public:
    qb::Ref<qb::MeshRenderer> mark;
    qb::Ref<AnimatorRunManager> striker;  // when set, the times below are not used
    float liveSeconds = 2.f;
    float restSeconds = 2.f;
    float leadSeconds = 0.5f;
    float calmAlpha = 0.3f;
    float warnAlpha = 0.9f;

    bool warning() const;  // at the time played so far
    void update() override;

  private:
    float played_ = 0.f;
};

}  // namespace quibbo
