// The renderer's demo kitchen. Sections: shapes, moving parts, the world, the interface,
// its pictures.
#include "demo_scene/demo_scene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_raster.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qb::demo {

namespace {

// ---- shapes

// A five-pointed star, bevelled front and back, lying in the xy plane.
Mesh starMesh(float outer, float inner, float depth) {
    // Each triangle gets its own three vertices instead of sharing them with its neighbours, so a
    // normal belongs to one facet only. Two sides of ten triangles give 60 vertices and 60
    // indices.
    Mesh mesh;
    constexpr int kPoints = 5;
    // Steps round the outline by 36 degrees from the top point, with even steps on the outer
    // radius and odd ones on the inner. Step 10 lands on step 0 again, so the last triangle can
    // ask for rim(i + 1) without a wrap.
    const auto rim = [&](int i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + float(i) / kPoints);
        const float r = (i % 2 == 0) ? outer : inner;
        return glm::vec3(r * std::cos(angle), r * std::sin(angle), 0.f);
    };
    for (float side : {1.f, -1.f}) {
        const glm::vec3 tip(0.f, 0.f, side * depth);
        for (int i = 0; i < 2 * kPoints; ++i) {
            const glm::vec3 a = rim(i), b = rim(i + 1);
            const glm::vec3 n = glm::normalize(glm::cross(b - a, tip - a)) * -side;
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const glm::vec3& p : {a, b, tip}) mesh.vertices.push_back({p, n, glm::vec4(1.f)});
            // Moving the tip to the other side mirrors the triangle, so the index order is swapped
            // as well. With one order for both sides, one half of the star would be wound as a
            // back face.
            if (side > 0.f)
                mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1});
            else
                mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
        }
    }
    return mesh;
}

// Wraps a mesh so that many renderers can hold the same one. It is const because a change through
// one holder would show in all the others.
std::shared_ptr<const Mesh> share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

// ---- moving parts

class DemoSpin : public Behaviour<DemoSpin> {
  public:
    // Scaled by the frame's length in update, so the pace does not depend on the frame rate: 90
    // gives a full turn in four seconds.
    float degreesPerSecond = 90.f;
    void update() override {
        transform().rotate({0.f, 1.f, 0.f}, degreesPerSecond * engine().time().deltaTime);
    }
};

// The hero breathes: a small squash and stretch, as it does between rolls.
class DemoSquash : public Behaviour<DemoSquash> {
  public:
    void update() override {
        // The scale is worked out from the running time and set outright, not added to, so it
        // cannot drift. It also replaces whatever local scale the object had before.
        const float t = static_cast<float>(engine().time().time);
        // Four radians a second make one breath last about 1.6 seconds. At the peak the height is
        // 0.96 while both widths are 1.04.
        const float squash = 0.04f * std::sin(t * 4.f);
        transform().setLocalScale({1.f + squash, 1.f - squash, 1.f + squash});
    }
};

// Creates an object with its mesh and colour. The position is local, so with a parent it counts
// from the parent's origin. A MeshRenderer is always added, which is why callers follow
// getComponent<MeshRenderer>() without a null check.
GameObject& addMesh(Scene& scene, std::string name, std::shared_ptr<const Mesh> mesh,
                    const glm::vec4& colour, const glm::vec3& position,
                    Transform* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.transform().setLocalPosition(position);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material.colour = colour;
    return object;
}

// ---- the world

constexpr glm::vec4 kCream{1.f, 0.95f, 0.86f, 1.f};
constexpr glm::vec4 kTilePink{0.99f, 0.70f, 0.74f, 1.f};
constexpr glm::vec4 kTileWhite{1.f, 0.97f, 0.93f, 1.f};
constexpr glm::vec4 kWood{0.66f, 0.42f, 0.27f, 1.f};
constexpr glm::vec4 kHeroOrange{1.f, 0.63f, 0.30f, 1.f};
constexpr glm::vec4 kStarGold{1.f, 0.84f, 0.25f, 1.f};
constexpr glm::vec4 kSteel{0.78f, 0.81f, 0.86f, 1.f};

// The view depends on the row count: a longer table moves the aim further along −x, while the eye
// keeps its place relative to the hero.
void buildCamera(Scene& scene, int rows) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    // Behind the hero and above it, looking along −x and down at the table.
    const glm::vec3 eye = kDemoHeroPosition + glm::vec3(5.2f, 6.3f, 0.f);
    // With 7 rows the aim is 2.8 beyond the hero and at height 0.1, the middle of a tile's
    // thickness.
    const glm::vec3 target = kDemoHeroPosition + glm::vec3(-0.4f * float(rows), -0.6f, 0.f);
    // The place comes before lookAt, which turns the camera from where it stands at that moment.
    camera.transform().setPosition(eye);
    camera.transform().lookAt(target);
    auto& c = camera.addComponent<Camera>();
    c.fieldOfView = 50.f;
    c.clearColour = kCream;
    c.skyTopColour = {1.f, 0.86f, 0.80f, 1.f};
}

// Lays the tiles on a grid of one unit, rows running from x = 1 towards −x and columns centred on
// z = 0. The table reaches one unit past the grid's cells on each side: 7 rows and 5 columns need
// a top of 9 by 7.
void buildTable(Scene& scene, int columns, int rows) {
    const float length = float(rows) + 2.f, width = float(columns) + 2.f;
    // The middle of the first and last row: with 7 rows they lie at 1 and −5, so the table is
    // centred at −2.
    const float middleX = 1.f - 0.5f * float(rows - 1);
    // One unit thick and centred at −0.5, so its top is at height 0, where the tiles begin.
    GameObject& table = addMesh(scene, "Table", share(roundedBoxMesh({length, 1.f, width}, 0.15f)),
                                kWood, {middleX, -0.5f, 0.f});
    table.getComponent<MeshRenderer>()->castShadow = false;
    // One mesh serves all the tiles. At 0.96 wide in a cell of 1 they leave a gap of 0.04 for the
    // wood to show through.
    const auto tile = share(roundedBoxMesh({0.96f, 0.2f, 0.96f}, 0.06f, 2));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Centred at 0.1 and 0.2 thick, a tile ends at height 0.2. The hero, the mixer and the
            // cake stand on that height, so a change here must be carried to them.
            const glm::vec3 at(1.f - float(r), 0.1f, float(c) - 0.5f * float(columns - 1));
            GameObject& t = addMesh(scene, "Tile", tile, (r + c) % 2 ? kTilePink : kTileWhite, at);
            t.getComponent<MeshRenderer>()->castShadow = false;
        }
}

// The body is a unit cube centred at 0.7, so it rests on the tiles at 0.2. The eyes are its
// children and follow its squash and stretch.
void buildHero(Scene& scene) {
    GameObject& hero = addMesh(scene, "Quibbo", share(roundedBoxMesh(glm::vec3(1.f), 0.24f, 6)),
                               kHeroOrange, kDemoHeroPosition);
    hero.setTag("Player");
    hero.addComponent<DemoSquash>();
    hero.getComponent<MeshRenderer>()->material.shininess = 0.35f;
    const auto white = share(sphereMesh(0.15f, 10, 16));
    const auto pupil = share(sphereMesh(0.08f, 8, 12));
    for (float side : {-1.f, 1.f}) {
        // The face is on the +x side, towards the camera. The cube's side is at 0.5, so an eye
        // centred at 0.46 is sunk a little under halfway into it.
        GameObject& eye = addMesh(scene, "Eye", white, glm::vec4(1.f), {0.46f, 0.14f, 0.2f * side},
                                  &hero.transform());
        eye.getComponent<MeshRenderer>()->castShadow = false;
        // The pupil is a child of its eye. Its front reaches 0.1 + 0.08 = 0.18, past the white's
        // radius of 0.15; placed deeper than 0.07 it would vanish inside the white.
        GameObject& dot = addMesh(scene, "Pupil", pupil, {0.12f, 0.1f, 0.16f, 1.f},
                                  {0.1f, 0.01f, 0.f}, &eye.transform());
        dot.getComponent<MeshRenderer>()->castShadow = false;
        dot.getComponent<MeshRenderer>()->material.shininess = 0.9f;
    }
}

// The star's mesh lies in the xy plane and the camera looks along −x, so it starts edge-on.
// DemoSpin turns its face to the view after one second.
void buildStar(Scene& scene) {
    GameObject& star =
        addMesh(scene, "Star", share(starMesh(0.42f, 0.19f, 0.13f)), kStarGold, {-2.f, 1.f, 0.f});
    auto& renderer = *star.getComponent<MeshRenderer>();
    renderer.material.emission = 0.55f;
    renderer.material.shininess = 0.6f;
    star.addComponent<DemoSpin>();
    auto& sparkle = star.addComponent<ParticleSystem>();
    sparkle.shape = EmitterShape::Sphere;
    sparkle.radius = 0.35f;
    sparkle.minSpeed = 0.2f;
    sparkle.maxSpeed = 0.6f;
    sparkle.minSize = 0.06f;
    sparkle.maxSize = 0.14f;
    sparkle.minLifetime = 0.6f;
    sparkle.maxLifetime = 1.2f;
    // With lifetimes of 0.6 to 1.2 seconds, 14 a second keep roughly 8 to 17 sparkles alive once
    // the emitter has settled.
    sparkle.rateOverTime = 14.f;
    sparkle.startColour = {1.f, 0.93f, 0.55f, 1.f};
    // Only the alpha changes, from 1 to 0, so a sparkle fades out in its start colour instead of
    // popping away.
    sparkle.colourOverLifetime = Gradient::between({1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.f});
    sparkle.additive = true;
}

// A stand mixer: a foot, a column at the back and a head reaching forward over the whisk.
void buildMixer(Scene& scene, int rows) {
    // Stands on the last row but one, at x = −4 with 7 rows, on top of the tiles. Its z of 1 is
    // the middle of a tile only when the column count is odd.
    const glm::vec3 base(1.f - float(rows - 2), 0.2f, 1.f);
    GameObject& mixer = addMesh(scene, "Mixer", share(roundedBoxMesh({0.8f, 0.14f, 0.6f}, 0.06f)),
                                kSteel, base + glm::vec3(0.f, 0.07f, 0.f));
    mixer.setTag("Mixer");
    // Adds a piece whose place is measured from the middle of the foot, not from the table. Only
    // the foot casts a shadow; the pieces share its colour and shininess.
    const auto part = [&](std::string name, Mesh mesh, glm::vec3 at, glm::vec3 euler) {
        GameObject& p =
            addMesh(scene, std::move(name), share(std::move(mesh)), kSteel, at, &mixer.transform());
        p.transform().setLocalEulerAngles(euler);
        p.getComponent<MeshRenderer>()->castShadow = false;
        p.getComponent<MeshRenderer>()->material.shininess = 1.f;
    };
    mixer.getComponent<MeshRenderer>()->material.shininess = 1.f;
    part("Mixer Column", capsuleMesh(0.11f, 0.8f), {-0.28f, 0.4f, 0.f}, {0.f, 0.f, 0.f});
    // The quarter turn about z lays the upright capsule along x, so the head reaches from the
    // column at −0.28 over the whisk at 0.18.
    part("Mixer Head", capsuleMesh(0.17f, 0.8f), {-0.05f, 0.78f, 0.f}, {0.f, 0.f, 90.f});
    part("Mixer Whisk", capsuleMesh(0.09f, 0.38f), {0.18f, 0.48f, 0.f}, {0.f, 0.f, 0.f});
}

void buildCake(Scene& scene, int rows) {
    // The last row, on the other side of the middle from the mixer: x is −5 with 7 rows.
    const glm::vec3 base(1.f - float(rows - 1), 0.2f, -1.f);
    const glm::vec4 layers[] = {
        {0.98f, 0.62f, 0.72f, 1.f}, {1.f, 0.96f, 0.88f, 1.f}, {0.98f, 0.62f, 0.72f, 1.f}};
    GameObject& cake = addMesh(scene, "Cake", share(cylinderMesh(0.45f, 0.22f, 32)), layers[0],
                               base + glm::vec3(0.f, 0.11f, 0.f));
    cake.setTag("Quibbly Cake");
    // The bottom layer is the cake object itself, so the loop starts at 1. Each layer is 0.02
    // narrower than the one below: 0.45, 0.43, 0.41.
    for (int i = 1; i < 3; ++i) {
        GameObject& layer =
            addMesh(scene, "Cake Layer", share(cylinderMesh(0.45f - 0.02f * float(i), 0.2f, 32)),
                    layers[i], {0.f, 0.21f * float(i), 0.f}, &cake.transform());
        layer.getComponent<MeshRenderer>()->castShadow = false;
    }
    // The top layer ends at 0.42 + 0.1 = 0.52 above the cake's origin and the cherry's underside
    // is at 0.5, so it sinks in slightly instead of floating.
    GameObject& cherry = addMesh(scene, "Cherry", share(sphereMesh(0.1f)), {0.9f, 0.15f, 0.2f, 1.f},
                                 {0.f, 0.6f, 0.f}, &cake.transform());
    cherry.getComponent<MeshRenderer>()->material.shininess = 0.8f;
    cherry.getComponent<MeshRenderer>()->castShadow = false;
}

// ---- the interface

GameObject& addElement(Scene& scene, std::string name, Transform& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
    // Both anchors are the same point, so the element keeps a fixed size and does not stretch with
    // its parent. The position is an offset from that point, y upwards: an anchor of {0.5, 1} with
    // y = −170 is 170 below the top edge.
    GameObject& object = scene.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchors(anchor, anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return object;
}

// A nine-sliced picture over the whole element: panels, bars and buttons.
void addSlicedImage(GameObject& object, std::string sprite, const glm::vec4& borders,
                    const glm::vec4& colour) {
    auto& image = object.addComponent<Image>();
    image.sprite = std::move(sprite);
    image.type = ImageType::Sliced;
    // The borders are the parts kept unstretched. The bars pass 0 for the second and fourth, so
    // they are cut only into left end, middle and right end.
    image.sliceBorders = borders;
    image.colour = colour;
}

Text& addText(Scene& scene, Transform& parent, std::string text, glm::vec2 anchor,
              glm::vec2 position, glm::vec2 size, float fontSize, const glm::vec4& colour) {
    GameObject& object = addElement(scene, "Text", parent, anchor, position, size);
    auto& t = object.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.colour = colour;
    // A label often lies over a button; as a raycast target it would take the taps meant for the
    // button.
    t.raycastTarget = false;
    return t;
}

// Builds the picture, the Button and a centred label as a child of the same size. The Image sits
// on the button's own object, where callers can still change it.
Button& addButton(Scene& scene, Transform& parent, std::string name, std::string label,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const glm::vec4& colour) {
    GameObject& object = addElement(scene, std::move(name), parent, anchor, position, size);
    addSlicedImage(object, "button", glm::vec4(60.f), colour);
    auto& button = object.addComponent<Button>();
    // Raised by 8 because the picture's face sits above its darker lip, so the face's middle is
    // above the element's. The letters scale with the height: 240 gives a font size of about 101.
    addText(scene, object.transform(), std::move(label), {0.5f, 0.5f}, {0.f, 8.f}, size,
            size.y * 0.42f, glm::vec4(1.f));
    return button;
}

// A gingerbread cook beside the title, waving: a skeleton drawn with the interface.
std::shared_ptr<const SkeletonData> cookData() {
    auto data = std::make_shared<SkeletonData>();
    const glm::vec4 dough{0.80f, 0.52f, 0.30f, 1.f}, icing{1.f, 0.97f, 0.93f, 1.f};
    // The number after a name is the parent's index in this list, −1 for the root, so inserting or
    // reordering bones means renumbering them. The body is turned by 90 degrees, which makes its x
    // axis point up: the head's offset of 140 along x puts it above the body.
    data->bones = {
        {"body", -1, 90.f, {0.f, -60.f}, 90.f, glm::vec2(1.f), 80.f, dough},
        {"head", 0, 0.f, {140.f, 0.f}, 0.f, glm::vec2(1.f), 100.f, dough},
        {"hat", 1, 30.f, {50.f, 0.f}, 0.f, glm::vec2(1.f), 60.f, icing},
        {"left arm", 0, 70.f, {70.f, 30.f}, 150.f, glm::vec2(1.f), 28.f, dough},
        {"right arm", 0, 70.f, {70.f, -30.f}, -120.f, glm::vec2(1.f), 28.f, dough},
        {"left leg", 0, 75.f, {0.f, 25.f}, 200.f, glm::vec2(1.f), 30.f, dough},
        {"right leg", 0, 75.f, {0.f, -25.f}, 160.f, glm::vec2(1.f), 30.f, dough},
    };
    SkeletonAnimation wave{"wave", 1.f, {}, {}};
    // The curve rises from 0 to 70 degrees in half a second, and the key below brings it back to 0
    // at one second. Start and end match, so the looped wave has no jump.
    BoneTimeline arm{"right arm", {}, {}, AnimationCurve::easeInOut(0.f, 0.f, 0.5f, 70.f), {}, {}};
    arm.rotation.addKey({1.f, 0.f, 0.f, 0.f});
    wave.timelines.push_back(std::move(arm));
    data->animations.push_back(std::move(wave));
    return data;
}

// The title, the cook and the PLAY button are built in both cases, so a test can find
// kDemoButtonName with either setting. The full interface adds to them.
void buildInterface(Scene& scene, bool full) {
    GameObject& canvasObject = scene.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    Transform& root = canvasObject.transform();
    const glm::vec4 ink{0.36f, 0.22f, 0.18f, 1.f};
    addText(scene, root, "Level 1", {0.5f, 1.f}, {0.f, -170.f}, {900.f, 160.f}, 120.f, ink);
    GameObject& cook = addElement(scene, "Cook", root, {0.f, 0.f}, {150.f, 300.f}, {200.f, 300.f});
    auto& skeleton = cook.addComponent<Skeleton>();
    skeleton.data = cookData();
    skeleton.inInterface = true;
    skeleton.setAnimation(0, "wave", true);
    addButton(scene, root, kDemoButtonName, "PLAY", {0.5f, 0.f}, {0.f, 330.f}, {700.f, 240.f},
              {0.36f, 0.80f, 0.45f, 1.f});
    if (!full) return;

    addText(scene, root, "Score 1250", {0.f, 1.f}, {330.f, -360.f}, {600.f, 110.f}, 80.f, ink);
    GameObject& coins =
        addElement(scene, "Coins", root, {1.f, 1.f}, {-260.f, -360.f}, {380.f, 130.f});
    addSlicedImage(coins, "panel", glm::vec4(40.f), {1.f, 0.85f, 0.35f, 1.f});
    addText(scene, coins.transform(), "120", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 130.f}, 80.f, ink);
    GameObject& bar =
        addElement(scene, "Star Bar", root, {0.5f, 1.f}, {0.f, -520.f}, {900.f, 70.f});
    addSlicedImage(bar, "bar", glm::vec4{50.f, 0.f, 50.f, 0.f}, {1.f, 1.f, 1.f, 0.7f});
    GameObject& fill = addElement(scene, "Star Bar Fill", bar.transform(), {0.5f, 0.5f}, {0.f, 0.f},
                                  {900.f, 70.f});
    auto& fillImage = fill.addComponent<Image>();
    fillImage.sprite = "bar";
    fillImage.type = ImageType::Filled;
    // On a bar 900 wide this is 594 from the left. The stars below stand at 150, 450 and 750, so
    // the fill has passed two of them and the third stays grey.
    fillImage.fillAmount = 0.66f;
    fillImage.colour = kStarGold;
    for (int i = 0; i < 3; ++i) {
        GameObject& star = addElement(scene, "Bar Star", bar.transform(), {0.5f, 0.5f},
                                      {-300.f + 300.f * float(i), 0.f}, {120.f, 120.f});
        auto& starImage = star.addComponent<Image>();
        starImage.sprite = "circle";
        starImage.colour = i < 2 ? kStarGold : glm::vec4(0.85f, 0.80f, 0.76f, 1.f);
    }
    Button& pause = addButton(scene, root, "Pause Button", "II", {1.f, 1.f}, {-150.f, -170.f},
                              {170.f, 170.f}, {0.99f, 0.55f, 0.62f, 1.f});
    // addButton has put an Image on this object, so the pointer can be followed. Only the sprite
    // is swapped; the colour and the label stay.
    pause.gameObject().getComponent<Image>()->sprite = "circle";

    GameObject& panel =
        addElement(scene, "Pause Panel", root, {0.5f, 0.5f}, {0.f, 200.f}, {1100.f, 900.f});
    addSlicedImage(panel, "panel", glm::vec4(80.f), {1.f, 0.98f, 0.94f, 0.96f});
    addText(scene, panel.transform(), "Paused", {0.5f, 1.f}, {0.f, -120.f}, {900.f, 150.f}, 110.f,
            ink);
    addText(scene, panel.transform(), "Music", {0.f, 0.5f}, {250.f, 120.f}, {400.f, 100.f}, 70.f,
            ink);
    GameObject& slider = addElement(scene, "Music Slider", panel.transform(), {0.5f, 0.5f},
                                    {150.f, 120.f}, {560.f, 60.f});
    addSlicedImage(slider, "bar", glm::vec4{40.f, 0.f, 40.f, 0.f}, {0.9f, 0.82f, 0.76f, 1.f});
    // Starts with no size of its own, as it is handed to the slider below as its fill.
    GameObject& sliderFill =
        addElement(scene, "Fill", slider.transform(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    addSlicedImage(sliderFill, "bar", glm::vec4{40.f, 0.f, 40.f, 0.f}, {0.99f, 0.55f, 0.62f, 1.f});
    GameObject& handle =
        addElement(scene, "Handle", slider.transform(), {0.f, 0.5f}, {0.f, 0.f}, {90.f, 90.f});
    auto& handleImage = handle.addComponent<Image>();
    handleImage.sprite = "circle";
    handleImage.colour = {1.f, 1.f, 1.f, 1.f};
    // The fill and the handle are handed over before the value, so the slider already has both
    // when it is set to 0.7.
    auto& s = slider.addComponent<Slider>();
    s.fillRect = sliderFill.getComponent<RectTransform>();
    s.handleRect = handle.getComponent<RectTransform>();
    s.targetGraphic = handle.getComponent<Image>();
    s.setValue(0.7f);
    addButton(scene, panel.transform(), "Resume Button", "Resume", {0.5f, 0.f}, {-240.f, 170.f},
              {420.f, 180.f}, {0.99f, 0.55f, 0.62f, 1.f});
    Button& home = addButton(scene, panel.transform(), "Home Button", "Home", {0.5f, 0.f},
                             {240.f, 170.f}, {420.f, 180.f}, {0.45f, 0.68f, 0.98f, 1.f});
    // Shows how a button looks when it cannot be pressed, next to Resume, which can.
    home.interactable = false;
    // The four are 220 apart, from −330 to 330, so the row is centred. They share one object name,
    // so a search by name cannot tell them apart. Level 4 differs only in its grey colour.
    for (int level = 1; level <= 4; ++level)
        addButton(scene, panel.transform(), "Level Button", std::to_string(level), {0.5f, 0.5f},
                  {-330.f + 220.f * float(level - 1), -110.f}, {180.f, 180.f},
                  level < 4 ? glm::vec4(1.f, 0.78f, 0.38f, 1.f) : glm::vec4(0.8f, 0.8f, 0.8f, 1.f));
}

// ---- its pictures

// A candy button: a soft drop shadow, a darker lip below, a face that darkens downwards and
// a gloss along its top. White and greys only, so the image colour tints all of it.
raster::Canvas candy(int side, float radius, float lip) {
    using namespace raster;
    // Canvas and Gradient keep their raster:: here, since the interface's canvas and the
    // particles' gradient go by the same names.
    raster::Canvas c(side, side);
    const float s = static_cast<float>(side), inset = 10.f;
    // In the pictures y runs downwards. With a side of 160 and a lip of 10 the face spans 10 to
    // 140, leaving room below for the lip and the shadow.
    const Shape body = roundedRect({inset, inset}, {s - inset, s - inset - lip}, radius);
    // The order matters, as each layer covers part of the one before: shadow, lip, face, gloss.
    // Drawn after the face, the lip would hide most of it.
    c.shadow(body, {0.f, 0.f, 0.f, 0.30f}, 5.f, {0.f, lip + 4.f});
    c.fill(translated(body, {0.f, lip}), glm::vec4(0.66f, 0.66f, 0.66f, 1.f));
    c.fill(body, raster::Gradient{{0.f, inset},
                                  {0.f, s - inset - lip},
                                  glm::vec4(1.f),
                                  glm::vec4(0.87f, 0.87f, 0.87f, 1.f)});
    c.fill(roundedRect({inset + radius * 0.5f, inset + 5.f},
                       {s - inset - radius * 0.5f, inset + 0.32f * s}, radius * 0.5f),
           glm::vec4(1.f, 1.f, 1.f, 0.55f), 1.5f);
    return c;
}

raster::Canvas panel(int side, float radius) {
    using namespace raster;
    raster::Canvas c(side, side);
    const float s = static_cast<float>(side), inset = 14.f;
    const Shape outer = roundedRect({inset, inset}, {s - inset, s - inset}, radius);
    c.shadow(outer, {0.f, 0.f, 0.f, 0.25f}, 7.f, {0.f, 6.f});
    c.fill(outer, glm::vec4(0.9f, 0.9f, 0.9f, 1.f));
    // Shrinking the shape by 6 leaves a rim of that width in the light grey painted before it.
    c.fill(grow(outer, -6.f), glm::vec4(1.f));
    return c;
}

raster::Canvas bar(int width, int height) {
    raster::Canvas c(width, height);
    // Half the height of the shape, which is inset by 2 all round, so the ends are half circles.
    // For 40 pixels it is 18.
    const float r = height * 0.5f - 2.f;
    c.fill(raster::roundedRect({2.f, 2.f}, {width - 2.f, height - 2.f}, r), glm::vec4(1.f));
    return c;
}

raster::Canvas knob(int side) {
    using namespace raster;
    raster::Canvas c(side, side);
    const float s = static_cast<float>(side);
    // The disc sits 3 above the middle to make room for its shadow. For a side of 96 it runs from
    // 5 to 85 in height.
    const Shape disc = circle({s * 0.5f, s * 0.5f - 3.f}, s * 0.5f - 8.f);
    c.shadow(disc, {0.f, 0.f, 0.f, 0.3f}, 3.f, {0.f, 4.f});
    c.fill(disc,
           raster::Gradient{
               {0.f, 8.f}, {0.f, s - 8.f}, glm::vec4(1.f), glm::vec4(0.85f, 0.85f, 0.85f, 1.f)});
    return c;
}

}  // namespace

// Paints and packs a new atlas on each call, so a caller that needs it often should keep the
// result. buildDemoScene does not attach it: the scene's images refer to these pictures by name
// only.
std::shared_ptr<const SpriteAtlas> demoSpriteAtlas() {
    SpriteAtlasBuilder builder;
    // The borders must reach past the rounded corners, or the corners would stretch: here 10 of
    // inset and 44 of radius end at 54, inside 64. The panel's end at 60, inside 68, and the bar's
    // at exactly 20.
    builder.add("button", candy(160, 44.f, 10.f), {64, 64, 64, 64});
    builder.add("panel", panel(160, 46.f), {68, 68, 68, 68});
    builder.add("bar", bar(96, 40), {20, 0, 20, 0});
    builder.add("circle", knob(96));
    return std::make_shared<const SpriteAtlas>(builder.build());
}

// Adds to the scene without clearing it, so a second call would double everything. The hero and
// the star have fixed places; the camera, table, mixer and cake follow the row count.
void buildDemoScene(Scene& scene, const DemoSceneOptions& options) {
    buildCamera(scene, options.tileRows);
    buildTable(scene, options.tileColumns, options.tileRows);
    buildHero(scene);
    buildStar(scene);
    buildMixer(scene, options.tileRows);
    buildCake(scene, options.tileRows);
    buildInterface(scene, options.fullInterface);
}

}  // namespace qb::demo
