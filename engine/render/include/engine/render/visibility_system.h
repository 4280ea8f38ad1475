#pragma once
// VisibilitySystem: tells components when no camera sees their object any more. Add it after
// the systems that move things (physics, tweens, animation); it looks after lateUpdate, the
// last look before rendering, so it decides headless exactly as in a window.
//
// Each frame every enabled MeshRenderer with a mesh on an active object is tested against the
// view volume of every active, enabled Camera (at the screen's aspect). A renderer seen by some
// camera in an earlier frame and by none now calls onBecameInvisible on every active, enabled
// component of its object, once; it fires again only after it has been seen again. A renderer
// never seen never fires. Objects being destroyed are left alone, and so are objects where no
// component overrides onBecameInvisible: they are not tested, and a renderer counts as seen
// only from the first frame in which its object has such a component.

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform_watch.h"
#include "engine/render/mesh.h"
#include "engine/render/view_volume.h"

namespace qb {

class Camera;
class MeshRenderer;

class VisibilitySystem : public EngineSystem {
  public:
    static constexpr float kDefaultAspect = 540.f / 1110.f;  // the headless window
    ~VisibilitySystem() override;

    // Width over height of the screen the cameras draw on; the platform sets it.
    void setAspect(float aspect);
    float aspect() const { return aspect_; }

    void afterLateUpdate(Engine& engine) override;

  private:
    friend class MeshRenderer;
    friend class Camera;
    void track(MeshRenderer& renderer);
    void forget(MeshRenderer& renderer);
    void track(Camera& camera);
    void forget(Camera& camera);

    // Told of every change to the renderer's transform: a renderer that stands still has its
    // world box worked out once.
    struct BoxWatch final : TransformWatch {
        bool stale = true;
        void transformChanged(TransformChange) override { stale = true; }
    };
    struct Entry {
        MeshRenderer* renderer;  // leaves the list on its onDisable, before it is freed
        bool heard = false;      // a component on its object overrides onBecameInvisible
        bool seen = false;
        const Mesh* boundsOf = nullptr;  // the mesh `local` was measured on
        Bounds local;
        Bounds world;                     // `local` placed in the world, while not stale
        std::unique_ptr<BoxWatch> watch;  // apart, so that it stays put as the list moves
    };
    std::vector<Entry> entries_;
    std::vector<Camera*> cameras_;  // enabled on active objects, as renderers are
    void refreshHeard(const Engine& engine);
    std::vector<ViewVolume> views_;  // reused between frames
    std::uint64_t heardStamp_ = 0;   // the objects' stamp when `heard` was last worked out
    std::size_t heard_ = 0;          // entries heard
    std::vector<Ref<GameObject>> leaving_;
    float aspect_ = kDefaultAspect;
};

}  // namespace qb
