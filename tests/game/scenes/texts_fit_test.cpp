// Every text of every scene fits where it is drawn, on a phone (540 × 1110), a smaller tall
// screen (720 × 1280) and a wide one (1280 × 720): each screen as it opens, then each panel it
// can show, one at a time. A text fits when its lines, measured from the font the window draws
// with, stay inside its own rectangle and its parent's (a ribbon, a button, a card) and on the
// screen, break only between words, and lie under no control drawn over them.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/font_file.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_on_screen.h"
#include "engine/ui/ui_system.h"
#include "game/level/game_manager.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

constexpr float kSlack = 0.5f;  // pixels: rounding, not overflow

struct Screen {
    const char* name;
    glm::vec2 pixels;
};
constexpr Screen kScreens[] = {
    {"Phone", {540.f, 1110.f}}, {"SmallTall", {720.f, 1280.f}}, {"Wide", {1280.f, 720.f}}};

struct SceneToOpen {
    const char* name;
    int level = 0;  // a level scene's first level; each of its ten opens it once (the HUD names it)
    // Screens that slide in rather than show: the buttons that bring each one in, in turn.
    std::vector<std::vector<const char*>> visits = {};
};
const SceneToOpen kScenes[] = {
    {"Splash"},
    {"Start", 0, {{"SettingsButton"}, {"SettingsButton", "AboutButton"}, {"LeaderboardButton"}}},
    {"Tutorial"},
    {"Levels1-10", 1},
    {"Levels11-20", 11},
    {"Levels21-30", 21},
    {"Levels31-40", 31},
    {"Levels41-50", 41},
    {"EndlessRunner"},
};

void PrintTo(const SceneToOpen& scene, std::ostream* out) {
    *out << scene.name;
}
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.pixels.x << "x" << screen.pixels.y;
}

bool inside(const qb::UiRect& inner, const qb::UiRect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

bool overlap(const qb::UiRect& a, const qb::UiRect& b) {
    const glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max(), b.max());
    return high.x - low.x > 1.f && high.y - low.y > 1.f;
}

bool isAbove(const qb::Transform& ancestor, const qb::Transform& t) {
    for (const qb::Transform* p = &t; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

qb::UiRect screenRect(const qb::RectTransform& rect) {
    const qb::ScreenQuad quad = rect.screenQuad();
    const glm::vec2 low = glm::min(quad.corners[0], quad.corners[2]);
    return {low, glm::abs(quad.corners[2] - quad.corners[0])};
}

bool samePlace(const qb::Transform& a, const qb::Transform& b) {
    const auto* p = a.gameObject().getComponent<qb::RectTransform>();
    const auto* q = b.gameObject().getComponent<qb::RectTransform>();
    return p && q && p->anchorMin() == q->anchorMin() && p->anchorMax() == q->anchorMax() &&
           p->pivot() == q->pivot() && p->anchoredPosition() == q->anchoredPosition() &&
           p->sizeDelta() == q->sizeDelta();
}

std::string path(const qb::GameObject& object) {
    std::string p = object.name();
    for (const qb::Transform* t = object.transform().parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

// What is drawn now, in draw order: the texts, the controls a finger can press and sees, and
// the pictures that take touches (a popup's dim and card hide what lies under them).
struct Drawn {
    std::vector<std::pair<qb::Text*, int>> texts;
    std::vector<std::pair<qb::Selectable*, int>> controls;
    std::vector<std::pair<qb::UiRect, int>> covers;
};

void collect(qb::GameObject& object, float alpha, bool touchable, Drawn& drawn, int& order) {
    for (const qb::LayerGroup* group : object.getComponents<qb::LayerGroup>()) {
        if (!group->enabled()) continue;
        alpha *= group->alpha;
        touchable = touchable && group->blocksRaycasts;
    }
    const int at = order++;
    if (alpha > 0.f) {
        for (qb::Text* text : object.getComponents<qb::Text>())
            if (text->enabled() && !text->text.empty() && text->colour.a > 0.f)
                drawn.texts.push_back({text, at});
        if (touchable) {
            for (qb::Selectable* control : object.getComponents<qb::Selectable>()) {
                const qb::Graphic* look = control->resolvedTargetGraphic();
                if (control->isActiveAndEnabled() && control->isInteractable() && look &&
                    look->colour.a > 0.f)
                    drawn.controls.push_back({control, at});
            }
            for (const qb::Image* image : object.getComponents<qb::Image>())
                if (image->enabled() && image->raycastTarget)
                    drawn.covers.push_back(
                        {screenRect(*object.getComponent<qb::RectTransform>()), at});
        }
    }
    for (qb::Transform* child : object.transform().children()) {
        qb::GameObject& c = child->gameObject();
        if (c.activeInHierarchy() && !c.destroyPending() && c.getComponent<qb::RectTransform>())
            collect(c, alpha, touchable, drawn, order);
    }
}

class TextsFit : public MenuScene,
                 public ::testing::WithParamInterface<std::tuple<SceneToOpen, Screen>> {
  protected:
    void SetUp() override {
        std::string error;
        font_ = qb::FontFile::open(qb::kDefaultFontPath, error);
        ASSERT_NE(font_, nullptr) << error;
        const auto& [scene, screen] = GetParam();
        ui().setScreenSize(screen.pixels);
        if (scene.level) GameManager::levelToPlay = scene.level;
        open(scene.name);
        engine.run(1.5);  // what opens with the scene has settled
    }

    qb::UiSystem& ui() { return *engine.findSystem<qb::UiSystem>(); }

    // Every problem of the screen as it is now, with `shown` saying what was opened for it.
    void check(const std::string& shown) {
        Drawn drawn;
        int order = 0;
        for (qb::Canvas* canvas : ui().canvases())
            collect(canvas->gameObject(), 1.f, true, drawn, order);
        const qb::UiRect screen{glm::vec2(0.f), ui().screenSize()};
        for (const auto& [text, at] : drawn.texts) {
            const std::optional<qb::TextOnScreen> laid = qb::layOutOnScreen(*text, *font_);
            if (!laid) continue;
            const std::string who = "\"" + text->text + "\" (" + path(text->gameObject()) + ")";
            const auto report = [&](const std::string& what) {
                problems_.emplace(who + " " + what, shown);
            };
            if (!inside(laid->inked, laid->box))
                report(laid->lines > 1
                           ? "wraps onto " + std::to_string(laid->lines) + " lines, outside its box"
                           : "runs outside its box");
            if (laid->brokenInWord) report("breaks inside a word");
            // Wholly off the screen is a panel parked beside it; partly is a text cut off.
            if (!overlap(laid->inked, screen)) continue;
            if (!inside(laid->inked, screen)) report("is cut off by the screen's edge");
            const qb::Transform* parent = text->transform().parent();
            const auto* parentRect =
                parent ? parent->gameObject().getComponent<qb::RectTransform>() : nullptr;
            if (parentRect && !parent->gameObject().getComponent<qb::Canvas>() &&
                !inside(laid->inked, screenRect(*parentRect)))
                report("spills out of " + parent->gameObject().name());
            for (const auto& [control, controlAt] : drawn.controls) {
                if (controlAt <= at || isAbove(control->transform(), text->transform())) continue;
                const auto* rect = control->getComponent<qb::RectTransform>();
                const bool behindAPanel =
                    std::any_of(drawn.covers.begin(), drawn.covers.end(), [&](const auto& cover) {
                        return cover.second > at && cover.second < controlAt &&
                               inside(laid->inked, cover.first);
                    });
                if (rect && !behindAPanel && overlap(laid->inked, screenRect(*rect)))
                    report("lies under " + control->gameObject().name());
            }
        }
    }

    // Each panel the screen can show: every hidden element holding a text, shown with the
    // hidden elements above it, given time to slide and fade in, then hidden again.
    void checkEveryPanel() {
        std::vector<qb::Ref<qb::GameObject>> hidden;
        for (qb::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
            for (const auto& object : scene->objects())
                if (!object->activeSelf() && object->getComponent<qb::RectTransform>() &&
                    object->getComponentInParent<qb::Canvas>() &&
                    object->getComponentInChildren<qb::Text>(true))
                    hidden.emplace_back(object.get());
        const std::string sceneName = engine.activeSceneName();
        for (const qb::Ref<qb::GameObject>& ref : hidden) {
            qb::GameObject* panel = ref.get();
            if (!panel || panel->activeInHierarchy()) continue;
            std::vector<qb::Ref<qb::GameObject>> opened, closed;
            for (qb::Transform* t = &panel->transform(); t; t = t->parent())
                if (!t->gameObject().activeSelf()) opened.emplace_back(&t->gameObject());
            // Elements in the same place take turns (the level pages, the win panel's offers); a
            // hidden canvas of its own (the tutorial's, during the story) has no siblings.
            if (qb::Transform* parent = panel->transform().parent())
                for (qb::Transform* sibling : parent->children())
                    if (sibling != &panel->transform() && sibling->gameObject().activeSelf() &&
                        samePlace(*sibling, panel->transform()))
                        closed.emplace_back(&sibling->gameObject());
            for (const qb::Ref<qb::GameObject>& o : closed) o->setActive(false);
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->setActive(true);
            engine.run(0.8);
            if (engine.activeSceneName() != sceneName) return;  // a panel moved on to another scene
            check("with " + path(*panel) + " shown");
            for (const qb::Ref<qb::GameObject>& o : opened)
                if (o) o->setActive(false);
            for (const qb::Ref<qb::GameObject>& o : closed)
                if (o) o->setActive(true);
        }
    }

    std::unique_ptr<qb::FontFile> font_;
    std::map<std::string, std::string> problems_;  // the problem, and where it was first seen
};

TEST_P(TextsFit, OnEveryScreenAndPanel) {
    check("as it opens");
    checkEveryPanel();
    const SceneToOpen& scene = std::get<0>(GetParam());
    for (const std::vector<const char*>& visit : scene.visits) {
        engine.loadScene(scene.name);
        engine.run(1.5);
        std::string pressed;
        for (const char* button : visit) {
            press(button);
            engine.run(1.0);
            pressed += std::string(pressed.empty() ? "" : ", ") + button;
        }
        check("after pressing " + pressed);
    }
    // The lose panel names what ended the attempt: each line it can show.
    for (DeathCause cause : {DeathCause::FellOff, DeathCause::Hole, DeathCause::Whisk,
                             DeathCause::Steam, DeathCause::Flames, DeathCause::Ant,
                             DeathCause::Knife, DeathCause::Water, DeathCause::TooFewStars}) {
        if (!scene.level || !GameManager::Instance) break;
        GameManager::Instance->viewYouLosePanel(cause);
        engine.run(1.0);
        check(std::string("after a death: ") + deathReason(cause));
    }
    for (int n = scene.level + 1; scene.level && n < scene.level + 10; ++n) {
        GameManager::levelToPlay = n;
        engine.loadScene(scene.name);
        engine.run(1.5);
        check("playing level " + std::to_string(n));
    }
    std::ostringstream all;
    for (const auto& [problem, shown] : problems_) all << "\n  " << problem << ", " << shown;
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " texts do not fit:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(AllScenes, TextsFit,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& tested) {
                             std::string scene = std::get<0>(tested.param).name;
                             std::erase(scene, '-');
                             return scene + std::get<1>(tested.param).name;
                         });

}  // namespace
}  // namespace quibbo::test
