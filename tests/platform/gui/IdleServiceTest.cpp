#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <vector>

#include "platform/gui/IdleService.h"

namespace VESTRA_TEST_FILE {

namespace {

using platform::IdleService;

class Handler : public platform::IIdleHandler {
public:
    explicit Handler(std::function<bool(long)> answer) : m_answer(std::move(answer)) {}
    bool OnIdle(long count) override {
        counts.push_back(count);
        return m_answer(count);
    }
    std::vector<long> counts;

private:
    std::function<bool(long)> m_answer;
};

// Runs the event loop for the given time, as the program's message loop runs.
void RunLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's message loop, run until the test ends it; a generous limit ends a test that
// has gone wrong.
class MessageLoop {
public:
    MessageLoop() {
        m_limit.setSingleShot(true);
        QObject::connect(&m_limit, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    }
    // False when the limit ended it.
    bool Run() {
        m_limit.start(10000);
        m_loop.exec();
        const bool ended = m_limit.isActive();
        m_limit.stop();
        return ended;
    }
    void Quit() { m_loop.quit(); }

private:
    QEventLoop m_loop;
    QTimer m_limit;
};

class IdleServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service.RequestIdle(); }
    void TearDown() override {
        for (Handler* handler : added) service.RemoveHandler(handler);
    }
    void Add(Handler& handler) {
        service.AddHandler(&handler);
        added.push_back(&handler);
    }
    IdleService& service = IdleService::Instance();
    std::vector<Handler*> added;
};

TEST_F(IdleServiceTest, CountsUpWhileMoreIsWantedAndStartsAgainAfterInput) {
    MessageLoop loop;
    Handler handler([&](long count) {
        if (count == 3) loop.Quit();
        return count < 3;
    });
    Add(handler);
    QPushButton button("Idle");
    // Until the handler declines; then, as nothing shows a call that does not come, a short
    // while more.
    const auto runUntilDeclined = [&] {
        ASSERT_TRUE(loop.Run());
        RunLoopFor(20);
    };

    runUntilDeclined();
    EXPECT_EQ(handler.counts, (std::vector<long>{0, 1, 2, 3})) << "no call once the handler declined";

    handler.counts.clear();
    QTest::keyClick(&button, Qt::Key_A);  // input: the count starts again at 0
    runUntilDeclined();
    EXPECT_EQ(handler.counts, (std::vector<long>{0, 1, 2, 3}));
}

TEST_F(IdleServiceTest, AProcessedMessageResetsTheCountWhileCallsGoOn) {
    Handler handler([](long) { return true; });
    Add(handler);
    long countBeforeMessage = -1;
    std::size_t callsAtMessage = 0;
    bool messageSeen = false;
    QTimer::singleShot(30, [&] {
        messageSeen = true;
        callsAtMessage = handler.counts.size();
        if (callsAtMessage > 0) countBeforeMessage = handler.counts.back();
    });
    // Until the call after the message has come (a loaded machine may be slow to get there).
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (messageSeen && handler.counts.size() > callsAtMessage) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_GT(callsAtMessage, 2u);
    EXPECT_GT(countBeforeMessage, 1);
    ASSERT_GT(handler.counts.size(), callsAtMessage);
    // The timer's message came between two calls: the call after it has count 0 again.
    EXPECT_EQ(handler.counts[callsAtMessage], 0);
}

TEST_F(IdleServiceTest, SilentInsideAModalDialog) {
    MessageLoop loop;
    std::size_t callsInModal = 0;
    bool modalStarted = false;
    bool modalRan = false;
    Handler handler([&](long) {
        if (QApplication::activeModalWidget()) ++callsInModal;
        if (!modalStarted) {
            // Idle calls have come: now a modal dialog. Nothing shows a call that does not
            // come, so it stays a short while.
            modalStarted = true;
            QTimer::singleShot(0, [&] {
                QDialog dialog;
                QTimer::singleShot(60, &dialog, &QDialog::accept);
                dialog.exec();
                modalRan = true;
            });
        } else if (modalRan) {
            loop.Quit();  // idle calls go on after the modal loop ended
        }
        return true;
    });
    Add(handler);
    EXPECT_TRUE(loop.Run()) << "no idle call after the modal loop ended";
    ASSERT_TRUE(modalRan);
    EXPECT_EQ(callsInModal, 0u);
}

TEST_F(IdleServiceTest, SilentWhileAPopupMenuIsOpen) {
    MessageLoop loop;
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    std::size_t callsWithPopup = 0;
    bool popupStarted = false;
    bool popupShown = false;
    bool popupClosed = false;
    QObject::connect(&menu, &QMenu::aboutToHide, [&] { popupClosed = true; });
    Handler handler([&](long) {
        if (QApplication::activePopupWidget()) ++callsWithPopup;
        if (!popupStarted) {
            // Idle calls have come: now a popup menu, open a short while (as in the modal case).
            popupStarted = true;
            QTimer::singleShot(0, [&] {
                menu.popup(QPoint(10, 10));
                popupShown = menu.isVisible();
                QTimer::singleShot(60, &menu, &QMenu::close);
            });
        } else if (popupClosed) {
            loop.Quit();
        }
        return true;
    });
    Add(handler);
    EXPECT_TRUE(loop.Run()) << "no idle call after the popup closed";
    ASSERT_TRUE(popupShown);
    EXPECT_EQ(callsWithPopup, 0u);
}

TEST_F(IdleServiceTest, EveryHandlerGetsTheCountAndCallsGoOnWhileAnyWantsMore) {
    Handler shortWant([](long count) { return count < 1; });
    Handler longWant([](long count) { return count < 2; });
    Add(shortWant);
    Add(longWant);
    while (service.RunIdleCall()) {
    }
    EXPECT_EQ(shortWant.counts, (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(longWant.counts, (std::vector<long>{0, 1, 2}));
    EXPECT_FALSE(service.IsIdlePending());
    EXPECT_FALSE(service.RunIdleCall()) << "no call is due until a message comes";
}

TEST_F(IdleServiceTest, ASuspenderHoldsCallsBackAndAHandlerMayRemoveAnother) {
    Handler second([](long) { return true; });
    Handler first([&](long) {
        service.RemoveHandler(&second);
        return false;
    });
    Add(first);
    Add(second);
    {
        platform::IdleSuspender suspender;
        EXPECT_TRUE(service.IsSilenced());
        EXPECT_FALSE(service.RunIdleCall());
        EXPECT_TRUE(first.counts.empty());
    }
    EXPECT_FALSE(service.RunIdleCall());
    EXPECT_EQ(first.counts.size(), 1u);
    EXPECT_TRUE(second.counts.empty()) << "removed during the call, before its turn";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
