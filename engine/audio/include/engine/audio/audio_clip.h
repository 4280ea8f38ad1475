#pragma once
// AudioClip: a sound held in memory as float PCM, shared read-only by every source that plays
// it. The game makes its clips in code (see synth.h); there are no sound files.

#include <memory>
#include <string>
#include <vector>

namespace qb {

class AudioClip {
  public:
    // `samples` are interleaved, −1..1, `channels` (1 or 2) per frame; a trailing partial frame
    // is dropped.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }  // seconds

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qb
