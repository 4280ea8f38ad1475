/*
 * Paints the background with a single triangle that needs no vertex data. SkyPass::create builds
 * the program, the constructor looks up its uniforms, and draw sets the depth and blend state it
 * depends on. The depth of the opaque meshes must still be in the buffer when draw runs, since
 * that is what holds the sky back.
 */
#include "sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace qb::platform {

namespace {

// One triangle that covers the screen, made from the vertex index alone.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The squared distance is 0.5 in a screen corner, so the vignette darkens by 6% at most.
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 fragColour;
void main() {
    vec3 colour = mix(uBottom.rgb, uTop.rgb, smoothstep(0.0, 1.0, vUv.y));
    vec2 fromCentre = vUv - 0.5;
    colour *= 1.0 - 0.12 * dot(fromCentre, fromCentre);
    fragColour = vec4(colour, 1.0);
}
)";

}  // namespace

std::unique_ptr<SkyPass> SkyPass::create(bool gles, std::string& error) {
    auto program = ShaderProgram::build("sky", kVertex, kFragment, gles, error);
    if (!program) return nullptr;
    return std::make_unique<SkyPass>(std::move(*program));
}

SkyPass::SkyPass(ShaderProgram program)
    : program_(std::move(program)),
      bottom_(program_.uniform("uBottom")),
      top_(program_.uniform("uTop")) {
    glGenVertexArrays(1, &emptyArray_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &emptyArray_);
}

void SkyPass::draw(const FrameView& view) const {
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, equal to a buffer cleared to the default, so a strict
    // less-than test would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    program_.use();
    glUniform4fv(bottom_, 1, glm::value_ptr(view.skyBottom));
    glUniform4fv(top_, 1, glm::value_ptr(view.skyTop));
    glBindVertexArray(emptyArray_);
    // Vertex ids 0, 1 and 2 give the clip corners (-1, -1), (3, -1) and (-1, 3); the visible part
    // has vUv from 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
}

}  // namespace qb::platform
