// GameManager: creation and first frame, stars, the win path, the lose path, navigation.
#include "game/level/game_manager.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/scene_fade.h"
#include "game/level/bonaro_events.h"
#include "game/level/level_loader.h"
#include "game/level/level_numbers.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/progress/vibration.h"
#include "game/services/adverra_manager.h"
#include "game/services/funnel_steps.h"
#include "game/sound_settings/sounds_manager.h"

namespace quibbo {

namespace {
// A short buzz as the hero bursts, felt in the hand (or a controller).
constexpr int kDeathBuzzMilliseconds = 300;
}  // namespace

// ---- creation and first frame

void GameManager::awake() {
    if (!Instance) Instance = this;
    qb::Time& time = engine().time();
    time.timeScale = 1.f;
    time.targetFrameRate = 60;
    qb::Prefs& store = qb::prefs();
    LastActiveLevele = readCurrentLevel(store, 1);
    chooseLevelHandler = getComponent<LevelLoader>();
    winingCounter = store.getInt(keys::kWiningSlider);
    connectAdButtons();
}

void GameManager::start() {
    findPlayer();
    startRoutine(lookForPlayerAgain());
    if (!mainCamera) mainCamera = qb::Camera::main();
    if (mainCamera) fov = mainCamera->fieldOfView;
    if (winStars) winStars->setActive(true);
    if (winStars2) qb::tween::fade(*winStars2, 0.f, 0.001f);
}

void GameManager::findPlayer() {
    qb::GameObject* hero = engine().findWithTag("Player");
    if (!hero) return;
    player = hero;
    playerPosition = hero->transform().position();
    playerScale = hero->transform().localScale();
}

// The hero sits in the level object that LevelManager activates in its own first frame; a
// second look finds it whichever of the two started first.
qb::Routine GameManager::lookForPlayerAgain() {
    co_await qb::waitSeconds(0.5);
    findPlayer();
    if (!engine().findWithTag("Player")) qb::log::info("The Player is Not here (Start Menu)");
}

// ---- stars

void GameManager::increaseStarsNum() {
    currentlevelCollectedStars += 1;
    if (ScoreLevelUIManager::instance) ScoreLevelUIManager::instance->AddToProgressBar();
}

int GameManager::calculateScore(int levelNUM) const {
    return currentlevelCollectedStars * pointsPerStar(levelNUM);
}

// ---- win path

void GameManager::viewNextLevelPanel() {
    // Rolling off the cake and back (a resume clears the HUD's lock) must not win twice.
    if (cakeReached) return;
    cakeReached = true;
    // The cake is one more step of the bar.
    if (ScoreLevelUIManager::instance) ScoreLevelUIManager::instance->AddToProgressBar();
    invoke("Show_WinScreen", 1.0, [this] { Show_WinScreen(); });
}

void GameManager::Show_WinScreen() {
    if (currentlevelCollectedStars == 1) {
        viewYouLosePanel(DeathCause::TooFewStars);
        qb::log::info("4");
        return;
    }
    qb::Prefs& store = qb::prefs();
    winingCounter += 1;
    store.setInt(keys::kWiningSlider, winingCounter);

    if (!semaphore) return;
    semaphore = false;
    funnel::reportLevelWon(levelToPlay);

    if (scorePanel) scorePanel->setActive(false);
    if (nexetLevelPanel) nexetLevelPanel->setActive(true);
    if (currentlevelCollectedStars == 3) {
        if (extraCoinsBtn) extraCoinsBtn->setActive(true);
        if (extraStarBtn) extraStarBtn->setActive(false);
    } else if (currentlevelCollectedStars == 2) {
        if (extraStarBtn) extraStarBtn->setActive(true);
        if (extraCoinsBtn) extraCoinsBtn->setActive(false);
    }

    if (winStars && winStarsholder) {
        qb::GameObject& copy = engine().instantiate(*winStars, winStarsholder->transform());
        if (auto* events = copy.getComponentInChildren<BonaroEvents>())
            events->bonaroAnimationName = std::to_string(currentlevelCollectedStars);
    }
    if (ScoreLevelUIManager::instance) ScoreLevelUIManager::instance->pauseFlag = true;

    score = pointsPerStar(levelToPlay) * currentlevelCollectedStars;
    // A worse replay keeps the best result.
    const std::string starsKey = keys::levelCollectedStars(levelToPlay);
    store.setInt(starsKey,
                 std::max(readLevelStars(store, levelToPlay), currentlevelCollectedStars));
    store.setInt(keys::kScore, store.getInt(keys::kScore) + score);
    if (scoreText) scoreText->text = " " + std::to_string(store.getInt(keys::kScore));
    // Recorded with the win: home or restart must not leave the next level locked.
    unlockNextLevel();
    WinSlider();
    // A recorded win must survive a crash or a kill a moment later.
    store.save();
}

void GameManager::unlockNextLevel() {
    if (levelToPlay < LastActiveLevele) return;
    // Nothing opens beyond the last level.
    LastActiveLevele = std::min(levelToPlay, kLastLevel - 1) + 1;
    qb::prefs().setInt(keys::kCurrentLevelNumber, LastActiveLevele);
}

void GameManager::WinSlider() {
    // Without the slider the wheel is not offered either.
    if (!winingSlider) return;
    winingSlider->setMaxValue(static_cast<float>(winsNeededForWheel));
    if (winingCounter >= winsNeededForWheel) {
        if (spinTheWeelPanel) spinTheWeelPanel->setActive(true);
        // The wheel's coin popup starts the music again when it ends.
        if (SoundsManager::Instance) SoundsManager::Instance->GameSoundOff();
        winingCounter = 0;
        qb::Prefs& store = qb::prefs();
        store.setInt(keys::kWiningSlider, 0);
        store.save();
    }
    winingSlider->setValue(static_cast<float>(winingCounter));
}

// ---- lose path

void GameManager::viewYouLosePanel(DeathCause cause) {
    if (loseReasonText) loseReasonText->text = deathReason(cause);
    if (explosion && player) {
        engine().instantiate(*explosion, player->transform().position(), glm::quat(1, 0, 0, 0));
        player->setActive(false);
        qb::log::info("Player Died");
        playLoseSound();
        vibrateIfAllowed(kDeathBuzzMilliseconds);
    }
    if (AdverraManager::Instance) AdverraManager::Instance->LogLoss();
    startRoutine(delayViewYouLosePanel());
}

// Every death has its cue, a fall's included, which starts it on the way down: once each.
void GameManager::playLoseSound() {
    qb::GameObject* fx = engine().find("DeathSound");
    auto* sound = fx ? fx->getComponent<qb::AudioSource>() : nullptr;
    if (sound && !sound->isPlaying()) sound->play();
}

qb::Routine GameManager::delayViewYouLosePanel() {
    co_await qb::waitRealSeconds(delay);
    if (youLosePanel) {
        youLosePanel->setActive(true);
        qb::log::info("lose");
    }
    engine().time().timeScale = 0.f;
}

// ---- navigation

void GameManager::LoadNextLevel() {
    if (isLoading) return;
    isLoading = true;
    unlockNextLevel();
    playTheLevelAfter();
}

void GameManager::playTheLevelAfter() {
    if (levelToPlay >= kLastLevel) {
        // The end of the game has a moment of its own before the start scene.
        if (!finalePanel) {
            loadStartScene();
            return;
        }
        if (nexetLevelPanel) nexetLevelPanel->setActive(false);
        if (youLosePanel) youLosePanel->setActive(false);
        finalePanel->setActive(true);
        return;
    }
    levelToPlay += 1;
    if (!chooseLevelHandler) {
        qb::log::error("GameManager: no ChooseLevelHandler on its object; level " +
                       std::to_string(levelToPlay) + " cannot be loaded");
        return;
    }
    chooseLevelHandler->loadLevel(levelToPlay);
}

void GameManager::RestartLevel() {
    engine().time().timeScale = 1.f;
    startRoutine(delayLoadScene(1.0, engine().activeSceneName()));
}

void GameManager::loadStartScene() {
    engine().time().timeScale = 1.f;
    startRoutine(delayLoadScene(0.5, scenes::kStart));
}

void GameManager::HomeBTN_WinScreen() {
    loadStartScene();
}

qb::Routine GameManager::delayLoadScene(double realSeconds, std::string sceneName) {
    qb::announceSceneLoad(engine(), static_cast<float>(realSeconds));
    co_await qb::waitRealSeconds(realSeconds);
    engine().loadScene(sceneName);
}

}  // namespace quibbo
