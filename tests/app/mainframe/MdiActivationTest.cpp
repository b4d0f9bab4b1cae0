// The workspace keeps the user in the window he was in: when that window closes, the one
// he was in before it comes to the front (not the one made first, which Qt's focus chain
// would pick); when the main window comes back from a dialog, the window last activated
// (one opened while the dialog was up, as a report is) keeps the front.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include "app/mainframe/MdiActivation.h"
#include "app/mainframe/MdiBackground.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

class MdiActivationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        top.resize(900, 700);
        auto* layout = new QVBoxLayout(&top);
        area = new CMdiClientArea(&top);
        layout->addWidget(area);
        top.show();
        Activate(&top);
        instrument = AddWindow("Unit 1 Instrument");
        status = AddWindow("Unit 1 Status");
        analysis = AddWindow("Unit 1 - Analysis");
    }

    static void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A document window with a field that takes the focus.
    QMdiSubWindow* AddWindow(const char* title)
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QLineEdit(content));
        QMdiSubWindow* window = area->addSubWindow(content);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromUtf8(title));
        window->resize(300, 200);
        window->show();
        area->setActiveSubWindow(window);
        QApplication::processEvents();
        return window;
    }

    // The window the focus is in.
    QMdiSubWindow* FocusWindow() const
    {
        for (QWidget* w = top.focusWidget(); w != nullptr; w = w->parentWidget())
            if (auto* window = qobject_cast<QMdiSubWindow*>(w)) return window;
        return nullptr;
    }

    void Settle()
    {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    QWidget top;
    CMdiClientArea* area = nullptr;
    QMdiSubWindow* instrument = nullptr;
    QMdiSubWindow* status = nullptr;
    QMdiSubWindow* analysis = nullptr;
};

TEST_F(MdiActivationTest, ClosingTheWindowTheUserIsInReturnsToTheOneBeforeIt)
{
    // The user goes from the analysis window to a sample and closes the sample.
    QMdiSubWindow* sample = AddWindow("S1.SMP");
    sample->widget()->findChild<QLineEdit*>()->setFocus();
    ASSERT_EQ(area->activeSubWindow(), sample);
    sample->close();
    Settle();
    EXPECT_EQ(area->activeSubWindow(), analysis);
    EXPECT_EQ(FocusWindow(), analysis);
    EXPECT_EQ(area->GetActivationKeeper()->GetCurrent(), analysis);

    // Closing a window the user is not in changes nothing.
    status->close();
    Settle();
    EXPECT_EQ(area->activeSubWindow(), analysis);
}

// Back in the window he came from, the user finds the keyboard where he left it there: on
// the second of its two fields, not on the field Qt's focus chain passes it to.
TEST_F(MdiActivationTest, ClosingTheWindowTheUserIsInPutsTheKeyboardWhereHeLeftItBefore)
{
    auto* second = new QLineEdit(analysis->widget());
    analysis->widget()->layout()->addWidget(second);
    second->show();
    second->setFocus();
    Settle();
    ASSERT_TRUE(second->hasFocus());
    QMdiSubWindow* report = AddWindow("Report");
    report->widget()->findChild<QLineEdit*>()->setFocus();
    Settle();
    report->close();
    Settle();
    EXPECT_EQ(area->activeSubWindow(), analysis);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(MdiActivationTest, AfterADialogTheWindowOpenedMeanwhileKeepsTheFront)
{
    struct Case {
        const char* name;
        bool closeBefore;  // the window the user was in closes while the dialog is up (Save As)
    };
    for (const Case& c : {Case{"a report opened from a dialog", false}, Case{"a sample saved under a new name", true}}) {
        SCOPED_TRACE(c.name);
        QMdiSubWindow* before = AddWindow("Untitled 1");
        before->widget()->findChild<QLineEdit*>()->setFocus();
        QDialog dialog(&top);
        dialog.resize(200, 100);
        dialog.show();
        Activate(&dialog);
        // The command's window comes while the dialog is up.
        QMdiSubWindow* opened = AddWindow("Opened");
        if (c.closeBefore) before->close();
        Settle();
        dialog.hide();
        Activate(&top);
        Settle();
        EXPECT_EQ(area->activeSubWindow(), opened);
        EXPECT_EQ(FocusWindow(), opened);
        opened->close();
        if (!c.closeBefore) before->close();
        Settle();
    }
}

// While the user works maximised, a window that comes to the front makes the workspace
// restore the maximised one it replaces, hiding it for a moment: that is not the window
// going, and the user is not handed on to the window behind (the instrument window). The new
// window keeps the front and the keyboard, once the hand-over of a window going would have
// come too.
TEST_F(MdiActivationTest, AWindowOpenedWhileMaximisedKeepsTheKeyboard)
{
    QMdiSubWindow* sample = AddWindow("Untitled 1");
    sample->showMaximized();
    sample->widget()->findChild<QLineEdit*>()->setFocus();
    Settle();
    ASSERT_TRUE(sample->isMaximized());

    auto* content = new QWidget;
    auto* page = new QLineEdit(content);
    QMdiSubWindow* opened = area->addSubWindow(content);
    opened->setWindowTitle(QStringLiteral("Free Space"));
    opened->show();
    page->setFocus();
    Settle();
    EXPECT_EQ(area->activeSubWindow(), opened);
    EXPECT_TRUE(opened->isMaximized());
    EXPECT_EQ(FocusWindow(), opened);
    EXPECT_EQ(area->GetActivationKeeper()->GetCurrent(), opened);
    EXPECT_FALSE(sample->isMaximized());  // restored behind it, as Qt's workspace does
}

// A window that refuses its close stays (a running analysis asks whether to cancel the run,
// and the user answers No): it is not closing any more. While the user works maximised,
// another window brought to the front restores it, hiding it for a moment; taken for its
// going, that hide handed the user on to the window before it (here the analysis window
// made first), which took the keyboard from the window chosen and later covered the run's
// window, naming itself in the main window's title. The chosen window keeps the keyboard,
// and the kept one comes back in front, maximised, with the keyboard.
TEST_F(MdiActivationTest, AWindowThatRefusedItsCloseIsNotTakenForGoneLater)
{
    struct Refusing : QWidget {
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    auto* content = new Refusing;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit(content);
    layout->addWidget(field);
    QMdiSubWindow* running = area->addSubWindow(content);
    running->setWindowTitle(QStringLiteral("Unit 1 - Analysis, port 1"));
    running->showMaximized();
    area->setActiveSubWindow(running);
    field->setFocus();
    Settle();
    ASSERT_TRUE(running->isMaximized());

    EXPECT_FALSE(running->close());
    Settle();
    ASSERT_TRUE(running->isVisible());
    EXPECT_EQ(area->activeSubWindow(), running);

    // Another of the unit's windows to the front, then the kept one again.
    area->setActiveSubWindow(status);
    Settle();
    ASSERT_EQ(area->activeSubWindow(), status);
    EXPECT_EQ(FocusWindow(), status);
    EXPECT_EQ(area->GetActivationKeeper()->GetCurrent(), status);
    area->setActiveSubWindow(running);
    Settle();
    EXPECT_EQ(area->activeSubWindow(), running);
    EXPECT_TRUE(running->isMaximized());
    EXPECT_EQ(FocusWindow(), running);
    EXPECT_EQ(area->GetActivationKeeper()->GetCurrent(), running);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
