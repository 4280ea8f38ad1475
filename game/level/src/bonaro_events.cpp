/*
 * Starts a skeleton animation and turns its events into star landings with sound. HandleEvent
 * picks a clip, pitch and sparkle by event name, and ring reveals the sparkle and plays the clip
 * on one shared audio source. The third star also schedules After3Stars, which reuses that source.
 */
#include "game/level/bonaro_events.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/progress/reduced_motion.h"

namespace quibbo {

namespace {
constexpr double kGreatJobDelay = 0.6;  // seconds of game time after the third star
// A star lands: it shows a little large and settles to its size with its chime.
constexpr float kLandingScale = 1.6f;
constexpr float kLandingSeconds = 0.2f;

void land(qb::GameObject& star) {
    star.setActive(true);
    // With reduced motion the star simply appears at the scale it already has.
    if (reducedMotionWanted()) return;
    star.transform().setLocalScale(glm::vec3(kLandingScale));
    qb::tween::scale(star.transform(), glm::vec3(1.f), kLandingSeconds).setEase(qb::Ease::OutBack);
}
}  // namespace

void BonaroEvents::start() {
    skeleton_ = getComponent<qb::Skeleton>();
    if (!skeleton_) return;
    skeleton_->setAnimation(0, bonaroAnimationName, false);
    listenerId_ = skeleton_->addEventListener(
        [this](const qb::TrackEntry& entry, const qb::SkeletonEvent& event) {
            HandleEvent(entry, event);
        });
}

void BonaroEvents::onDestroy() {
    // The listener captures this component, so it is removed before the component goes; id 0
    // counts as never registered.
    if (skeleton_ && listenerId_ != 0) skeleton_->removeEventListener(listenerId_);
}

void BonaroEvents::HandleEvent(const qb::TrackEntry& /*entry*/, const qb::SkeletonEvent& event) {
    if (event.name == star1) {
        ring(star1SFX, 1.f, star1Particles);
    } else if (event.name == star2) {
        ring(star2SFX, 1.1f, star2Particles);
    } else if (event.name == star3) {
        ringThirdStar();
    } else if (audioPlayer) {
        // Any other event plays the source with whatever clip and pitch were last set on it.
        audioPlayer->play();
    }
}

void BonaroEvents::star3Anamtion() {
    qb::log::info("3");
    ringThirdStar();
}

void BonaroEvents::After3Stars() {
    if (!audioPlayer) return;
    audioPlayer->clip = greatJobSFX;
    // The source keeps its pitch between plays, and the third star left it at 1.3.
    audioPlayer->pitch = 1.f;
    audioPlayer->play();
}

void BonaroEvents::ringThirdStar() {
    ring(star3SFX, 1.3f, star3Particles);
    invoke("After3Stars", kGreatJobDelay, [this] { After3Stars(); });
}

void BonaroEvents::ring(const qb::AudioClipPtr& clip, float pitch,
                        const qb::Ref<qb::GameObject>& sparkle) {
    if (sparkle) land(*sparkle);
    if (!audioPlayer) return;
    audioPlayer->clip = clip;
    audioPlayer->pitch = pitch;
    audioPlayer->play();
}

}  // namespace quibbo
