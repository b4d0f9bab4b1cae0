// The next-identifier and file-name template fields of the sample-identifier control,
// driven through real edits: refusals with messages 1811 and 1813, and the commit.
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/idcontrol/gui/SampleIdFields.h"
#include "tests/ui/support/TestFields.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks how two edit fields carry typed text into a sample-identifier control. The fixture sets
// the control's starting templates and number and puts one edit for each field on a test view. A
// test attaches its field to that view, types, makes the field lose focus, and then compares the
// error code, the message and the control's members.
constexpr int kNextId = 2401;
constexpr int kFileName = 2402;

class SampleIdFieldsTest : public ::testing::Test {
protected:
    SampleIdFieldsTest()
    {
        // The number fills the tildes from the right with leading zeros, so 42 in this template is
        // shown as 000-042.
        control.m_idTemplate = CStr(u"~~~-~~~");
        control.m_runningNumber = 42;
        control.m_fileNameTemplate = CStr(u"$");
        nextEdit = view.AddEdit(kNextId, 10);
        fileEdit = view.AddEdit(kFileName, 40);
    }

    // Types the text into the edit of the field and leaves it.
    void Enter(QLineEdit* edit, CVXField& field, const char* text)
    {
        view.current = &field;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        // The loss of focus is signalled directly, so the commit does not depend on the platform
        // moving the real focus.
        field.OnKillFocus(nullptr);
    }

    NewSampleIDControl control;
    testui::TestView view;
    QLineEdit* nextEdit = nullptr;
    QLineEdit* fileEdit = nullptr;
};

}  // namespace

TEST_F(SampleIdFieldsTest, NextIdentifierShowsTheNextIdAndTakesTypedOnes)
{
    CSampleSeqEditField field(kNextId, control);
    ASSERT_TRUE(field.Attach(&view));
    field.Load();
    EXPECT_EQ(nextEdit->text().toStdString(), "000-042");

    // In an accepted text the trailing digits become the number and their places become tildes:
    // S-0007 gives S-~~~~ and 7. A12 has only two digits, and 4294967296 is one more than a 32-bit
    // unsigned number can hold.
    struct Case {
        const char* text;
        bool accepted;
        const char16_t* idTemplate;
        std::uint32_t number;
    } const cases[] = {
        {"AB-123", true, u"AB-~~~", 123},
        {"A12", false, nullptr, 0},
        {"4294967296", false, nullptr, 0},
        {"S-0007", true, u"S-~~~~", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view.messages.clear();
        // The cases share one control, so both refused texts must leave the AB-~~~ taken from the
        // first case in place.
        const CStr before = control.m_idTemplate;
        Enter(nextEdit, field, c.text);
        if (c.accepted) {
            EXPECT_EQ(field.GetErrorCode(), CVXField::kNoError);
            EXPECT_EQ(control.m_idTemplate, CStr(c.idTemplate));
            EXPECT_EQ(control.m_runningNumber, c.number);
        } else {
            EXPECT_EQ(field.GetErrorCode(), CVXField::kErrorRange);
            EXPECT_EQ(field.GetMessage(), CStr(NewSampleIDControl::kTooFewDigitsMessage));
            EXPECT_EQ(control.m_idTemplate, before);
        }
    }
}

TEST_F(SampleIdFieldsTest, FileNameTemplateNeedsThePlaceholder)
{
    CFileNameTemplateEditField field(kFileName, control);
    ASSERT_TRUE(field.Attach(&view));
    Enter(fileEdit, field, "Run");
    EXPECT_EQ(field.GetErrorCode(), CFileNameTemplateEditField::kErrorNoPlaceholder);
    EXPECT_EQ(field.GetMessage(), CStr(NewSampleIDControl::kNoPlaceholderMessage));
    EXPECT_EQ(control.m_fileNameTemplate, CStr(u"$"));

    // The same field is used again, so this also shows that an accepted text clears the earlier
    // error.
    Enter(fileEdit, field, "Run $");
    EXPECT_EQ(field.GetErrorCode(), CVXField::kNoError);
    EXPECT_EQ(control.m_fileNameTemplate, CStr(u"Run $"));
}

}  // namespace VESTRA_TEST_FILE
