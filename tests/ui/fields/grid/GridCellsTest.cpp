// Numeric grid cells and typed column descriptions on their own: what a cell makes of a text,
// how it shows its value, and the unit-dependent texts of a column.
#include <gtest/gtest.h>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/ui/fields/grid/GridTableForm.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridui::PressureFormatter;

constexpr std::uint16_t kKPa = 32;

class GridCellsTest : public ::testing::Test {
protected:
    // The active units are shared by the whole process and one test switches to kPa; without this,
    // later tests would find that choice still active.
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
    platform::GridCtrl m_grid;  // a grid without a field: no table to ask
};

TEST_F(GridCellsTest, ANumericCellReadsATypedText) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        const char* text;
        bool blankZero;
        bool rangeCheck;
        int code;
        double value;
    };
    // The cells start from 10.0 and the formatter's range is 0 to 100. "1,000" ends in code 2 and
    // not in 4: under this locale the comma is read as grouping, and 1000 is then above the
    // maximum.
    const Case cases[] = {
        {"42.5", false, true, 0, 42.5},
        {" 7 ", false, true, 0, 7.0},
        {"", false, true, 1, 10.0},      // empty where a number is needed
        {"", true, true, 0, 0.0},        // empty is zero
        {"150", false, true, 2, 10.0},   // out of range: the old value stays
        {"150", false, false, 0, 150.0}, // no range check
        {"4x", false, true, 4, 10.0},    // characters left over
        {"1,000", false, true, 2, 10.0}, // grouping read, then out of range
    };
    for (const Case& c : cases) {
        // A new cell for each case, so neither the value nor the error of one case reaches the
        // next.
        CVXNumericGridCell<double> cell(10.0, &PressureFormatter(), c.blankZero);
        cell.SetRangeCheck(c.rangeCheck);
        EXPECT_EQ(cell.ValidateText(m_grid, 1, 1, CStr::FromUtf8(c.text)), c.code == 0) << c.text;
        EXPECT_EQ(cell.GetErrorCode(), c.code) << c.text;
        EXPECT_EQ(cell.GetError(), c.code) << c.text << ": the kit's error word follows";
        EXPECT_EQ(cell.GetBackColour(), c.code ? QColor(255, 0, 0) : QColor(255, 255, 255)) << c.text;
        EXPECT_DOUBLE_EQ(cell.GetValue(), c.value) << c.text;
    }
}

TEST_F(GridCellsTest, ANumericCellShowsItsValueAndFlagsOneOutOfRange) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CVXNumericGridCell<double> cell(0.0, &PressureFormatter(), true);
    cell.RefreshFromValue();
    EXPECT_EQ(cell.GetText(), "") << "zero shown blank";
    cell.SetBlankZero(false);
    cell.RefreshFromValue();
    EXPECT_EQ(cell.GetText(), "0.00");
    // SetValue takes a value outside the range; the refresh then shows it unchanged and flags it
    // instead of clamping it.
    cell.SetValue(250.0);
    cell.RefreshFromValue();
    EXPECT_EQ(cell.GetText(), "250.00");
    EXPECT_EQ(cell.GetErrorCode(), 2);
    cell.SetRangeCheck(false);
    // The refresh works out the code anew, so with the check off the same 250 is no longer an
    // error.
    cell.RefreshFromValue();
    EXPECT_EQ(cell.GetErrorCode(), 0);

    EXPECT_TRUE(cell.AcceptsChar(QLatin1Char('5')));
    EXPECT_TRUE(cell.AcceptsChar(QLatin1Char('.')));
    EXPECT_FALSE(cell.AcceptsChar(QLatin1Char('x')));
    EXPECT_EQ(cell.GetMaxLength(), 9) << "the field width and one";

    CVXNumericGridCell<unsigned short> count(3, nullptr);
    // The 16-bit type alone decides here, since the cell has no formatter to ask.
    EXPECT_FALSE(count.AcceptsChar(QLatin1Char('.'))) << "a 16-bit count takes digits only";
    count.SetFormatter(&PressureFormatter());
    EXPECT_EQ(count.GetNumberFormatter(), nullptr) << "a formatter of doubles is none for a count";
    EXPECT_TRUE(count.ValidateText(m_grid, 1, 1, CStr(u"anything"))) << "without a formatter every text is taken";
}

TEST_F(GridCellsTest, ATypedColumnsTextsFollowTheActiveUnits) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CVXColumnInfo<double> info(PressureFormatter(), 1, CStr(u"P (%Unit) in %BJHDim"), CStr(u"From %min to %max %Unit"));
    EXPECT_EQ(info.GetHeaderText().ToUtf8(), "P (mmHg) in %BJHDim") << "the pore dimension only when asked for";
    EXPECT_EQ(info.GetMessageText().ToUtf8(), "From 0.00 to 100.00 mmHg");
    info.SetPoreDimension(true);
    const std::string width = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true).ToUtf8();
    EXPECT_EQ(info.GetHeaderText().ToUtf8(), "P (mmHg) in " + width);

    // The same column object answers with the new unit and needs no reset, because the
    // placeholders are filled in when a text is asked for.
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    EXPECT_EQ(info.GetHeaderText().ToUtf8(), "P (kPa) in " + width);
    // The argument is in base units: 100 mmHg is about 13.33 kPa. The formatter itself makes the
    // expected text, and any padding to its width is trimmed off.
    CStr maximum = PressureFormatter().Format(100.0);
    EXPECT_EQ(info.GetMessageText().ToUtf8(), "From 0.000 to " + maximum.Trim().ToUtf8() + " kPa");
    EXPECT_EQ(info.GetFormatter()->GetMaximum(), 100.0) << "a copy of the formatter, range and all";

    // A column without a number type has no formatter and leaves the placeholders in both texts as
    // they are.
    CVXBaseColumnInfo plain(2, CStr(u"Name (%Unit)"), CStr(u"%min"));
    EXPECT_EQ(plain.GetHeaderText().ToUtf8(), "Name (%Unit)");
    EXPECT_EQ(plain.GetMessageText().ToUtf8(), "%min");
    EXPECT_EQ(plain.GetFormatter(), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
