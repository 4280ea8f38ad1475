#pragma once
// A small kitchen scene that shows what the renderer draws — checked tiles on a wooden table,
// the rounded hero with its eyes, a glowing spinning star, a steel mixer, sparkles, a button
// and texts — for the renderer's tests, its benchmark and screenshots. Built from the engine's
// model alone; it belongs to tests and benchmarks, never to the engine.
//
// The engine needs the systems the scene relies on: Input, UiSystem and AnimationSystem.

#include <memory>

#include <glm/vec3.hpp>

namespace qb {
class Scene;
struct SpriteAtlas;
}  // namespace qb

namespace qb::demo {

struct DemoSceneOptions {
    int tileColumns = 5;         // across the view
    int tileRows = 7;            // away from the camera
    bool fullInterface = false;  // a whole HUD and a pause panel instead of one button
};

void buildDemoScene(Scene& scene, const DemoSceneOptions& options = {});
// The pictures the demo's interface names: "button", "panel", "bar" and "circle", white so
// that each image's colour tints them.
std::shared_ptr<const SpriteAtlas> demoSpriteAtlas();

// Where things are, for tests that look at pixels.
inline constexpr glm::vec3 kDemoHeroPosition{0.f, 0.7f, 0.f};
inline constexpr const char* kDemoButtonName = "Play Button";

}  // namespace qb::demo
