#pragma once
// The smallest picture the platform draws: an offscreen window over a test engine with the
// interface and animation systems, and one canvas holding a box image. `platform` is null (and
// `error` says why) where SDL's offscreen driver has no GL context; tests skip then.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/animation_system.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace qb::platform {

struct CanvasWindow {
    explicit CanvasWindow(glm::vec2 boxSize) {
        WindowOptions options;
        options.offscreen = true;
        platform = Platform::open(options, error);
        engine.addSystem(std::make_unique<UiSystem>(engine));
        engine.addSystem(std::make_unique<AnimationSystem>());
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        rect.setSizeDelta(boxSize);
    }

    std::string error;
    std::unique_ptr<Platform> platform;
    test::TestEngine engine;
    GameObject& canvas = engine.createObject("Canvas");
    GameObject& box = engine.createObject("Box", &canvas.transform());
    RectTransform& rect = box.addComponent<RectTransform>();
    Image& image = box.addComponent<Image>();
};

}  // namespace qb::platform
