// The user-parameter fields of a sample-information editor: one value field per
// parameter inside the dialog's parameter area, laid out by the dialog, bound to the
// parameter's value.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "sample/gui/UserParameterFields.h"
#include "sample/info/UserParameter.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"

namespace {

constexpr int kArea = 2184;
constexpr int kSideBySide = 2190;
constexpr int kFirstValue = 2185;

// A dialog that adds the fields once its window exists, as the editor does.
class CParameterDialog : public CVXFormDialog {
public:
    CParameterDialog(const res::DialogTemplate& t, CUserParameterList& parameters)
        : CVXFormDialog(nullptr, t), m_parameters(parameters)
    {
    }
    int added = -1;

protected:
    bool OnInitDialog() override
    {
        const bool result = CVXFormDialog::OnInitDialog();
        added = AddUserParameterFields(*this, m_parameters);
        return result;
    }

private:
    CUserParameterList& m_parameters;
};

struct SForm {
    explicit SForm(bool area, bool sideBySide) : t(240, 120)
    {
        if (area)
            t.Add("Static", kArea, u"", {8, 8, 220, 60}, 0);
        if (sideBySide)
            t.Add("Static", kSideBySide, u"", {8, 70, 20, 8}, 0);
        t.Add("Button", CVXFormDialog::IDOK, u"OK", {120, 96, 50, 14}, 0x00010001);  // default, tab stop
        t.Add("Button", CVXFormDialog::IDCANCEL, u"Cancel", {180, 96, 50, 14}, 0x00010000);
    }
    testgui::TestTemplate t;
};

class UserParameterFieldsTest : public ::testing::Test {
protected:
    UserParameterFieldsTest()
    {
        testgui::EnsureDialogFonts();
        parameters.SetDefaults();
        parameters[1].m_value = CStr(u"old");
    }
    CUserParameterList parameters;
};

}  // namespace

TEST_F(UserParameterFieldsTest, StackedFieldsShowAndTakeTheValues)
{
    SForm form(true, false);
    CParameterDialog dialog(form.t.dialog, parameters);
    const bool ok = testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        ASSERT_EQ(dialog.added, 3);
        auto* first = qobject_cast<QLineEdit*>(dialog.GetDlgItem(kFirstValue));
        auto* second = qobject_cast<QLineEdit*>(dialog.GetDlgItem(kFirstValue + 1));
        auto* third = qobject_cast<QLineEdit*>(dialog.GetDlgItem(kFirstValue + 2));
        ASSERT_TRUE(first && second && third);
        EXPECT_EQ(second->text(), QStringLiteral("old"));
        EXPECT_EQ(first->placeholderText().toStdString(), parameters[0].m_name.ToUtf8());
        EXPECT_LT(first->geometry().bottom(), second->geometry().top());
        EXPECT_EQ(first->geometry().left(), second->geometry().left());
        const QRect area(dialog.GetDlgItem(kArea)->geometry());
        EXPECT_TRUE(area.contains(third->geometry()));
        third->setFocus();
        QTest::keyClicks(third, QStringLiteral("42 K"));
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(CVXFormDialog::IDOK)), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(parameters[2].m_value.ToUtf8(), "42 K");
    EXPECT_EQ(parameters[1].m_value.ToUtf8(), "old");
}

TEST_F(UserParameterFieldsTest, SideBySideWhenTheDialogAsksAndNoneWithoutTheArea)
{
    {
        SForm form(true, true);
        CParameterDialog dialog(form.t.dialog, parameters);
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
            ASSERT_EQ(dialog.added, 3);
            const QRect first = dialog.GetDlgItem(kFirstValue)->geometry();
            const QRect second = dialog.GetDlgItem(kFirstValue + 1)->geometry();
            EXPECT_EQ(first.top(), second.top());
            EXPECT_LT(first.right(), second.left());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }
    SForm form(false, false);
    CParameterDialog dialog(form.t.dialog, parameters);
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
        EXPECT_EQ(dialog.added, 0);
        EXPECT_EQ(dialog.GetDlgItem(kFirstValue), nullptr);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}
