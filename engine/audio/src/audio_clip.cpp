/*
 * Builds clips from ready samples, or from a length and a maker that runs later. Either way the
 * frame count is fixed at construction, so timing never has to wait for samples; samples() runs a
 * pending maker and fits its result to that count.
 */
#include "engine/audio/audio_clip.h"

#include <cassert>

namespace qb {

namespace {
void checkFormat(int sampleRate, int channels) {
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
    assert((channels == 1 || channels == 2) && "an audio clip is mono or stereo");
    (void)sampleRate;
    (void)channels;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(static_cast<int>(samples.size()) / channels),
      samples_(std::move(samples)) {
    checkFormat(sampleRate, channels);
    // Five samples in stereo give 5 / 2 = 2 frames, so the buffer is cut to 4.
    samples_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int frames, Maker make, int sampleRate, int channels)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      makesLater_(true),
      make_(std::move(make)) {
    checkFormat(sampleRate, channels);
    assert(frames >= 0 && make_ && "a clip made later needs its length and its maker");
}

const std::vector<float>& AudioClip::samples() const {
    if (!makesLater_) return samples_;
    // Callers that arrive while the maker runs wait here until it is done; if it throws, the next
    // call tries again.
    std::call_once(made_, [this] {
        samples_ = make_();
        assert(samples_.size() ==
                   static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_) &&
               "a clip's maker keeps to the clip's length");
        // Its length has been told already (a silent voice may have run it out): keep to it.
        samples_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
        // Lets go of whatever the maker captured.
        make_ = nullptr;
    });
    return samples_;
}

}  // namespace qb
