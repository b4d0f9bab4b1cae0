// The user parameters on a sample-information form: the editable layout (switch, name,
// value per row) and the display layout (the names of the parameters that are on).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/gui/QtText.h"
#include "sample/gui/UserParameterFields.h"
#include "sample/info/UserParameter.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/VXField.h"
#include "ui/views/SubEditor.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using namespace user_parameter_ids;

// A dialog that makes the fields once its window exists, as the editors do.
class CParameterDialog : public CVXFormDialog {
public:
    // The list is held by reference, so it must outlive the dialog; edits that are committed land
    // directly in the caller's parameters.
    CParameterDialog(const res::DialogTemplate& t, CUserParameterList& parameters)
        : CVXFormDialog(nullptr, t), m_parameters(parameters)
    {
    }
    // Null until the dialog is initialised, and still null afterwards when the form has no name
    // controls.
    CSubEditor* fields = nullptr;

protected:
    bool OnInitDialog() override
    {
        // The base class runs first because the fields attach to controls that must already exist.
        const bool result = CVXFormDialog::OnInitDialog();
        fields = CreateUserParameterFields(m_parameters, *this);
        return result;
    }

private:
    CUserParameterList& m_parameters;
};

// Chooses the controls of each row. Editable has a name edit and a switch, Display a name label
// and no switch, and SwitchesOnly a switch but no name control at all.
enum class EForm { Editable, Display, SwitchesOnly };

// Builds the form template for one layout. The value edit is present in every layout; the name and
// the switch depend on the kind.
struct SForm {
    explicit SForm(EForm kind) : t(320, 80)
    {
        t.Add("Static", kCaption, u"User parameters:", {4, 4, 100, 8}, 0);
        for (int row = 0; row < kRows; ++row) {
            // The rows stand side by side, 100 units apart, at x = 4, 104 and 204. The last switch
            // ends at 204 + 74 + 20 = 298, inside the form's width of 320.
            const int x = 4 + 100 * row;
            if (kind == EForm::Editable)
                t.Add("Edit", kFirstName + row, u"", {x, 16, 40, 12}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
            else if (kind == EForm::Display)
                t.Add("Static", kFirstName + row, u"", {x, 18, 40, 8}, 0);
            t.Add("Edit", kFirstValue + row, u"", {x + 42, 16, 30, 12}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
            if (kind != EForm::Display)
                t.Add("Button", kFirstSwitch + row, u"Off", {x + 74, 17, 20, 10}, BS_AUTOCHECKBOX | WS_TABSTOP);
        }
        t.Add("Button", CVXFormDialog::IDOK, u"OK", {200, 60, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP);
        t.Add("Button", CVXFormDialog::IDCANCEL, u"Cancel", {260, 60, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    }
    testgui::TestTemplate t;
};

// Every test starts from the default list, in which all three parameters are hidden, so a test
// that needs a row switched on must clear its hidden value first.
class UserParameterFieldsTest : public ::testing::Test {
protected:
    UserParameterFieldsTest()
    {
        testgui::EnsureDialogFonts();
        parameters.SetDefaults();
    }

    template <class Widget>
    static Widget* Control(CVXFormDialog& dialog, int id)
    {
        // Gives null both when the id is not on the form and when the control is of another widget
        // class.
        return qobject_cast<Widget*>(dialog.GetDlgItem(id));
    }
    static bool Shown(CVXFormDialog& dialog, int id)
    {
        QWidget* control = dialog.GetDlgItem(id);
        // isHidden reads the control's own state, whereas isVisible would also depend on its
        // parents being shown. A control that does not exist counts as not shown.
        return control != nullptr && !control->isHidden();
    }

    CUserParameterList parameters;
};

}  // namespace

TEST_F(UserParameterFieldsTest, ResetNamesTheRowsOneToThree)
{
    ASSERT_EQ(parameters.GetCount(), 3);
    const std::u16string base = CStr(8653u).Text();
    for (int row = 0; row < kRows; ++row) {
        const CUserParameter& parameter = parameters[static_cast<std::uint16_t>(row)];
        // Adding the row to the character gives an int, hence the cast back: row 2 yields the
        // digit 3.
        EXPECT_EQ(parameter.name.Text(), base + u" " + static_cast<char16_t>(u'1' + row)) << row;
        EXPECT_EQ(parameter.value, 0.0);
        EXPECT_EQ(parameter.hidden, 1);
    }
}

// Rows switched off are hidden with their values; the caption goes when every row is off.
TEST_F(UserParameterFieldsTest, DisplayLayoutShowsTheRowsThatAreOn)
{
    // The first case leaves only row 1 on, which is enough to keep the caption; the second has no
    // row on, so the caption must go.
    struct SCase {
        std::int16_t hidden[3];
        bool caption;
    };
    for (const SCase& c : {SCase{{1, 0, 1}, true}, SCase{{1, 1, 1}, false}}) {
        for (int row = 0; row < kRows; ++row)
            parameters[static_cast<std::uint16_t>(row)].hidden = c.hidden[row];
        parameters[1].name = CStr(u"Density");
        parameters[1].value = 2.25;
        SForm form(EForm::Display);
        CParameterDialog dialog(form.t.dialog, parameters);
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
            ASSERT_NE(dialog.fields, nullptr);
            for (int row = 0; row < kRows; ++row) {
                const bool on = c.hidden[row] == 0;
                EXPECT_EQ(Shown(dialog, kFirstName + row), on) << row;
                EXPECT_EQ(Shown(dialog, kFirstValue + row), on) << row;
            }
            EXPECT_EQ(Shown(dialog, kCaption), c.caption);
            if (c.caption) {
                EXPECT_EQ(Control<QLabel>(dialog, kFirstName + 1)->text(), QStringLiteral("Density"));
                // The text is compared as a number, so the test does not depend on how many
                // decimals the field shows.
                EXPECT_EQ(Control<QLineEdit>(dialog, kFirstValue + 1)->text().toDouble(), 2.25);
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }
}

TEST_F(UserParameterFieldsTest, EditableLayoutSwitchDisablesNameAndValueAtOnce)
{
    // Row 0 is switched on beforehand, so that the click below switches it off.
    parameters[0].hidden = 0;
    SForm form(EForm::Editable);
    CParameterDialog dialog(form.t.dialog, parameters);
    const bool ok = testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        ASSERT_NE(dialog.fields, nullptr);
        auto* name = Control<QLineEdit>(dialog, kFirstName);
        auto* value = Control<QLineEdit>(dialog, kFirstValue);
        auto* box = Control<QCheckBox>(dialog, kFirstSwitch);
        ASSERT_TRUE(name && value && box);
        EXPECT_TRUE(name->isEnabled());
        EXPECT_TRUE(value->isEnabled());
        EXPECT_FALSE(Control<QLineEdit>(dialog, kFirstName + 1)->isEnabled()) << "row 1 starts switched off";
        EXPECT_EQ(name->maxLength(), 16);
        name->selectAll();
        // The name has to be typed before the click, since a disabled edit takes no keys.
        QTest::keyClicks(name, QStringLiteral("Pore volume"));
        // The click lands near the left edge, on the box itself; the middle of a wide check box
        // may be outside the part that reacts.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_FALSE(name->isEnabled());
        EXPECT_FALSE(value->isEnabled());
        QTest::mouseClick(Control<QPushButton>(dialog, CVXFormDialog::IDOK), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // The new name is stored although its edit was already disabled when OK was pressed: switching
    // a row off hides the parameter but does not discard its text.
    EXPECT_EQ(parameters[0].name.ToUtf8(), "Pore volume");
    EXPECT_EQ(parameters[0].hidden, 1);
}

TEST_F(UserParameterFieldsTest, ValueOutsideItsRangeIsRefused)
{
    parameters[2].hidden = 0;
    // A known value inside the range, so that the last check can tell a refused edit from a stored
    // one.
    parameters[2].value = 4.0;
    SForm form(EForm::Editable);
    CParameterDialog dialog(form.t.dialog, parameters);
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
        auto* value = Control<QLineEdit>(dialog, kFirstValue + 2);
        ASSERT_NE(value, nullptr);
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("1500"));
        CVXField* field = dialog.FindField(kFirstValue + 2);
        ASSERT_NE(field, nullptr);
        // Validate reports the error by its code, and Commit then refuses to write, which leaves
        // the 4.0 in the list.
        EXPECT_EQ(field->Validate(), 2) << "out of range";
        EXPECT_FALSE(field->Commit());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(parameters[2].value, 4.0);
}

TEST_F(UserParameterFieldsTest, NoNameControlNoFields)
{
    // The form does have switches and value edits, yet without a name control no field is made for
    // them either.
    SForm form(EForm::SwitchesOnly);
    CParameterDialog dialog(form.t.dialog, parameters);
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
        EXPECT_EQ(dialog.fields, nullptr);
        EXPECT_EQ(dialog.FindField(kFirstSwitch), nullptr);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

}  // namespace VESTRA_TEST_FILE
