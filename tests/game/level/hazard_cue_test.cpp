// A timed hazard's mark warns from one beat before the hazard acts until it rests again, on
// the hazard's own rhythm (live first), and is calm while it rests.
#include "game/level/hazard_cue.h"
#include "engine/render/mesh_renderer.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

class HazardCueTest : public test::LevelEngine {};

TEST_F(HazardCueTest, WarnsOneBeatBeforeTheHazardActsAndWhileItIsLive) {
    HazardCue* cue = nullptr;
    engine.registerScene("Cue", [&](qb::Scene& scene) {
        qb::GameObject& mark = object(scene, "HazardMark");
        auto& look = mark.addComponent<qb::MeshRenderer>();
        cue = &mark.addComponent<HazardCue>();
        cue->mark = look;
        cue->liveSeconds = 2.f;
        cue->restSeconds = 1.5f;
        cue->leadSeconds = 0.5f;
    });
    engine.loadFirstScene("Cue");
    struct When {
        double at;  // seconds from the first frame
        bool warning;
    };
    // Live 0-2, rest 2-3.5 (warned from 3), live 3.5-5.5, rest 5.5-7 (warned from 6.5).
    const When cases[] = {{0.5, true}, {1.9, true},  {2.2, false}, {2.9, false}, {3.2, true},
                          {4.0, true}, {5.8, false}, {6.3, false}, {6.7, true}};
    double now = 0.0;
    for (const When& w : cases) {
        engine.run(w.at - now);
        now = w.at;
        EXPECT_EQ(cue->warning(), w.warning) << "at " << w.at << " s";
        EXPECT_FLOAT_EQ(cue->mark->material.colour.a, w.warning ? cue->warnAlpha : cue->calmAlpha)
            << "at " << w.at << " s";
    }
}

}  // namespace
}  // namespace quibbo
