// SoundsManager: the single instance, the volumes and the music of each scene.
#include "game/sound_settings/sounds_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/long_lived.h"
#include "engine/prefs/prefs_system.h"
#include "game/sound_settings/volume_keys.h"

namespace quibbo {

void SoundsManager::awake() {
    // A copy stops here, before LoadSettings could set a player's volume. The claim also has to
    // precede onEnable, which compares Instance with this.
    if (!qb::claimLongLivedInstance(Instance, *this)) return;
    LoadSettings();
}

// Only the live instance listens: a copy on its way out must not touch the music.
void SoundsManager::onEnable() {
    // A nonzero id means already listening, so enabling twice doesn't register twice.
    if (Instance.get() != this || sceneLoadedListener_ != 0) return;
    sceneLoadedListener_ =
        engine().addSceneLoadedListener([this](qb::Scene& scene) { OnSceneLoaded(scene); });
    // Sources under panels shown later, copies of templates and sources made later follow
    // the effects volume from the moment they are enabled.
    if (auto* audio = engine().findSystem<qb::AudioSystem>())
        sourceJoinListener_ =
            audio->addJoinListener([this](qb::AudioSource& source) { applyFXVolumeTo(source); });
}

void SoundsManager::onDisable() {
    // Also the way out for a copy, which never registered.
    if (sceneLoadedListener_ == 0) return;
    engine().removeSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    // The id is still 0 when no audio system was found on enabling. Clearing both ids lets a later
    // onEnable register again.
    if (auto* audio = engine().findSystem<qb::AudioSystem>(); audio && sourceJoinListener_ != 0)
        audio->removeJoinListener(sourceJoinListener_);
    sourceJoinListener_ = 0;
}

void SoundsManager::LoadSettings() {
    musicVolume = qb::prefs().getFloat(keys::kMusicLevel, kUnsetVolume);
    // Only stored here; sources receive it at the next scene load or when they are enabled.
    FXsVolume = qb::prefs().getFloat(keys::kVolumeLevel, kUnsetVolume);
    if (musicPlayer) musicPlayer->volume = musicVolume;
}

void SoundsManager::OnSceneLoaded(qb::Scene& scene) {
    ApplyFXVolume();
    CheckAndChangeMusic(scene.name());
}

void SoundsManager::ApplyFXVolume() {
    for (qb::AudioSource* source : engine().findObjectsOfType<qb::AudioSource>())
        applyFXVolumeTo(*source);
}

void SoundsManager::applyFXVolumeTo(qb::AudioSource& source) {
    // The player can arrive here from both the search and the join listener, and would otherwise
    // take the effects volume.
    if (&source == musicPlayer.get()) return;
    source.volume = FXsVolume;
    // Written both ways, so raising the volume from 0 to 0.3 unmutes the source again.
    source.mute = FXsVolume <= 0.f;
}

void SoundsManager::CheckAndChangeMusic(const std::string& sceneName) {
    qb::AudioClipPtr wanted;
    if (sceneName == "Start" || sceneName == "Menu")
        wanted = menuMusic;
    else if (sceneName.find("Levels") != std::string::npos || sceneName == "Tutorial")
        wanted = gameMusic;
    // A name such as "Credits" matches nothing and leaves wanted null, as does an unset clip. The
    // match is case-sensitive and needs the plural: "Level 3" changes nothing. A paused clip that
    // is already the right one stays paused.
    if (!wanted || !musicPlayer || musicPlayer->clip == wanted) return;
    musicPlayer->stop();
    musicPlayer->clip = wanted;
    musicPlayer->play();
}

void SoundsManager::GameSoundOff() {
    if (musicPlayer) musicPlayer->pause();
}

void SoundsManager::GameSoundOn() {
    if (!musicPlayer) return;
    musicPlayer->unPause();
    // Tested after unPause, so that resumed music isn't started over.
    if (!musicPlayer->isPlaying()) musicPlayer->play();
}

void SoundsManager::setSoundValue() {
    FXsVolume = qb::prefs().getFloat(keys::kVolumeLevel, kUnsetVolume);
    ApplyFXVolume();
}

void SoundsManager::setMusicValue() {
    musicVolume = qb::prefs().getFloat(keys::kMusicLevel, kUnsetVolume);
    if (musicPlayer) musicPlayer->volume = musicVolume;
}

}  // namespace quibbo
