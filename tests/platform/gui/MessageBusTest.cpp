/*
 * Exercises a message bus that carries window messages through Qt's event queue: a posted message
 * waits there until the queue is drained, while a sent one runs the target's OnWindowMessage and
 * hands back its result. The windows write what they receive into the fixture's one log, so
 * comparing the whole log checks order, content and absence together. Handles are fetched while
 * their window is alive, because several tests go on using them after it is gone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/gui/MessageBus.h"
#include "platform/gui/Wnd.h"

namespace VESTRA_TEST_FILE {

namespace {

using Log = std::vector<std::string>;

// A window that writes down what it receives and answers a sent message with wParam + 1.
class RecordingWnd : public CWnd {
public:
    RecordingWnd(std::string name, Log& log, QWidget* widget = nullptr) : CWnd(widget), m_name(std::move(name)), m_log(log) {}
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // An entry reads name:message:wParam:lParam in decimal. WM_USER is 1024, so WM_USER + 1
        // with 1 and 10 sent to "a" gives "a:1025:1:10".
        m_log.push_back(m_name + ":" + std::to_string(message) + ":" + std::to_string(wParam) + ":" + std::to_string(lParam));
        return static_cast<LRESULT>(wParam + 1);
    }

private:
    std::string m_name;
    // Held by reference so that several windows share one log and their order shows. The log must
    // outlive the window, as the fixture's member does for windows local to a test.
    Log& m_log;
};

void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

class MessageBusTest : public ::testing::Test {
protected:
    void SetUp() override { platform::InstallQtMessageBus(); }
    Log log;
};

TEST_F(MessageBusTest, PostedMessagesArriveInOneOrderAcrossTargets) {
    QWidget widgetA;
    RecordingWnd a("a", log, &widgetA);
    RecordingWnd b("b", log);  // a window without widget, as a message-only window
    ASSERT_TRUE(platform::PostMessage(&a, WM_USER + 1, 1, 10));
    ASSERT_TRUE(platform::PostMessage(b.GetSafeHwnd(), WM_USER + 2, 2, 20));
    ASSERT_TRUE(a.PostMessage(WM_USER + 3, 3, 30));
    // A queued Qt call between them keeps its place as well.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { log.push_back("qt"); }, Qt::QueuedConnection);
    // The negative lParam has to come out as -40, which shows that the sign survives the queue.
    ASSERT_TRUE(b.PostMessage(WM_USER + 4, 4, -40));
    EXPECT_TRUE(log.empty()) << "posting delivers nothing before the event loop runs";

    DeliverPosted();
    EXPECT_EQ(log, (Log{"a:1025:1:10", "b:1026:2:20", "a:1027:3:30", "qt", "b:1028:4:-40"}));
}

TEST_F(MessageBusTest, AMessageForATargetGoneBeforeDeliveryIsDropped) {
    auto widget = std::make_unique<QWidget>();
    RecordingWnd withWidget("widget", log, widget.get());
    auto gone = std::make_unique<RecordingWnd>("gone", log);
    RecordingWnd stays("stays", log);
    const HWND goneHandle = gone->GetSafeHwnd();
    const HWND widgetHandle = withWidget.GetSafeHwnd();

    ASSERT_TRUE(platform::PostMessage(widgetHandle, WM_USER, 1));
    ASSERT_TRUE(platform::PostMessage(goneHandle, WM_USER, 2));
    ASSERT_TRUE(stays.PostMessage(WM_USER, 3));
    // Both targets go after posting and before delivery, so the drop has to be decided when the
    // message is delivered.
    widget.reset();  // the window is destroyed, its CWnd lives on
    gone.reset();    // the target object itself goes
    DeliverPosted();

    EXPECT_EQ(log, (Log{"stays:1024:3:0"}));
    EXPECT_FALSE(platform::IsWindow(goneHandle));
    EXPECT_FALSE(platform::IsWindow(widgetHandle));
    EXPECT_EQ(withWidget.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(platform::PostMessage(goneHandle, WM_USER)) << "a dead handle takes no more messages";
    // The handler would have answered 5 + 1 = 6, so 0 shows that it did not run.
    EXPECT_EQ(platform::SendMessage(goneHandle, WM_USER, 5), 0);
}

TEST_F(MessageBusTest, HandlesAreNotReusedAndAReattachedWindowGetsANewOne) {
    QWidget first;
    QWidget second;
    RecordingWnd window("w", log, &first);
    const HWND old = window.GetSafeHwnd();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(window.GetSafeHwnd(), old);
    EXPECT_EQ(CWnd::FromHandle(old), &window);

    window.Attach(&second);
    const HWND fresh = window.GetSafeHwnd();
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(platform::IsWindow(old));
    EXPECT_EQ(CWnd::FromHandle(old), nullptr);
    EXPECT_FALSE(platform::PostMessage(old, WM_USER));
}

TEST_F(MessageBusTest, SendMessageAnswersAtOnceAheadOfPostedOnes) {
    RecordingWnd window("w", log);
    ASSERT_TRUE(window.PostMessage(WM_USER, 1));
    // The window's own queued message stays in the queue meanwhile; the answer is 41 + 1.
    EXPECT_EQ(platform::SendMessage(&window, WM_USER + 5, 41), 42);
    EXPECT_EQ(log, (Log{"w:1029:41:0"}));
    DeliverPosted();
    EXPECT_EQ(log, (Log{"w:1029:41:0", "w:1024:1:0"}));
}

TEST_F(MessageBusTest, AnotherThreadPostsByHandleAndWaitsForASentAnswer) {
    RecordingWnd window("w", log);
    const HWND handle = window.GetSafeHwnd();
    LRESULT answer = 0;
    QThread* worker = QThread::create([&] {
        for (WPARAM i = 0; i < 5; ++i) platform::PostMessage(handle, WM_APP, i);
        answer = platform::SendMessage(handle, WM_APP + 1, 99);
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The worker's SendMessage needs this thread to handle the message, so the loop must run here
    // first. Calling wait() before it would leave each thread waiting for the other.
    loop.exec();
    worker->wait();
    delete worker;
    DeliverPosted();

    // The worker writes the answer and wait() has joined it, so reading it here is no race.
    EXPECT_EQ(answer, 100);
    ASSERT_EQ(log.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(log[i], "w:32768:" + std::to_string(i) + ":0");
    // Sent from another thread, the message comes after the five posted before it.
    EXPECT_EQ(log[5], "w:32769:99:0");
}

TEST_F(MessageBusTest, AHandlerMayDestroyATargetWhoseMessageIsStillQueued) {
    auto second = std::make_unique<RecordingWnd>("second", log);
    struct Killer : CWnd {
        std::unique_ptr<RecordingWnd>* victim;
        Log* log;
        LRESULT OnWindowMessage(UINT, WPARAM, LPARAM) override {
            log->push_back("killer");
            victim->reset();
            return 0;
        }
    } killer;
    killer.victim = &second;
    killer.log = &log;
    // The killer's message is queued first, so its handler destroys the second window while that
    // window's message is still behind it in the same delivery pass.
    killer.PostMessage(WM_USER);
    second->PostMessage(WM_USER);
    DeliverPosted();
    EXPECT_EQ(log, (Log{"killer"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
