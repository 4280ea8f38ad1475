#include "engine/audio/audio_clip.h"

#include <cassert>

namespace qb {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      channels_(channels) {
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
    assert((channels == 1 || channels == 2) && "an audio clip is mono or stereo");
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

}  // namespace qb
