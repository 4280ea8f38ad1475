#pragma once
// AudioClip: a sound held in memory as float PCM, shared read-only by every source that plays
// it. The game makes its clips in code (see synth.h); there are no sound files.
//
// A clip may know its length before it has its samples: those are then made on the first call
// of samples() (from any thread, once), so a run that only times its sounds never makes them.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qb {

class AudioClip {
  public:
    using Maker = std::function<std::vector<float>()>;

    // `samples` are interleaved, −1..1, `channels` (1 or 2) per frame; a trailing partial frame
    // is dropped.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    // A clip `frames` long whose samples `make` returns when they are first needed; it must
    // return frames × channels of them (fewer are padded with silence, more are cut).
    AudioClip(std::string name, int frames, Maker make, int sampleRate, int channels = 1);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }  // seconds

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    bool makesLater_ = false;
    mutable Maker make_;
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qb
