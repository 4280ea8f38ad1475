#pragma once
// A test engine with every game system (silent sound, the store in memory) and a canvas, for
// the rewards' components; a sound manager with music playing, so pauses can be seen.

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine_setup.h"
#include "game/popup/anmation_test.h"
#include "game/progress/coin_manager.h"
#include "game/sound_settings/sounds_manager.h"
#include "support/test_engine.h"

namespace quibbo::test {

class RewardsTest : public ::testing::Test {
  protected:
    RewardsTest() {
        qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<qb::Canvas>();
        canvas->addComponent<qb::RectTransform>();
        AnmationTest::allowAnimation = false;
    }
    ~RewardsTest() override { AnmationTest::allowAnimation = false; }

    qb::Prefs& store() { return qb::prefs(); }

    qb::GameObject& uiObject(const char* name, qb::GameObject* parent = nullptr) {
        qb::GameObject& o = engine.createObject(name, &(parent ? *parent : *canvas).transform());
        o.addComponent<qb::RectTransform>();
        return o;
    }

    // A music player that plays, as the menus' and levels' sound manager keeps it.
    qb::AudioSource& music() {
        qb::GameObject& o = engine.createObject("SoundsManager");
        qb::AudioSource& player = o.addComponent<qb::AudioSource>();
        player.clip =
            std::make_shared<qb::AudioClip>("tune", std::vector<float>(44100, 0.1f), 44100);
        player.loop = true;
        o.addComponent<SoundsManager>().musicPlayer = player;
        player.play();
        return player;
    }

    CoinManager& wallet() { return engine.createObject("Wallet").addComponent<CoinManager>(); }

    qb::test::TestEngine engine;
    qb::GameObject* canvas = nullptr;
    qb::LogCapture log;
};

}  // namespace quibbo::test
