#pragma once
// Platform: the window, its GL context, the event pump and the renderer, for one engine.
//
// The app's loop:
//     auto platform = Platform::open(options, error);   // null + one line in `error`: go headless
//     platform->setSpriteAtlas(atlas);
//     float dt = 0;
//     while (platform->pumpEvents(engine, input)) {
//         engine.frame(dt);
//         platform->render(engine);
//         if (screenshotDue) { platform->saveScreenshot(file); break; }   // --screenshot
//         platform->present();
//         dt = platform->waitForNextFrame(engine.time().targetFrameRate);
//     }
//     engine.applicationQuit();   // then flush the preference store
//
// With a window, the audio system goes on the sound device
// (openAudioBackend(AudioOutput::SoundDevice)); it pauses itself on applicationPause, which
// pumpEvents calls. pumpEvents also gives the UiSystem, when the engine has one, the size of
// the drawable in pixels.
//
// The renderer reads the engine model (meshes, camera, UI, particles, skeletons) and never
// changes it. Everything SDL and GL stays inside the platform's sources.
//
// The game loads the platform at run time (window_module_entry.h), so that a run without a window
// never loads SDL and GL: Platform is an interface, so every call the app makes is virtual and
// needs no symbol of the module (not even its type's, which sanitizers check calls against).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/window_options.h"

namespace qb {
class Engine;
class Input;
struct SpriteAtlas;
}  // namespace qb

namespace qb::platform {

// A copy of a drawn frame: RGBA rows from the top, as picture files store them.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at screen coordinates (origin bottom-left), 0 to 255; black outside.
    glm::u8vec4 pixel(int x, int y) const;
};

class Platform {
  public:
    // Opens the window and its GL context (GL 3.3 core, else GLES 3.0; the other way round
    // with options.gles). Returns null with one clear line in `error` when there is no
    // display or no usable GL.
    static std::unique_ptr<Platform> open(const WindowOptions& options, std::string& error);
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Feeds pointer, touch and key events to `input` and going to the background or coming
    // back to Engine::applicationPause. False once the window was closed, the engine was asked
    // to quit or a quit signal came (engine/device/quit_signals.h). While in the background it
    // waits for events instead of spinning, and still ends within a frame of such a signal.
    // The window opens hidden and shows at the first call, when the game can answer it.
    virtual bool pumpEvents(Engine& engine, Input& input) = 0;
    // As if the player switched to another window for `seconds` and back: the window loses
    // its focus at the next pumpEvents, which then waits in the background until the focus
    // returns. For scripted runs, which cannot reach the window system.
    virtual void goAwayFor(double seconds) = 0;

    // Rumbles the game controller used last for `milliseconds`; false when none is connected
    // or it cannot rumble. Controllers also steer: pumpEvents feeds their d-pad and left stick
    // as the arrow keys, A as Return and B as Escape.
    virtual bool rumble(int milliseconds) = 0;

    // The pictures that interface images name by their sprite; uploaded once here. Images
    // whose sprite is not in it are plain rectangles of their colour.
    virtual void setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) = 0;

    // Draws the engine's current state into the back buffer: sky, meshes and their shadows,
    // the world's particles and skeletons, then the UI canvas with the particles and
    // skeletons that belong to it.
    virtual void render(Engine& engine) = 0;
    // Draws as render() does, unless the frame would show the very picture drawn last: then it
    // draws nothing and answers false, and the caller must not present (the last picture stays
    // on the screen). An idle menu costs no drawing this way. While nothing moves but the
    // interface's wobble it draws at most 30 frames a second; anything else that moves draws
    // at the full rate.
    virtual bool renderIfChanged(Engine& engine) = 0;
    // Shows the back buffer.
    virtual void present() = 0;
    // Sleeps what is left of 1/targetFrameRate when vsync has not already waited (no cap for
    // 0 or less); returns the real seconds since the previous call (the next frame's time).
    virtual float waitForNextFrame(int targetFrameRate) = 0;
    // Blocks until the GPU has finished what was drawn (for timing; swaps may not wait).
    virtual void finishDrawing() = 0;

    // The back buffer (call after render, before present), opaque.
    virtual FrameImage readFrame() const = 0;
    // Writes the back buffer as PNG. False, with one logged line, when the file cannot be
    // written; a file already there is then left as it was.
    virtual bool saveScreenshot(const std::string& path) = 0;

    virtual glm::ivec2 drawableSize() const = 0;    // pixels
    virtual glm::ivec2 windowSize() const = 0;      // screen points
    virtual glm::ivec2 windowPosition() const = 0;  // top-left on the desktop, screen points
    // Borderless at the desktop's size, or a window. pumpEvents toggles it on F11 and
    // Alt+Return, which the game does not see.
    virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual bool inBackground() const = 0;
    // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe", for the start-up log line.
    virtual const std::string& graphicsDescription() const = 0;

  protected:
    Platform() = default;
};

}  // namespace qb::platform
