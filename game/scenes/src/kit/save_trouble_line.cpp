/*
 * Adds a hidden text band to the top of each scene that loads, on a canvas sorted above the
 * others. The SaveTroubleNotice on the canvas gets the band and its label to work with.
 */
#include "kit/save_trouble_line.h"

#include "engine/ui/image.h"
#include "game/progress/save_trouble_notice.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
constexpr int kAboveEverything = 1000;

void addLine(qb::Scene& scene) {
    namespace colour = widgets::colour;
    qb::GameObject& canvas = widgets::canvas(scene, "SaveTroubleCanvas", kAboveEverything);
    auto& notice = canvas.addComponent<SaveTroubleNotice>();
    qb::GameObject& band =
        widgets::element(canvas.transform(), "SaveTroubleNotice", widgets::Place::topBand(0, 64));
    auto& shade = band.addComponent<qb::Image>();
    shade.colour = colour::kDim;
    // The band lets taps through to whatever lies under it.
    shade.raycastTarget = false;
    notice.label = &widgets::caption(band.transform(), "SaveTroubleText", widgets::Place::fill(8),
                                     "", 36.f, colour::kCream, qb::TextAnchor::MiddleCenter);
    notice.line = &band;
    // The canvas stays active, so the notice on it can still show the band.
    band.setActive(false);
}
}  // namespace

void addSaveTroubleLineToEveryScene(qb::Engine& engine) {
    // Call once per engine, as each call adds another line per scene.
    engine.addSceneLoadedListener(addLine);
}

}  // namespace quibbo
