#pragma once
// MeshPass: lit meshes. Material colour × vertex colour under one soft directional light and
// a sky/ground ambient, a little specular for shiny materials (and a fake reflection for
// polished ones), emission for things that glow.

#include <memory>
#include <string>
#include <vector>

#include "frame_view.h"
#include "scene_meshes.h"
#include "shader_program.h"

namespace qb::platform {

class MeshPass {
  public:
    static std::unique_ptr<MeshPass> create(bool gles, std::string& error);
    explicit MeshPass(ShaderProgram program);

    // Opaque items only, or see-through items only (blended, depth kept as it is).
    void draw(const std::vector<MeshItem>& items, const FrameView& view, bool transparent) const;

  private:
    ShaderProgram program_;
    struct Uniforms {
        GLint viewProjection, model, normalMatrix, colour, shininess, emission, eye, toLight,
            lightColour, skyAmbient, groundAmbient, fogColour, fogRange;
    } u_;
};

}  // namespace qb::platform
