#pragma once
// MeshPass: lit meshes. Material colour × vertex colour under one soft directional light and
// a sky/ground ambient, a little specular for shiny materials (and a fake reflection for
// polished ones), emission for things that glow. Matte and shiny materials have programs of
// their own, so that most pixels run the short one.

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
    MeshPass(ShaderProgram matte, ShaderProgram shiny);

    // Opaque items only, or see-through items only (blended, depth kept as it is).
    void draw(const std::vector<MeshItem>& items, const FrameView& view, bool transparent) const;

  private:
    struct Uniforms {
        GLint viewProjection, model, normalMatrix, colour, shininess, emission, eye, toLight,
            lightColour, skyAmbient, groundAmbient, fogColour, fogRange;
    };
    struct Variant {
        explicit Variant(ShaderProgram program);
        void setView(const FrameView& view) const;  // also makes it the program in use
        ShaderProgram program;
        Uniforms u;
    };
    Variant matte_, shiny_;
};

}  // namespace qb::platform
