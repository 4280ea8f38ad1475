// A clip made later: its length is known before its samples, which are made once, whichever
// thread asks first.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"

namespace qb {
namespace {

TEST(AudioClip, AClipMadeLaterKnowsItsLengthAndIsMadeOnceWhoeverAsksFirst) {
    std::atomic<int> made = 0;
    const AudioClip clip(
        "later", 100,
        [&] {
            ++made;
            return std::vector<float>(100, 0.25f);
        },
        1000);
    EXPECT_DOUBLE_EQ(clip.length(), 0.1);
    EXPECT_EQ(made, 0);
    std::vector<std::thread> askers;
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&] { EXPECT_EQ(clip.samples().size(), 100u); });
    for (auto& t : askers) t.join();
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace qb
