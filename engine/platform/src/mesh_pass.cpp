#include "mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh_renderer.h"
#include "gpu_mesh_cache.h"

namespace qb::platform {

namespace {

// Broad light is worked out at the vertices, which is where a software GL has time to spare;
// only shiny materials pay for highlights and reflections per pixel.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uEye;
uniform vec2 uFogRange;
uniform float uShininess;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec3 vLight;      // what multiplies the base colour: ambient and diffuse
out vec3 vSheen;      // what adds to it: a broad highlight and the rim
out float vFog;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uEye - world.xyz);
    // Wrapped diffuse keeps the dark side soft, as in a bright kitchen.
    float diffuse = max((dot(n, uToLight) + 0.4) / 1.4, 0.0);
    vLight = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uLightColour * diffuse;
    float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 12.0);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vSheen = uLightColour * highlight * uShininess * 0.6 + edge * edge * edge * 0.12 * uSkyAmbient;
    vWorld = world.xyz;
    vNormal = n;
    vColour = aColour;
    vFog = 0.6 * smoothstep(uFogRange.x, uFogRange.y, length(uEye - world.xyz));
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec3 vLight;
in vec3 vSheen;
in float vFog;
uniform vec4 uColour;
uniform float uShininess;
uniform float uEmission;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
    vec4 base = uColour * vColour;
    vec3 lit = base.rgb * vLight + vSheen;
    if (uShininess > 0.3) {
        vec3 n = normalize(vNormal);
        vec3 toEye = normalize(uEye - vWorld);
        float power = mix(12.0, 120.0, uShininess);
        float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), power);
        lit += uLightColour * highlight * uShininess * 0.7;
        // Polished metal mirrors a blurred room: bright above, darker below.
        if (uShininess > 0.55) {
            vec3 mirrored = reflect(-toEye, n);
            vec3 room = mix(uGroundAmbient * 0.5, uSkyAmbient * 1.6,
                            smoothstep(-0.2, 0.5, mirrored.y));
            lit = mix(lit, room * base.rgb * 1.3 + highlight * 0.5,
                      smoothstep(0.55, 1.0, uShininess) * 0.75);
        }
    }
    vec3 colour = mix(lit, base.rgb * 1.15, clamp(uEmission, 0.0, 1.0));
    fragColour = vec4(mix(colour, uFogColour, vFog), base.a);
}
)";

// The one light: high, warm, from over the shoulder of a camera that looks along −x (the
// game's usual view), so the faces the player sees are lit; a cool sky fills the rest.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.5f, 1.f, 0.3f));
const glm::vec3 kLightColour{0.62f, 0.59f, 0.54f};
const glm::vec3 kSkyAmbient{0.47f, 0.49f, 0.54f};
const glm::vec3 kGroundAmbient{0.33f, 0.29f, 0.27f};

}  // namespace

std::unique_ptr<MeshPass> MeshPass::create(bool gles, std::string& error) {
    auto program = ShaderProgram::build("mesh", kVertex, kFragment, gles, error);
    if (!program) return nullptr;
    return std::make_unique<MeshPass>(std::move(*program));
}

MeshPass::MeshPass(ShaderProgram program) : program_(std::move(program)) {
    u_ = {program_.uniform("uViewProjection"),
          program_.uniform("uModel"),
          program_.uniform("uNormalMatrix"),
          program_.uniform("uColour"),
          program_.uniform("uShininess"),
          program_.uniform("uEmission"),
          program_.uniform("uEye"),
          program_.uniform("uToLight"),
          program_.uniform("uLightColour"),
          program_.uniform("uSkyAmbient"),
          program_.uniform("uGroundAmbient"),
          program_.uniform("uFogColour"),
          program_.uniform("uFogRange")};
}

void MeshPass::draw(const std::vector<MeshItem>& items, const FrameView& view,
                    bool transparent) const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    program_.use();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u_.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(u_.toLight, 1, glm::value_ptr(kToLight));
    glUniform3fv(u_.lightColour, 1, glm::value_ptr(kLightColour));
    glUniform3fv(u_.skyAmbient, 1, glm::value_ptr(kSkyAmbient));
    glUniform3fv(u_.groundAmbient, 1, glm::value_ptr(kGroundAmbient));
    glUniform3fv(u_.fogColour, 1, glm::value_ptr(glm::vec3(view.skyBottom)));
    glUniform2f(u_.fogRange, 25.f, 80.f);

    for (const MeshItem& item : items) {
        if (item.transparent != transparent) continue;
        const Material& material = item.renderer->material;
        const glm::mat3 linear(item.model);
        // A mirrored transform turns the winding over along with the mesh.
        const bool mirrored = glm::determinant(linear) < 0.f;
        glFrontFace(item.gpu->crossPointsOut != mirrored ? GL_CW : GL_CCW);
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(u_.colour, 1, glm::value_ptr(material.colour));
        glUniform1f(u_.shininess, material.shininess);
        glUniform1f(u_.emission, material.emission);
        item.gpu->vertices.bind();
        glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
}

}  // namespace qb::platform
