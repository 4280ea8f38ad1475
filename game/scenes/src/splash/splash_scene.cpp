/*
 * Builds the splash scene in one pass: the game's sounds, the sound and ad objects, a small 3D
 * stage with the hero, the canvas with title and hint, and last the objects for the splash screen,
 * analytics and reminders. The parts are not linked to one another here; each is left in the scene
 * to work through its own components. Of the components added directly, only the two reminder ones
 * are given data.
 */
#include "splash/splash_scene.h"

#include "game/menus/splash_screen.h"
#include "game/services/android_notifications.h"
#include "game/services/funnel_scene_steps.h"
#include "game/services/ios_notifications.h"
#include "game/services/tallyo_manager.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/ad_services.h"
#include "kit/menu_audio.h"
#include "kit/menu_props.h"
#include "kit/title_logo.h"
#include "kit/widgets.h"
#include "splash/reminder_texts.h"

namespace quibbo {

void buildSplashScene(qb::Scene& scene) {
    // Made now, so that no later frame stalls on them.
    prepareGameSounds();
    menu_audio::addSoundsManager(scene);
    ad_services::addAdServices(scene);
    menu_audio::addEffect(scene, "QuibblyMove-FX", GameSound::Roll);

    // Looking along −x, as the light expects; the hero turns its face (−z) to the camera.
    menu_props::camera(scene, {6.4f, 3.f, 0.f}, {0.f, 0.6f, 0.f}, 38.f);
    qb::GameObject& stage = scene.createObject("Stage");
    menu_props::checkedCloth(stage.transform(), "Cloth", 3, 2, {1.f, 0.72f, 0.78f, 1.f},
                             {1.f, 0.96f, 0.91f, 1.f});
    menu_props::hero(stage.transform(), "Hero", {0.f, 0.f, 0.f}, -90.f);

    // Title and tagline are placed from the canvas's top edge and the loading hint from its bottom
    // edge, so a taller canvas widens the gap between them and leaves more room for the hero.
    qb::GameObject& ui = widgets::canvas(scene, "Splash_Canvas");
    titleLogo(ui.transform(), widgets::Place::at({0.5f, 1.f}, {0.f, -420.f}, {1300.f, 300.f}));
    widgets::caption(ui.transform(), "Tagline",
                     widgets::Place::at({0.5f, 1.f}, {0.f, -800.f}, {1200.f, 120.f}),
                     "A wobbly kitchen adventure", 84.f);
    widgets::caption(ui.transform(), "LoadingHint",
                     widgets::Place::at({0.5f, 0.f}, {0.f, 220.f}, {1000.f, 100.f}),
                     "Warming up the oven...", 64.f, widgets::colour::kInk);

    scene.createObject("SplashScreen").addComponent<SplashScreen>();
    // The splash is loaded once per run, and no copy of the analytics manager removes another.
    qb::GameObject& analytics = scene.createObject("TallyoManager");
    analytics.addComponent<TallyoManager>();
    analytics.addComponent<FunnelSceneSteps>();

    qb::GameObject& reminders = scene.createObject("Notifications");
    // Both phones' components are added whatever the platform, and both are filled from the same
    // two lists, so a wording is changed once, in reminder_texts.h.
    auto& android = reminders.addComponent<AndroidNotifications>();
    android.titleVariations = reminder_texts::kTitles;
    android.textVariations = reminder_texts::kTexts;
    auto& iphone = reminders.addComponent<IOSNotifications>();
    iphone.titleVariations = reminder_texts::kTitles;
    iphone.textVariations = reminder_texts::kTexts;
}

}  // namespace quibbo
