#include "renderer.h"

#include "gl_api.h"

#include "bitmap_glyphs.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/ui_draw_list.h"
#include "frame_digest.h"
#include "gpu_mesh_cache.h"
#include "mesh_pass.h"
#include "particle_pass.h"
#include "safe_area_bands.h"
#include "scene_meshes.h"
#include "shadow_blobs.h"
#include "skeleton_pass.h"
#include "sky_pass.h"
#include "soft_quads.h"
#include "truetype_glyphs.h"
#include "ui_pass.h"

namespace qb::platform {

namespace {

// A picture in which nothing moves but the interface's wobble is drawn at half the rate: a
// soft ripple looks as smooth at 30 frames a second, and the idle menu, whose title wobbles,
// costs half as much. (A little under 1/30 s, so that a 60 Hz frame that comes a shade early
// still draws.)
constexpr float kWobbleOnlyFrameSeconds = 1.f / 40.f;

// The scene fade's cover over the whole drawable; none once it has cleared.
std::vector<UiDrawItem> sceneFadeCover(const Engine& engine, glm::ivec2 size) {
    const SceneFade* fade = engine.findSystem<SceneFade>();
    if (!fade || fade->alpha() <= 0.f) return {};
    UiDrawItem cover;
    const glm::vec2 s(size);
    cover.corners = {glm::vec2(0.f), glm::vec2(0.f, s.y), s, glm::vec2(s.x, 0.f)};
    cover.center = s * 0.5f;
    cover.size = s;
    cover.colour = glm::vec4(glm::vec3(fade->colour), fade->alpha());
    return {cover};
}

FrameView viewOf(const Camera* camera, glm::ivec2 size) {
    FrameView view;
    view.size = size;
    if (!camera) return view;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    view.hasCamera = true;
    view.viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();
    view.eye = camera->transform().position();
    view.right = camera->transform().right();
    view.up = camera->transform().up();
    view.skyBottom = camera->clearColour;
    view.skyTop = camera->skyTopColour;
    return view;
}

void addShadows(SoftQuads& quads, const std::vector<MeshItem>& items) {
    constexpr glm::vec4 kShadowColour{0.30f, 0.20f, 0.16f, 1.f};  // warm, never black
    for (const ShadowBlob& blob : findShadowBlobs(items)) {
        glm::vec4 colour = kShadowColour;
        colour.a = blob.strength;
        // A darker middle where the object touches down, fading softly outwards.
        quads.add(blob.centre + glm::vec3(0.f, 0.004f, 0.f), {blob.radius, 0.f, 0.f},
                  {0.f, 0.f, blob.radius}, colour, {false, 0.3f});
    }
}

// A halo behind everything that glows, so stars read as lit from inside.
void addGlows(SoftQuads& quads, const std::vector<MeshItem>& items, const FrameView& view) {
    for (const MeshItem& item : items) {
        const Material& material = item.renderer->material;
        if (material.emission < 0.05f) continue;
        const float radius = 0.75f * glm::length(item.world.size());
        glm::vec4 colour = material.colour;
        colour.a = 0.45f * std::min(material.emission, 1.f);
        quads.add(item.world.center(), view.right * radius, view.up * radius, colour, {true, 0.f});
    }
}

}  // namespace

namespace {

std::unique_ptr<GlyphSource> openFont(const std::string& path) {
    std::string error;
    if (auto font = TrueTypeGlyphs::open(path, error)) return font;
    log::error("Font unavailable (" + error + "); texts use the built-in bitmap font");
    return std::make_unique<BitmapGlyphs>();
}

}  // namespace

struct Renderer::Passes {
    std::unique_ptr<SkyPass> sky;
    std::unique_ptr<MeshPass> meshes;
    std::unique_ptr<SoftQuads> softQuads;
    std::unique_ptr<SpriteBatch> sprites;
    std::unique_ptr<GlyphAtlas> glyphs;
    ShapeTexture shapes;
    std::unique_ptr<UiPass> ui;
    GpuMeshCache meshCache;
};

std::unique_ptr<Renderer> Renderer::create(bool gles, const std::string& fontPath,
                                           std::string& error) {
    auto p = std::make_unique<Passes>();
    p->sky = SkyPass::create(gles, error);
    if (p->sky) p->meshes = MeshPass::create(gles, error);
    if (p->meshes) p->softQuads = SoftQuads::create(gles, error);
    if (p->softQuads) p->sprites = SpriteBatch::create(gles, error);
    if (!p->sprites) return nullptr;
    p->glyphs = std::make_unique<GlyphAtlas>(openFont(fontPath));
    p->shapes = makeShapeTexture();
    p->ui = std::make_unique<UiPass>(*p->sprites, *p->glyphs, p->shapes);
    return std::unique_ptr<Renderer>(new Renderer(std::move(p)));
}

void Renderer::setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    passes_->ui->setSpriteAtlas(std::move(atlas));
}

Renderer::Renderer(std::unique_ptr<Passes> passes) : passes_(std::move(passes)) {}
Renderer::~Renderer() = default;

bool Renderer::render(Engine& engine, glm::ivec2 drawableSize, bool onlyIfChanged) {
    Passes& p = *passes_;
    const FrameView view = viewOf(Camera::main(), drawableSize);
    const std::vector<MeshItem> items =
        view.hasCamera ? collectMeshes(engine, p.meshCache, view) : std::vector<MeshItem>{};
    const std::vector<UiDrawItem> ui = buildUiDrawList(engine);
    // Over everything: the safe area's bands, then the scene fade's cover.
    std::vector<UiDrawItem> overlays = safeAreaBands(engine, drawableSize);
    for (const UiDrawItem& cover : sceneFadeCover(engine, drawableSize)) overlays.push_back(cover);
    const auto seconds = static_cast<float>(engine.time().realtimeSinceStartup);
    const FrameDigest digest = frameDigest(engine, view, items, ui, overlays);
    if (onlyIfChanged && drawn_ && drawn_->digest == digest &&
        (!digest.wobbles || seconds - drawn_->seconds < kWobbleOnlyFrameSeconds)) {
        p.meshCache.sweep();
        return false;
    }
    drawn_ = Drawn{digest, seconds};

    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glClearDepthf(1.f);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!view.hasCamera) {
        p.sky->draw(view);
    } else {
        p.meshes->draw(items, view, false);
        p.sky->draw(view);  // after the meshes: only the pixels they left are shaded
        // Shadows lie on their surfaces; the offset keeps them from fighting over depth.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.f, -2.f);
        addShadows(*p.softQuads, items);
        addGlows(*p.softQuads, items, view);
        p.softQuads->draw(view.viewProjection);
        glDisable(GL_POLYGON_OFFSET_FILL);
        p.meshes->draw(items, view, true);
    }
    for (bool inInterface : {false, true}) {
        if (inInterface) p.ui->draw(ui, drawableSize, seconds);
        drawParticles(engine, view, *p.softQuads, inInterface);
        drawSkeletons(engine, view, *p.sprites, p.shapes, inInterface);
    }
    if (!overlays.empty()) p.ui->draw(overlays, drawableSize);
    p.meshCache.sweep();
    return true;
}

}  // namespace qb::platform
