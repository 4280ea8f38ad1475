// Copying a template: the whole subtree with field values; references inside it follow the copy.
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb {
namespace {

class Link : public Behaviour<Link> {
  public:
    int value = 0;
    Ref<GameObject> target;
    Ref<Link> peer;
    std::vector<Ref<GameObject>> many;
    // Stays at -1 until awake runs, then holds the value that awake saw, so it shows both whether
    // and when awake ran.
    int awokenWithValue = -1;
    void awake() override { awokenWithValue = value; }
};

TEST(TemplateCopy, CopiesSubtreeFieldsAndPointsInnerReferencesAtTheCopy) {
    test::TestEngine engine;
    GameObject& outside = engine.createObject("outside");
    GameObject& root = engine.createObject("root");
    root.setTag("Stand");
    GameObject& child = engine.createObject("child", &root.transform());
    child.transform().setLocalPosition({1, 2, 3});
    Link& rootLink = root.addComponent<Link>();
    Link& childLink = child.addComponent<Link>();
    rootLink.value = 7;
    // The links cover a reference to an object, one to a component and a list, each pointing
    // inside the template, plus two that point outside it.
    rootLink.target = child;
    rootLink.peer = childLink;
    rootLink.many = {Ref<GameObject>(child), Ref<GameObject>(outside)};
    childLink.target = outside;

    // glm::quat takes w first, so this is no rotation.
    GameObject& copy = engine.instantiate(root, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    Link* copyLink = copy.getComponent<Link>();
    ASSERT_NE(copyLink, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& copyChild = copy.transform().child(0)->gameObject();

    EXPECT_EQ(copy.tag(), "Stand");
    EXPECT_EQ(copyLink->value, 7);
    EXPECT_EQ(copyLink->awokenWithValue, 7) << "awake runs after the fields were copied";
    EXPECT_EQ(copyLink->target.get(), &copyChild);
    EXPECT_EQ(copyLink->peer.get(), copyChild.getComponent<Link>());
    // The list is followed element by element: the inner reference moves to the copy, the outer
    // one stays.
    EXPECT_EQ(copyLink->many[0].get(), &copyChild);
    EXPECT_EQ(copyLink->many[1].get(), &outside) << "references out of the template stay";
    EXPECT_EQ(copyChild.getComponent<Link>()->target.get(), &outside);
    EXPECT_EQ(rootLink.target.get(), &child) << "the template itself is untouched";
    // The copied root stands at x = 10 and the child kept its local x of 1, which makes 11.
    EXPECT_FLOAT_EQ(copyChild.transform().position().x, 11.f);
}

TEST(TemplateCopy, InactiveTemplateCopiesUnderAParentStayAsleepUntilActivated) {
    test::TestEngine engine;
    GameObject& templ = engine.createObject("template");
    // Switched off before the Link is added, so the template's own awake does not run either.
    templ.setActive(false);
    templ.addComponent<Link>().value = 3;
    GameObject& holder = engine.createObject("holder");
    // Copies under a parent this time. The holder is active, so it is the inactive state copied
    // from the template that keeps the new object asleep.
    GameObject& copy = engine.instantiate(templ, holder.transform());
    EXPECT_EQ(copy.getComponent<Link>()->awokenWithValue, -1);
    copy.setActive(true);
    // The late awake still sees the copied 3, not the default 0.
    EXPECT_EQ(copy.getComponent<Link>()->awokenWithValue, 3);
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
}

}  // namespace
}  // namespace qb
