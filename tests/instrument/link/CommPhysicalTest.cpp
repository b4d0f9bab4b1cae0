/*
 * Checks the receive ring and the handler attachment that CCommPhysical gives every layer, with no
 * transport beneath. A slot is claimed, filled and completed on one side, then read and released
 * on the other.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "instrument/link/CommPhysical.h"

namespace VESTRA_TEST_FILE {

namespace {

// Leaves the sending side empty, so only base class behaviour is under test.
class RingOnly : public CCommPhysical {
public:
    void SendFrame(const std::uint8_t*, std::uint32_t, const std::uint8_t*, std::uint32_t, const std::uint8_t*,
                   std::uint32_t) override {}
    void ResetSend() override {}
};

class CountingLink : public CCommPhysicalEvH {
public:
    void OnFrameReceived() override { ++received; }
    int received = 0;
};

TEST(CommPhysical, TheReceiveRingHandsOutEightSlotsInOrder) {
    RingOnly ring;
    CountingLink link;
    link.Attach(&ring);
    for (int i = 0; i < 8; ++i) {
        std::uint8_t* slot = ring.ClaimReceiveSlot();
        ASSERT_NE(slot, nullptr) << i;
        // Contents and length differ per slot (slot 3 holds 3 and has length 4), so a wrong order
        // shows.
        slot[0] = static_cast<std::uint8_t>(i);
        ring.CompleteReceiveSlot(1 + i);
    }
    EXPECT_EQ(link.received, 8);
    // With eight frames unread, a ninth claim gets null instead of overwriting the oldest.
    EXPECT_EQ(ring.ClaimReceiveSlot(), nullptr);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(ring.HasFrame());
        EXPECT_EQ(ring.GetFrame()[0], i);
        EXPECT_EQ(ring.GetFrameLength(), 1u + i);
        ring.ReleaseFrame();
    }
    EXPECT_FALSE(ring.HasFrame());
    ring.ReleaseFrame(); // nothing to release: the indices stay together
    EXPECT_NE(ring.ClaimReceiveSlot(), nullptr);
    ring.AbandonReceiveSlot();
    EXPECT_NE(ring.ClaimReceiveSlot(), nullptr);
}

TEST(CommPhysical, AttachingAndDetachingTheLink) {
    RingOnly ring;
    {
        CountingLink link;
        link.Attach(&ring);
        EXPECT_TRUE(link.IsAttached());
        EXPECT_EQ(ring.GetHandler(), &link);
    }
    // The link's destructor has detached it, leaving no dangling handler.
    EXPECT_EQ(ring.GetHandler(), nullptr);
    EXPECT_FALSE(ring.NoChecksum());
    EXPECT_FALSE(ring.HasError());
    std::string text;
    ring.DumpState(text);
    EXPECT_TRUE(text.empty());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
