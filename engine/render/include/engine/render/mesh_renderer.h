#pragma once
// MeshRenderer: draws a shared mesh with a material at its object's world transform. While
// enabled on an active object it is watched by the VisibilitySystem, when there is one.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace qb {

class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadow = true;  // a soft blob under the object

    // The axis-aligned box around the mesh as placed in the world now.
    Bounds worldBounds() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qb
