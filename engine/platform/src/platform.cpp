// The window and its lifecycle. Sections: opening, events, frames, screenshots.
#include "engine/platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include "gl_api.h"

#include "engine/core/engine.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/device/quit_signals.h"
#include "engine/input/input.h"
#include "engine/platform/window_fit.h"
#include "engine/render/visibility_system.h"
#include "engine/ui/ui_system.h"
#include "event_pump.h"
#include "game_controllers.h"
#include "png_writer.h"
#include "renderer.h"
#include "window_keys.h"

namespace qb::platform {

class WindowPlatform final : public Platform {
  public:
    struct Impl;
    explicit WindowPlatform(std::unique_ptr<Impl> impl);
    ~WindowPlatform() override;

    bool pumpEvents(Engine& engine, Input& input) override;
    void goAwayFor(double seconds) override;
    bool rumble(int milliseconds) override;
    void setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) override;
    void render(Engine& engine) override;
    bool renderIfChanged(Engine& engine) override;
    void present() override;
    float waitForNextFrame(int targetFrameRate) override;
    void finishDrawing() override;
    FrameImage readFrame() const override;
    bool saveScreenshot(const std::string& path) override;
    glm::ivec2 drawableSize() const override;
    glm::ivec2 windowSize() const override;
    glm::ivec2 windowPosition() const override;
    bool fullscreen() const override;
    void setFullscreen(bool on) override;
    bool inBackground() const override;
    const std::string& graphicsDescription() const override;

  private:
    std::unique_ptr<Impl> impl_;
};

struct WindowPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ttf = false;
    std::unique_ptr<Renderer> renderer;
    EventPump pump;
    std::unique_ptr<GameControllers> controllers;
    FramePacer pacer{false};
    std::string description;
    bool drewFrame = false;
    bool shown = false;  // the window opens hidden and shows at the first pumpEvents
    bool offscreen = false;
    SDL_TimerID comeBack = 0;  // gives the focus back after goAwayFor

    // Every event goes to the pump; controller events also to the controllers.
    void feed(const SDL_Event& event, Input& input) {
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && isFullscreenKey(event.key)) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat) setFullscreen(!fullscreen());
            return;
        }
        pump.handle(event, input);
        if (controllers) controllers->handle(event, input, pump.inBackground());
    }

    ~Impl() {
        if (comeBack) SDL_RemoveTimer(comeBack);
        controllers.reset();
        renderer.reset();  // GL objects go while their context is still current
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    glm::ivec2 drawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {std::max(w, 1), std::max(h, 1)};
    }
    glm::ivec2 windowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {std::max(w, 1), std::max(h, 1)};
    }
    bool fullscreen() const {
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    void setFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            log::warning(std::string("Cannot change to or from fullscreen: ") + SDL_GetError());
    }
};

// ---- opening

namespace {

struct ContextKind {
    bool gles;
    int samples;
};

bool askedFor(const char* driver, bool offscreen) {
    if (offscreen && std::strcmp(driver, "offscreen") == 0) return true;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    return wanted && std::strcmp(wanted, driver) == 0;
}

void setContextAttributes(const ContextKind& kind) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        kind.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, kind.samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, kind.samples > 1 ? kind.samples : 0);
}

// The screens' usable parts (the desktop less its panels); none for the offscreen driver.
std::vector<ScreenRect> usableScreens(bool offscreen) {
    std::vector<ScreenRect> screens;
    if (offscreen) return screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({{r.x, r.y}, {r.w, r.h}});
    }
    return screens;
}

// The window's size and place: inside the screen it opens on, where it was when that is still
// on a screen, else centred on the first.
SDL_Rect placeWindow(const WindowOptions& options, bool offscreen) {
    glm::ivec2 size{std::max(options.width, 1), std::max(options.height, 1)};
    const std::vector<ScreenRect> screens = usableScreens(offscreen);
    const std::optional<glm::ivec2> at = placeOnScreens(options.position, size, screens);
    const ScreenRect* screen = screens.empty() ? nullptr : &screens.front();
    for (const ScreenRect& s : screens)
        if (at && s.contains(*at + glm::ivec2(size.x / 2, 8))) screen = &s;
    if (screen) size = fitInside(size, screen->size);
    return {at ? at->x : int(SDL_WINDOWPOS_CENTERED), at ? at->y : int(SDL_WINDOWPOS_CENTERED),
            size.x, size.y};
}

// Tries GL 3.3 core and GLES 3.0 (in the order asked for), each with and then without
// multisampling; the window is made anew for each try because its pixel format is fixed
// when it is created.
bool createWindowAndContext(const WindowOptions& options, bool offscreen, SDL_Window*& window,
                            SDL_GLContext& context, bool& gles, std::string& error) {
    const SDL_Rect place = placeWindow(options, offscreen);
    // Hidden until the first frame: the game's start-up reads no events, so a window shown
    // meanwhile could be closed and not answer until the start-up is over.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::vector<ContextKind> kinds;
    for (bool es : {options.gles, !options.gles}) {
        if (options.multisamples > 1) kinds.push_back({es, options.multisamples});
        kinds.push_back({es, 0});
    }
    for (const ContextKind& kind : kinds) {
        setContextAttributes(kind);
        window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        context = SDL_GL_CreateContext(window);
        if (context) {
            gles = kind.gles;
            return true;
        }
        error = std::string("no OpenGL 3.3 or GLES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return false;
}

void setWindowIcon(SDL_Window* window, const WindowOptions& options) {
    const int size = options.iconSize;
    if (size <= 0 || options.iconRgba.size() != std::size_t(size) * size * 4) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(options.iconRgba.data()), size,
                                           size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);  // SDL copies the pixels
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<Platform> Platform::open(const WindowOptions& options, std::string& error) {
    // The mouse is translated to a touch here, and touches are read as touches: neither may
    // echo as the other, or every tap would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<WindowPlatform::Impl>();
    // Without a display SDL quietly picks a driver that shows nothing; that is only wanted
    // when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
                    !askedFor(driver, options.offscreen))) {
        error = "no display (set SDL_VIDEODRIVER=offscreen to render without one)";
        return nullptr;
    }
    bool gles = false;
    if (!createWindowAndContext(options, std::strcmp(driver, "offscreen") == 0, impl->window,
                                impl->context, gles, error))
        return nullptr;
    setWindowIcon(impl->window, options);
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Adaptive vsync where the driver has it, plain vsync else; some refuse both (and some
    // refuse to turn it off, which is harmless).
    const bool vsync = options.vsync
                           ? SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0
                           : (SDL_GL_SetSwapInterval(0), false);
    impl->offscreen = std::strcmp(driver, "offscreen") == 0;
    impl->pacer = FramePacer(vsync && !impl->offscreen);

    impl->ttf = TTF_Init() == 0;  // when it fails, the font reports it and texts fall back
    impl->renderer = Renderer::create(gles, options.fontPath, error);
    if (!impl->renderer) {
        error = "the renderer does not build on this GL: " + error;
        return nullptr;
    }
    impl->controllers = std::make_unique<GameControllers>();
    impl->description = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) +
                        " / " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
                        driver + ")";
    return std::make_unique<WindowPlatform>(std::move(impl));
}

WindowPlatform::WindowPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowPlatform::~WindowPlatform() = default;

// ---- events

namespace {
constexpr int kBackgroundWaitMs = 1000 / 60;

void pushFocusEvent(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    SDL_PushEvent(&event);
}

// On SDL's timer thread; pushing an event is safe from any thread.
Uint32 giveFocusBack(Uint32, void*) {
    pushFocusEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    return 0;
}

#ifdef __EMSCRIPTEN__
constexpr bool kWaitsInBackground = false;
#else
constexpr bool kWaitsInBackground = true;
#endif
}  // namespace

bool WindowPlatform::pumpEvents(Engine& engine, Input& input) {
    Impl& impl = *impl_;
    if (!impl.shown) {
        SDL_ShowWindow(impl.window);
        impl.shown = true;
    }
    const glm::vec2 window = impl.windowSize();
    const glm::vec2 drawable = impl.drawableSize();
    impl.pump.setMapping({window, drawable}, input);
    // The interface lays itself out for the pixels it is drawn on.
    if (auto* ui = engine.findSystem<UiSystem>(); ui && ui->screenSize() != drawable)
        ui->setScreenSize(drawable);
    if (auto* visibility = engine.findSystem<VisibilitySystem>(); visibility && drawable.y > 0.f)
        visibility->setAspect(drawable.x / drawable.y);
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl.feed(event, input);
    impl.pump.settle(engine, input);
    // In the background the game sleeps until it is back, showing its last picture. A signal
    // wakes no event wait, so the sleep is cut into frames and the flag read after each. A page
    // must not block: the browser stops its animation frames while it is hidden instead.
    while (kWaitsInBackground && impl.pump.inBackground() && !impl.pump.quitRequested() &&
           !quitSignalled()) {
        if (SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) {
            impl.feed(event, input);
            while (SDL_PollEvent(&event)) impl.feed(event, input);
        }
        if (impl.pump.exposed() && impl.drewFrame) {
            render(engine);
            present();
        }
        if (impl.pump.settle(engine, input)) impl.pacer.restart();
    }
    return !impl.pump.quitRequested() && !engine.quitRequested() && !quitSignalled();
}

void WindowPlatform::goAwayFor(double seconds) {
    Impl& impl = *impl_;
    if (impl.comeBack) SDL_RemoveTimer(impl.comeBack);
    pushFocusEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    impl.comeBack = SDL_AddTimer(static_cast<Uint32>(std::max(seconds, 0.0) * 1000.0 + 0.5),
                                 giveFocusBack, nullptr);
}

bool WindowPlatform::rumble(int milliseconds) {
    return impl_->controllers && impl_->controllers->rumble(milliseconds);
}

// ---- frames

void WindowPlatform::setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    impl_->renderer->setSpriteAtlas(std::move(atlas));
}

void WindowPlatform::render(Engine& engine) {
    impl_->renderer->render(engine, impl_->drawableSize());
    impl_->drewFrame = true;
}

bool WindowPlatform::renderIfChanged(Engine& engine) {
    if (!impl_->renderer->render(engine, impl_->drawableSize(), true)) return false;
    impl_->drewFrame = true;
    return true;
}

void WindowPlatform::present() {
    SDL_GL_SwapWindow(impl_->window);
    // An offscreen swap neither shows nor waits: without this the GL would queue frame
    // after frame (and their memory) ahead of the one being drawn.
    if (impl_->offscreen) glFinish();
}

float WindowPlatform::waitForNextFrame(int targetFrameRate) {
    return impl_->pacer.wait(targetFrameRate);
}

void WindowPlatform::finishDrawing() {
    glFinish();
}

glm::ivec2 WindowPlatform::drawableSize() const {
    return impl_->drawableSize();
}
glm::ivec2 WindowPlatform::windowSize() const {
    return impl_->windowSize();
}
glm::ivec2 WindowPlatform::windowPosition() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    return {x, y};
}
bool WindowPlatform::fullscreen() const {
    return impl_->fullscreen();
}
void WindowPlatform::setFullscreen(bool on) {
    impl_->setFullscreen(on);
}
bool WindowPlatform::inBackground() const {
    return impl_->pump.inBackground();
}
const std::string& WindowPlatform::graphicsDescription() const {
    return impl_->description;
}

// ---- screenshots

glm::u8vec4 FrameImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const std::size_t at =
        (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x)) *
        4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

FrameImage WindowPlatform::readFrame() const {
    const glm::ivec2 size = impl_->drawableSize();
    const auto w = static_cast<std::size_t>(size.x), h = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> pixels(w * h * 4);
    FrameImage image{size.x, size.y, std::vector<std::uint8_t>(w * h * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom; a picture from the top. The frame is opaque.
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&image.rgba[y * w * 4], &pixels[(h - 1 - y) * w * 4], w * 4);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool WindowPlatform::saveScreenshot(const std::string& path) {
    const FrameImage frame = readFrame();
    std::string error;
    if (!writePng(path, frame.width, frame.height, frame.rgba, error)) {
        log::error("Cannot save the screenshot " + path + ": " + error);
        return false;
    }
    log::info("Screenshot saved: " + path);
    return true;
}

}  // namespace qb::platform
