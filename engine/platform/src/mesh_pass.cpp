#include "mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh_renderer.h"
#include "gpu_mesh_cache.h"

namespace qb::platform {

namespace {

// Broad light is worked out at the vertices, which is where a software GL has time to spare;
// only shiny materials (SHINY) pay for highlights and reflections per pixel. A matte pixel then
// needs nothing of its own: light, emission and fog are all worked out with the colour at the
// vertices, and the pixel takes the blend of its corners (one value to carry across each
// triangle, where the colours of a triangle's corners seldom differ).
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
#ifdef SHINY
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLight;      // what multiplies the base colour: ambient and diffuse
out vec3 vSheen;      // what adds to it: a broad highlight and the rim
out float vFog;
#else
uniform vec4 uColour;
uniform float uEmission;
uniform vec3 uFogColour;
#endif
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uEye - world.xyz);
    // Wrapped diffuse keeps the dark side soft, as in a bright kitchen.
    float diffuse = max((dot(n, uToLight) + 0.4) / 1.4, 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uLightColour * diffuse;
    // The 12th power by squaring: a software GL's pow is far dearer than a few multiplies.
    float facing = max(dot(n, normalize(uToLight + toEye)), 0.0);
    float facing4 = facing * facing * facing * facing;
    float highlight = facing4 * facing4 * facing4;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vec3 sheen = uLightColour * highlight * uShininess * 0.6 + edge * edge * edge * 0.12 * uSkyAmbient;
    float fog = 0.6 * smoothstep(uFogRange.x, uFogRange.y, length(uEye - world.xyz));
#ifdef SHINY
    vWorld = world.xyz;
    vNormal = n;
    vLight = light;
    vSheen = sheen;
    vFog = fog;
    vColour = aColour;
#else
    float glow = clamp(uEmission, 0.0, 1.0);
    vec3 scale = uColour.rgb * mix(light, vec3(1.15), glow) * (1.0 - fog);
    vec3 offset = sheen * (1.0 - glow) * (1.0 - fog) + uFogColour * fog;
    vColour = vec4(aColour.rgb * scale + offset, aColour.a * uColour.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec4 vColour;
out vec4 fragColour;
#ifdef SHINY
in vec3 vWorld;
in vec3 vNormal;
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
void main() {
    vec4 base = uColour * vColour;
    vec3 lit = base.rgb * vLight + vSheen;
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
    vec3 colour = mix(lit, base.rgb * 1.15, clamp(uEmission, 0.0, 1.0));
    fragColour = vec4(mix(colour, uFogColour, vFog), base.a);
}
#else
void main() {
    fragColour = vColour;
}
#endif
)";

// Materials above this get highlights per pixel.
constexpr float kShinyFrom = 0.3f;

// A software GL shades vertices on this thread and fills pixels on its own threads, but only
// from a flush on: handing the triangles over every few thousand, and at the end of the pass,
// lets both work at once.
constexpr GLsizei kTrianglesPerFlush = 4096;

// The one light: high, warm, from over the shoulder of a camera that looks along −x (the
// game's usual view), so the faces the player sees are lit; a cool sky fills the rest.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.5f, 1.f, 0.3f));
const glm::vec3 kLightColour{0.62f, 0.59f, 0.54f};
const glm::vec3 kSkyAmbient{0.47f, 0.49f, 0.54f};
const glm::vec3 kGroundAmbient{0.33f, 0.29f, 0.27f};

}  // namespace

std::unique_ptr<MeshPass> MeshPass::create(bool gles, std::string& error) {
    auto matte = ShaderProgram::build("mesh", kVertex, kFragment, gles, error);
    if (!matte) return nullptr;
    const std::string shinyVertex = std::string("#define SHINY\n") + kVertex;
    const std::string shinyFragment = std::string("#define SHINY\n") + kFragment;
    auto shiny = ShaderProgram::build("shiny mesh", shinyVertex, shinyFragment, gles, error);
    if (!shiny) return nullptr;
    return std::make_unique<MeshPass>(std::move(*matte), std::move(*shiny));
}

MeshPass::Variant::Variant(ShaderProgram p) : program(std::move(p)) {
    u = {program.uniform("uViewProjection"),
         program.uniform("uModel"),
         program.uniform("uNormalMatrix"),
         program.uniform("uColour"),
         program.uniform("uShininess"),
         program.uniform("uEmission"),
         program.uniform("uEye"),
         program.uniform("uToLight"),
         program.uniform("uLightColour"),
         program.uniform("uSkyAmbient"),
         program.uniform("uGroundAmbient"),
         program.uniform("uFogColour"),
         program.uniform("uFogRange")};
}

void MeshPass::Variant::setView(const FrameView& view) const {
    program.use();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(u.toLight, 1, glm::value_ptr(kToLight));
    glUniform3fv(u.lightColour, 1, glm::value_ptr(kLightColour));
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(kSkyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(kGroundAmbient));
    glUniform3fv(u.fogColour, 1, glm::value_ptr(glm::vec3(view.skyBottom)));
    glUniform2f(u.fogRange, 25.f, 80.f);
}

MeshPass::MeshPass(ShaderProgram matte, ShaderProgram shiny)
    : matte_(std::move(matte)), shiny_(std::move(shiny)) {}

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
    shiny_.setView(view);
    matte_.setView(view);
    // The items stay in their order (near opaque first, see-through back to front); the
    // program changes where the material does.
    const Variant* current = &matte_;
    GLsizei unflushed = 0;
    for (const MeshItem& item : items) {
        if (item.transparent != transparent || !item.inView) continue;
        const Material& material = item.renderer->material;
        const Variant& variant = material.shininess > kShinyFrom ? shiny_ : matte_;
        if (&variant != current) {
            variant.program.use();
            current = &variant;
        }
        const Uniforms& u = variant.u;
        const glm::mat3 linear(item.model);
        // A mirrored transform turns the winding over along with the mesh.
        const bool mirrored = glm::determinant(linear) < 0.f;
        glFrontFace(item.gpu->crossPointsOut != mirrored ? GL_CW : GL_CCW);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(u.colour, 1, glm::value_ptr(material.colour));
        glUniform1f(u.shininess, material.shininess);
        glUniform1f(u.emission, material.emission);
        item.gpu->vertices.bind();
        glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        unflushed += item.gpu->indexCount / 3;
        if (unflushed >= kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
    // The rest is filled while the passes after this one are put together.
    if (unflushed > 0) glFlush();
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
}

}  // namespace qb::platform
