#pragma once
// A canvas on an engine with input and the UI system. The screen is the reference resolution,
// so canvas units are pixels and the canvas's bottom-left is the screen's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace qb::test {

class UiScene {
  public:
    UiScene() { ui.setScreenSize(Canvas::kReferenceResolution); }

    // An element whose rectangle is `size` with its centre at `centre` (canvas units from the
    // canvas's bottom-left), anchored at the parent's bottom-left.
    GameObject& element(std::string name, glm::vec2 centre, glm::vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& o =
            engine.createObject(std::move(name), &(parent ? *parent : canvasObject).transform());
        auto& rect = o.addComponent<RectTransform>();
        rect.setAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(centre);
        return o;
    }
    // A full-screen layer with no graphic of its own.
    GameObject& layer(std::string name) {
        GameObject& o = engine.createObject(std::move(name), &canvasObject.transform());
        auto& rect = o.addComponent<RectTransform>();
        rect.setAnchors({0.f, 0.f}, {1.f, 1.f});
        rect.setSizeDelta({0.f, 0.f});
        return o;
    }
    Button& button(std::string name, glm::vec2 centre, glm::vec2 size, int& clicks,
                   GameObject* parent = nullptr) {
        GameObject& o = element(std::move(name), centre, size, parent);
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        b.onClick.addListener([&clicks] { ++clicks; });
        return b;
    }

    // A touch that begins at `from` and ends at `to`, each sampled in its own frame.
    void tap(glm::vec2 from, glm::vec2 to) {
        engine.input().touchDown(0, from);
        engine.step();
        if (to != from) {
            engine.input().touchMove(0, to);
            engine.step();
        }
        engine.input().touchUp(0, to);
        engine.step();
    }
    void tap(glm::vec2 at) { tap(at, at); }

    TestEngine engine;
    UiSystem& ui = engine.addSystem(std::make_unique<UiSystem>(engine));
    GameObject& canvasObject = engine.createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();
};

class UiTest : public ::testing::Test, public UiScene {};

}  // namespace qb::test
