// The sound cache: a kept clip comes back with its length at once and its samples exactly as
// made; another key, a cut, garbled or unreadable file is made afresh and written over; a folder
// that cannot be written still gives every clip.
#include <atomic>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/synth.h"
#include "game/sound_recipes/sound_cache.h"
#include "support/temp_folder.h"

namespace quibbo {
namespace {

// A recipe that counts how often it is made.
struct Recipe {
    // Shared with the makers handed out, so a clip that still holds its maker goes on counting
    // here. Atomic, so the count holds even if a maker runs on another thread.
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
    SoundCache::Maker maker() const {
        return [made = made] {
            ++*made;
            qb::synth::Samples s(4410);
            // A ramp from 0 to 0.699 that starts again every 700 samples, so samples that are
            // shifted, lost or changed show up in a comparison.
            for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.001f * static_cast<float>(i % 700);
            return qb::synth::makeClip("beep", std::move(s));
        };
    }
};

// Uses a Recipe of its own, so asking for the expected samples does not add to the count under
// test.
std::vector<float> expected() {
    return Recipe{}.maker()()->samples();
}

// XOR with a value other than zero changes the byte whatever it was, and the file keeps its size.
// Opening for both reading and writing keeps the contents.
void changeByte(const std::filesystem::path& file, std::streamoff at) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(at);
    char c = 0;
    f.read(&c, 1);
    // Moves back to the byte just read; a file stream also needs a seek between reading and
    // writing.
    f.seekp(at);
    c = static_cast<char>(c ^ 0x5a);
    f.write(&c, 1);
}

TEST(SoundCache, AKeptClipTellsItsLengthWithoutMakingAndReadsBackItsSamplesExactly) {
    const qb::test::TempFolder folder("sound-cache");
    const SoundCache cache(folder.path(), 0x1234);
    Recipe recipe;
    EXPECT_EQ(cache.kept("beep", recipe.maker()), nullptr) << "nothing kept yet";
    const qb::AudioClipPtr first = cache.clip("beep", recipe.maker());
    EXPECT_EQ(*recipe.made, 1);
    EXPECT_TRUE(std::filesystem::exists(cache.fileFor("beep")));

    // A new cache over the same folder and key, as at the next start of the game, so the clip can
    // only come from the file.
    const qb::AudioClipPtr again = SoundCache(folder.path(), 0x1234).kept("beep", recipe.maker());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "beep");
    EXPECT_EQ(again->frames(), first->frames());
    EXPECT_EQ(again->sampleRate(), first->sampleRate());
    EXPECT_EQ(*recipe.made, 1) << "its length came from the file alone";
    // The samples are read from the file here, not when kept() returned. The maker went along for
    // the case where that read fails.
    EXPECT_EQ(again->samples(), expected());
    EXPECT_EQ(*recipe.made, 1) << "its samples too";
}

TEST(SoundCache, AStaleOrDamagedFileIsNeverTrustedButMadeAfreshAndKeptAgain) {
    // The kept file's header, then the clip's format (16 bytes) and name, then its samples.
    constexpr std::streamoff kHeader = 56;
    // 56 + 16 + 4 for the name "beep" + 17640 bytes of samples = 17716, so kEnd - 1 is the last
    // byte of the last sample.
    constexpr std::streamoff kEnd = kHeader + 16 + 4 + 4410 * 4;
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
        bool headerHolds;  // the damage shows only once the samples are read
    };
    // Samples begin at byte 76. Damage before that, or a wrong file size, is noticed by kept()
    // itself; damage further on is found only when the samples are read. Byte kHeader + 100 = 156
    // lies in sample 20.
    const std::vector<Case> cases{
        {"cut short", [](const auto& f) { std::filesystem::resize_file(f, 1000); }, false},
        {"grown", [](const auto& f) { std::ofstream(f, std::ios::app) << "tail"; }, false},
        {"emptied", [](const auto& f) { std::filesystem::resize_file(f, 0); }, false},
        {"a size changed", [](const auto& f) { changeByte(f, 16); }, false},
        {"magic changed", [](const auto& f) { changeByte(f, 0); }, false},
        {"its length changed", [](const auto& f) { changeByte(f, kHeader + 8); }, false},
        {"a sample changed", [](const auto& f) { changeByte(f, kHeader + 100); }, true},
        {"the last sample changed", [](const auto& f) { changeByte(f, kEnd - 1); }, true},
        {"a folder in its place",
         [](const auto& f) {
             // A folder under the file's name can be neither read nor written over as a file, so
             // the clip has to be made without being kept.
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qb::test::TempFolder folder("sound-cache");
        const SoundCache cache(folder.path(), 7);
        Recipe recipe;
        cache.clip("beep", recipe.maker());
        c.damage(cache.fileFor("beep"));

        const qb::AudioClipPtr kept = cache.kept("beep", recipe.maker());
        EXPECT_EQ(kept != nullptr, c.headerHolds);
        // Where the header still holds, kept() gave a clip, and reading its samples below must
        // notice the damage and call the maker. Otherwise clip() makes it.
        const qb::AudioClipPtr clip = kept ? kept : cache.clip("beep", recipe.maker());
        EXPECT_EQ(clip->samples(), expected());
        // Once to fill the cache and once after the damage, by either path. Reading samples()
        // first matters, because that read may be what calls the maker.
        EXPECT_EQ(*recipe.made, 2) << "made again";
        // Left out for the folder case, where nothing could be written back.
        if (std::filesystem::is_regular_file(cache.fileFor("beep"))) {
            EXPECT_EQ(cache.kept("beep", recipe.maker())->samples(), expected())
                << "and kept again";
            // Still 2, so these samples came from the rewritten file.
            EXPECT_EQ(*recipe.made, 2);
        }
    }
}

TEST(SoundCache, ClipsOfOtherCodeAreNotReadAndGoWhenThisCodeKeepsItsOwn) {
    const qb::test::TempFolder folder("sound-cache");
    Recipe recipe;
    const SoundCache old(folder.path(), 1);
    old.clip("beep", recipe.maker());
    old.clip("beep-long", recipe.maker());  // another clip whose name starts alike stays
    // Same folder, another key: this stands for a build whose sound code has changed.
    const SoundCache current(folder.path(), 2);
    EXPECT_EQ(current.kept("beep", recipe.maker()), nullptr);

    // The same file under the new key's name: its header still names the old code.
    std::filesystem::copy_file(old.fileFor("beep"), current.fileFor("beep"));
    // The key is checked inside the file as well as in its name, so renaming a file does not make
    // it current.
    EXPECT_EQ(current.kept("beep", recipe.maker()), nullptr);

    // Keeping the new clip is what clears away the old key's file for the same name. The match
    // must be on the whole name, or "beep-long" would go too.
    current.clip("beep", recipe.maker());
    EXPECT_FALSE(std::filesystem::exists(old.fileFor("beep")));
    EXPECT_TRUE(std::filesystem::exists(old.fileFor("beep-long")));
    EXPECT_EQ(current.kept("beep", recipe.maker())->samples(), expected());
}

TEST(SoundCache, AFolderThatCannotBeWrittenCostsOnlyTheMaking) {
    const qb::test::TempFolder folder("sound-cache");
    std::ofstream(folder / "file") << "not a folder";
    // The path runs through a regular file, so the folder can't be created.
    const SoundCache cache(folder / "file" / "sounds", 3);
    Recipe recipe;
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(cache.clip("beep", recipe.maker())->samples(), expected());
        // One making for each call: with no file to read, the cache does not hold on to the clip
        // itself either.
        EXPECT_EQ(*recipe.made, run);
    }
}

}  // namespace
}  // namespace quibbo
