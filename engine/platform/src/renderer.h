#pragma once
// Renderer: one frame of the engine model, pass by pass. Reads the model, never changes it.
//
// Order: sky; opaque meshes; blob shadows; glows of emissive meshes; see-through meshes;
// particles and skeletons of the world; the UI canvas; particles and skeletons of the UI.
// World effects stay under the interface so a panel covers them; effects that belong to the
// interface (a burst on a HUD star) are drawn over it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "frame_digest.h"

namespace qb {
class Engine;
struct SpriteAtlas;
}  // namespace qb

namespace qb::platform {

class Renderer {
  public:
    // Null with the reason in `error` when a shader does not build on this GL. A font that
    // cannot be read is one logged error; texts then use the built-in bitmap font.
    static std::unique_ptr<Renderer> create(bool gles, const std::string& fontPath,
                                            std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    // Draws the frame; with `onlyIfChanged`, not when it would show the very picture drawn
    // last (see FrameDigest), nor more than 30 times a second while only the interface's wobble
    // moves. True when it drew.
    bool render(Engine& engine, glm::ivec2 drawableSize, bool onlyIfChanged = false);

  private:
    struct Passes;
    explicit Renderer(std::unique_ptr<Passes> passes);
    std::unique_ptr<Passes> passes_;
    struct Drawn {
        FrameDigest digest;
        float seconds;  // real time
    };
    std::optional<Drawn> drawn_;  // the last frame drawn
};

}  // namespace qb::platform
