// The focus ring: taking the focus, walking forward and back, joining two rings and
// leaving a ring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "reports/output/pages/FocusItem.h"

namespace VESTRA_TEST_FILE {

namespace {

class Member : public CFocusItem {
public:
    explicit Member(bool can) : m_can(can) {}
    bool CanFocus() const override { return m_can; }

private:
    bool m_can;
};

// Four members a b c d in one ring; b cannot take the focus.
struct Ring {
    Member a{true}, b{false}, c{true}, d{true};
    Ring()
    {
        a.JoinRing(&b);                                         // a b
        a.JoinRing(&c);                                         // a b c
        a.JoinRing(&d);                                         // a b c d
    }
};

TEST(FocusItem, JoiningSplicesTheOtherRingBeforeThisMember)
{
    Ring ring;
    EXPECT_EQ(ring.a.GetNextFocusItem(), &ring.b);
    EXPECT_EQ(ring.b.GetNextFocusItem(), &ring.c);
    EXPECT_EQ(ring.c.GetNextFocusItem(), &ring.d);
    EXPECT_EQ(ring.d.GetNextFocusItem(), &ring.a);
    EXPECT_EQ(ring.a.GetPreviousFocusItem(), &ring.d);
    // Joining a member of the same ring changes nothing.
    ring.c.JoinRing(&ring.a);
    EXPECT_EQ(ring.d.GetNextFocusItem(), &ring.a);
}

// A member that leaves its ring (to join it again elsewhere) leaves its neighbours joined;
// the walk tells the member it enters which way it came.
TEST(FocusItem, LeavingJoinsTheNeighboursAndTheWalkTellsItsDirection)
{
    Ring ring;
    ring.c.LeaveRing();
    EXPECT_EQ(ring.b.GetNextFocusItem(), &ring.d);
    EXPECT_EQ(ring.d.GetPreviousFocusItem(), &ring.b);
    EXPECT_EQ(ring.c.GetNextFocusItem(), &ring.c);
    ring.a.JoinRing(&ring.c);  // a b d c
    EXPECT_EQ(ring.d.GetNextFocusItem(), &ring.c);

    struct Entered : Member {
        Entered() : Member(true) {}
        void EnterFocus(bool forward) override
        {
            ways.push_back(forward);
            Member::EnterFocus(forward);
        }
        std::vector<bool> ways;
    } e;
    ring.a.JoinRing(&e);  // a b d c e
    ring.c.TakeFocus();
    ring.c.FocusNext();
    ring.a.TakeFocus();
    ring.a.FocusPrevious();
    EXPECT_EQ(e.ways, (std::vector<bool>{true, false}));
    EXPECT_TRUE(e.HasFocus());
}

TEST(FocusItem, NextAndPreviousSkipMembersThatCannotTakeTheFocus)
{
    Ring ring;
    ring.a.TakeFocus();
    ring.a.FocusNext();
    EXPECT_FALSE(ring.a.HasFocus());
    EXPECT_TRUE(ring.c.HasFocus());
    ring.c.FocusPrevious();
    EXPECT_TRUE(ring.a.HasFocus());
    EXPECT_FALSE(ring.c.HasFocus());
    ring.a.FocusPrevious();
    EXPECT_TRUE(ring.d.HasFocus());
    ring.b.TakeFocus();  // cannot
    EXPECT_FALSE(ring.b.HasFocus());
    EXPECT_TRUE(ring.d.HasFocus());
}

TEST(FocusItem, AloneAMemberKeepsTakesOrLosesTheFocus)
{
    Member can(true);
    can.FocusNext();
    EXPECT_TRUE(can.HasFocus());
    can.FocusNext();
    EXPECT_TRUE(can.HasFocus());
    Member cannot(false);
    cannot.FocusPrevious();
    EXPECT_FALSE(cannot.HasFocus());
}

TEST(FocusItem, AMemberLeavingJoinsItsNeighbours)
{
    Member a(true), c(true);
    {
        Member b(true);
        a.JoinRing(&b);
        a.JoinRing(&c);  // a b c
        EXPECT_EQ(b.GetNextFocusItem(), &c);
    }
    EXPECT_EQ(a.GetNextFocusItem(), &c);
    EXPECT_EQ(c.GetNextFocusItem(), &a);
    EXPECT_EQ(a.GetPreviousFocusItem(), &c);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
