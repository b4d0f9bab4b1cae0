// Walking a row of views chained beside each other, also when the chain is damaged and
// runs in a circle.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "reports/output/pages/ViewChain.h"

namespace VESTRA_TEST_FILE {

namespace {

struct Node {
    int name = 0;
    bool below = false;
    std::array<Node*, 2> links{};
    Node* GetLinkedView(std::size_t slot) const { return links.at(slot); }
    bool IsPlacedBelow() const { return below; }
};

std::vector<int> Walk(Node* start, int direction)
{
    std::vector<int> names;
    VisitBesideChain(start, direction, [&names](Node* node) { names.push_back(node->name); });
    return names;
}

TEST(ViewChain, DirectionsAndSkippedViews)
{
    // 1 <- 2 <- 3 <- 4 (slot 0 points to the view followed), slot 1 back; 2 is placed below.
    Node n[4] = {{1}, {2, true}, {3}, {4}};
    for (int i = 1; i < 4; ++i) {
        n[i].links[0] = &n[i - 1];
        n[i - 1].links[1] = &n[i];
    }
    EXPECT_EQ(Walk(&n[2], 0), (std::vector<int>{3, 1}));
    EXPECT_EQ(Walk(&n[2], 1), (std::vector<int>{3, 4}));
    EXPECT_EQ(Walk(&n[2], 2), (std::vector<int>{3, 1, 4}));
}

TEST(ViewChain, ACircleEnds)
{
    Node a{1}, b{2}, c{3};
    a.links = {&b, &c};
    b.links = {&c, &a};
    c.links = {&a, &b};
    EXPECT_EQ(Walk(&a, 2), (std::vector<int>{1, 2, 3, 3, 2}));
    Node self{7};
    self.links = {&self, &self};
    EXPECT_EQ(Walk(&self, 2), (std::vector<int>{7}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
