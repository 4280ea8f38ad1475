// The order in which the engine calls component hooks, recorded by a probe component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// Shared by the probes of all tests here. Most tests clear it between steps so that each
// comparison covers one stretch of calls.
std::vector<std::string> g_calls;

class Probe : public Behaviour<Probe> {
  public:
    // Read when a hook runs, not when the component is added, so a label set after awake shows
    // only in the later entries.
    std::string label = "probe";
    void awake() override { g_calls.push_back(label + ".awake"); }
    void onEnable() override { g_calls.push_back(label + ".onEnable"); }
    void start() override { g_calls.push_back(label + ".start"); }
    void update() override { g_calls.push_back(label + ".update"); }
    void fixedUpdate() override { g_calls.push_back(label + ".fixedUpdate"); }
    void lateUpdate() override { g_calls.push_back(label + ".lateUpdate"); }
    void onDisable() override { g_calls.push_back(label + ".onDisable"); }
    void onDestroy() override { g_calls.push_back(label + ".onDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    // The engine is a member, so it is destroyed after a test's body, and its goodbyes may still
    // add entries. Clearing here keeps them out of the next test.
    void SetUp() override { g_calls.clear(); }
    // Frames of 0.02 s: exactly one physics step each.
    test::TestEngine engine{0.02f};
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject& o = engine.createObject("o");
    o.addComponent<Probe>();
    // No frame has run yet: on an active object both hooks run inside addComponent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.awake", "probe.onEnable"}));
    g_calls.clear();

    engine.step();
    // Start waits for the first frame and then comes before that frame's physics step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.start", "probe.fixedUpdate", "probe.update",
                                                 "probe.lateUpdate"}));
    g_calls.clear();

    o.setActive(false);
    // The frame with the object inactive adds no entry, and waking it again brings onEnable
    // without a second awake.
    engine.step();
    o.setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.onDisable", "probe.onEnable"}));
    g_calls.clear();

    engine.destroy(o);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    engine.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.onDisable", "probe.onDestroy"}))
        << "a doomed object gets no more frame hooks";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject& o = engine.createObject("level");
    // Must come before addComponent, which would otherwise run awake at once.
    o.setActive(false);
    o.addComponent<Probe>();
    engine.step();
    EXPECT_TRUE(g_calls.empty());
    o.setActive(true);
    engine.step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"probe.awake", "probe.onEnable", "probe.start",
                                        "probe.fixedUpdate", "probe.update", "probe.lateUpdate"}));
}

TEST_F(LifecycleTest, SceneBuilderFieldsAreSetBeforeAwakeAndSceneChangeSaysGoodbyeFirst) {
    // The label is assigned after addComponent returns, yet the list below expects "b.awake" and
    // not "probe.awake": inside a scene builder, awake is held back until the builder has set its
    // fields.
    engine.registerScene("A",
                         [](Scene& s) { s.createObject("a").addComponent<Probe>().label = "a"; });
    engine.registerScene("B",
                         [](Scene& s) { s.createObject("b").addComponent<Probe>().label = "b"; });
    std::vector<std::string> loadedAt;
    engine.addSceneLoadedListener([&](Scene& s) { g_calls.push_back("loaded " + s.name()); });
    engine.loadFirstScene("A");
    // Runs the first frame of A, so that a.start is over and cleared away before the scene change
    // is recorded.
    engine.step();
    g_calls.clear();

    engine.loadScene("B");
    EXPECT_EQ(engine.activeSceneName(), "A") << "the switch happens at the end of the frame";
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "B");
    // The old scene gets its whole last frame, then its goodbyes; only then do the new objects
    // wake, and the listener hears of the scene after that. The new objects start in the next
    // frame.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.fixedUpdate", "a.update", "a.lateUpdate", "a.onDisable",
                                        "a.onDestroy", "b.awake", "b.onEnable", "loaded B"}));
    g_calls.clear();
    engine.step();
    EXPECT_EQ(g_calls.front(), "b.start");
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsAndUnknownScenesAreRefused) {
    engine.registerScene("A", [](Scene& s) {
        GameObject& keeper = s.createObject("keeper");
        keeper.addComponent<Probe>().label = "keeper";
        s.engine().dontDestroyOnLoad(keeper);
    });
    engine.registerScene("B", [](Scene&) {});
    engine.loadFirstScene("A");
    engine.loadScene("B");
    // The switch to B ends this frame; the keeper, marked while A was being built, must come
    // through it.
    engine.step();
    ASSERT_NE(engine.find("keeper"), nullptr);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "keeper.onDestroy"), 0);

    // Captures from here on. The refused load must leave B active and log its line exactly once,
    // though a whole frame follows the request.
    LogCapture log;
    engine.loadScene("Nowhere");
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_EQ(log.count("Scene 'Nowhere' cannot be loaded: no scene of that name"), 1);
}

TEST_F(LifecycleTest, RefsReadNullOnceTheTargetIsFreed) {
    GameObject& o = engine.createObject("o");
    Ref<GameObject> object(o);
    // Refers to the component, not the object, and must turn null too when the object that owns it
    // is freed.
    Ref<Probe> probe(o.addComponent<Probe>());
    engine.destroy(o);
    EXPECT_TRUE(object) << "still there until the end of the frame";
    engine.step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_EQ(engine.find("o"), nullptr);
}

TEST_F(LifecycleTest, ReachingThroughAStaleRefAssertsInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out";
#else
    GameObject& o = engine.createObject("o");
    Ref<Probe> probe(o.addComponent<Probe>());
    engine.destroy(o);
    engine.step();
    // A death test runs its statement in a child process, so the test goes on to the second one.
    // The first Ref outlived its target, the second never had one; both must stop with the same
    // message.
    EXPECT_DEATH(probe->label.size(), "Ref is null or its target was destroyed");
    EXPECT_DEATH((*Ref<GameObject>()).name(), "Ref is null or its target was destroyed");
#endif
}

TEST_F(LifecycleTest, ComponentsDestroyedBeforeTheirFirstFrameNeverStart) {
    // One made and destroyed between frames, one made and destroyed during an update (and so
    // freed before the frame in which it would have started).
    struct Spawner : Behaviour<Spawner> {
        // Destroys its own object last, so the spawning happens in one frame only and the counts
        // below can ask for exactly one "during" goodbye.
        void update() override {
            GameObject& o = engine().createObject("during");
            o.addComponent<Probe>().label = "during";
            engine().destroy(o);
            engine().destroy(gameObject());
        }
    };
    engine.createObject("spawner").addComponent<Spawner>();
    engine.step();
    // Made after one frame has ended and destroyed before the next begins. The two frames that
    // follow give a wrongly kept start the chance to show itself.
    GameObject& between = engine.createObject("between");
    between.addComponent<Probe>().label = "between";
    engine.destroy(between);
    engine.step(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "during.start"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "between.start"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "during.onDestroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "between.onDestroy"), 1);
}

// Its own engine (one at a time), so the fixture's is not there.
TEST(LifecycleTeardownTest, GoodbyesThatCreateObjectsDuringTeardownAreSafe) {
    // Enough new objects to move the engine's list while its destructor walks it.
    struct Litterer : Behaviour<Litterer> {
        void onDestroy() override {
            for (int i = 0; i < 64; ++i) engine().createObject("litter");
            g_calls.push_back("litterer.onDestroy");
        }
    };
    {
        // Lives in its own block so that the closing brace runs the engine's destructor. The frame
        // and the clear before it leave only the teardown calls in the list.
        test::TestEngine doomed;
        doomed.createObject("first").addComponent<Litterer>();
        doomed.createObject("second").addComponent<Probe>();
        doomed.step();
        g_calls.clear();
    }
    // Litterer records only its onDestroy, so it has a single entry. Its object was created first
    // and goes first, and the probe must still get both goodbyes after the 64 additions.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"litterer.onDestroy", "probe.onDisable",
                                                 "probe.onDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateJoinNextFrame) {
    struct Spawner : Behaviour<Spawner> {
        int spawned = 0;
        void update() override {
            // Only the first update creates a child, so the second frame holds the hooks of one
            // probe. Outside a scene builder, awake and onEnable run before the label is set.
            if (spawned++ == 0) engine().createObject("child").addComponent<Probe>().label = "new";
        }
    };
    engine.createObject("spawner").addComponent<Spawner>();
    engine.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.awake", "probe.onEnable"}))
        << "created at once (label set after awake), but no update in the creating frame";
    g_calls.clear();
    engine.step();
    EXPECT_EQ(g_calls.front(), "new.start");
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameTagAndType) {
    GameObject& a = engine.createObject("a");
    a.setTag("Player");
    a.addComponent<Probe>();
    GameObject& b = engine.createObject("b");
    b.setTag("Player");
    // Keeps its tag, so the searches below leave it out for being inactive alone.
    b.setActive(false);
    EXPECT_EQ(engine.findWithTag("Player"), &a);
    EXPECT_EQ(engine.findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.find("b"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Probe>(), a.getComponent<Probe>());
}

// The search for components of a type is kept between changes: every change to the live
// objects must show in the very next search, in creation order.
TEST_F(LifecycleTest, TheSearchByTypeSeesEveryChangeAtOnce) {
    GameObject& first = engine.createObject("first");
    first.addComponent<Probe>();
    GameObject& holder = engine.createObject("holder");
    // A child of holder, so switching holder off and on hides and shows this probe without
    // touching its own object.
    GameObject& second = engine.createObject("second", &holder.transform());
    Probe& secondProbe = second.addComponent<Probe>();
    // Joins the names in the order the search returns them, so the string checks the order as well
    // as the members: "firstsecond" is the first object, then the second.
    auto found = [&] {
        std::string names;
        for (const Probe* p : engine.findObjectsOfType<Probe>()) names += p->gameObject().name();
        return names;
    };
    EXPECT_EQ(found(), "firstsecond");
    EXPECT_EQ(found(), "firstsecond");  // kept
    holder.setActive(false);
    EXPECT_EQ(found(), "first");
    holder.setActive(true);
    EXPECT_EQ(found(), "firstsecond");
    GameObject& shelf = engine.createObject("shelf");
    shelf.setActive(false);
    // The object's own active flag does not change here; the move under an inactive parent alone
    // must take it out of the search.
    second.transform().setParent(&shelf.transform());
    EXPECT_EQ(found(), "first");
    second.transform().setParent(nullptr);
    EXPECT_EQ(found(), "firstsecond");
    // Destroys only the component; its object stays.
    engine.destroy(secondProbe);  // gone at once, freed at the frame's end
    EXPECT_EQ(found(), "first");
    engine.createObject("third").addComponent<Probe>();
    EXPECT_EQ(found(), "firstthird");
    engine.destroy(first);
    EXPECT_EQ(found(), "third");
    // Ends the frame and so frees what was destroyed. The search must give the same answer before
    // and after.
    engine.frame(0.02f);
    EXPECT_EQ(found(), "third");
}

}  // namespace
}  // namespace qb
