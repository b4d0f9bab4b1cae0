#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "logs/gui/ErrorLogWindow.h"
#include "logs/gui/LogUI.h"
#include "logs/gui/MessagePost.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "tests/support/TempFolder.h"

namespace {

// Answers the next modal message box with the given button, after running probe while it is open.
void AnswerNextBox(QMessageBox::StandardButton button, std::function<void(QMessageBox*)> probe = {}) {
    QTimer::singleShot(0, [button, probe] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (probe) probe(box);
        box->button(button)->click();
    });
}

class LogUITest : public ::testing::Test {
protected:
    void SetUp() override {
        mainWindow.Attach(&window);
        platform::SetMainWnd(&mainWindow);
    }
    void TearDown() override {
        platform::SetMainWnd(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CMessagePost*>(w)) delete w;
    }

    TempFolder folder;
    QMainWindow window;
    CWnd mainWindow;
    CLogUI ui{CFileSpec(CStr::FromUtf8((folder / "vestra.LOG").string())),
              CFileSpec(CStr::FromUtf8((folder / "vestra.INI").string()))};
};

int OpenMessagePosts() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CMessagePost*>(w) && w->isVisible()) ++count;
    return count;
}

}  // namespace

TEST_F(LogUITest, KeepsTheLogFileAndTheDefaultLimit) {
    EXPECT_EQ(ui.GetLogFileSpec().GetFullPath().ToUtf8(), (folder / "vestra.LOG").string());
    EXPECT_EQ(ui.GetLogSizeLimit(), 400u * 1024u);
}

TEST_F(LogUITest, KeepsTheNewestHundredLinesUntilTheWindowExists) {
    for (int i = 0; i < 130; ++i) ui.AddLine(CStr::FromUtf8("line " + std::to_string(i)));
    ASSERT_EQ(ui.KeptLines().size(), 100);
    EXPECT_EQ(ui.KeptLines().front(), "line 30");
    EXPECT_EQ(ui.KeptLines().back(), "line 129");

    ui.ShowLogWindow(true);
    ASSERT_NE(ui.LogWindow(), nullptr);
    EXPECT_TRUE(ui.LogWindow()->isVisible());
    EXPECT_FALSE(ui.LogWindow()->windowTitle().isEmpty());
    EXPECT_EQ(ui.LogWindow()->Lines().size(), 100);
    EXPECT_TRUE(ui.KeptLines().isEmpty());

    ui.AddLine(CStr(u"after"));  // the 101st line cuts the list back to its 99 newest
    EXPECT_EQ(ui.LogWindow()->Lines().size(), 99);
    EXPECT_EQ(ui.LogWindow()->Lines().back(), "after");
    ui.ShowLogWindow(false);
    EXPECT_FALSE(ui.LogWindow()->isVisible());
}

TEST_F(LogUITest, ShowsNothingWithoutAnyWindowOrForKindZero) {
    platform::SetMainWnd(nullptr);
    EXPECT_EQ(ui.ShowMessage(CStr(u"x"), 4, nullptr, 1), 0);
    platform::SetMainWnd(&mainWindow);
    EXPECT_EQ(ui.ShowMessage(CStr(u"x"), 0, nullptr, 1), 0);
    EXPECT_EQ(OpenMessagePosts(), 0);
}

TEST_F(LogUITest, MessageBoxesAnswerByKindAndButton) {
    struct Case {
        int kind;
        QMessageBox::StandardButton button;
        int answer;
        QMessageBox::StandardButtons buttons;
    };
    const Case cases[] = {
        {3, QMessageBox::Ok, 0, QMessageBox::Ok},
        {4, QMessageBox::Yes, 0, QMessageBox::Yes | QMessageBox::No},
        {4, QMessageBox::No, 1, QMessageBox::Yes | QMessageBox::No},
        {5, QMessageBox::Cancel, 2, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {5, QMessageBox::No, 1, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {6, QMessageBox::Ok, 0, QMessageBox::Ok | QMessageBox::Cancel},
        {6, QMessageBox::Cancel, 2, QMessageBox::Ok | QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButtons seen;
        AnswerNextBox(c.button, [&](QMessageBox* box) {
            seen = box->standardButtons();
            EXPECT_EQ(box->text(), "question");
        });
        EXPECT_EQ(ui.ShowMessage(CStr(u"question"), c.kind, nullptr, 1), c.answer) << "kind " << c.kind;
        EXPECT_EQ(seen, c.buttons) << "kind " << c.kind;
    }
}

TEST_F(LogUITest, OnlyOneMessageBoxAtATime) {
    int nestedAnswer = -1;
    AnswerNextBox(QMessageBox::No, [&](QMessageBox*) {
        nestedAnswer = ui.ShowMessage(CStr(u"second"), 6, nullptr, 1);
    });
    EXPECT_EQ(ui.ShowMessage(CStr(u"first"), 4, nullptr, 1), 1);
    EXPECT_EQ(nestedAnswer, 0);
}

TEST_F(LogUITest, NoticesAreNotRepeatedWhileOpenButMessagesAre) {
    EXPECT_EQ(ui.ShowMessage(CStr(u"notice"), 1, nullptr, 1), 0);
    EXPECT_EQ(ui.ShowMessage(CStr(u"notice"), 1, nullptr, 1), 0);
    EXPECT_EQ(OpenMessagePosts(), 1);
    ui.ShowMessage(CStr(u"message"), 2, nullptr, 0);
    ui.ShowMessage(CStr(u"message"), 2, nullptr, 0);
    EXPECT_EQ(OpenMessagePosts(), 3);
}

TEST_F(LogUITest, RestoresAMinimisedMainWindowFirst) {
    window.showMinimized();
    ASSERT_TRUE(mainWindow.IsIconic());
    ui.ShowMessage(CStr(u"note"), 2, nullptr, 1);
    EXPECT_FALSE(window.isMinimized());
}
