#pragma once
// SoundsManager: the one music player of the run and the keeper of the two volumes. The first
// one created claims Instance and survives scene loads; a later copy removes its own object at
// creation and leaves the running music alone.
//
// At every scene load, and whenever an audio source is enabled later, it gives every audio
// source but the music player the effects volume (muting it at 0). At every scene load it
// also picks the music by the scene's name: menuMusic for "Start" and "Menu", gameMusic
// for "Tutorial" and names containing "Levels", no change otherwise. A clip already playing is
// not restarted, so the music runs on from one level scene to the next.
//
// Anyone who changes a volume writes its key first ("Music-Level", "Volume-Level") and then
// calls setMusicValue / setSoundValue, which read the stored value back and apply it.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace quibbo {

class SoundsManager : public qb::Behaviour<SoundsManager> {
  public:
    // The live instance, or null; callers test it and skip their step.
    static inline qb::Ref<SoundsManager> Instance;

    qb::Ref<qb::AudioSource> musicPlayer;  // set by the scene, on the same object
    qb::AudioClipPtr menuMusic;
    qb::AudioClipPtr gameMusic;

    // 0 to 1; 0.75 until the stored values are read. Written only here and by the start
    // scene's volume handler.
    static inline float FXsVolume = 0.75f;
    static inline float musicVolume = 0.75f;

    void GameSoundOff();  // pauses the music
    void GameSoundOn();   // goes on with paused music, or starts it again when it had stopped
    // "Volume-Level" (default 0.75) into FXsVolume, then applied to every other enabled source.
    void setSoundValue();
    // "Music-Level" (default 0.75) into musicVolume and the music player.
    void setMusicValue();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void OnSceneLoaded(qb::Scene& scene);
    void LoadSettings();
    void ApplyFXVolume();
    void applyFXVolumeTo(qb::AudioSource& source);
    void CheckAndChangeMusic(const std::string& sceneName);

    int sceneLoadedListener_ = 0;
    int sourceJoinListener_ = 0;
};

}  // namespace quibbo
