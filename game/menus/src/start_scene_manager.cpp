// StartSceneManager: set-up, the per-frame coin caption, settings, menu actions, loading.
#include "game/menus/start_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/scene_fade.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/menus/choose_level_handler.h"
#include "game/menus/first_run_defaults.h"
#include "game/menus/menu_keys.h"
#include "game/progress/coin_balance.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/sound_settings/volume_keys.h"

namespace quibbo {

namespace {
constexpr int kCheatCoins = 70;
constexpr double kLevelLoadSeconds = 1.0;  // a fixed second, whatever delayTime says

void setSprite(const qb::Ref<qb::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}
}  // namespace

// ---- set-up

void StartSceneManager::awake() {
    // The latest one to wake takes over the shared reference, so it follows the start scene when
    // that is loaded again.
    instance = this;
    engine().time().targetFrameRate = 60;
}

void StartSceneManager::start() {
    qb::Prefs& store = qb::prefs();
    // Must come before the reads below: the volumes and the vibration state are read without a
    // fallback of their own.
    writeFirstRunDefaults();
    // Set without notifying, so showing a stored value does not run the slider's listeners. The
    // updateVolume calls that follow then bring the icons and the process-wide volumes in line,
    // and do nothing for a missing slider.
    if (music) music->setValueWithoutNotify(store.getFloat(keys::kMusicLevel));
    if (sound) sound->setValueWithoutNotify(store.getFloat(keys::kVolumeLevel));
    updateVolume(music.get());
    updateVolume(sound.get());
    if (coinsText) coinsText->text = std::to_string(coinBalance());
    showVibration(store.getInt(keys::kVibrationStatus) == 1);
}

void StartSceneManager::showVibration(bool on) {
    if (!vibrateBTN) return;
    if (auto* image = vibrateBTN->getComponent<qb::Image>())
        image->sprite = on ? vibratedSprite : nonVibratedSprite;
}

// ---- every frame

void StartSceneManager::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (cheat && input && input->getKeyDown(qb::Key::A)) cheatCoins();
    // The caption is refreshed only while the start scene is the active one.
    if (engine().activeSceneName() == scenes::kStart) showCoins();
}

void StartSceneManager::showCoins() {
    const std::string coins = std::to_string(coinBalance());
    // The balance is read every frame, but the text is assigned only when it differs.
    if (coinsText && coinsText->text != coins) coinsText->text = coins;
}

// A replacement, not an addition, of the one balance.
void StartSceneManager::cheatCoins() {
    // With a wallet present the amount goes through it, so that its own total and the saved one
    // agree; written to the store alone, the wallet would still hold the old total. Without a
    // wallet the store is written directly.
    if (CoinManager* wallet = CoinManager::Instance.get()) {
        wallet->totalCoins = kCheatCoins;
        wallet->SaveCoins();
    } else {
        storeCoinBalance(qb::prefs(), kCheatCoins);
    }
}

// ---- settings

void StartSceneManager::updateVolume(qb::Slider* slider) {
    if (!slider) return;
    const float value = slider->value();
    // The slider is told apart by its object's name, so renaming that object in the scene would
    // send the effects volume to the music key.
    if (slider->gameObject().name() == kEffectsSliderName) {
        qb::prefs().setFloat(keys::kVolumeLevel, value);
        setSprite(SoundImg, value != 0.f ? soundOn : SoundOff);
        // Set before the manager is told, since setSoundValue takes no argument, and set even when
        // no manager exists. The music branch keeps the same order.
        SoundsManager::FXsVolume = value;
        if (SoundsManager::Instance) SoundsManager::Instance->setSoundValue();
    } else {
        qb::prefs().setFloat(keys::kMusicLevel, value);
        setSprite(MusicImg, value != 0.f ? musicOn : musicOff);
        SoundsManager::musicVolume = value;
        if (SoundsManager::Instance) SoundsManager::Instance->setMusicValue();
    }
}

void StartSceneManager::invertVolumeStatus(qb::Slider* slider) {
    if (!slider) return;
    // The former level is not remembered: 0.3 goes to 0, and the next call gives 1.
    slider->setValue(slider->value() > 0.f ? 0.f : 1.f);
    // Called directly, so saving, icon and volume do not depend on a listener being attached to
    // the slider.
    updateVolume(slider);
}

void StartSceneManager::toggelVibration() {
    qb::Prefs& store = qb::prefs();
    // A missing key counts as on, matching the first-run default; a stored value other than 1
    // counts as off.
    const bool wasOn = store.getInt(keys::kVibrationStatus, 1) == 1;
    store.setInt(keys::kVibrationStatus, wasOn ? 0 : 1);
    // Vibrates only when switching on, so the player feels what was just enabled.
    if (!wasOn) qb::device().vibrate(kVibrationMilliseconds);
    showVibration(!wasOn);
    store.save();
}

// ---- menu actions

void StartSceneManager::startPlay() {
    startRoutine(delayStartToPlay());
}

qb::Routine StartSceneManager::delayStartToPlay() {
    // The tutorial loads after this wait; a level waits a second more (delayLoadLevel).
    if (qb::prefs().getInt(keys::kFirstTimePlay) == 0) qb::announceSceneLoad(engine(), delayTime);
    // The stored flag is read again after the wait, and that second reading decides between
    // tutorial and level.
    co_await qb::waitSeconds(delayTime);
    if (qb::prefs().getInt(keys::kFirstTimePlay) != 0) {
        LoadLevel();
    } else {
        // Set as the tutorial is opened, not when it ends, so a later Play goes to the stored
        // level even if the tutorial was left early.
        qb::prefs().setInt(keys::kFirstTimePlay, 1);
        engine().loadSceneAsync(scenes::kTutorial);
    }
}

void StartSceneManager::startEnddlessRunner() {
    startRoutine(startPlayEnddlessRunner());
}

qb::Routine StartSceneManager::startPlayEnddlessRunner() {
    // The runner's load adds no wait of its own, so the announced delayTime is the whole delay.
    qb::announceSceneLoad(engine(), delayTime);
    co_await qb::waitSeconds(delayTime);
    // The handler is looked up on this same object after the wait; without one nothing loads.
    if (auto* handler = getComponent<ChooseLevelHandler>()) handler->loadEndlessRunner();
}

void StartSceneManager::openTutorials() {
    startRoutine(delayOpenTutorial());
}

// Leaves the first-play flag alone, so opening the tutorial from here does not change what Play
// does next.
qb::Routine StartSceneManager::delayOpenTutorial() {
    qb::announceSceneLoad(engine(), delayTime);
    co_await qb::waitSeconds(delayTime);
    engine().loadSceneAsync(scenes::kTutorial);
}

void StartSceneManager::activePanel(qb::GameObject* target) {
    startRoutine(delayActivePanel(target));
}

// Takes a Ref rather than the raw pointer because the panel may be destroyed during the wait; it
// is therefore tested again before use.
qb::Routine StartSceneManager::delayActivePanel(qb::Ref<qb::GameObject> target) {
    co_await qb::waitSeconds(delayTime);
    if (target) target->setActive(true);
}

void StartSceneManager::deActivePanel(qb::GameObject* target) {
    startRoutine(delaydeActivePanel(target));
}

// Counterpart of delayActivePanel, with the same wait and the same test of the target afterwards.
qb::Routine StartSceneManager::delaydeActivePanel(qb::Ref<qb::GameObject> target) {
    co_await qb::waitSeconds(delayTime);
    if (target) target->setActive(false);
}

// ---- loading a level

void StartSceneManager::LoadLevel() {
    // Absent only before the first-run defaults: there is no level 0 to open.
    loadLevel(readCurrentLevel(qb::prefs(), 1));
}

void StartSceneManager::loadLevel(int levelnum) {
    // The coming wait runs on game time and would not end while the time scale is 0.
    engine().time().timeScale = 1.f;
    startRoutine(delayLoadLevel(levelnum));
}

qb::Routine StartSceneManager::delayLoadLevel(int levelnum) {
    // This second comes on top of any wait before it: from startPlay with delayTime 1, the level's
    // load begins after 1 + 1 = 2 s.
    qb::announceSceneLoad(engine(), static_cast<float>(kLevelLoadSeconds));
    co_await qb::waitSeconds(kLevelLoadSeconds);
    // Stored before the load is requested, so the level's scene finds its number whenever it
    // starts.
    GameManager::levelToPlay = levelnum;
    engine().loadSceneAsync(levelSceneName(levelnum));
}

}  // namespace quibbo
