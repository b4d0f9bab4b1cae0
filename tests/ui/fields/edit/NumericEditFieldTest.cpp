// Numeric edit fields with real widgets: the value in the active units and the
// user's locale, parsing what is typed, the range, reformatting on a units change.
#include <gtest/gtest.h>

#include <cmath>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/ui/fields/edit/EditFormSupport.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace edittest;

// Drives numeric edit fields through real widgets: a value is bound, the field is attached, loaded
// and shown, text is typed, and leaving the field or clicking Apply commits it. The tests then
// compare the bound value, the shown text, the error code and the logged events. The active units
// are shared by the whole process, so the fixture restores them after each test. The thread's
// locale is chosen before a form opens, because it decides how numbers are shown and read.
constexpr std::uint16_t kMmHg = 34;
constexpr std::uint16_t kKPa = 32;
constexpr std::uint16_t kCelsius = 56;

// Holds the bound value next to its field. The value is declared first, so it exists before the
// field receives its address and outlives the field. The handlers and the lambda keep pointers
// into this object, so it must not be copied or moved.
template <class T>
struct NumericForm : FormBase {
    template <class... Args>
    explicit NumericForm(T initial, Args&&... args) : value(initial), field(kFieldId, &value, args...) {
        // Reads the value when an event is logged, not now, so the log shows whether a commit came
        // before or after that event. std::to_string gives a double six decimals: 12.3456 is
        // logged as 12.345600.
        events.data = [this] { return std::to_string(value); };
        Watch(field);
    }
    // Set a range before this call if the attach is to apply it. When the attach fails, the form
    // is never shown.
    bool Open() {
        attached = AttachAndLoad(field);
        return attached && Show();
    }
    T value;
    CVXNumericEditField<T> field;
    bool attached = false;
};

class NumericEditFieldTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a test that stopped while in kPa doesn't change the units
    // of the next one.
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

// The static list lives until the program ends, so fields may refer to it for as long as they
// exist.
const CUnitsTypeList& Pressure() {
    static const CUnitsTypeList units(GasPressure_T::Instance());
    return units;
}

TEST_F(NumericEditFieldTest, ShowsTheValueInTheActiveUnitAndReformatsWhenTheUnitChanges) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(760.0, 9, 2, 0, kUnitsId, Pressure());
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.edit->text(), "760.00");
    EXPECT_EQ(form.units->text(), "mmHg");
    EXPECT_TRUE(form.edit->alignment() & Qt::AlignRight);
    EXPECT_EQ(form.edit->maxLength(), 12) << "the edit format's width and room for a sign and separators";

    // Nothing reloads the field here; it follows the change by itself. 760 mmHg times 0.1333224 is
    // 101.325 kPa, shown with three decimals where mmHg had two. The length limit grows from 9 + 3
    // to 10 + 3.
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    EXPECT_EQ(form.edit->text(), "101.325");
    EXPECT_EQ(form.units->text(), "kPa");
    EXPECT_EQ(form.edit->maxLength(), 13) << "the same allowance in the new unit";
    EXPECT_FALSE(form.field.IsModified());
    EXPECT_FALSE(form.view.modified);
    EXPECT_TRUE(form.events.log.empty()) << "reformatting is the program's change";
    EXPECT_EQ(form.value, 760.0);

    // Typed in kPa, stored in mmHg.
    form.Type("50");
    form.ClickApply();
    // 50 kPa comes to about 375.03 mmHg. The bound value keeps its unit whatever unit is shown.
    EXPECT_NEAR(form.value, 50.0 / 0.1333224, 1e-9);
    EXPECT_EQ(form.edit->text(), "50.000");
}

TEST_F(NumericEditFieldTest, GermanNumbersAreShownAndReadWithCommaAndGrouping) {
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    NumericForm<double> form(1234.5, 9, 2);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.edit->text(), QString::fromUtf8("1.234,50"));

    form.Type("2.345,75");
    EXPECT_FALSE(form.field.HasError());
    form.ClickApply();
    EXPECT_DOUBLE_EQ(form.value, 2345.75);
    // The log entry is made inside the click handler, so finding the new value in it proves that
    // the commit ran first.
    EXPECT_EQ(form.events.log.back(), "apply 1 " + std::to_string(2345.75)) << "committed before the click ran";

    form.Type("1,5");
    form.FocusOther();
    EXPECT_DOUBLE_EQ(form.value, 1.5);

    form.Type("1,5x;");
    EXPECT_EQ(form.edit->text(), "1,5") << "letters are no number characters";
}

TEST_F(NumericEditFieldTest, ValueOutsideTheRangeIsRefusedWithTheRangeInTheMessage) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(50.0, 6, 2);
    form.field.SetRange(0.0, 100.0);
    ASSERT_TRUE(form.Open());

    // The text is checked as it is typed: 1 and 15 are within the range, and the last digit makes
    // it 150. The error is there before the focus moves.
    form.Type("150");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorRange);
    EXPECT_EQ(form.field.GetMessage().ToUtf8(), "Enter a value from 0.00 to 100.00.");
    ASSERT_FALSE(form.view.messages.empty());
    EXPECT_EQ(form.view.messages.back(), "Enter a value from 0.00 to 100.00.");
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));

    form.FocusOther();
    EXPECT_EQ(form.value, 50.0) << "an invalid value is never written";
    EXPECT_FALSE(form.field.Commit());
    EXPECT_EQ(form.value, 50.0);
    // rfind with position 0 tests whether the line starts with "commit"; npos means it doesn't.
    for (const std::string& line : form.events.log) EXPECT_EQ(line.rfind("commit", 0), std::string::npos) << line;

    form.Type("99.5");
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(form.view.messages.back(), "Range: 0.00 to 100.00") << "the range while the value is valid";

    // A value that rounds to the limit at the shown precision is in range.
    form.Type("100.004");
    EXPECT_FALSE(form.field.HasError());
    form.FocusOther();
    // The limit itself is stored, not the 100.004 that was typed.
    EXPECT_EQ(form.value, 100.0);
}

TEST_F(NumericEditFieldTest, EmptyAndUnreadableTextsAreErrors) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(5.0, 6, 2);
    ASSERT_TRUE(form.Open());
    form.Type("");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorEmpty);
    form.Type("1e");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorRefusedChar);
    form.FocusOther();
    EXPECT_EQ(form.value, 5.0);
}

// The comparison is made at the shown precision. 12.3456 is shown as 12.35 and 12.350 reads the
// same, so the stored digits beyond the second decimal survive.
TEST_F(NumericEditFieldTest, UnchangedValueIsNotWrittenAndRaisesNoCommit) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(12.3456, 6, 2);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.edit->text(), "12.35");
    form.Type("12.350");
    // Cleared after the typing, so the check below sees just what leaving the field does.
    form.view.modified = false;
    form.FocusOther();
    EXPECT_EQ(form.value, 12.3456) << "the shown value was not changed: nothing written";
    EXPECT_FALSE(form.view.modified);
    EXPECT_FALSE(form.field.IsModified());
    // One entry for each of the six typed characters, with the old value in every one, and no
    // commit entry.
    EXPECT_EQ(form.events.log, (std::vector<std::string>{"typed 100 12.345600", "typed 100 12.345600",
                                                         "typed 100 12.345600", "typed 100 12.345600",
                                                         "typed 100 12.345600", "typed 100 12.345600"}));
}

// The attach writes the limit back to the bound value: 500 becomes 100. A later Load of such a
// value reports an error instead, as the test of the disabled field shows.
TEST_F(NumericEditFieldTest, StoredValueOutsideTheRangeIsClampedAtAttach) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(500.0, 6, 2);
    form.field.SetRange(0.0, 100.0);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.value, 100.0);
    EXPECT_EQ(form.edit->text(), "100.00");
    EXPECT_FALSE(form.field.HasError());
}

TEST_F(NumericEditFieldTest, IntegerFieldsTakeDigitsAndSignsOnly) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<unsigned short> count(7, 5, 0);
    ASSERT_TRUE(count.Open());
    // The unsigned field drops the sign, the letter and the point as they are typed, which leaves
    // 57.
    count.Type("-5a.7");
    EXPECT_EQ(count.edit->text(), "57");
    // An unsigned short ends at 65535. The text is refused, not wrapped round to 4464.
    count.Type("70000");
    EXPECT_EQ(count.field.GetErrorCode(), CVXField::kErrorRange) << "too large for the type";
    count.FocusOther();
    EXPECT_EQ(count.value, 7);

    NumericForm<short> offset(3, 5, 0);
    ASSERT_TRUE(offset.Open());
    offset.Type("-12");
    offset.FocusOther();
    EXPECT_EQ(offset.value, -12);
}

// A field's error counts for its form only while the field is enabled: a disabled field
// (a step time whose switch is off) never keeps the form's OK grey.
TEST_F(NumericEditFieldTest, ADisabledFieldNeverBlocksItsOwner) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(50.0, 6, 2);
    form.field.SetRange(0.0, 100.0);
    ASSERT_TRUE(form.Open());

    form.Type("150");
    ASSERT_FALSE(form.view.log.empty());
    // The 100 in these entries is the field's id, kFieldId, not the upper limit of the range.
    EXPECT_EQ(form.view.log.back(), "error 100");
    // The focus leaves before the log is cleared, so that disabling the field doesn't move it as
    // well and the log holds just what Disable and Enable add.
    form.FocusOther();
    form.view.log.clear();
    form.field.Disable();
    EXPECT_EQ(form.view.log, (std::vector<std::string>{"cleared 100"})) << "disabled: the error no longer counts";
    form.field.Enable(true);
    EXPECT_EQ(form.view.log, (std::vector<std::string>{"cleared 100", "error 100"})) << "enabled: it counts again";
    form.field.Enable(true);
    EXPECT_EQ(form.view.log.size(), 2u) << "no change, no word";

    // Loaded while disabled, a value outside the range is not reported until the field is
    // enabled.
    form.Type("50");
    form.FocusOther();
    form.field.Disable();
    form.view.log.clear();
    form.value = 500.0;
    form.field.Load();
    EXPECT_TRUE(form.view.log.empty());
    form.field.Enable(true);
    EXPECT_EQ(form.view.log, (std::vector<std::string>{"error 100"}));
}

// A 16-bit field given decimals shows its value without them, so that its own text reads
// back as a valid count.
TEST_F(NumericEditFieldTest, SixteenBitFieldShowsNoDecimals) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The format asks for one decimal, but 120.0 would hold a point, which a whole-number field
    // refuses.
    NumericForm<unsigned short> form(120, 7, 1);
    form.field.SetRange(1, 10000);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.edit->text(), "120");
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(form.field.Validate(), CVXField::kNoError);
}

TEST_F(NumericEditFieldTest, QuantityValueUsesItsFormatterAndUnits) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The quantity and the form are declared before the field, so the field is destroyed first,
    // while both still exist.
    DBathTemp bath;
    FormBase form;
    CVXNumericEditField<double> field(kFieldId, bath, 0, kUnitsId);
    form.Watch(field);
    ASSERT_TRUE(form.AttachAndLoad(field));
    ASSERT_TRUE(form.Show());
    EXPECT_EQ(form.edit->text(), "77.300");

    GetBaseUnits().SetActiveChoice(AbsAnlTemp_T::Instance(), kCelsius);
    EXPECT_EQ(form.edit->text(), "-195.850");

    form.Type("-200");
    form.FocusOther();
    // The stored value stays in kelvin: -200 + 273.15 = 73.15.
    EXPECT_NEAR(bath.GetValue(), 73.15, 1e-3);

    // A range of the field's own leaves the shared formatter alone.
    field.SetRange(70.0, 80.0);
    // The static formatter belongs to the type, so a range written into it would reach other bath
    // temperatures too.
    EXPECT_EQ(DBathTemp::StaticFormatter().GetMinimum(), 0.0);
    EXPECT_EQ(DBathTemp::StaticFormatter().GetMaximum(), 999.0);
    form.Type("-100");  // 173.15 K
    EXPECT_EQ(field.GetErrorCode(), CVXField::kErrorRange) << "the code follows the text: \"-\" alone was unreadable";
}

TEST_F(NumericEditFieldTest, ScientificQuantityTakesExponentsAndALongerText) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    TFormatter<double> formatter(0.0, 1e10, 1.0, ScientificFormat(6, 2), ScientificFormat(6, 2));
    TFormattedNumeric<double> quantity(formatter, 1500.0);
    FormBase form;
    CVXNumericEditField<double> field(kFieldId, quantity);
    ASSERT_TRUE(form.AttachAndLoad(field));
    ASSERT_TRUE(form.Show());
    EXPECT_EQ(field.GetFilter(), char_filter::RealExponent);
    EXPECT_EQ(form.edit->maxLength(), 14);
    EXPECT_EQ(form.edit->text(), "1.50e+03");
    form.Type("2.5E4");
    form.FocusOther();
    EXPECT_EQ(quantity.GetValue(), 25000.0);
}

// No form is needed, as the filter is known once the field is constructed. Both quantities are
// unsigned short, so the difference comes from the notation of their formats.
TEST_F(NumericEditFieldTest, SixteenBitQuantityTakesAnExponentOnlyInScientificNotation) {
    TFormatter<unsigned short> fixed(0, 999, 10, FixedFormat(4, 0), FixedFormat(4, 0));
    TFormatter<unsigned short> scientific(0, 60000, 10, ScientificFormat(8, 2), ScientificFormat(8, 2));
    TFormattedNumeric<unsigned short> minutes(fixed);
    TFormattedNumeric<unsigned short> points(scientific);
    EXPECT_EQ(CVXNumericEditField<unsigned short>(kFieldId, minutes).GetFilter(), char_filter::Digits);
    EXPECT_EQ(CVXNumericEditField<unsigned short>(kFieldId, points).GetFilter(), char_filter::RealExponent);
}

// The text has ten characters. A limit of the width plus three, as in the pressure test, would be
// seven, and QLineEdit would cut the text to -123,45; leaving the field could then write the
// shortened number.
TEST_F(NumericEditFieldTest, LongValueIsShownWholeInANarrowFormat) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(-123456.0, 4, 1);
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.edit->text(), "-123,456.0");
    form.edit->setFocus();
    form.FocusOther();
    EXPECT_EQ(form.value, -123456.0);
}

TEST_F(NumericEditFieldTest, ProgramValueIsCheckedWrittenAndAnnounced) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(5.0, 6, 2);
    form.field.SetRange(0.0, 10.0);
    ASSERT_TRUE(form.Open());
    form.field.SetValue(7.25);
    EXPECT_EQ(form.value, 7.25);
    EXPECT_EQ(form.edit->text(), "7.25");
    // SetValue logs a commit, unlike a change of units, and the bound value is already new when
    // the handler runs.
    EXPECT_EQ(form.events.log, (std::vector<std::string>{"commit 100 " + std::to_string(7.25)}));
    EXPECT_FALSE(form.field.IsModified());

    form.field.SetRange(20.0, 10.0);  // minimum above maximum: the range stays
    EXPECT_EQ(form.field.GetMinimum(), 0.0);
    // A new range checks the present value at once: 7.25 lies below 8, so the error appears
    // without any typing.
    form.field.SetRange(8.0, 10.0);
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorRange);
}

TEST_F(NumericEditFieldTest, CancelledFieldWritesNothingEvenOnChange) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    NumericForm<double> form(5.0, 6, 2);
    ASSERT_TRUE(form.Open());
    // Commit on change would write 9 at the keystroke. With the owner's notification off, neither
    // the keystroke nor leaving the field writes it.
    form.field.SetCommitOnChange(true);
    form.field.SetNotifyOwner(false);
    form.Type("9");
    form.FocusOther();
    EXPECT_EQ(form.value, 5.0);
}

TEST_F(NumericEditFieldTest, UnitTextFollowsTheActiveUnits) {
    FormBase form;
    CUnitText compound(kUnitsId, Pressure(), 1);
    // Just the mmHg choice has a text; the other two pairs stay empty. The brackets are added
    // round whatever text is found.
    CUnitText chosen(kPromptId, GasPressure_T::Instance(),
                     {CUnitText::SChoiceText{kMmHg, 1140}, CUnitText::SChoiceText{}, CUnitText::SChoiceText{}},
                     CStr(u"("), CStr(u")"));
    ASSERT_TRUE(compound.Attach(&form.view));
    ASSERT_TRUE(chosen.Attach(&form.view));
    EXPECT_EQ(form.units->text(), "mmHg");
    EXPECT_EQ(form.prompt->text(), "(mmHg)");

    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    EXPECT_EQ(form.units->text(), "kPa");
    EXPECT_EQ(form.prompt->text(), "()") << "no pair for kPa: prefix and suffix only";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
