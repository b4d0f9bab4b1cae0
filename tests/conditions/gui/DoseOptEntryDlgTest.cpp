// The dosing-row dialog: the first row cannot become a percentage row, and in absolute mode
// the pressure typed is stored divided by 1000 when OK is pressed.
#include "conditions/gui/GasAdsDoseOptEntryDlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using Dialog = CGasAdsDoseOptEntryDlg;

class DoseOptEntryDlgTest : public condition_editors::CEditorTest {
protected:
    // A modeless dialog deletes itself with its window.
    Dialog* Open(bool firstRow, bool absolute)
    {
        auto* dialog = new Dialog(row, nullptr, firstRow, absolute, 6782);
        EXPECT_TRUE(dialog->CreateModeless(nullptr));
        return dialog;
    }

    CGasAdsDoseOptEntry row;
};

TEST_F(DoseOptEntryDlgTest, TheFirstRowCannotBecomeAPercentageRow)
{
    for (bool first : {true, false}) {
        Dialog* dialog = Open(first, false);
        EXPECT_EQ(dialog->GetDlgItem(Dialog::kPercentage)->isEnabled(), !first) << first;
        dialog->DestroyWindow();
    }
}

TEST_F(DoseOptEntryDlgTest, AnAbsolutePressureIsStoredDividedByAThousandOnOk)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    row.Pressure.SetValue(0.5);
    Dialog* dialog = Open(false, true);
    auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(Dialog::kPressure));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "760");
    dialog->GetDlgItem(Dialog::kAmount)->setFocus();
    EXPECT_DOUBLE_EQ(row.Pressure.GetValue(), 0.5) << "only OK stores it";
    dialog->OnOK();
    EXPECT_NEAR(row.Pressure.GetValue(), 0.76, 1e-12);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
