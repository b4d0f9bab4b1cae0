// The message dialog: its text, title and buttons, and how it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/WindowHandles.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/Wnd.h"
#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

class PostErrorDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        platform::SetProgramCaption(QStringLiteral("Vestra Test"));
    }

    static QPushButton* Button(const CVXPostErrorDlg& dialog, int id) {
        return qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    }
    // Where the template puts a control, in pixels.
    static QRect TemplatePlace(const CVXPostErrorDlg& dialog, int id) {
        const auto* instance = platform::DialogTemplateInstance::FromHost(dialog.GetWnd());
        return instance->MapDialogRect(instance->Template().FindControl(id)->rect);
    }
};

TEST_F(PostErrorDlgTest, ShowsItsTextUnderTheProgramsNameWithOneCentredButton) {
    // Quotes and line breaks are part of a message, not an error.
    const CStr text(u"The file \"A.smp\" could not be read.\nIt is kept as it was.");
    CVXPostErrorDlg dialog(nullptr, text);
    EXPECT_EQ(dialog.GetDialogTemplateId(), CVXPostErrorDlg::kCompactTemplateId);
    bool checked = false;
    EXPECT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        auto* edit = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(CVXPostErrorDlg::kTextId));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toPlainText(), ToQString(text));
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_FALSE(dialog.GetTextField()->HasError());
        EXPECT_EQ(dialog.GetWnd()->windowTitle(), QStringLiteral("Vestra Test"));
        QPushButton* ok = Button(dialog, CVXFormDialog::IDOK);
        QPushButton* cancel = Button(dialog, CVXFormDialog::IDCANCEL);
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_FALSE(cancel->isVisible());
        EXPECT_TRUE(ok->isEnabled());
        const QRect okPlace = TemplatePlace(dialog, CVXFormDialog::IDOK);
        const QRect cancelPlace = TemplatePlace(dialog, CVXFormDialog::IDCANCEL);
        EXPECT_EQ(ok->geometry(), QRect(QPoint((okPlace.x() + cancelPlace.x()) / 2, okPlace.y()), okPlace.size()));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        checked = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    }));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_EQ(dialog.GetText(), text);  // the read-only text is never rewritten
}

TEST_F(PostErrorDlgTest, TwoButtonsWithTheirOwnTextsOnTheLargeForm) {
    CVXPostErrorDlg dialog(nullptr, CStr(u"Stop the analysis?"), true, true, CStr(u"&Stop"), CStr(u"&Go on"));
    EXPECT_EQ(dialog.GetDialogTemplateId(), CVXPostErrorDlg::kLargeTemplateId);
    EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        QPushButton* ok = Button(dialog, CVXFormDialog::IDOK);
        QPushButton* cancel = Button(dialog, CVXFormDialog::IDCANCEL);
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_EQ(ok->text(), QStringLiteral("&Stop"));
        EXPECT_EQ(cancel->text(), QStringLiteral("&Go on"));
        EXPECT_EQ(ok->pos(), TemplatePlace(dialog, CVXFormDialog::IDOK).topLeft());
        QTest::mouseClick(cancel, Qt::LeftButton);
    }));
    EXPECT_TRUE(dialog.IsCancelled());
}

TEST_F(PostErrorDlgTest, SetButtonTextsReplacesBothAndEmptyKeepsTheTemplates) {
    CVXPostErrorDlg dialog(nullptr, CStr(u"Saved."), false, true, CStr(u"Yes"), CStr(u"No"));
    dialog.SetButtonTexts(CStr(u"Close"), CStr());
    EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        EXPECT_EQ(Button(dialog, CVXFormDialog::IDOK)->text(), QStringLiteral("Close"));
        EXPECT_EQ(Button(dialog, CVXFormDialog::IDCANCEL)->text(), QStringLiteral("Cancel"));
        QTest::keyClick(dialog.GetWnd(), Qt::Key_Escape);
    }));
    EXPECT_EQ(dialog.GetWnd(), nullptr);

    // Run again: Enter closes through OK, whose default button has the focus.
    EXPECT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.GetWnd(), Qt::Key_Return);
    }));
}

// A message its caller gave no owner (the list of errors that refuses a Start) opens over
// the window the user acted in: the main window, or the modal dialog that is up. A window
// of its own could be put behind the main window, where the user never sees it.
TEST_F(PostErrorDlgTest, AMessageWithoutAnOwnerOpensOverTheWindowTheUserIsIn) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    CWnd mainWnd(&main);
    CWnd* savedMain = platform::GetMainWnd();
    platform::SetMainWnd(&mainWnd);

    std::unique_ptr<CModelessOwner> post =
        CModelessOwner::Create(new CVXPostErrorDlg(nullptr, CStr(u"Port 1\nA krypton analysis needs ...")), nullptr);
    ASSERT_NE(post->GetDialog(), nullptr);
    QWidget* window = post->GetDialog()->GetWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &main);
    post.reset();

    // Asked from inside a modal dialog: over that dialog, which blocks every other window.
    bool checked = false;
    CVXPostErrorDlg outer(&main, CStr(u"outer"));
    testgui::RunWhileModal([&] { return outer.RunModal(); }, [&](QWidget*) {
        std::unique_ptr<CModelessOwner> inner =
            CModelessOwner::Create(new CVXPostErrorDlg(nullptr, CStr(u"inner")), nullptr);
        ASSERT_NE(inner->GetDialog(), nullptr);
        EXPECT_EQ(inner->GetDialog()->GetWnd()->parentWidget(), outer.GetWnd());
        checked = true;
        inner.reset();
        outer.GetDialog()->reject();
    });
    EXPECT_TRUE(checked);
    platform::SetMainWnd(savedMain);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
