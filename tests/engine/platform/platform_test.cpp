// The platform on SDL's offscreen driver: drawing the demo scene, screenshots, the event pump
// and the app lifecycle. Skipped where no GL context can be made.
#include "engine/platform/platform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "demo_scene/demo_scene.h"
#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace qb::platform {
namespace {

// Plays the app's loop by hand: pump events, step the engine, render, then look at the pixels read
// back or at the input the engine received. The fixture gives each of its tests a new offscreen
// window and engine, and frame() runs one pass. Input tests push events onto SDL's own queue, and
// the next pumpEvents() turns them into touches, keys, pauses or the end of the loop. Tests
// needing other options open a platform themselves. Image and screen points both count from the
// bottom left, so a projected point can be looked up in the image directly.
constexpr glm::vec4 kSky{0.2f, 0.4f, 0.8f, 1.f};

// The main camera at +6 on x looking at the origin, over a plain sky.
void addCameraLookingAlongMinusX(Scene& s) {
    GameObject& camera = s.createObject("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({6.f, 0.f, 0.f});
    camera.transform().lookAt({0.f, 0.f, 0.f});
    auto& c = camera.addComponent<Camera>();
    c.clearColour = c.skyTopColour = kSky;
}

// Returns null where no context can be made, so callers must check before use. The reason goes to
// stderr here because the callers do not receive it.
std::unique_ptr<Platform> openOffscreen(const std::string& fontPath = WindowOptions{}.fontPath,
                                        bool gles = false) {
    WindowOptions options;
    options.offscreen = true;
    options.fontPath = fontPath;
    options.gles = gles;
    std::string error;
    auto platform = Platform::open(options, error);
    if (!platform) std::fprintf(stderr, "no offscreen GL: %s\n", error.c_str());
    return platform;
}

bool near(glm::u8vec4 pixel, glm::vec4 colour, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(pixel[c]) - int(std::lround(colour[c] * 255.f))) > tolerance) return false;
    return true;
}

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform = openOffscreen();
        // Skipping returns from SetUp() at once and keeps the test body from running, so no test
        // meets the engine pointer while it is still null.
        if (!platform) GTEST_SKIP() << "no GL context on SDL's offscreen driver";
        engine = std::make_unique<test::TestEngine>();
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        engine->addSystem(std::make_unique<AnimationSystem>());
    }
    // One pass of the app's loop.
    FrameImage frame() {
        // Events go in before the step, so the game sees them in the same frame, and the picture
        // is read after it has been rendered. A loop that ends unexpectedly fails the test here.
        EXPECT_TRUE(platform->pumpEvents(*engine, engine->input()));
        engine->step();
        platform->render(*engine);
        return platform->readFrame();
    }
    void buildDemo() {
        std::shared_ptr<const SpriteAtlas> atlas = demo::demoSpriteAtlas();
        // A weak pointer watches the atlas without keeping it alive. The only strong one is moved
        // into the platform, so it expires as soon as the platform lets go.
        const std::weak_ptr<const SpriteAtlas> given = atlas;
        platform->setSpriteAtlas(std::move(atlas));
        // Its pixels live on in the texture; the sprites still draw (below) from what is kept.
        EXPECT_TRUE(given.expired());
        engine->registerScene("Demo", [](Scene& s) { demo::buildDemoScene(s); });
        engine->loadFirstScene("Demo");
        // Has to follow the load, since the camera comes into being with the scene. Sharing one
        // colour makes the sky's expected value the same at any height.
        Camera::main()->clearColour = Camera::main()->skyTopColour = kSky;
    }
    // Declared before the engine, so it is destroyed after it: the window and its context outlive
    // whatever the engine's objects hold.
    std::unique_ptr<Platform> platform;
    std::unique_ptr<test::TestEngine> engine;
};

TEST_F(PlatformTest, DrawsTheSkyTheLitHeroAndTheButton) {
    buildDemo();
    const FrameImage image = frame();
    // An assertion, because the fixed pixel positions below make sense for this size only.
    ASSERT_EQ(glm::ivec2(image.width, image.height), glm::ivec2(540, 1110));
    EXPECT_EQ(platform->drawableSize(), glm::ivec2(540, 1110));
    EXPECT_EQ(engine->findSystem<UiSystem>()->screenSize(), glm::vec2(540, 1110));

    // The top of the sky is the clear colour (the vignette darkens it a little).
    EXPECT_TRUE(near(image.pixel(270, 1105), kSky, 12));

    // The hero's front: its orange, lit, neither black nor washed out.
    const glm::vec3 hero = Camera::main()->worldToScreenPoint(
        demo::kDemoHeroPosition + glm::vec3(0.5f, -0.25f, 0.f), {540.f, 1110.f});
    const glm::u8vec4 orange = image.pixel(int(hero.x), int(hero.y));
    // Red over green over blue is what makes it orange. The bounds on red then catch a face left
    // in the dark (150 or less) and one clipped by too much light (255).
    EXPECT_GT(orange.r, orange.g);
    EXPECT_GT(orange.g, orange.b + 40);
    EXPECT_GT(orange.r, 150);
    EXPECT_LT(orange.r, 255);

    // The button's face is its green tint over the white sprite.
    const glm::vec2 button =
        engine->findSystem<UiSystem>()->findElement(demo::kDemoButtonName)->screenQuad().center();
    const glm::u8vec4 green = image.pixel(int(button.x) - 80, int(button.y));
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(green.g, green.b + 60);
}

TEST_F(PlatformTest, LeftHandedViewPutsPlusZOnTheRightOfACameraLookingAlongMinusX) {
    engine->registerScene("Sides", [](Scene& s) {
        addCameraLookingAlongMinusX(s);
        const auto cube = std::make_shared<const Mesh>(boxMesh(glm::vec3(1.f)));
        // With y up and a view along -x, a left-handed system has its right at up cross forward,
        // (0,1,0) x (-1,0,0) = (0,0,1). So red at z = 1.5 belongs on the right; a mirrored view
        // would swap the two colours.
        for (float z : {-1.5f, 1.5f}) {
            GameObject& box = s.createObject(z > 0 ? "Red" : "Green");
            box.transform().setPosition({0.f, 1.f, z});
            auto& r = box.addComponent<MeshRenderer>();
            r.mesh = cube;
            r.material.colour = z > 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1);
        }
    });
    engine->loadFirstScene("Sides");
    const FrameImage image = frame();
    int redRight = 0, greenLeft = 0, redLeft = 0;
    // Looks at every fifth pixel both ways, so each hit stands for about 25 pixels and the limit
    // of 50 hits for about 1250.
    for (int y = 0; y < image.height; y += 5)
        for (int x = 0; x < image.width; x += 5) {
            const glm::u8vec4 p = image.pixel(x, y);
            const bool red = p.r > 100 && p.g < 40 && p.b < 40;
            const bool green = p.g > 100 && p.r < 40 && p.b < 40;
            if (red && x > image.width / 2) ++redRight;
            if (red && x < image.width / 2) ++redLeft;
            if (green && x < image.width / 2) ++greenLeft;
        }
    EXPECT_GT(redRight, 50);
    EXPECT_GT(greenLeft, 50);
    // Having most of the red on the right is not enough: a single red sample in the left half
    // fails.
    EXPECT_EQ(redLeft, 0);
    // Up in the world is up on the screen: the cubes sit above the middle.
    const glm::vec3 red = Camera::main()->worldToScreenPoint({0.f, 1.f, 1.5f}, {540.f, 1110.f});
    // 555 is half the height of 1110.
    EXPECT_GT(red.y, 555.f);
    EXPECT_GT(image.pixel(int(red.x), int(red.y)).r, 100);
}

TEST_F(PlatformTest, AMeshWhoseMiddleIsOutOfViewIsStillDrawnWhereItReachesIn) {
    engine->registerScene("Edge", [](Scene& s) {
        addCameraLookingAlongMinusX(s);
        // A long bar from the middle of the view far out to its right.
        GameObject& bar = s.createObject("Bar");
        bar.transform().setPosition({0.f, 0.f, 5.f});
        auto& r = bar.addComponent<MeshRenderer>();
        // Eight units long and centred on z = 5, the bar reaches from z = 1 to z = 9.
        r.mesh = std::make_shared<const Mesh>(boxMesh({1.f, 1.f, 8.f}));
        r.material.colour = {1.f, 0.f, 0.f, 1.f};
    });
    engine->loadFirstScene("Edge");
    const FrameImage image = frame();
    // Checks the premise: the bar's middle lies past the right edge at 540. If it were in view,
    // the test would say nothing about drawing a mesh by its extent and not by its middle.
    ASSERT_GT(Camera::main()->worldToScreenPoint({0.f, 0.f, 5.f}, {540.f, 1110.f}).x, 540.f);
    int red = 0;
    for (int x = 0; x < image.width; ++x) {
        // The camera looks level from y = 0, so the bar, also centred on y = 0, crosses the middle
        // row.
        const glm::u8vec4 p = image.pixel(x, image.height / 2);
        red += p.r > 100 && p.g < 40 && p.b < 40;
    }
    EXPECT_GT(red, 50);
}

TEST_F(PlatformTest, ScreenshotsArePngFilesAndAFailedOneSaysSo) {
    buildDemo();
    // Renders once, so that there is a picture to save.
    frame();
    const test::TempFolder folder("quibbo-platform");
    const auto path = folder / "shot.png";
    ASSERT_TRUE(platform->saveScreenshot(path.string()));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file begins with one non-letter byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    LogCapture log;
    EXPECT_FALSE(platform->saveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.contains("Cannot save the screenshot /nonexistent-folder/shot.png"));
}

TEST_F(PlatformTest, PushedMouseEventsArriveAsABottomLeftTouch) {
    // A mouse press counts as a touch, so a test can make one without a touch screen.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 100;
    down.button.y = 200;
    SDL_PushEvent(&down);
    frame();
    ASSERT_EQ(engine->input().touchCount(), 1);
    EXPECT_EQ(engine->input().getTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top and whole pixels, the game from the bottom and to the pixel's
    // centre: x is 100 + 0.5, and y is 1110 - 200 - 0.5 = 909.5.
    EXPECT_EQ(engine->input().getTouch(0).position, glm::vec2(100.5f, 909.5f));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    SDL_PushEvent(&up);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&key);
    frame();
    // The touch is still listed in the frame it ends in, which is how the game learns of the
    // release.
    EXPECT_EQ(engine->input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(engine->input().getKeyDown(Key::W));
}

// The desktop's fullscreen keys are the window's: they toggle it and never reach the game.
TEST_F(PlatformTest, F11AndAltReturnToggleFullscreenUnseenByTheGame) {
    // Pushes the press and the release together, so one frame() takes in both. getKeyDown() must
    // still report a key that went down and up within that frame.
    const auto press = [](SDL_Keycode code, Uint16 mod) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.sym = code;
            key.key.keysym.mod = mod;
            SDL_PushEvent(&key);
        }
    };
    ASSERT_FALSE(platform->fullscreen());
    press(SDLK_F11, KMOD_NONE);
    frame();
    EXPECT_TRUE(platform->fullscreen());
    // Alt travels as a modifier on the Return event itself; no Alt key event is pushed.
    press(SDLK_RETURN, KMOD_LALT);
    frame();
    EXPECT_FALSE(platform->fullscreen());
    EXPECT_FALSE(engine->input().getKeyDown(Key::Return)) << "Alt+Return pressed no button";
    // Without Alt the same key belongs to the game and leaves the window mode alone, which shows
    // that the modifier decides.
    press(SDLK_RETURN, KMOD_NONE);
    frame();
    EXPECT_FALSE(platform->fullscreen());
    EXPECT_TRUE(engine->input().getKeyDown(Key::Return));
}

// Counts what the engine tells the systems about the app going away and coming back.
struct PauseRecorder : EngineSystem {
    // Kept in order of arrival, so a resume before the pause, or a second pause, would show.
    std::vector<bool> calls;
    void applicationPause(Engine&, bool paused) override { calls.push_back(paused); }
};

TEST_F(PlatformTest, LosingFocusPausesTheAppUntilItComesBack) {
    auto& recorder = engine->addSystem(std::make_unique<PauseRecorder>());
    // Held down before the focus goes, with no release to follow: the pause itself has to let go
    // of it.
    engine->input().keyDown(Key::Left);
    engine->step();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    // The pump sleeps in the background until the window has focus again.
    std::thread comesBack([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event gained{};
        gained.type = SDL_WINDOWEVENT;
        gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&gained);
    });
    const auto before = std::chrono::steady_clock::now();
    // A single call covers the whole absence: it returns after the focus is back, and returns true
    // because the app goes on.
    EXPECT_TRUE(platform->pumpEvents(*engine, engine->input()));
    // Joined before any assertion could leave the test: destroying a thread that is still joinable
    // ends the program.
    comesBack.join();
    // The other thread may begin its 100 ms sleep a little before the first time is taken, so 90
    // leaves room for that.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(90));
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
    engine->step();
    EXPECT_FALSE(engine->input().getKey(Key::Left));  // nothing stays held across the break
}

// A tap and a key made on the unfocused window (and one made just before) do nothing later.
TEST_F(PlatformTest, TouchesAndKeysMadeAwayAreDroppedNotReplayed) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_h;
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The first press comes before the loss and its release after it; then a whole tap and a key
    // arrive while away. Focus returns about 100 ms later, so all six are queued ahead of it.
    for (SDL_Event* e : {&down, &lost, &up, &down, &up, &key}) SDL_PushEvent(e);
    std::thread comesBack([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event gained{};
        gained.type = SDL_WINDOWEVENT;
        gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&gained);
    });
    EXPECT_TRUE(platform->pumpEvents(*engine, engine->input()));
    comesBack.join();
    // A step after the return would bring out anything the pump had kept back.
    engine->step();
    // The touch begun before the loss has to go as well, even though its release was among the
    // dropped events.
    EXPECT_EQ(engine->input().touchCount(), 0);
    EXPECT_FALSE(engine->input().primaryPointerDown());
    EXPECT_FALSE(engine->input().getKeyDown(Key::H));
}

// While the game starts up it reads no events: a window shown then could be closed and not
// answer until the start-up is over. It shows when the frames begin.
TEST_F(PlatformTest, TheWindowShowsAtTheFirstFrame) {
    // SetUp() has just made this window's context current, so SDL can hand the window back without
    // the platform exposing it.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_TRUE(platform->pumpEvents(*engine, engine->input()));
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_FALSE(platform->inBackground());
}

TEST_F(PlatformTest, ClosingTheWindowOrAskingTheEngineEndsTheLoop) {
    EXPECT_TRUE(platform->pumpEvents(*engine, engine->input()));
    // The request takes effect at the next pump, whose false return tells the loop to stop.
    engine->requestQuit();
    EXPECT_FALSE(platform->pumpEvents(*engine, engine->input()));

    engine.reset();  // one engine at a time
    auto other = std::make_unique<test::TestEngine>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The new engine has not been asked to quit, so false can come only from the SDL event.
    EXPECT_FALSE(platform->pumpEvents(*other, other->input()));
}

// The demo after a few frames on GL 3.3 core or on GLES 3.0.
FrameImage demoFrame(bool gles) {
    // Opens its own platform and engine, both gone on return, so two calls in a row do not
    // overlap. An image of width 0 means that this kind of context cannot be made here.
    auto platform = openOffscreen(WindowOptions{}.fontPath, gles);
    if (!platform) return {};
    platform->setSpriteAtlas(demo::demoSpriteAtlas());
    test::TestEngine engine;
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<AnimationSystem>());
    engine.registerScene("Demo", [](Scene& s) { demo::buildDemoScene(s, {5, 7, true}); });
    engine.loadFirstScene("Demo");
    // Both kinds of context get the same three passes, so animations stand at the same point when
    // the pictures are compared.
    for (int i = 0; i < 3; ++i) {
        platform->pumpEvents(engine, engine.input());
        engine.step();
        platform->render(engine);
    }
    return platform->readFrame();
}

TEST(PlatformApis, GlCoreAndGlesDrawTheSamePicture) {
    const FrameImage core = demoFrame(false);
    const FrameImage es = demoFrame(true);
    // Either picture missing leaves nothing to compare.
    if (core.width == 0 || es.width == 0) GTEST_SKIP() << "no GL 3.3 core or no GLES 3.0 here";
    ASSERT_EQ(glm::ivec2(core.width, core.height), glm::ivec2(es.width, es.height));
    // Samples a sparse grid: at 540 x 1110 that is 10 columns by 16 rows, 160 points.
    for (int y = 10; y < core.height; y += 73)
        for (int x = 10; x < core.width; x += 53) {
            // Widened to int before subtracting, because unsigned 8-bit values would wrap: 3 - 5
            // would give 254 and not -2.
            const glm::ivec4 d =
                glm::abs(glm::ivec4(core.pixel(x, y)) - glm::ivec4(es.pixel(x, y)));
            // Two steps out of 255 leave room for rounding between the two contexts; alpha is not
            // compared.
            EXPECT_LE(std::max({d.r, d.g, d.b}), 2) << "at " << x << "," << y;
        }
}

// Restores an environment variable when the test is done with it.
class EnvironmentVariable {
  public:
    // Removes the variable for as long as this object lives. The name is kept as a pointer, not
    // copied, so it must outlive the object, as a string literal does.
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~EnvironmentVariable() {
        // A variable that was not set beforehand is left as it is.
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

  private:
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> saved_;
};

TEST(PlatformDisplay, WithoutADisplayOpeningFailsWithOneClearReason) {
    // All three are hidden before SDL chooses a video driver: the two displays it could connect to
    // and the variable that names a driver outright.
    const EnvironmentVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"),
        driver("SDL_VIDEODRIVER");
    std::string error;
    auto platform = Platform::open(WindowOptions{}, error);
    if (platform)
        GTEST_SKIP() << "this machine has a display of its own (" << platform->graphicsDescription()
                     << ")";
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    // The reason has to fit on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(PlatformFont, AMissingFontIsOneErrorAndTextStillShows) {
    // Listens from before the opening, since the missing font is reported during it.
    LogCapture log;
    auto platform = openOffscreen("/nonexistent/NoSuchFont.ttf");
    if (!platform) GTEST_SKIP() << "no GL context on SDL's offscreen driver";
    // Exactly one error: neither silence nor a repeat for each size or use of the font.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const LogCapture::Line& l) { return l.level == LogLevel::Error; }),
              1);
    EXPECT_TRUE(log.contains("Font unavailable"));
    EXPECT_TRUE(log.contains("/nonexistent/NoSuchFont.ttf"));

    platform->setSpriteAtlas(demo::demoSpriteAtlas());
    test::TestEngine engine;
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<AnimationSystem>());
    engine.registerScene("Demo", [](Scene& s) { demo::buildDemoScene(s); });
    engine.loadFirstScene("Demo");
    Camera::main()->clearColour = Camera::main()->skyTopColour = kSky;
    ASSERT_TRUE(platform->pumpEvents(engine, engine.input()));
    engine.step();
    platform->render(engine);
    const FrameImage image = platform->readFrame();
    // "Level 1" is dark ink on the sky near the top centre.
    int ink = 0;
    // Covers the top 210 rows and the middle 240 columns. The sky's blue is 0.8, or 204, so a
    // value under 120 cannot be plain sky.
    for (int y = 900; y < image.height; ++y)
        for (int x = 150; x < 390; ++x)
            if (image.pixel(x, y).b < 120) ++ink;
    EXPECT_GT(ink, 200);
}

}  // namespace
}  // namespace qb::platform

namespace qb::platform {
namespace {

TEST_F(PlatformTest, AGameControllerSteersWithTheArrowsAndConfirmsWithReturn) {
    // An SDL_Event is a union, so each caller fills in the member that belongs to the type it
    // passes.
    const auto push = [](Uint32 type, auto fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        SDL_PushEvent(&event);
    };
    push(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) {
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        e.cbutton.state = SDL_PRESSED;
    });
    push(SDL_CONTROLLERAXISMOTION, [](SDL_Event& e) {
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        // The axis runs from -32768 to 32767, so this is the stick pushed about nine tenths of the
        // way to the left.
        e.caxis.value = -30000;
    });
    // The button and the stick arrive in the same pump, and both must count as pressed in this one
    // frame.
    frame();
    EXPECT_TRUE(engine->input().getKeyDown(Key::Return));
    EXPECT_TRUE(engine->input().getKeyDown(Key::Left));

    push(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) {
        e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
        e.cbutton.state = SDL_PRESSED;
    });
    frame();
    EXPECT_TRUE(engine->input().getKeyDown(Key::Up));
    // An axis reports changes only, so with no new motion event the stick's key must stay held
    // across frames.
    EXPECT_TRUE(engine->input().getKey(Key::Left)) << "the stick is still pushed";
    // Pushed events imitate a controller's input without connecting a device, so there is nothing
    // to shake and the call reports false.
    EXPECT_FALSE(platform->rumble(200)) << "no controller is connected";
}

}  // namespace
}  // namespace qb::platform
