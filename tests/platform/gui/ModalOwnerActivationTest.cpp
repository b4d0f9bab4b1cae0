#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/gui/ModalOwnerActivation.h"

namespace VESTRA_TEST_FILE {

// The program's main window, shown and active.
void ShowActive(QWidget& main)
{
    main.resize(400, 300);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
}

// A dialog whose accept asks a question first, as a file dialog asks whether to create a
// file it does not find: the question and the dialog close one right after the other.
// Afterwards the window the dialog was opened over has the keyboard again.
TEST(ModalOwnerActivation, TheOwnerIsActiveAgainAfterAQuestionAndItsDialogClose)
{
    platform::InstallModalOwnerActivation();
    QWidget main;
    ShowActive(main);

    for (const bool nested : {true, false}) {
        SCOPED_TRACE(nested ? "question, then dialog" : "dialog alone");
        QDialog dialog(&main);
        QTimer::singleShot(0, &dialog, [&] {
            if (nested) {
                QMessageBox question(QMessageBox::Question, "Open", "Create it?", QMessageBox::Ok | QMessageBox::Cancel,
                                     &dialog);
                QTimer::singleShot(0, &question, [&] { question.accept(); });
                question.exec();
            }
            dialog.accept();
        });
        dialog.exec();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 5000))
            << "the active window: " << (QApplication::activeWindow() ? "another" : "none");
    }
}

// File > Sample Reports, OK in its last dialog, and a message comes up at once ("No report is
// selected..."): the message has the keyboard, so that Enter closes it, and the window behind
// it does not take the keyboard back.
TEST(ModalOwnerActivation, AMessageShownAsTheDialogClosesKeepsTheKeyboard)
{
    platform::InstallModalOwnerActivation();
    QWidget main;
    ShowActive(main);

    QDialog dialog(&main);
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    dialog.exec();
    QDialog message(&main);
    message.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &message; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), &message) << "the window behind took the keyboard back";
}

}  // namespace VESTRA_TEST_FILE
