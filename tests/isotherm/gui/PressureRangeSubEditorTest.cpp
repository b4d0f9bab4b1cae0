// The range's two fields in a real view: they show the bounds in the range's kind of
// pressure, write what the user enters back into the range, and warn while the
// minimum lies above the maximum.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/PressureRangeSubEditor.h"
#include "isotherm/range/PressureRange.h"
#include "platform/gui/ControlInfo.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kMinimumId = 170;
constexpr int kMaximumId = 171;
// A field outside the range, there to take the focus so that an edited bound loses it.
constexpr int kOtherId = 172;

// A view with three bare line edits: the two bounds and a neutral one.
class RangeView : public CVXBaseView {
public:
    RangeView() : CVXBaseView(5282)
    {
        dialog.resize(300, 160);
        int y = 10;
        for (int id : {kMinimumId, kMaximumId, kOtherId}) {
            auto* edit = new QLineEdit(&dialog);
            edit->setGeometry(10, y, 160, 22);
            // Gives the plain Qt widget the control id and class by which GetDlgItem finds it.
            platform::SetControlInfo(edit, id, platform::ControlClass::Edit, 0);
            y += 30;
        }
    }
    // Detaches the fields while the line edits still exist; the dialog member is destroyed after
    // this body.
    ~RangeView() override { UnsubclassFields(); }
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }

    QDialog dialog;
};

// Couples the view with the range's sub editor. The editor works on the caller's range by
// reference, so the range has to outlive the form; the tests declare it first for that reason.
struct RangeForm {
    explicit RangeForm(CPressureRange& range)
    {
        testgui::EnsureDialogFonts();
        editor = new CPressureRangeSubEditor(range, &view, kMinimumId, 0, kMaximumId, 0);
    }
    // The fields are initialised before the dialog is shown, and a failure there skips the showing
    // and returns false.
    bool Open() { return view.InitFields() && testgui::ShowActive(&view.dialog); }
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view.GetDlgItem(id)); }
    // Enters a bound as a user would. Selecting everything makes the typed text replace the old
    // value, and moving the focus to the neutral field ends the edit, after which the tests read
    // the range.
    void Enter(int id, const QString& text) const
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Edit(kOtherId)->setFocus();
    }

    // Being a member, the view is fully built before the constructor body hands its address to the
    // editor.
    RangeView view;
    CPressureRangeSubEditor* editor = nullptr;
};

class PressureRangeSubEditorTest : public ::testing::Test {
protected:
    // The chosen units are shared by the whole process, so each test starts from the defaults and
    // puts them back afterwards.
    void SetUp() override { GetBaseUnits().RestoreDefaults(); }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

TEST_F(PressureRangeSubEditorTest, EnteredBoundsAreWrittenToTheRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureRange range(0.05, 0.3, 1);
    RangeForm form(range);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.editor->GetFields().size(), 2u);
    EXPECT_DOUBLE_EQ(form.Edit(kMinimumId)->text().trimmed().toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(form.Edit(kMaximumId)->text().trimmed().toDouble(), 0.3);

    // The maximum is raised first, so the range goes from 0.05-0.3 to 0.05-0.35 and then 0.1-0.35,
    // and the bounds never cross on the way.
    form.Enter(kMaximumId, QStringLiteral("0.35"));
    form.Enter(kMinimumId, QStringLiteral("0.1"));
    EXPECT_DOUBLE_EQ(range.GetMin(), 0.1);
    EXPECT_DOUBLE_EQ(range.GetMax(), 0.35);
    EXPECT_FALSE(form.view.HasActiveError());
}

TEST_F(PressureRangeSubEditorTest, MinimumAboveMaximumIsWarned)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureRange range(0.05, 0.3, 1);
    RangeForm form(range);
    ASSERT_TRUE(form.Open());
    // 0.5 is a valid relative pressure by itself but lies above the maximum of 0.3. The warning
    // appears on the minimum, the field just edited, and the view reports it as an active error.
    form.Enter(kMinimumId, QStringLiteral("0.5"));
    EXPECT_EQ(form.editor->GetMinimumField()->GetErrorCode(), CVXField::kErrorWarning);
    EXPECT_TRUE(form.view.HasActiveError());
}

TEST_F(PressureRangeSubEditorTest, RelativeAndAbsoluteLimits)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The last argument selects the kind of pressure: 1 for relative, as here, and 0 for the
    // absolute range below. The upper limit follows from it, so 1.2 is refused and 0.3 stays,
    // while 700 is accepted.
    CPressureRange relative(0.05, 0.3, 1);
    RangeForm relativeForm(relative);
    ASSERT_TRUE(relativeForm.Open());
    relativeForm.Enter(kMaximumId, QStringLiteral("1.2"));
    EXPECT_DOUBLE_EQ(relative.GetMax(), 0.3);  // above 1 is refused

    CPressureRange absolute(10.0, 500.0, 0);
    RangeForm absoluteForm(absolute);
    ASSERT_TRUE(absoluteForm.Open());
    absoluteForm.Enter(kMaximumId, QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(absolute.GetMax(), 700.0);
}

TEST_F(PressureRangeSubEditorTest, RelativeBoundsShowNineDecimals)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureRange range(0.05, 0.3, 1);
    RangeForm form(range);
    ASSERT_TRUE(form.Open());
    // The texts are compared rather than the numbers, since the trailing zeros are what is being
    // checked.
    EXPECT_EQ(form.Edit(kMinimumId)->text().trimmed(), QStringLiteral("0.050000000"));
    EXPECT_EQ(form.Edit(kMaximumId)->text().trimmed(), QStringLiteral("0.300000000"));
    // Nine digits come back from the field without being rounded away.
    form.Enter(kMaximumId, QStringLiteral("0.123456789"));
    EXPECT_DOUBLE_EQ(range.GetMax(), 0.123456789);
    // The upper limit itself is allowed: 1 is stored, whereas 1.2 is refused in the test of the
    // limits.
    form.Enter(kMaximumId, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(range.GetMax(), 1.0);
}

struct SAbsoluteCase {
    std::uint16_t unit;  // the user's pressure unit
    const char* entered;
    double stored;       // mmHg; 500.0 when the entry is refused
};

class PressureRangeAbsoluteTest : public PressureRangeSubEditorTest,
                                  public ::testing::WithParamInterface<SAbsoluteCase> {};

// Absolute bounds are entered in the user's unit up to 380000 mmHg.
TEST_P(PressureRangeAbsoluteTest, UpToThreeHundredEightyThousandMillimetres)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SAbsoluteCase& c = GetParam();
    // Chosen before the form is built, so that the field works in this unit from the start. The
    // range itself stays in mmHg.
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), c.unit);
    CPressureRange range(10.0, 500.0, 0);
    RangeForm form(range);
    ASSERT_TRUE(form.Open());
    form.Enter(kMaximumId, QString::fromUtf8(c.entered));
    // A small tolerance, because the entry may have gone through a unit conversion.
    EXPECT_NEAR(range.GetMax(), c.stored, 1e-6);
}

// Unit 34 is entered one to one, so 380000 is just allowed and 380001 is refused. Unit 35 counts
// 760 mmHg each: 2 gives 1520 and 499 gives 379240, but 501 would be 380760, above the limit, so
// the old 500 stays.
INSTANTIATE_TEST_SUITE_P(Units, PressureRangeAbsoluteTest,
                         ::testing::Values(SAbsoluteCase{34, "380000", 380000.0}, SAbsoluteCase{34, "380001", 500.0},
                                           SAbsoluteCase{35, "2", 1520.0}, SAbsoluteCase{35, "499", 379240.0},
                                           SAbsoluteCase{35, "501", 500.0}));

// Either field edited past the other is warned until the pair agrees again.
TEST_F(PressureRangeSubEditorTest, MaximumBelowMinimumIsWarnedUntilMended)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureRange range(0.2, 0.3, 1);
    RangeForm form(range);
    ASSERT_TRUE(form.Open());
    form.Enter(kMaximumId, QStringLiteral("0.1"));
    // Here the maximum is the field edited last, so it carries the warning, unlike the minimum in
    // the test above.
    EXPECT_EQ(form.editor->GetMaximumField()->GetErrorCode(), CVXField::kErrorWarning);
    EXPECT_TRUE(form.view.HasActiveError());
    // 0.25 lies above the minimum of 0.2 again, which clears the warning and is stored.
    form.Enter(kMaximumId, QStringLiteral("0.25"));
    EXPECT_FALSE(form.view.HasActiveError());
    EXPECT_DOUBLE_EQ(range.GetMax(), 0.25);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
