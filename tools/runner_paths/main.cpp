// The generator's layers over many seeds, read as lanes: which harmful objects stand where.
// The hero rides a lane; side obstacles stand on the two side lanes, the middle row on the
// middle one (stars, a jam drop, and a coffee cup at its seventh place only). A layer leaves
// no way through on the ground when a harmful object blocks the middle lane and both side
// lanes are blocked within one spot (0.6 units) of it: a side hop there lands on an obstacle,
// and only a jump timed over it passes. Ants patrol across all lanes and are counted apart.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine_setup.h"  // app
#include "game/runner/layer.h"
#include "game/runner/layer_generator.h"
#include "game/scenes/runner_scene.h"

namespace {

constexpr float kSpot = 0.1f;  // spot spacing along the layer, in its local x

bool harmful(const std::string& name) {
    return name == "Spatula" || name == "Mixer" || name == "BoilingPot" || name == "CoffeeCup";
}

struct Tally {
    long layers = 0;
    long middleBlocked = 0;
    long walls = 0;
    long withAnts = 0;
    long crowdedSides = 0;  // a side sent more objects than it has spots
};

void read(const quibbo::Layer& layer, Tally& tally) {
    std::vector<float> lanes[3];  // local x of harmful objects: left, middle, right
    bool ant = false;
    for (const qb::Transform* child : layer.transform().children()) {
        const std::string& name = child->gameObject().name();
        ant = ant || name == "Ant";
        if (!harmful(name)) continue;
        const float z = child->localPosition().z;
        lanes[z < -0.1f ? 0 : z > 0.1f ? 2 : 1].push_back(child->localPosition().x);
    }
    auto blockedNear = [](const std::vector<float>& lane, float x) {
        for (float at : lane)
            if (std::fabs(at - x) <= kSpot + 1e-4f) return true;
        return false;
    };
    ++tally.layers;
    tally.withAnts += ant;
    tally.middleBlocked += !lanes[1].empty();
    for (float x : lanes[1])
        if (blockedNear(lanes[0], x) && blockedNear(lanes[2], x)) {
            ++tally.walls;
            break;
        }
    tally.crowdedSides += layer.numberOfLeftObjects > 9 || layer.numberOfRightObjects > 9;
}

double percent(long part, long whole) {
    return whole ? 100.0 * part / whole : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int layersPerSeed = argc > 2 ? std::atoi(argv[2]) : 200;
    qb::log::setStderrLevel(qb::LogLevel::Warning);
    qb::Engine engine;
    engine.addSystem(std::make_unique<qb::Input>());
    qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
    quibbo::registerRunnerScene(engine);

    Tally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        engine.random().seed(static_cast<std::uint64_t>(seed));
        engine.loadScene("EndlessRunner");
        engine.frame(0.f);  // the scene is built at the end of this frame
        auto* generator = engine.findObjectOfType<quibbo::LayerGenerator>();
        if (!generator) {
            std::fprintf(stderr, "runner_paths: the runner scene has no LayerGenerator\n");
            return 1;
        }
        // Set-up's three layers come with the first frame; the rest as the hero would call them.
        engine.frame(0.f);
        while (generator->LayerNumbers <= layersPerSeed) generator->generateLayer();
        // The scene's own first layer comes first and is not generated: it is left out.
        const auto& layers = generator->transform().children();
        for (std::size_t k = 1; k < layers.size(); ++k)
            if (const auto* layer = layers[k]->gameObject().getComponent<quibbo::Layer>())
                read(*layer, tally);
    }
    std::printf("runner_paths: %d seeds x %d layers = %ld layers\n", seeds, layersPerSeed,
                tally.layers);
    std::printf("  middle lane blocked (a coffee cup):          %7ld  %6.3f %%\n",
                tally.middleBlocked, percent(tally.middleBlocked, tally.layers));
    std::printf("  no way through on the ground (a wall):       %7ld  %6.3f %%\n", tally.walls,
                percent(tally.walls, tally.layers));
    std::printf("  with ants crossing the lanes:                %7ld  %6.3f %%\n", tally.withAnts,
                percent(tally.withAnts, tally.layers));
    std::printf("  a side sent more than its nine spots:        %7ld  %6.3f %%\n",
                tally.crowdedSides, percent(tally.crowdedSides, tally.layers));
    return 0;
}
