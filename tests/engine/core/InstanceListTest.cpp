/*
 * Checks that InstanceList keeps its members sorted by creation and can be changed while ForEach
 * walks it. The order comes from when each Item was constructed, not from when it was added, so
 * the order of the local declarations matters in these tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InstanceList.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Item : Object {};

std::vector<Item*> Walk(InstanceList<Item>& list) {
    std::vector<Item*> seen;
    list.ForEach([&](Item& i) { seen.push_back(&i); });
    return seen;
}

TEST(InstanceList, KeepsCreationOrderWheneverEachJoined) {
    // Declared in the order a, b, c, which is their creation order; they are added in another one.
    Item a, b, c;
    InstanceList<Item> list;
    list.Add(&c);
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    EXPECT_EQ(list.items(), (std::vector<Item*>{&a, &b, &c})) << "sorted, and joined once";
    list.Remove(&a);
    list.Add(&a);  // disabled and enabled again
    EXPECT_EQ(list.items(), (std::vector<Item*>{&a, &b, &c}));
}

TEST(InstanceList, ChangesDuringAWalkTakeEffectSafely) {
    Item a, b, c, late;
    InstanceList<Item> list;
    for (Item* i : {&a, &b, &c}) list.Add(i);
    std::vector<Item*> seen;
    list.ForEach([&](Item& i) {
        seen.push_back(&i);
        if (&i == &a) {
            list.Remove(&b);  // skipped at once
            list.Add(&late);  // joins the next walk
            list.Remove(&a);  // the walker itself may leave
        }
    });
    EXPECT_EQ(seen, (std::vector<Item*>{&a, &c}));
    // The next walk finds the list settled: a and b have left, and late follows c because it was
    // created after it.
    EXPECT_EQ(Walk(list), (std::vector<Item*>{&c, &late}));
}

TEST(InstanceList, AnInstanceThatJoinsAndLeavesWithinAWalkIsGone) {
    Item a, passing;
    InstanceList<Item> list;
    list.Add(&a);
    list.ForEach([&](Item&) {
        list.Add(&passing);
        list.Remove(&passing);
    });
    EXPECT_EQ(list.items(), (std::vector<Item*>{&a}));
}

}  // namespace
}  // namespace engine
