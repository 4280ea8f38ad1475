#pragma once
// The real level scenes, as the game registers them, in an engine with every system a level
// needs (the app's systems in frame order, silent audio, an in-memory store), driven by
// frames of 1/60 s and input fed to qb::Input the way the platform feeds it.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/content/level_layout.h"
#include "game/content/moves.h"
#include "game/level/quibbo.h"
#include "support/test_engine.h"

namespace quibbo::test {

class LevelSceneTest : public ::testing::Test {
  public:
    // The shipped layout of level n.
    static LevelLayout layoutOf(int n);

  protected:
    static constexpr float kSwipePixels = 80.f;

    LevelSceneTest();

    qb::Prefs& store();

    // Loads level n through the level loader and plays until its scene has settled.
    void playLevel(int n);
    // Runs frames until the next scene load has happened (real time passes while the game
    // stands still, so this also waits through a lose panel), then checks its name.
    void waitForNextScene(const std::string& name, double maxSeconds = 5.0);

    qb::GameObject* find(std::string_view name) const { return engine.find(name); }
    bool active(std::string_view name) const { return engine.find(name) != nullptr; }
    qb::GameObject* heroObject() const { return engine.findWithTag("Player"); }
    Quibbo* hero() const;
    GridCell heroCell() const;

    // One swipe from the screen's centre, as a finger makes it: down, a move, up, a frame each.
    void beginSwipe(Move move);
    // A swipe, then frames until the roll is over and its contacts have been seen.
    void swipe(Move move);
    void play(const std::vector<Move>& moves);

    // Taps a button through the interface's touch routing.
    void press(std::string_view name);

    qb::Input& input() { return engine.input(); }

    qb::test::TestEngine engine;
    qb::LogCapture log;

  private:
    int scenesLoaded_ = 0;
};

}  // namespace quibbo::test
