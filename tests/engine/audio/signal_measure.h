#pragma once
// Measuring rendered sound: the pitch from rising zero crossings, the loudness as RMS.

#include <cmath>
#include <cstddef>
#include <vector>

namespace qb::test {

// One channel of interleaved samples, from frame `from` to frame `to` (exclusive).
inline std::vector<float> channelOf(const std::vector<float>& interleaved, int channels,
                                    int channel, std::size_t from, std::size_t to) {
    std::vector<float> out;
    for (std::size_t f = from; f < to && f * channels + channel < interleaved.size(); ++f)
        out.push_back(interleaved[f * channels + channel]);
    return out;
}

// Cycles per second between the first and the last rising zero crossing (0 with fewer than 2).
inline double frequencyOf(const std::vector<float>& mono, int sampleRate) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (std::size_t i = 1; i < mono.size(); ++i) {
        if (!(mono[i - 1] < 0.f && mono[i] >= 0.f)) continue;
        const double at = (i - 1) + mono[i - 1] / static_cast<double>(mono[i - 1] - mono[i]);
        if (first < 0.0) first = at;
        last = at;
        ++crossings;
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * sampleRate / (last - first);
}

inline double rmsOf(const std::vector<float>& mono) {
    if (mono.empty()) return 0.0;
    double sum = 0.0;
    for (float s : mono) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / mono.size());
}

}  // namespace qb::test
