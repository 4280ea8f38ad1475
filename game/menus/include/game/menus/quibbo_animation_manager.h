#pragma once
// QuibboAnimationManager: the two-shot cut-scene. Before its first frame it shows `Scene1`
// (hiding `Scene2`), cuts to `Scene2` after `transation1` seconds and ends `transation2`
// seconds later; the black screen plays (it restarts whenever it is activated) at
// `blackScreenTransaction` seconds and again a quarter second before the end, so both cuts
// happen in the dark. With shots of 5 and 4 s: second shot at 5 s, its black screen at
// 8.75 s, the end at 9 s. All times are game time.
//
// A tap skips it (Skip, bound to a full-screen button): the shots go, the black screen plays
// once more, and the cut-scene ends at once. `onFinished` runs once at its end, skipped or not
// (the tutorial starts its first card then).

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class QuibboAnimationManager : public qb::Behaviour<QuibboAnimationManager> {
  public:
    qb::Ref<qb::GameObject> Scene1;
    qb::Ref<qb::GameObject> Scene2;
    qb::Ref<qb::GameObject> blackScreen;
    float transation1 = 0.f;             // seconds of the first shot
    float transation2 = 0.f;             // seconds of the second shot
    float blackScreenTransaction = 0.f;  // when the first black screen starts
    qb::Ref<qb::AudioSource> aud;        // the own audio source, before the first frame

    std::function<void()> onFinished;

    // From the shots' animation events: plays `clip` on the own audio source.
    void PlayAudio(qb::AudioClipPtr clip);
    void Skip();
    bool finished() const { return finished_; }

    void start() override;

  private:
    void scene2();
    void End();
    void BlackScreen();
    void finish();

    bool finished_ = false;
};

}  // namespace quibbo
