/*
 * Tests the loopback layer, which joins two links in one process by posting messages instead of
 * using a wire. SendFrame posts to the message bus, and the frame reaches the peer's eight-slot
 * ring when the queue is delivered, which also completes the send. A fake bus keeps the posted
 * messages until DeliverAll, so a test can cancel, fill the ring or delete a layer between sending
 * and delivery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "instrument/link/CommPhysicalLocal.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"

namespace VESTRA_TEST_FILE {

namespace {

// Stands in for the main window's message queue: keeps what is posted.
class QueueBus : public platform::IMessageBus {
public:
    struct Posted {
        UINT message;
        LPARAM lParam;
    };
    bool Post(HWND, UINT message, WPARAM, LPARAM lParam) override {
        posted.push_back({message, lParam});
        return true;
    }
    LRESULT Send(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    bool IsWindow(HWND) override { return true; }
    HWND HandleOf(CWnd* window) override { return reinterpret_cast<HWND>(window); }

    // Runs what the main frame does with the loopback messages.
    void DeliverAll() {
        // The queue is moved out first because a delivery may post again; that would grow the
        // vector being walked. New messages wait for the next DeliverAll.
        const std::vector<Posted> queue = std::move(posted);
        posted.clear();
        for (const Posted& item : queue) {
            // Twenty message numbers, 1524 to 1543, belong to loopback layers. The overflow number
            // 3068 lies outside and is not delivered here.
            if (item.message >= 1524 && item.message <= 1543 && item.lParam != 0) {
                CCommPhysicalLocalBase::DeliverPosted(item.message, item.lParam);
            }
        }
    }

    std::vector<Posted> posted;
};

// The link side of a layer: counts completions and copies the frames it is told of.
class Link : public CCommPhysicalEvH {
public:
    void OnSendComplete() override { ++completes; }
    void OnFrameReceived() override {
        CCommPhysical* physical = GetPhysical();
        frames.emplace_back(reinterpret_cast<const char*>(physical->GetFrame()), physical->GetFrameLength());
        // The copy above comes first, since releasing gives the slot back. With release off the
        // slots stay taken, which is how the tests fill the ring.
        if (release) physical->ReleaseFrame();
    }
    std::vector<std::string> frames;
    int completes = 0;
    bool release = true;
};

class CommPhysicalLocalTest : public ::testing::Test {
protected:
    CommPhysicalLocalTest() {
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
        // far takes near as its peer when it is built, but near is built first and has to be told
        // of far afterwards.
        near.SetPeer(&far);
        nearLink.Attach(&near);
        farLink.Attach(&far);
    }
    ~CommPhysicalLocalTest() override {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }

    // The pieces stay with the sender until the send completes, as the link keeps them.
    void Send(CCommPhysicalLocalBase& layer, const std::string& headerText, const std::string& dataText) {
        // The layer gets bare pointers into these strings. A list keeps its elements in place as
        // it grows; a vector could move them.
        const std::string& header = kept.emplace_back(headerText);
        const std::string& data = kept.emplace_back(dataText);
        layer.SendFrame(reinterpret_cast<const std::uint8_t*>(header.data()), header.size(), nullptr, 0,
                        reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    }

    std::list<std::string> kept;
    QueueBus bus;
    int mainWindow = 0;
    CCommPhysicalLocalBase near;
    CCommPhysicalLocalBase far{&near};
    Link nearLink, farLink;
};

TEST_F(CommPhysicalLocalTest, FramesArriveLaterFromTheMessageLoop) {
    EXPECT_TRUE(near.IsLocal());
    EXPECT_TRUE(near.NoChecksum());
    Send(near, "HDR!", "hello");
    EXPECT_TRUE(farLink.frames.empty());
    ASSERT_EQ(bus.posted.size(), 1u);
    EXPECT_EQ(bus.posted[0].message, near.GetMessageNumber());
    bus.DeliverAll();
    EXPECT_EQ(farLink.frames, std::vector<std::string>{"HDR!hello"});
    EXPECT_EQ(nearLink.completes, 1);
    Send(far, "back", "");
    bus.DeliverAll();
    EXPECT_EQ(nearLink.frames, std::vector<std::string>{"back"});
}

TEST_F(CommPhysicalLocalTest, AFrameCancelledBeforeDeliveryIsNeitherDeliveredNorCompleted) {
    // The message is already in the queue when the send is cancelled, so its delivery has to find
    // nothing left to carry.
    Send(near, "HDR!", "gone");
    near.ResetSend();
    bus.DeliverAll();
    EXPECT_TRUE(farLink.frames.empty());
    EXPECT_EQ(nearLink.completes, 0);
}

TEST_F(CommPhysicalLocalTest, AFrameMeetingAFullRingWaitsUncompletedUntilASlotFrees) {
    farLink.release = false;
    for (int i = 0; i < 8; ++i) {
        Send(near, "HDR!", std::to_string(i));
        bus.DeliverAll();
    }
    ASSERT_EQ(farLink.frames.size(), 8u);
    EXPECT_EQ(nearLink.completes, 8);

    // The ninth finds all eight slots held: neither delivered nor completed, however often
    // the loop runs.
    Send(near, "HDR!", "8");
    bus.DeliverAll();
    // The second run changes nothing: a refused frame stays with the sender until a slot frees.
    bus.DeliverAll();
    EXPECT_EQ(farLink.frames.size(), 8u);
    EXPECT_EQ(nearLink.completes, 8);

    // Freeing one slot posts the delivery again; only then is the send completed.
    far.ReleaseFrame();
    EXPECT_EQ(nearLink.completes, 8);
    bus.DeliverAll();
    ASSERT_EQ(farLink.frames.size(), 9u);
    EXPECT_EQ(nearLink.completes, 9);
    // It went in behind the seven frames still held.
    for (int i = 0; i < 7; ++i) far.ReleaseFrame();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(far.GetFrame()), far.GetFrameLength()), "HDR!8");
}

TEST_F(CommPhysicalLocalTest, AWaitingFrameResetBeforeASlotFreesIsDropped) {
    farLink.release = false;
    for (int i = 0; i < 9; ++i) {
        Send(near, "HDR!", std::to_string(i));
        bus.DeliverAll();
    }
    near.ResetSend();
    // Freeing the slot would have brought the waiting frame in, but the reset has already taken it
    // back.
    far.ReleaseFrame();
    bus.DeliverAll();
    EXPECT_EQ(farLink.frames.size(), 8u);
    EXPECT_EQ(nearLink.completes, 8);
}

TEST_F(CommPhysicalLocalTest, ADeliveryForALayerThatIsGoneIsIgnored) {
    auto* gone = new CCommPhysicalLocalBase(&far);
    Send(*gone, "HDR!", "late");
    // The posted message still refers to the deleted layer, so the delivery must recognise that it
    // is gone before using it.
    delete gone;
    bus.DeliverAll();
    EXPECT_TRUE(farLink.frames.empty());
}

TEST_F(CommPhysicalLocalTest, MessageNumbersAreReusedAndTheTwentyFirstLayerOverflows) {
    std::vector<std::unique_ptr<CCommPhysicalLocalBase>> layers;
    while (layers.size() < 18) layers.push_back(std::make_unique<CCommPhysicalLocalBase>());
    // near and far already hold two of the twenty numbers, so eighteen more layers use them up.
    // The numbers are sorted because the order in which they are given out does not matter.
    std::vector<UINT> numbers{near.GetMessageNumber(), far.GetMessageNumber()};
    for (const auto& layer : layers) numbers.push_back(layer->GetMessageNumber());
    std::sort(numbers.begin(), numbers.end());
    for (UINT i = 0; i < 20; ++i) EXPECT_EQ(numbers[i], 1524 + i);
    CCommPhysicalLocalBase overflow;
    // With the range used up a layer still gets a number, but one outside it.
    EXPECT_EQ(overflow.GetMessageNumber(), 3068u);
    // Freed out of creation order, a number is free again for the next layer.
    const UINT freed = layers[5]->GetMessageNumber();
    layers.erase(layers.begin() + 5);
    CCommPhysicalLocalBase again;
    // The overflow layer keeps 3068; the freed number goes to the next layer created.
    EXPECT_EQ(again.GetMessageNumber(), freed);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
