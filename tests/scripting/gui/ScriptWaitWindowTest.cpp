/*
 * Tests the window that appears while a report script runs. A pump is called with the time waited
 * so far and answers whether the script should stop: at 0.5 nothing shows, at 1.0 a modal window
 * is up, and after a click on Cancel the next call answers true. A second test checks that
 * installing fills the global hook for such pumps.
 */
#include "core/gui/QtText.h"
#include "scripting/gui/ScriptWaitWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

// Searches the application's top-level windows, since the pump does not hand out its window; null
// when none is visible.
QProgressDialog* ShownProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QProgressDialog*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

TEST(ScriptWaitWindow, ShowsAfterASecondNamingTheScriptAndCancelAsksForTheStop) {
    ScriptWaitPump pump = MakeScriptWaitPump(CStr(u"Pores.py"));
    EXPECT_FALSE(pump(0.5));
    EXPECT_EQ(ShownProgressWindow(), nullptr);
    EXPECT_FALSE(pump(1.0));
    QProgressDialog* window = ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->labelText(), QString("Running the report script Pores.py ..."));
    QPushButton* cancel = window->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QString("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(pump(1.5));
    pump = nullptr;  // the wait's end closes the window
    EXPECT_EQ(ShownProgressWindow(), nullptr);
}

TEST(ScriptWaitWindow, InstallingMakesItTheMakerOfEveryWait) {
    // The hook is global: it is emptied first so that the check proves the installing, and again
    // afterwards for later tests.
    ScriptWaitWindowMakerHook() = nullptr;
    InstallScriptWaitWindow();
    EXPECT_TRUE(static_cast<bool>(ScriptWaitWindowMakerHook()));
    ScriptWaitWindowMakerHook() = nullptr;
}

}  // namespace VESTRA_TEST_FILE
