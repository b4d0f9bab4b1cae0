// A minimum and a maximum field tied together over real edits: the field just edited is
// warned (code 5, yellow, an error for the form's OK) while the minimum plus the gap lies
// above the maximum as the fields show them, in either order of editing and in any unit;
// mending either field clears both warnings.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "core/quantities/FormattedNumeric.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/gui/ControlInfo.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"
#include "ui/views/VXBaseView.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kMinimumId = 170;
constexpr int kMaximumId = 171;
constexpr int kOtherId = 172;
constexpr std::uint16_t kKPa = 32;
constexpr int kWarning = CVXField::kErrorWarning;
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

// 0 to 1000 mmHg, two decimals (three in kPa).
TFormatter<double>& PressureFormatter() {
    // One static formatter serves both quantities of every form, so minimum and maximum share the
    // same range, decimals and unit list. Its upper bound of 1000 is what makes a typed 2000 a
    // range error below.
    static TFormatter<double> formatter(0.0, 1000.0, 0.0, FixedFormat(8, 2), FixedFormat(8, 2),
                                        CUnitsTypeList(GasPressure_T::Instance()));
    return formatter;
}

// A bare view with three line edits stacked 30 pixels apart. Two get numeric fields from
// RangeForm; the third has none and is there only to take the focus.
class RangeView : public CVXBaseView {
public:
    RangeView() : CVXBaseView(5282) {
        dialog.resize(300, 160);
        int y = 10;
        for (int id : {kMinimumId, kMaximumId, kOtherId}) {
            auto* edit = new QLineEdit(&dialog);
            edit->setGeometry(10, y, 120, 22);
            // The id attached here is what lets Edit() find the control again through GetDlgItem.
            platform::SetControlInfo(edit, id, platform::ControlClass::Edit, 0);
            y += 30;
        }
    }
    // The fields must let go of the edits here: the dialog is a member of this class, so it and
    // its edits are already destroyed when the base destructor runs.
    ~RangeView() override { UnsubclassFields(); }
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }

    QDialog dialog;
};

// The view owns the pair; the quantities are the edited data.
struct RangeForm {
    RangeForm(double low, double high, double gap = 0.0)
        : minimum(PressureFormatter(), low), maximum(PressureFormatter(), high) {
        testgui::EnsureDialogFonts();
        // The fields are bound to the quantities declared below, so a committed edit shows up in
        // minimum or maximum. Nothing here deletes the two fields or the pair.
        minimumField = new CVXNumericEditField<double>(kMinimumId, minimum);
        maximumField = new CVXNumericEditField<double>(kMaximumId, maximum);
        pair = new CVXMinMaxSubEditor<double>(&view, minimumField, maximumField, gap);
    }
    // The fields are initialised before the dialog is shown, and a failure there leaves it hidden.
    bool Open() { return view.InitFields() && testgui::ShowActive(&view.dialog); }

    // Gives null for an id that is missing or not a line edit; the callers use the result
    // unchecked.
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(view.GetDlgItem(id)); }
    // The user replaces the field's text; the value is committed when the focus moves on.
    void Type(int id, const QString& text) const {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        // Selecting the loaded text makes the first key replace it. An empty text sends no keys,
        // so it would leave the old contents in place.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The third edit belongs to neither field, so moving there commits the edited one without
    // entering its partner.
    void Leave() const { Edit(kOtherId)->setFocus(); }
    void Enter(int id, const QString& text) const {
        Type(id, text);
        Leave();
    }
    // Reads the palette's Active group rather than painted pixels, so the result does not depend
    // on whether the window is active at that moment.
    static QColor Colour(QLineEdit* edit) { return edit->palette().color(QPalette::Active, QPalette::Base); }

    // The quantities are declared before the view so that they outlive it: members are destroyed
    // in reverse order, and the view's fields refer to them.
    TFormattedNumeric<double> minimum;
    TFormattedNumeric<double> maximum;
    RangeView view;
    CVXNumericEditField<double>* minimumField = nullptr;
    CVXNumericEditField<double>* maximumField = nullptr;
    CVXMinMaxSubEditor<double>* pair = nullptr;
};

// The active unit choice is global, so it is reset on both sides of each test; otherwise a switch
// to kPa would leak into whichever test runs next.
class MinMaxSubEditorTest : public ::testing::Test {
protected:
    void SetUp() override { GetBaseUnits().RestoreDefaults(); }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

TEST_F(MinMaxSubEditorTest, TheFieldJustEditedIsWarnedWhileTheMinimumLiesAboveTheMaximum) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        const char* name;
        double low, high, gap;
        bool kPa;
        int edited;
        const char* typed;
        int minimumCode, maximumCode;
    };
    // With a gap, the sum decides: 2.5 + 1 = 3.5 lies above 3 and warns, while 2 + 1 = 3 only
    // equals it and passes. In the last case 37.51 mmHg shows as 5.001 kPa, just above the typed
    // 5.000.
    const Case cases[] = {
        {"minimum typed above", 1.0, 3.0, 0.0, false, kMinimumId, "5", kWarning, 0},
        {"maximum typed below", 5.0, 9.0, 0.0, false, kMaximumId, "3", 0, kWarning},
        {"minimum typed equal", 1.0, 3.0, 0.0, false, kMinimumId, "3", 0, 0},
        {"maximum typed equal", 5.0, 9.0, 0.0, false, kMaximumId, "5", 0, 0},
        {"minimum within the gap", 1.0, 3.0, 1.0, false, kMinimumId, "2.5", kWarning, 0},
        {"maximum within the gap", 2.5, 9.0, 1.0, false, kMaximumId, "3", 0, kWarning},
        {"maximum just the gap above", 2.0, 9.0, 1.0, false, kMaximumId, "3", 0, 0},
        // In kPa: 37.5 mmHg shows as 5.000 kPa, as does 5.000 kPa typed (37.503 mmHg).
        {"minimum typed in kPa, equal as shown", 1.0, 37.5, 0.0, true, kMinimumId, "5", 0, 0},
        {"minimum typed in kPa, above", 1.0, 37.5, 0.0, true, kMinimumId, "5.001", kWarning, 0},
        {"maximum typed in kPa, below", 37.51, 900.0, 0.0, true, kMaximumId, "5", 0, kWarning},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole table, so a kPa row would otherwise carry over to the next
        // one. The unit is chosen before the form is built, so the typed text is read in that
        // unit.
        GetBaseUnits().RestoreDefaults();
        if (c.kPa) GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
        RangeForm form(c.low, c.high, c.gap);
        ASSERT_TRUE(form.Open()) << c.name;
        // Each pair starts in order, which ties the codes checked below to the typing alone.
        ASSERT_FALSE(form.view.HasActiveError()) << c.name;

        form.Type(c.edited, QString::fromLatin1(c.typed));
        // The focus is still in the edited field here, so the pair is checked on the keystrokes,
        // before the value is committed. The same codes must then survive the commit.
        EXPECT_EQ(form.minimumField->GetErrorCode(), c.minimumCode) << c.name << ": while typing";
        EXPECT_EQ(form.maximumField->GetErrorCode(), c.maximumCode) << c.name << ": while typing";
        form.Leave();
        EXPECT_EQ(form.minimumField->GetErrorCode(), c.minimumCode) << c.name;
        EXPECT_EQ(form.maximumField->GetErrorCode(), c.maximumCode) << c.name;
        EXPECT_EQ(form.view.HasActiveError(), c.minimumCode != 0 || c.maximumCode != 0) << c.name;
        QLineEdit* edited = form.Edit(c.edited);
        const bool warned = (c.edited == kMinimumId ? c.minimumCode : c.maximumCode) == kWarning;
        EXPECT_EQ(RangeForm::Colour(edited), warned ? kYellow : kWhite) << c.name;

        // The typed value is written as it stands: the user mends whichever field is wrong.
        const TFormattedNumeric<double>& written = c.edited == kMinimumId ? form.minimum : form.maximum;
        // The expected value comes from parsing the same text with the quantity itself, so it is
        // already converted from the active unit: "5" in kPa gives about 37.503. Warned rows are
        // compared too, since a warning does not block the write.
        double typed = 0.0;
        ASSERT_TRUE(written.ParseText(CStr::FromUtf8(c.typed), typed)) << c.name;
        EXPECT_DOUBLE_EQ(written.GetValue(), typed) << c.name;
    }
}

TEST_F(MinMaxSubEditorTest, MendingEitherFieldClearsBothWarnings) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    RangeForm form(1.0, 3.0);
    ASSERT_TRUE(form.Open());

    form.Enter(kMinimumId, "5");
    ASSERT_EQ(form.minimumField->GetErrorCode(), kWarning);
    form.Enter(kMaximumId, "6");
    EXPECT_EQ(form.minimumField->GetErrorCode(), 0) << "the maximum's check clears the minimum's warning";
    EXPECT_EQ(form.maximumField->GetErrorCode(), 0);
    EXPECT_EQ(RangeForm::Colour(form.Edit(kMinimumId)), kWhite);
    EXPECT_FALSE(form.view.HasActiveError());

    // The roles are now swapped: the minimum is still 5, so a maximum of 4 falls below it and
    // takes the warning, until a minimum of 2 restores the order.
    form.Enter(kMaximumId, "4");
    ASSERT_EQ(form.maximumField->GetErrorCode(), kWarning);
    form.Enter(kMinimumId, "2");
    EXPECT_EQ(form.maximumField->GetErrorCode(), 0) << "the minimum's check clears the maximum's warning";
    EXPECT_EQ(RangeForm::Colour(form.Edit(kMaximumId)), kWhite);
    EXPECT_EQ(form.minimum.GetValue(), 2.0);
    EXPECT_EQ(form.maximum.GetValue(), 4.0);
}

TEST_F(MinMaxSubEditorTest, AFieldsOwnErrorIsNotReplacedByTheWarning) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    RangeForm form(1.0, 3.0);
    ASSERT_TRUE(form.Open());
    // 2000 is also above the maximum of 3, so both complaints could apply; the range error must
    // win, and the maximum stays unmarked.
    form.Enter(kMinimumId, "2000");  // above the field's own range
    EXPECT_EQ(form.minimumField->GetErrorCode(), CVXField::kErrorRange);
    EXPECT_EQ(form.minimum.GetValue(), 1.0) << "an invalid value is never written";
    EXPECT_EQ(form.maximumField->GetErrorCode(), 0);
}

TEST_F(MinMaxSubEditorTest, TheWarningHoldsThroughAUnitChangeAndIsCheckedAgainOnReload) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    RangeForm form(1.0, 3.0);
    ASSERT_TRUE(form.Open());
    form.Enter(kMinimumId, "5");
    ASSERT_EQ(form.minimumField->GetErrorCode(), kWarning);

    // The shown text follows the switch without a reload: 5 mmHg becomes 0.667 kPa, still above
    // the maximum's 0.400.
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    EXPECT_EQ(form.Edit(kMinimumId)->text(), "0.667");
    EXPECT_EQ(form.minimumField->GetErrorCode(), kWarning) << "another unit shows the same disagreement";
    EXPECT_EQ(RangeForm::Colour(form.Edit(kMinimumId)), kYellow);

    // The data mended behind the fields' back: reloading the view checks the pair again.
    form.minimum.SetValue(2.0);
    // SetValue changes only the quantity, so the reload is what brings 2.0 into the field and
    // compares it with the stored 3.0.
    form.view.LoadFields();
    EXPECT_EQ(form.minimumField->GetErrorCode(), 0);
    EXPECT_FALSE(form.view.HasActiveError());
}

TEST_F(MinMaxSubEditorTest, APairStoredOutOfOrderIsWarnedOnceShown) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    RangeForm form(8.0, 3.0);
    // Nothing is typed in this test: opening the form is enough to check the pair, and with no
    // field just edited the warning falls on the minimum.
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.minimumField->GetErrorCode(), kWarning);
    EXPECT_EQ(RangeForm::Colour(form.Edit(kMinimumId)), kYellow);
    EXPECT_TRUE(form.view.HasActiveError());
    // RangeForm never registers the fields itself; building the pair on the view and opening the
    // form is enough for the view to find them by id.
    EXPECT_EQ(form.view.FindField(kMinimumId), form.minimumField) << "the fields are the view's";
    EXPECT_EQ(form.view.FindField(kMaximumId), form.maximumField);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
