/*
 * Folds what a frame is about to draw into one 64-bit hash, so two frames can be compared without
 * keeping either. frameDigest feeds one Digest with the view, the meshes and then the two
 * interface lists, and each value is mixed into the hash left by those before it, so the order of
 * the calls counts as much as the values. When movesByItself finds something that moves without
 * the scene changing, a running counter is mixed in first.
 */
#include "frame_digest.h"

#include <cstring>
#include <string_view>

#include "engine/anim/animation_system.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

namespace qb::platform {

namespace {

// FNV-1a over the bytes of plain values.
class Digest {
  public:
    template <class T>
    void add(const T& value) {
        // Hashes the object's raw bytes, so T has to be trivially copyable, and floats count by
        // bit pattern: 0.0 and -0.0 differ.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mix(b);
    }
    void add(std::string_view text) {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // hashes unlike "a" then "bc".
        add(text.size());
        for (char c : text) mix(static_cast<unsigned char>(c));
    }
    // All of the material but the float named `leaveOut`.
    void add(const Material& m, std::string_view leaveOut = {}) {
        // The number of floats includes the one left out, so adding or removing it still shows.
        add(m.colour), add(m.shininess), add(m.emission), add(m.floats.size());
        // The name is wrapped in a string_view because a bare std::string would pick the template
        // and hash its internal pointer instead of its letters.
        for (const auto& [name, value] : m.floats)
            if (name != leaveOut) add(std::string_view(name)), add(value);
    }
    std::uint64_t value() const { return hash_; }

  private:
    void mix(unsigned char b) { hash_ = (hash_ ^ b) * 0x100000001b3ull; }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool movesByItself(const Engine& engine) {
    const auto* animation = engine.findSystem<AnimationSystem>();
    if (!animation) return false;
    // A system without live particles, or a skeleton without data, does not count as moving.
    for (const ParticleSystem* system : animation->particleSystems())
        if (!system->particles().empty()) return true;
    for (const Skeleton* skeleton : animation->skeletons())
        if (skeleton->data) return true;
    return false;
}

}  // namespace

FrameDigest frameDigest(const Engine& engine, const FrameView& view,
                        const std::vector<MeshItem>& meshes, const std::vector<UiDrawItem>& ui,
                        const std::vector<UiDrawItem>& bands) {
    static std::uint64_t freshness = 0;  // makes a digest unlike every earlier one
    Digest d;
    if (movesByItself(engine)) d.add(++freshness);
    d.add(view.size), d.add(view.viewProjection), d.add(view.skyBottom), d.add(view.skyTop);
    d.add(view.hasCamera);
    for (const MeshItem& m : meshes) {
        // Renderer and mesh go in by address, not content; this relies on meshes staying unchanged
        // once made.
        d.add(m.renderer), d.add(m.renderer->mesh.get()), d.add(m.gpu), d.add(m.model);
        d.add(m.transparent);
        d.add(m.renderer->material);
    }
    bool wobbles = false;
    for (const auto* list : {&ui, &bands})
        for (const UiDrawItem& item : *list) {
            d.add(item.kind), d.add(item.corners), d.add(item.rotation), d.add(item.colour);
            d.add(item.pressed), d.add(item.disabled), d.add(std::string_view(item.sprite));
            d.add(item.imageType), d.add(item.borders), d.add(item.fillMethod),
                d.add(item.fillAmount);
            // The wobble's strength stays out and only whether it is nonzero goes in: 0.2 to 0.3
            // keeps the digest, 0 to 0.2 changes it.
            d.add(item.material, kLiquidWobble);
            d.add(item.wobble != 0.f), d.add(item.wobbleCentre), d.add(item.wobbleSize);
            d.add(std::string_view(item.text)), d.add(item.fontSize), d.add(item.alignment);
            d.add(item.wrap);
            wobbles = wobbles || item.wobble != 0.f;
        }
    return {d.value(), wobbles};
}

}  // namespace qb::platform
