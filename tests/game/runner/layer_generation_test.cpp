// The track's numbers on a fixed seed: the schedule, the lower bound, the layers made at
// set-up, the spots and the side flip, the middle row, spacing and speed, removal out of sight.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/level/jam.h"
#include "game/progress/runner_best_runs.h"
#include "game/runner/layer_schedule.h"
#include "runner_scene.h"

namespace quibbo {
namespace {

// The rows sample the ends of the five-layer bands: layers 1 and 4 give 2, layer 5 jumps to 15,
// and layer 6 opens the next band at 4. From 45 on each row expects 15, so 999 checks that the
// growth is capped.
TEST(LayerSchedule, TheMaximumGrowsEveryFiveLayersAndTheMultiplesOfFiveTakeFifteen) {
    const std::pair<int, int> table[] = {
        {1, 2},   {4, 2},   {5, 15},  {6, 4},   {9, 4},   {10, 15}, {11, 5},  {14, 5},  {15, 15},
        {16, 7},  {19, 7},  {20, 15}, {21, 8},  {25, 15}, {26, 10}, {29, 10}, {30, 15}, {31, 12},
        {35, 15}, {36, 13}, {40, 15}, {41, 14}, {44, 14}, {45, 15}, {46, 15}, {50, 15}, {999, 15}};
    for (auto [n, max] : table) EXPECT_EQ(maxObjectsForLayer(n), max) << "layer " << n;
}

// The pairs fit seven tenths of the maximum. Two of them are exact halves: 5 gives 3.5 and goes up
// to 4, while 15 gives 10.5 and goes down to 10, where rounding halves up would give 11.
TEST(LayerSchedule, TheLowerBoundRoundsHalvesToEven) {
    const std::pair<int, int> table[] = {{2, 1},  {4, 3},  {5, 4},  {7, 5},   {8, 6},
                                         {10, 7}, {12, 8}, {13, 9}, {14, 10}, {15, 10}};
    for (auto [max, lower] : table) EXPECT_EQ(lowerObjectBound(max), lower) << "max " << max;
}

class Track : public test::RunnerScene {
  protected:
    struct Contents {
        int sideObstacles = 0, sideStars = 0, middle = 0;
    };
    // The middle row lies at z = 0 and the side spots well off it, so a threshold of 0.1 separates
    // them without an exact float comparison.
    static bool isSide(const qb::Transform& t) { return std::fabs(t.localPosition().z) > 0.1f; }
    static Contents contentsOf(const Layer& layer) {
        Contents c;
        for (qb::Transform* child : layer.transform().children()) {
            const std::string& name = child->gameObject().name();
            // Position is tested before the name, because middle-row stars are called RunnerStar
            // too and would otherwise count as side stars.
            if (!isSide(*child))
                ++c.middle;
            else if (name == "RunnerStar")
                ++c.sideStars;
            else
                ++c.sideObstacles;
        }
        return c;
    }
    // The objects a call adds below the layer, in the order made.
    template <class Call>
    std::vector<qb::GameObject*> added(Layer& layer, Call call) {
        // Relies on new children being appended: with 2 before the call and 5 after it, the new
        // ones are at indices 2, 3 and 4.
        const std::size_t before = layer.transform().children().size();
        call();
        std::vector<qb::GameObject*> found;
        const auto& children = layer.transform().children();
        for (std::size_t i = before; i < children.size(); ++i)
            found.push_back(&children[i]->gameObject());
        return found;
    }
};

TEST_F(Track, SetUpAddsThreeLayersSixApartEachWithOneOrTwoObstacles) {
    engine.step();
    const std::vector<Layer*> all = layers();
    ASSERT_GE(all.size(), 4u);  // the scene's, three at set-up, and one as the hero enters
    // Index 0 is the scene's own layer and is skipped. The others lie at -6 times their index, so
    // layer 3 is at x = -18.
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_FLOAT_EQ(all[i]->transform().localPosition().x, -6.f * static_cast<float>(i));
        EXPECT_EQ(all[i]->MaxObjectsPerLayer, 2);
        const Contents c = contentsOf(*all[i]);
        EXPECT_GE(c.sideObstacles, 1);
        EXPECT_LE(c.sideObstacles, 2);
        EXPECT_GE(c.sideStars, 1);
        EXPECT_LE(c.sideStars, 2);
        EXPECT_GE(c.middle, 3);  // two to four stars, a jam drop, a coffee cup, and one more
        EXPECT_LE(c.middle, 7);
        // With at most four side objects nothing runs out of room, so the layer's counters must
        // equal what is really there. Layer five below allows a difference.
        EXPECT_EQ(all[i]->numberOfLeftObjects + all[i]->numberOfRightObjects,
                  c.sideObstacles + c.sideStars);
    }
}

TEST_F(Track, LayerFiveTakesFifteenAndHoldsTenOrElevenObstacles) {
    engine.step();
    while (generator().LayerNumbers <= 6) generator().generateLayer();
    Layer& five = *layers()[5];
    Layer& six = *layers()[6];
    EXPECT_EQ(five.MaxObjectsPerLayer, 15);
    EXPECT_EQ(six.MaxObjectsPerLayer, 4);
    const Contents c = contentsOf(five);
    // Ten or eleven obstacles and one or two stars were sent to the sides; a side holds nine,
    // and past seven on either side every object goes to the other, so one is lost only when
    // the side it goes to is full.
    const int sent = five.numberOfLeftObjects + five.numberOfRightObjects;
    EXPECT_GE(sent, 11);
    EXPECT_LE(sent, 13);
    const int placed = c.sideObstacles + c.sideStars;
    EXPECT_LE(placed, sent);
    int left = 0, right = 0;
    for (qb::Transform* child : five.transform().children())
        if (isSide(*child)) ++(child->localPosition().z < 0.f ? left : right);
    EXPECT_LE(std::max(left, right), Layer::kSpots / 2);
    if (placed < sent) {
        EXPECT_EQ(std::max(left, right), Layer::kSpots / 2);
    }
    // No spot holds two objects.
    std::set<std::pair<int, int>> spots;
    for (qb::Transform* child : five.transform().children()) {
        if (!isSide(*child)) continue;
        EXPECT_TRUE(spots
                        .insert({std::lround(child->localPosition().x * 100.f),
                                 std::lround(child->localPosition().z * 100.f)})
                        .second);
    }
}

TEST_F(Track, TheMiddleRowHasOneMorePlaceThanItsCounts) {
    engine.step();
    Layer& layer = *layers()[1];
    struct Case {
        int stars, jamDrops, coffeNum;
        std::vector<std::string> names;
    };
    // A row has one place more than the sum of its counts: 2 + 0 + 0 gives 3, 4 + 1 + 1 gives 7.
    // Counting from 0, the jam drop takes place 3 and the cup place 6. The last case asks for a
    // cup but ends at place 5, so only stars appear.
    const Case cases[] = {
        {2, 0, 0, {"RunnerStar", "RunnerStar", "RunnerStar"}},
        {3, 1, 0, {"RunnerStar", "RunnerStar", "RunnerStar", "JamDrop", "RunnerStar"}},
        {4,
         1,
         1,
         {"RunnerStar", "RunnerStar", "RunnerStar", "JamDrop", "RunnerStar", "RunnerStar",
          "CoffeeCup"}},
        {4,
         0,
         1,
         {"RunnerStar", "RunnerStar", "RunnerStar", "RunnerStar", "RunnerStar", "RunnerStar"}},
    };
    for (const Case& c : cases) {
        qb::LogCapture log;
        const auto row =
            added(layer, [&] { layer.palceMiddleObjs(c.stars, c.jamDrops, c.coffeNum); });
        ASSERT_EQ(row.size(), c.names.size());
        // Places run towards -x in steps of 0.1, so a row of seven ends at -0.25.
        float x = 0.35f;
        for (std::size_t b = 0; b < row.size(); ++b) {
            EXPECT_EQ(row[b]->name(), c.names[b]) << "place " << b;
            EXPECT_FLOAT_EQ(row[b]->transform().localPosition().x, x);
            EXPECT_EQ(row[b]->transform().localPosition().z, 0.f);
            x -= 0.1f;
        }
        // The log shows which branches ran: one "3****" once the row reaches place 3, whatever
        // stands there, and one "C****" for each star, five in the third case.
        EXPECT_EQ(log.count("3****"), row.size() > 3 ? 1 : 0);
        EXPECT_EQ(log.count("C****"), std::count(c.names.begin(), c.names.end(), "RunnerStar"));
        EXPECT_EQ(log.count("A****"), c.jamDrops >= 1 ? 1 : 0);
        EXPECT_EQ(log.count("B****"), c.coffeNum >= 1 && row.size() == 7 ? 1 : 0);
    }
}

TEST_F(Track, PastSevenOnEitherSideEverySideIsFlipped) {
    engine.step();
    Layer& layer = *layers()[1];
    // All spots are freed so that only the counters set below decide the side.
    for (Rigon& spot : layer._Rigions) spot.isSelected = false;
    layer.numberOfLeftObjects = 8;
    layer.numberOfRightObjects = 0;
    // Eight on the left is past seven, so the request lands at positive z and is counted on the
    // right, which goes from 0 to 1 while the left stays at 8.
    const std::optional<glm::vec3> right = layer.locateObject(-1);
    ASSERT_TRUE(right);
    EXPECT_GT(right->z, 0.f);
    EXPECT_EQ(layer.numberOfRightObjects, 1);
    EXPECT_EQ(layer.numberOfLeftObjects, 8);
    // A taken spot gives the side's first free one; a full side has none.
    for (int i = 9; i < 18; ++i) layer._Rigions[i].isSelected = i != 17;
    // Of the right side's spots 9 to 17 only 17 is free, so the search must end there. Taking it
    // fills the side, and the next call returns nothing.
    const std::optional<glm::vec3> last = layer.locateObject(-1);
    ASSERT_TRUE(last);
    EXPECT_FLOAT_EQ(last->x, layer._Rigions[17].position.x);
    EXPECT_FALSE(layer.locateObject(-1));
}

TEST_F(Track, EveryLayerEnteredSpeedsTheTrackUpUnlessItHasStopped) {
    disarm();
    engine.run(12.0);
    // Jam holds the track at 0.1 while the hero is inside it.
    for (int i = 0; i < 600 && path().speed == 0.1f; ++i) engine.step();
    const int entered = generator().LayerNumbers - 4;  // each entry adds one layer
    EXPECT_GE(entered, 3);
    EXPECT_NEAR(path().speed, 2.f + 0.3f * static_cast<float>(entered), 1e-4f);
    path().speed = 0.f;
    const int layersThen = generator().LayerNumbers;
    engine.run(3.0);
    EXPECT_EQ(path().speed, 0.f);
    EXPECT_GE(generator().LayerNumbers, layersThen);
}

// The track is endless; what lives of it is not.
TEST_F(Track, LayersOutOfSightGoWithEverythingOnThem) {
    disarm();
    std::size_t most = 0;
    for (int second = 0; second < 90; ++second) {
        engine.run(1.0);
        // The first thirty samples are left out while the track fills; after that the highest
        // object count must stay bounded.
        if (second >= 30) most = std::max(most, engine.activeScene().objects().size());
    }
    EXPECT_GT(generator().LayerNumbers, 30);
    EXPECT_LE(layers().size(), 8u);
    EXPECT_LT(most, 450u);
    const qb::GameObject* label = engine.findWithTag("StarText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<qb::Text>()->text, std::to_string(generator().collectedStars));
}

TEST_F(Track, AnObstacleStopsTheRunAndTheResultShowsItsStars) {
    generator().collectedStars = 3;  // a run worth keeping, whatever the seed's stars
    for (int i = 0; i < 60 * 120 && path().speed != 0.f; ++i) engine.step();
    ASSERT_EQ(path().speed, 0.f) << "the seed's run never met an obstacle";
    EXPECT_FALSE(hero().looping);
    engine.run(0.5);
    const glm::quat q = hero().transform().rotation();
    const glm::quat restingOnAFace = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    const float settled = std::fabs(glm::dot(q, glm::quat(1.f, 0.f, 0.f, 0.f)));
    const float quarter = std::fabs(glm::dot(q, restingOnAFace));
    const float half = std::fabs(q.z);  // 180 degrees about z
    EXPECT_NEAR(
        std::max({settled, quarter, half, std::fabs(glm::dot(q, glm::inverse(restingOnAFace)))}),
        1.f, 1e-3f);
    const glm::vec3 at = hero().transform().position();
    engine.run(RunnerHud::kResultDelay - 0.4);
    EXPECT_EQ(hero().transform().position().x, at.x);  // resting
    qb::GameObject* panel = engine.activeScene().findByName("RunnerResultPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    const qb::GameObject* stars = engine.find("RunStarsText");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getComponent<qb::Text>()->text, std::to_string(generator().collectedStars));
    EXPECT_EQ(qb::prefs().getInt("RunnerBestStars"), generator().collectedStars);
    // The leaderboard's best runs have it, dated today.
    EXPECT_EQ(qb::prefs().getString("RunnerBestRuns"),
              std::to_string(generator().collectedStars) + "@" + todaysDate());
}

}  // namespace
}  // namespace quibbo
