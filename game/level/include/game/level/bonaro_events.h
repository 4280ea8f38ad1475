#pragma once
// BonaroEvents: the win-stars animation of the result screen. Before its first frame it plays
// the animation `bonaroAnimationName` ("2" or "3", set by the level flow right after making
// the copy) once on track 0 of the Skeleton on its own object; the animation's star events
// ring a rising chime (pitch 1, 1.1, 1.3) and light each star's sparkle, and 0.6 s of game
// time after the third star the great-job sound plays (delayed call "After3Stars").
// Without a Skeleton on its object it does nothing.

#include <string>

#include "engine/anim/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class BonaroEvents : public qb::Behaviour<BonaroEvents> {
  public:
    std::string bonaroAnimationName;  // the star count of the win, in decimal
    qb::Ref<qb::AudioSource> audioPlayer;
    std::string star1 = "1";  // event names of the three stars
    std::string star2 = "2";
    std::string star3 = "3";
    qb::AudioClipPtr star1SFX;
    qb::AudioClipPtr star2SFX;
    qb::AudioClipPtr star3SFX;
    qb::Ref<qb::GameObject> star1Particles;  // inactive until their event
    qb::Ref<qb::GameObject> star2Particles;
    qb::Ref<qb::GameObject> star3Particles;
    qb::AudioClipPtr greatJobSFX;

    void HandleEvent(const qb::TrackEntry& entry, const qb::SkeletonEvent& event);
    void After3Stars();
    // Logs "3", then rings the third star as its event does.
    void star3Anamtion();

    void start() override;
    void onDestroy() override;

  private:
    void ring(const qb::AudioClipPtr& clip, float pitch, const qb::Ref<qb::GameObject>& sparkle);
    void ringThirdStar();

    qb::Ref<qb::Skeleton> skeleton_;
    int listenerId_ = 0;
};

}  // namespace quibbo
