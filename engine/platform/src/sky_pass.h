#pragma once
// SkyPass: the background, a vertical gradient from the camera's clear colour at the bottom
// to its sky colour at the top, with a faint vignette. Drawn at the far plane after the
// opaque meshes, so only the pixels they left free are shaded.

#include <memory>
#include <string>

#include "frame_view.h"
#include "shader_program.h"

namespace qb::platform {

class SkyPass {
  public:
    static std::unique_ptr<SkyPass> create(bool gles, std::string& error);
    explicit SkyPass(ShaderProgram program);
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    void draw(const FrameView& view) const;

  private:
    ShaderProgram program_;
    GLuint emptyArray_ = 0;  // core profiles draw nothing without a vertex array bound
    GLint bottom_, top_;
};

}  // namespace qb::platform
