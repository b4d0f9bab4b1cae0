// The field base's own state: recorded enabling and showing, error codes and
// messages, the base commit, attaching and the cached text.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/support/TestFields.h"
#include "ui/fields/FieldData.h"

namespace VESTRA_TEST_FILE {

namespace {

using testui::NumberField;
using testui::TestView;

// Puts a field through its states against a test view and checks both ends: what the field reports
// and what the widget or the view ends up with. State set before Attach is held in the field and
// handed to the widget at attach; after that the setters reach the widget directly, and the view
// records the notifications, size checks and messages it receives. Tests about owner notification
// use CVXField itself, whose attach needs no control, while those that need a widget take one from
// the dialog by id. The last test covers the int conversions of the typed data accessor.
constexpr int kId = 100;

// A field with no behaviour of its own beyond taking its dialog control.
class PlainField : public CVXField {
public:
    using CVXField::CVXField;
    bool Attach(IFieldOwner* owner) override { return AttachDlgControl(owner); }
};

TEST(FieldStateTest, FieldWithoutWindowReportsOnlyWhatWasRecorded) {
    PlainField field(kId);
    EXPECT_FALSE(field.IsEnabled());
    EXPECT_FALSE(field.IsVisible());
    EXPECT_FALSE(field.IsActive());
    EXPECT_EQ(field.GetWindow(), nullptr);

    field.Enable();
    field.Show();
    EXPECT_TRUE(field.IsEnabled());
    EXPECT_TRUE(field.IsVisible());
    EXPECT_FALSE(field.IsActive()) << "a field without window is never active";
}

TEST(FieldStateTest, RecordedDisableAndHideApplyWhenTheFieldIsAttached) {
    TestView view;
    QLineEdit* edit = view.AddEdit(kId, 10);
    // A Qt child counts as invisible until its parent is shown, so without this the isVisible
    // check below would pass even if the recorded hide were never applied.
    view.dialog.show();
    PlainField field(kId);

    field.Disable();
    field.Hide();
    EXPECT_FALSE(field.IsEnabled());
    ASSERT_TRUE(field.Attach(&view));

    EXPECT_EQ(field.GetWindow(), edit);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(field.IsEnabled());
}

TEST(FieldStateTest, AttachNeedsAViewWithAWindowAndTheControl) {
    TestView view;
    view.AddEdit(kId, 10);
    PlainField field(kId);

    view.hasWindow = false;
    EXPECT_FALSE(field.Attach(&view));
    EXPECT_EQ(field.GetOwner(), nullptr);
    // The failed attach recorded no owner, so a null argument has no window to answer for and
    // gives false. The same call further down gives true, because by then an attach has succeeded.
    EXPECT_FALSE(field.Attach(nullptr));

    view.hasWindow = true;
    PlainField missing(kId + 1);
    EXPECT_FALSE(missing.Attach(&view)) << "no control with that id";
    EXPECT_EQ(missing.GetWindow(), nullptr);

    EXPECT_TRUE(field.Attach(&view));
    EXPECT_TRUE(field.Attach(nullptr)) << "without a view: whether the owner has a window";
    EXPECT_TRUE(field.Attach(&view)) << "a control taken already";
}

TEST(FieldStateTest, TextSetBeforeTheWindowExistsIsShownAtAttach) {
    TestView view;
    QLineEdit* edit = view.AddEdit(kId, 10);
    PlainField field(kId);
    field.SetText(CStr(L"early"));
    // There is no widget to read yet, so the answer comes from the text kept in the field.
    EXPECT_EQ(field.GetText(), CStr(L"early"));
    ASSERT_TRUE(field.Attach(&view));
    EXPECT_EQ(edit->text(), "early");
}

TEST(FieldStateTest, SetTextWritesOnlyAChangedTextButTheCachedTextAlwaysCounts) {
    TestView view;
    QLineEdit* edit = view.AddEdit(kId, 10);
    PlainField field(kId);
    ASSERT_TRUE(field.Attach(&view));

    field.SetText(CStr(L"abc"));
    EXPECT_EQ(edit->text(), "abc");
    // The count rises when a text is written and stays when the write is skipped. It shows what
    // the edit's text cannot: whether a second write of the same text took place.
    EXPECT_EQ(view.sizeChecks, 1);

    field.SetText(CStr(L"abc"));
    EXPECT_EQ(view.sizeChecks, 1) << "same text: nothing to do";

    edit->setText("typed elsewhere");
    const CStr cached = field.GetText();
    EXPECT_EQ(cached, CStr(L"typed elsewhere"));
    // Cache and control now disagree: the GetText above left "typed elsewhere" in the cache. If
    // SetText compared with the cache alone, it would skip the write and "changed again" would
    // stay on the screen.
    edit->setText("changed again");
    field.SetText(CStr(L"typed elsewhere"));  // differs from the control, though equal to the cache
    EXPECT_EQ(edit->text(), "typed elsewhere");
    EXPECT_EQ(view.sizeChecks, 2);
}

TEST(FieldStateTest, FirstErrorStaysAndClearingWithoutErrorTellsNobody) {
    TestView view;
    CVXField field(kId);  // the base attach: no control needed
    ASSERT_TRUE(field.Attach(&view));

    field.SetErrorState(true, 0, true);
    EXPECT_TRUE(view.log.empty());

    field.SetErrorState(false, 1, true);
    // Code 2 arrives while code 1 still stands, so the code stays 1 and the log keeps its single
    // entry. The owner hears of the change from valid to invalid, not of a further error on top.
    field.SetErrorState(false, 2, true);
    EXPECT_EQ(field.GetErrorCode(), 1);
    EXPECT_EQ(view.log, std::vector<std::string>{"error 100"});

    field.SetErrorState(true, 0, true);
    EXPECT_FALSE(field.HasError());
    EXPECT_TRUE(field.GetMessage().IsEmpty());
    EXPECT_EQ(view.log, (std::vector<std::string>{"error 100", "cleared 100"}));
}

TEST(FieldStateTest, ErrorCodesLoadTheirMessages) {
    struct Case {
        int code;
        unsigned int messageId;
    };
    // The id is not simply 1700 plus the code: code 3 gives 1704 and code 7 gives 1708. Codes 6
    // and 9, the negative one and the far too large one share the general message 1700, so an
    // unknown code still has a text to show.
    const Case cases[] = {{1, 1701}, {2, 1702}, {3, 1704}, {4, 1705}, {5, 1706}, {6, 1700},
                          {7, 1708}, {8, 1709}, {9, 1700}, {-1, 1700}, {1000, 1700}};
    PlainField field(kId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CVXField::ErrorMessageId(c.code), c.messageId);
        field.SetErrorText(c.code);
        EXPECT_EQ(field.GetMessage(), CStr(c.messageId));
        EXPECT_FALSE(field.GetMessage().IsEmpty()) << "every message has a text";
    }
    // Zero means no error and empties the message; it does not fall back to 1700 as the unknown
    // codes do.
    field.SetErrorText(0);
    EXPECT_TRUE(field.GetMessage().IsEmpty());
}

TEST(FieldStateTest, MessageIsShownOnlyForTheCurrentActiveField) {
    TestView view;
    view.AddEdit(kId, 10);
    view.dialog.show();
    PlainField field(kId);
    ASSERT_TRUE(field.Attach(&view));

    field.SetErrorState(false, 4, true);
    EXPECT_TRUE(view.messages.empty()) << "not the current field";
    // The first error stays until cleared, so code 4 is taken away before it is set again.
    // Otherwise the next call would meet a standing error instead of a new one.
    field.SetErrorState(true, 0, false);

    view.current = &field;
    field.SetErrorState(false, 4, true);
    EXPECT_EQ(view.messages, std::vector<std::string>{CStr(1705u).ToUtf8()});

    field.Disable();
    field.ShowErrorText();
    EXPECT_EQ(view.messages.size(), 1u) << "a disabled field is not active";
}

TEST(FieldStateTest, BaseCommitMarksTheViewModifiedOnlyWhenAllowed) {
    struct Case {
        const char* what;
        bool eventsOn;
        bool marksModified;
        bool notifyOwner;
        bool committed;
        bool viewModified;
    };
    // The last three rows each switch off one condition of the first. Without events or without
    // marking, the commit still succeeds and clears the field's own modified flag, but the view
    // stays unmarked. Without notifying the owner the commit itself fails, so the flag stays set
    // and the edit is still pending.
    const Case cases[] = {
        {"ordinary commit", true, true, true, true, true},
        {"while the view loads it", false, true, true, true, false},
        {"field whose changes do not count", true, false, true, true, false},
        {"cancelled", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestView view;
        CVXField field(kId);
        ASSERT_TRUE(field.Attach(&view));
        field.SetModified(true);
        field.EnableEvents(c.eventsOn);
        if (!c.marksModified) field.DisableModifiedNotify();
        field.SetNotifyOwner(c.notifyOwner);

        EXPECT_EQ(field.Commit(), c.committed);
        EXPECT_EQ(field.IsModified(), !c.committed);
        EXPECT_EQ(view.modified, c.viewModified);
    }

    // A field that was never attached has no owner to commit to, so it fails like the cancelled
    // row and keeps its flag.
    CVXField detached(kId);
    detached.SetModified(true);
    EXPECT_FALSE(detached.Commit());
    EXPECT_TRUE(detached.IsModified());
}

TEST(FieldStateTest, LosingTheFocusWithoutAChangeNeitherValidatesNorCommits) {
    TestView view;
    view.AddEdit(kId, 10);
    int value = 5;
    NumberField field(kId, &value);
    ASSERT_TRUE(field.Attach(&view));
    static_cast<QLineEdit*>(field.GetWindow())->setText("not a number");  // the program's text
    view.current = &field;

    // The text could not pass as a number, so validation would leave an error. No error and an
    // unchanged 5 show that the field stopped before that, yet the view's current field is still
    // reset.
    field.OnKillFocus(nullptr);

    EXPECT_FALSE(field.HasError());
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(view.modified);
    EXPECT_EQ(view.current, nullptr) << "the view has no current field any more";
}

TEST(TypedFieldDataTest, MembersAreReadAndWrittenAsInt) {
    bool flag = false;
    unsigned char byte = 0;
    short number = 0;
    unsigned short unsignedNumber = 0;
    unsigned int wide = 0;
    enum class Mode : unsigned char { Off, Manual, Automatic } mode = Mode::Off;

    // A bool member keeps only the truth of the int: 5 is stored as true and reads back as 1.
    CTypedFieldData<bool>(&flag).Set(5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(CTypedFieldData<bool>(&flag).Get(), 1);

    // 300 does not fit in eight bits and wraps: 300 - 256 = 44.
    CTypedFieldData<unsigned char>(&byte).Set(300);
    EXPECT_EQ(byte, 44);
    byte = 200;
    EXPECT_EQ(CTypedFieldData<unsigned char>(&byte).Get(), 200) << "zero-extended";

    CTypedFieldData<short>(&number).Set(-2);
    EXPECT_EQ(CTypedFieldData<short>(&number).Get(), -2) << "sign-extended";

    // The sign is lost on the way: -1 wraps to 65535 and comes back as 65535, whereas the signed
    // short above returns its -2 intact.
    CTypedFieldData<unsigned short>(&unsignedNumber).Set(-1);
    EXPECT_EQ(unsignedNumber, 65535);
    EXPECT_EQ(CTypedFieldData<unsigned short>(&unsignedNumber).Get(), 65535);

    CTypedFieldData<unsigned int>(&wide).Set(-1);
    EXPECT_EQ(wide, 0xFFFFFFFFu);

    CTypedFieldData<Mode>(&mode).Set(2);
    EXPECT_EQ(mode, Mode::Automatic);
    EXPECT_EQ(CTypedFieldData<Mode>(&mode).Get(), 2);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
