/*
 * Drives form dialogs through real key and mouse events and checks when an edited value reaches
 * the variable bound to it. A sample template and a dialog with one number field serve nearly all
 * tests: typing validates the field, OK commits it and asks whether the dialog may close, and
 * cancelling leaves the variable alone. Modeless dialogs are made with new and delete themselves,
 * watched by an owner object; dialogs on the stack are run modally or have their modeless flag
 * cleared. The last tests cover sizes, captions and which window is in front after a modal run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>

#include "core/gui/QtText.h"
#include "platform/gui/DialogUnits.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/support/TestFields.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/views/MainFrameHooks.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testgui::TestTemplate;
using testui::NumberField;

// Links the template's edit control with the field added in SampleDialog; both must use the same
// number.
constexpr int kEditId = 101;

// A small form: a label, the number edit, OK (IDOK unless told) and Cancel.
struct SampleForm {
    // Width and height are in dialog units, not pixels, and %1% in the caption is the place the
    // dialog's caption argument fills.
    TestTemplate t{160, 60, u"Sample %1%"};
    // okId changes the number of the OK button, and withOk = false leaves the button out, in which
    // case okId has no effect.
    explicit SampleForm(int okId = CVXFormDialog::IDOK, bool withOk = true) {
        t.dialog.id = 9100;
        t.Add("Static", -1, u"&Mass:", {7, 9, 30, 8}, SS_LEFT)
            .Add("Edit", kEditId, u"", {40, 7, 60, 14}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
        if (withOk) t.Add("Button", okId, u"OK", {40, 40, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP);
        t.Add("Button", CVXFormDialog::IDCANCEL, u"Cancel", {100, 40, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    }
};

// A number field that validates only when it commits (no live validation while typing).
class LateNumberField : public NumberField {
public:
    using NumberField::NumberField;

protected:
    // Only marks the field as changed. A wrong value therefore goes unnoticed while typing, and OK
    // has to find it.
    void OnControlTextChanged() override { SetModified(true); }
};

// A message dialog over the sample form, bound to one value.
class SampleDialog : public CMessageFormDlg {
public:
    // The field writes through value when it commits, so the variable must outlive the dialog. A
    // test that lets the dialog delete itself passes deleted to learn of it.
    SampleDialog(const res::DialogTemplate& t, int* value, bool late = false, bool readOnly = false,
                 const CStr& caption = CStr(u"A.smp"), bool* deleted = nullptr)
        : CMessageFormDlg(nullptr, t, readOnly, caption), m_value(value), m_deleted(deleted) {
        if (late)
            AddField(std::make_unique<LateNumberField>(kEditId, value));
        else
            AddField(std::make_unique<NumberField>(kEditId, value));
    }
    // Reports through the caller's flag, because the dialog itself may not be touched once it is
    // gone.
    ~SampleDialog() override {
        if (m_deleted) *m_deleted = true;
    }

    // Null when there is no window or the control is not a line edit.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(GetDlgItem(kEditId)); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(GetDlgItem(id)); }

    // Stays -1 until the dialog asks whether it may close.
    int valueSeenByCanClose = -1;

protected:
    // Notes the bound variable before the base class decides, which shows whether the fields had
    // already been written at that moment.
    bool CanCloseOnOK() override {
        valueSeenByCanClose = *m_value;
        return CMessageFormDlg::CanCloseOnOK();
    }

private:
    int* m_value;
    bool* m_deleted;
};

class FormDialogTest : public ::testing::Test {
protected:
    void SetUp() override { testgui::EnsureDialogFonts(); }

    // Replaces the edit's text as the user would.
    static void Type(QLineEdit* edit, const char* text) {
        // Key events are sent instead of setting the text, so the field sees what real typing
        // causes. An empty text sends no keys after the deletion and leaves the edit empty.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // Takes the expected text from the string resource with this number, so the tests don't depend
    // on its wording.
    static QString Message(unsigned int id) { return ToQString(CStr(id)); }
};

TEST_F(FormDialogTest, LoadShowsTheDataAndAValidChangeWrittenByOk) {
    SampleForm form;
    int value = 42;
    bool deleted = false;
    // Made with new because a modeless dialog deletes itself after closing; one on the stack would
    // be destroyed twice.
    auto* dialog = new SampleDialog(form.t.dialog, &value, false, false, CStr(u"A.smp"), &deleted);
    // The dialog has no window yet, so Create also makes one; the checks below rely on that.
    const auto owner = CModelessOwner::Create(dialog, nullptr);
    ASSERT_EQ(owner->GetDialog(), dialog);
    ASSERT_TRUE(dialog->GetWnd());
    EXPECT_TRUE(dialog->IsModeless());
    ASSERT_TRUE(testgui::ShowActive(dialog->GetWnd()));

    EXPECT_EQ(dialog->Edit()->text(), QStringLiteral("42"));
    EXPECT_TRUE(dialog->IsCancelled());  // until OK closes it
    ASSERT_NE(dialog->GetOkButtonField(), nullptr);
    EXPECT_EQ(dialog->GetOkButtonField()->GetControlId(), CVXFormDialog::IDOK);

    Type(dialog->Edit(), "77");
    EXPECT_EQ(value, 42);  // not before the field commits
    QTest::mouseClick(dialog->Button(CVXFormDialog::IDOK), Qt::LeftButton);
    EXPECT_EQ(value, 77);
    // The close check saw 77, so the fields are written before it is asked.
    EXPECT_EQ(dialog->valueSeenByCanClose, 77);
    EXPECT_FALSE(dialog->IsCancelled());

    // The modeless window goes once the click is handled; the owner hears it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(owner->GetDialog(), nullptr);
}

TEST_F(FormDialogTest, AnInvalidValueRefusesOkWithItsMessageAndWritesNothing) {
    SampleForm form;
    int value = 42;
    auto* dialog = new SampleDialog(form.t.dialog, &value);
    const auto owner = CModelessOwner::Create(dialog, nullptr);
    ASSERT_TRUE(testgui::ShowActive(dialog->GetWnd()));

    Type(dialog->Edit(), "4x");
    // This field validates while typing, so the message and the disabled button are there before
    // any attempt to press OK.
    EXPECT_EQ(ToQString(dialog->GetStatusText()), Message(1705));
    EXPECT_FALSE(dialog->Button(CVXFormDialog::IDOK)->isEnabled());

    // Three ways to OK are tried. A disabled button ignores the click, so the direct call is
    // needed to show that OnOK itself refuses a bad value.
    QTest::keyClick(dialog->Edit(), Qt::Key_Return);
    QTest::mouseClick(dialog->Button(CVXFormDialog::IDOK), Qt::LeftButton);
    dialog->OnOK();  // as the OK command would
    QCoreApplication::processEvents();
    ASSERT_EQ(owner->GetDialog(), dialog);
    EXPECT_TRUE(dialog->GetWnd()->isVisible());
    EXPECT_EQ(value, 42);
    EXPECT_EQ(ToQString(dialog->GetStatusText()), Message(1705));

    // Correcting the value clears the message and enables OK again.
    Type(dialog->Edit(), "5");
    EXPECT_TRUE(dialog->Button(CVXFormDialog::IDOK)->isEnabled());
    EXPECT_EQ(dialog->GetStatusText(), CStr());
    // The edit now holds a valid 5, but closing through the owner is not OK, so the variable keeps
    // 42.
    EXPECT_TRUE(owner->Close());
    EXPECT_EQ(value, 42);
}

TEST_F(FormDialogTest, OkValidatesAFieldThatHasNotCheckedItsValueYet) {
    SampleForm form;
    int value = 42;
    auto* dialog = new SampleDialog(form.t.dialog, &value, true);
    const auto owner = CModelessOwner::Create(dialog, nullptr);
    ASSERT_TRUE(testgui::ShowActive(dialog->GetWnd()));

    Type(dialog->Edit(), "");
    // The late field has not complained about the empty text, so OK is still enabled and the
    // Return key really gets through to it.
    EXPECT_TRUE(dialog->Button(CVXFormDialog::IDOK)->isEnabled());
    QTest::keyClick(dialog->Edit(), Qt::Key_Return);  // the default button: OK
    QCoreApplication::processEvents();
    ASSERT_EQ(owner->GetDialog(), dialog);
    EXPECT_EQ(value, 42);
    // An empty edit has its own message, different from the 1705 shown for text that is not a
    // number.
    EXPECT_EQ(ToQString(dialog->GetStatusText()), Message(1701));
    // The failed commit disables OK just as an error found while typing does.
    EXPECT_FALSE(dialog->Button(CVXFormDialog::IDOK)->isEnabled());
}

TEST_F(FormDialogTest, CancelWritesNothing) {
    SampleForm form;
    // Each round needs a new dialog, because cancelling a modeless one deletes it.
    for (const char* how : {"mouse", "escape", "close box"}) {
        SCOPED_TRACE(how);
        int value = 42;
        auto* dialog = new SampleDialog(form.t.dialog, &value);
        const auto owner = CModelessOwner::Create(dialog, nullptr);
        ASSERT_TRUE(testgui::ShowActive(dialog->GetWnd()));
        Type(dialog->Edit(), "77");
        const std::string way = how;
        if (way == "mouse")
            QTest::mouseClick(dialog->Button(CVXFormDialog::IDCANCEL), Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(dialog->Edit(), Qt::Key_Escape);
        else
            dialog->GetWnd()->close();
        // Checked right after the cancel and again once the dialog is gone, so that a late write
        // during its removal would be noticed too.
        EXPECT_EQ(value, 42);
        EXPECT_TRUE(dialog->IsCancelled());
        QCoreApplication::processEvents();
        EXPECT_EQ(owner->GetDialog(), nullptr);
        EXPECT_EQ(value, 42);
    }
}

TEST_F(FormDialogTest, RunModalEndsWithOkOrCancel) {
    SampleForm form;
    int value = 42;
    // A modal dialog does not delete itself, so this one can live on the stack and run three
    // times.
    SampleDialog dialog(form.t.dialog, &value);
    // RunModal blocks until the dialog ends, so the typing is handed over as a step that is
    // carried out while it runs.
    EXPECT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        Type(dialog.Edit(), "123");
        QTest::keyClick(dialog.Edit(), Qt::Key_Return);
    }));
    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_EQ(value, 123);
    // The window lasts only for one run; the dialog object and its fields stay for the next.
    EXPECT_EQ(dialog.GetWnd(), nullptr);

    // Run again and cancelled: the fields commit again while it runs, but nothing of
    // the cancelled edit is written.
    EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        Type(dialog.Edit(), "9");
        dialog.GetWnd()->close();
    }));
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_EQ(value, 123);

    // A cancelled run leaves nothing behind that would stop the next OK from writing: the value
    // goes from 123 to 8.
    EXPECT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        Type(dialog.Edit(), "8");
        QTest::mouseClick(dialog.Button(CVXFormDialog::IDOK), Qt::LeftButton);
    }));
    EXPECT_EQ(value, 8);
}

TEST_F(FormDialogTest, AMissingTemplateFailsTheModalRun) {
    // There is no template with this number, so neither kind of start can make a window.
    CVXFormDialog dialog(nullptr, 65001u);
    EXPECT_FALSE(dialog.RunModal());
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_FALSE(dialog.CreateModeless(nullptr));
    // The modeless flag is set although creation failed, so it doesn't tell whether a window
    // exists.
    EXPECT_TRUE(dialog.IsModeless());
}

TEST_F(FormDialogTest, Control2124IsOkWhenTheTemplateHasIt) {
    // Here the main button has the special number and a second button has IDOK. The special one
    // wins, and the IDOK button gets no field at all.
    SampleForm form(CVXFormDialog::kOkButtonId);
    form.t.Add("Button", CVXFormDialog::IDOK, u"Also OK", {100, 20, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    int value = 1;
    SampleDialog dialog(form.t.dialog, &value);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    ASSERT_NE(dialog.GetOkButtonField(), nullptr);
    EXPECT_EQ(dialog.GetOkButtonField()->GetControlId(), CVXFormDialog::kOkButtonId);
    EXPECT_EQ(dialog.FindField(CVXFormDialog::IDOK), nullptr);
    dialog.SetModeless(false);  // deleted here, not by itself
}

TEST_F(FormDialogTest, WithoutOkButtonErrorsLeaveTheButtonsAlone) {
    // The 0 is a filler: with withOk = false no button is made from it.
    SampleForm form(0, false);
    int value = 1;
    SampleDialog dialog(form.t.dialog, &value);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    EXPECT_EQ(dialog.GetOkButtonField(), nullptr);
    ASSERT_TRUE(testgui::ShowActive(dialog.GetWnd()));
    // An error with no OK button to disable must not fall on another button; Cancel has to stay
    // usable before and after the correction.
    Type(dialog.Edit(), "x");
    EXPECT_TRUE(dialog.Button(CVXFormDialog::IDCANCEL)->isEnabled());
    Type(dialog.Edit(), "3");
    EXPECT_TRUE(dialog.Button(CVXFormDialog::IDCANCEL)->isEnabled());
}

TEST_F(FormDialogTest, AReadOnlyDialogNeverEnablesOk) {
    SampleForm form;
    int value = 1;
    // The last argument makes the dialog read-only; the one before it keeps the field that
    // validates while typing.
    SampleDialog dialog(form.t.dialog, &value, false, true);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    ASSERT_TRUE(testgui::ShowActive(dialog.GetWnd()));
    EXPECT_FALSE(dialog.Button(CVXFormDialog::IDOK)->isEnabled());
    // Going from a wrong to a right value is what enables OK again in an ordinary dialog, so this
    // is where a read-only one could slip.
    Type(dialog.Edit(), "x");
    Type(dialog.Edit(), "2");
    EXPECT_FALSE(dialog.Button(CVXFormDialog::IDOK)->isEnabled());
}

TEST_F(FormDialogTest, TheCaptionArgumentFillsTheCaptionFormat) {
    // The last row shows that an empty argument is not filled in: the caption keeps its %1% as it
    // stands.
    const struct {
        std::u16string_view caption;
        const char16_t* argument;
        const char* expected;
    } cases[] = {
        {u"Sample %1%", u"A.smp", "Sample A.smp"},
        {u"Sample", u"A.smp", "Sample"},  // no place for it
        {u"", u"A.smp", "A.smp"},         // nothing formatted: the argument itself
        {u"Sample %1%", u"", "Sample %1%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        SampleForm form;
        form.t.dialog.caption = c.caption;
        int value = 1;
        SampleDialog dialog(form.t.dialog, &value, false, false, CStr(c.argument));
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        dialog.SetModeless(false);
        // The title is read from the window and from the dialog's own getter, which must agree.
        EXPECT_EQ(dialog.GetWnd()->windowTitle(), QString::fromUtf8(c.expected));
        EXPECT_EQ(dialog.GetWindowText().ToUtf8(), c.expected);
    }
}

// The main frame's hooks: the status line's height and the modeless owners' list.
class FakeMainFrame final : public IMainFrameHooks {
public:
    // The width differs from the dialog's on purpose: only the height of 30 may be taken over.
    QSize GetStatusBarSize() const override { return QSize(640, 30); }
    void AddModelessOwner(QWidget* owner) override { owners.push_back(owner); }
    void RemoveModelessOwner(QWidget* owner) override { std::erase(owners, owner); }
    std::vector<QWidget*> owners;
};

TEST_F(FormDialogTest, TheStatusLineTakesTheMainFramesHeight) {
    SampleForm form;
    int value = 1;
    // The size of the form without a status line, measured while no main frame is set, and the
    // base for the sizes expected with one.
    QSize plain;
    {
        SampleDialog dialog(form.t.dialog, &value);
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        dialog.SetModeless(false);
        EXPECT_EQ(dialog.GetStatusBar()->height(), kStatusBarHeight);
        plain = dialog.GetWnd()->size() - QSize(0, kStatusBarHeight);
    }
    FakeMainFrame frame;
    // The hooks are a global pointer to a local object, so they are taken away again at the end of
    // the test.
    SetMainFrameHooks(&frame);
    SampleDialog dialog(form.t.dialog, &value);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    EXPECT_EQ(dialog.GetWnd()->size(), plain + QSize(0, 30));
    // The line sits directly below the form and takes the form's width, not the 640 the main frame
    // reports.
    EXPECT_EQ(dialog.GetStatusBar()->geometry(), QRect(0, plain.height(), plain.width(), 30));

    QWidget window;
    AddModelessOwner(&window);
    // A null owner is ignored, so the list holds just the one window.
    AddModelessOwner(nullptr);
    EXPECT_EQ(frame.owners, std::vector<QWidget*>{&window});
    RemoveModelessOwner(&window);
    EXPECT_TRUE(frame.owners.empty());
    SetMainFrameHooks(nullptr);
    // Without a main frame the height falls back to the default and the width to 0.
    EXPECT_EQ(GetStatusBarSize(), QSize(0, kStatusBarHeight));
}

TEST_F(FormDialogTest, ModelessOwnersFollowTheirDialog) {
    SampleForm form;
    int value = 1;

    // An owner of a dialog whose window exists creates nothing; closing it destroys the
    // window, and the dialog deletes itself.
    bool deleted = false;
    auto* dialog = new SampleDialog(form.t.dialog, &value, false, false, CStr(), &deleted);
    ASSERT_TRUE(dialog->CreateModeless(nullptr));
    QWidget* window = dialog->GetWnd();
    // The dialog already has its window, and the owner must take that one over instead of making a
    // second.
    auto owner = CModelessOwner::Create(dialog, nullptr);
    EXPECT_EQ(dialog->GetWnd(), window);
    EXPECT_TRUE(owner->Close());
    EXPECT_TRUE(deleted);
    EXPECT_EQ(owner->GetDialog(), nullptr);
    // The dialog is gone, so the owner has nothing left to close or create, and says so with
    // false.
    EXPECT_FALSE(owner->Close());
    EXPECT_FALSE(owner->CreateModeless(nullptr));

    // Destroying the owner destroys an open modeless window.
    deleted = false;
    dialog = new SampleDialog(form.t.dialog, &value, false, false, CStr(), &deleted);
    owner = CModelessOwner::Create(dialog, nullptr);
    ASSERT_TRUE(dialog->GetWnd());
    owner.reset();
    EXPECT_TRUE(deleted);

    // Closed by its owner while its own OK is still going away.
    deleted = false;
    dialog = new SampleDialog(form.t.dialog, &value, false, false, CStr(), &deleted);
    owner = CModelessOwner::Create(dialog, nullptr);
    // OK only hides the window and leaves the deletion for later, so the dialog can still be
    // reached through its owner here.
    dialog->OnOK();
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(owner->GetDialog()->GetWnd()->isVisible());
    // Closing through the owner doesn't wait: the dialog is deleted before the call returns.
    EXPECT_TRUE(owner->Close());
    EXPECT_TRUE(deleted);
    // Runs whatever the earlier OK left queued; if it still referred to the deleted dialog, it
    // would strike here. processEvents alone may hold back deferred deletions, so they are sent
    // explicitly.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The owner of a modal dialog leaves it alone, and the dialog no longer tells it.
    SampleDialog modal(form.t.dialog, &value);
    {
        // Close refuses a modal dialog but still lets go of it, so the owner holds nothing
        // afterwards.
        CModelessOwner modalOwner(&modal);
        EXPECT_FALSE(modalOwner.Close());
        EXPECT_EQ(modalOwner.GetDialog(), nullptr);
    }
    {
        // This owner ends while still attached. The dialog has to forget it, or the run below
        // would report to a destroyed object.
        CModelessOwner modalOwner(&modal);
    }
    // It tells no owner that is gone.
    EXPECT_FALSE(testgui::RunWhileModal([&] { return modal.RunModal(); }, [&](QWidget*) { modal.GetDialog()->reject(); }));

    // A null dialog: an owner that does nothing.
    const auto none = CModelessOwner::Create(nullptr, nullptr);
    EXPECT_EQ(none->GetDialog(), nullptr);
    EXPECT_FALSE(none->CreateModeless(nullptr));
}

TEST_F(FormDialogTest, RendersAtTheTemplatesSizeInDialogUnits) {
    SampleForm form;
    int value = 42;
    // The plain base dialog is used because SampleDialog adds a status line, which would make the
    // window taller than the template.
    CVXFormDialog dialog(nullptr, form.t.dialog, CStr(u"A.smp"));
    dialog.AddField(std::make_unique<NumberField>(kEditId, &value));
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    QWidget* window = dialog.GetWnd();
    window->show();

    // The expected size is worked out from the template's own font, so the test holds whatever
    // font the machine supplies.
    const auto units = platform::DialogBaseUnits::OfFont(platform::TemplateFont(form.t.dialog.font));
    const QSize expected(units.ToPixelsX(form.t.dialog.rect.cx), units.ToPixelsY(form.t.dialog.rect.cy));
    const QImage image = window->grab().toImage();
    EXPECT_EQ(image.size(), expected);

    // Saving the picture and reading it back shows that the grab gave a complete image; the folder
    // is temporary.
    TempFolder folder;
    const QString path = QString::fromStdString((folder / "SampleFormDialog.png").string());
    ASSERT_TRUE(image.save(path, "PNG"));
    EXPECT_EQ(QImage(path).size(), expected);
}

}  // namespace

namespace {

// The user works in the second of two document windows when a form runs and is cancelled:
// that window is active again afterwards, with the focus where it was.
TEST_F(FormDialogTest, AfterAModalFormTheUsersWindowAndFieldHaveTheFocusAgain) {
    QWidget main;
    main.resize(600, 400);
    auto* area = new QMdiArea(&main);
    area->resize(600, 400);
    // The line edits and their windows are handed to Qt parents, which delete them together with
    // main.
    QLineEdit* edits[2] = {new QLineEdit, new QLineEdit};
    QMdiSubWindow* subs[2] = {area->addSubWindow(edits[0]), area->addSubWindow(edits[1])};
    main.show();
    for (QMdiSubWindow* sub : subs) sub->show();
    // Focus inside a window counts only while that window is active, so main is activated before
    // the focus is set.
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(subs[1]);
    edits[1]->setFocus();
    QCoreApplication::processEvents();
    // The starting state must hold, or the check after the form would prove nothing.
    ASSERT_EQ(area->activeSubWindow(), subs[1]);

    SampleForm form;
    int value = 42;
    SampleDialog dialog(form.t.dialog, &value);
    EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        // The form shows over the program; meanwhile another window came forward.
        area->setActiveSubWindow(subs[0]);
        // The form closes while the first window is in front, so the second can only come back if
        // it was remembered from before the run.
        dialog.GetWnd()->close();
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), subs[1]);
    // The keyboard focus must return to the edit as well, not just the window to the front.
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
}

// A window the form's command opened while it was up (the report a Heat of Adsorption form
// generates) keeps the front after the form: the user's earlier window does not come over it.
TEST_F(FormDialogTest, AWindowTheFormOpenedKeepsTheFrontAfterIt) {
    QWidget main;
    main.resize(600, 400);
    auto* area = new QMdiArea(&main);
    area->resize(600, 400);
    auto* analysis = new QLineEdit;
    QMdiSubWindow* before = area->addSubWindow(analysis);
    main.show();
    before->show();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(before);
    analysis->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), before);

    SampleForm form;
    int value = 42;
    SampleDialog dialog(form.t.dialog, &value);
    // Set by the step below; the later check for null shows that the step really ran.
    QMdiSubWindow* report = nullptr;
    EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        // Unlike in the test before, this window did not exist when the form started. That is the
        // difference that lets it stay in front, where an older window would have to give way.
        report = area->addSubWindow(new QLineEdit);
        report->show();
        area->setActiveSubWindow(report);
        dialog.GetWnd()->close();
    }));
    QCoreApplication::processEvents();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(area->activeSubWindow(), report);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
