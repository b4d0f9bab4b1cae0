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
    Handler handler([](long count) { return count < 3; });
    Add(handler);
    QPushButton button("Idle");

    RunLoopFor(40);
    EXPECT_EQ(handler.counts, (std::vector<long>{0, 1, 2, 3})) << "no call once the handler declined";

    handler.counts.clear();
    QTest::keyClick(&button, Qt::Key_A);  // input: the count starts again at 0
    RunLoopFor(40);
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
    std::size_t callsInModal = 0;
    std::size_t callsBefore = 0;
    bool modalRan = false;
    Handler handler([&](long) {
        if (QApplication::activeModalWidget()) ++callsInModal;
        return true;
    });
    Add(handler);
    QTimer::singleShot(20, [&] {
        callsBefore = handler.counts.size();
        QDialog dialog;
        QTimer::singleShot(60, &dialog, &QDialog::accept);
        dialog.exec();
        modalRan = true;
        handler.counts.clear();
    });
    RunLoopFor(140);
    ASSERT_TRUE(modalRan);
    EXPECT_GT(callsBefore, 0u);
    EXPECT_EQ(callsInModal, 0u);
    EXPECT_FALSE(handler.counts.empty()) << "idle calls go on after the modal loop ended";
}

TEST_F(IdleServiceTest, SilentWhileAPopupMenuIsOpen) {
    std::size_t callsWithPopup = 0;
    bool popupShown = false;
    Handler handler([&](long) {
        if (QApplication::activePopupWidget()) ++callsWithPopup;
        return true;
    });
    Add(handler);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    QTimer::singleShot(20, [&] { menu.popup(QPoint(10, 10)); });
    QTimer::singleShot(40, [&] { popupShown = menu.isVisible(); });
    QTimer::singleShot(80, [&] { menu.close(); });
    RunLoopFor(120);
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
