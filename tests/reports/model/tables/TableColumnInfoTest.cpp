// One table column: number formats, cell texts and the exponent test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the text a table column gives for a number or for a row of its bound data set column.
// Each test first sets the format fields or binds a column, since these decide the text, and then
// compares what comes back. The parameterised test runs every FormatCase through FormatValue; the
// others cover defaults, binding and writing back.
struct FormatCase {
    std::int32_t kind;
    std::int32_t width;
    std::int32_t decimals;
    double value;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FormatCase; otherwise a failing case is reported as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << "kind " << c.kind << ", width " << c.width << ", decimals " << c.decimals << ", value " << c.value;
}

class TableColumnFormat : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST(TableColumnInfo, Defaults)
{
    STableColumnInfo info;
    EXPECT_EQ(info.fieldWidth, 5);
    EXPECT_EQ(info.columnWidth, 100);
    EXPECT_EQ(info.flags, 0x09);
    EXPECT_EQ(info.numberKind, kNumberFixed);
    EXPECT_EQ(info.decimals, 2);
    EXPECT_EQ(info.lowerThreshold, 0.0);
    EXPECT_EQ(info.dataSetColumnId, -1);
    EXPECT_EQ(info.dataSetColumn, nullptr);
    EXPECT_EQ(info.GetRowCount(), 0u);
    EXPECT_TRUE(info.GetCellText(0).IsEmpty());
}

TEST_P(TableColumnFormat, FormatsLikeThePrintfPattern)
{
    const FormatCase& c = GetParam();
    STableColumnInfo info;
    info.numberKind = c.kind;
    info.fieldWidth = c.width;
    info.decimals = c.decimals;
    EXPECT_EQ(info.FormatValue(c.value).ToUtf8(), c.expected);
    // FormatValue also leaves its result in cellText, so the next call on the same record replaces
    // it.
    EXPECT_EQ(info.cellText.ToUtf8(), c.expected);
}

// A width is a minimum: "-1234.57" keeps its eight characters in a field of 5. 2.5 without
// decimals is an exact tie and goes to the even "2". In the general kind 1234.5 has exponent 3,
// not below its 3 significant digits, so it turns exponential. Kinds 7 and -1 print six decimals,
// not the 2 asked for.
INSTANTIATE_TEST_SUITE_P(Kinds, TableColumnFormat,
                         ::testing::Values(FormatCase{kNumberFixed, 5, 2, 3.14159, " 3.14"},
                                           FormatCase{kNumberFixed, 5, 2, -1234.567, "-1234.57"},
                                           FormatCase{kNumberFixed, 0, 0, 2.5, "2"},
                                           FormatCase{kNumberExponential, 5, 2, 12345.0, "1.23e+04"},
                                           FormatCase{kNumberExponential, 12, 3, -0.00042, "  -4.200e-04"},
                                           FormatCase{kNumberGeneral, 5, 3, 1234.5, "1.23e+03"},
                                           FormatCase{kNumberGeneral, 8, 4, 0.5, "     0.5"},
                                           FormatCase{7, 5, 2, 3.14159, "3.141590"},
                                           FormatCase{-1, 5, 2, 1.0, "1.000000"},
                                           // A negative width pads on the right, as printf's '-' flag.
                                           FormatCase{kNumberFixed, -8, 2, 3.14159, "3.14    "},
                                           FormatCase{kNumberFixed, 5, 2, std::nan(""), ""}));

// A value kept as a single float on its way prints at the column's precision as the
// number it stood for: "27.800000", not the float's "27.799999".
TEST(TableColumnInfo, WidenedFloatsPrintWithoutTheirTail)
{
    STableColumnInfo info;
    info.numberKind = kNumberFixed;
    info.fieldWidth = 0;
    info.decimals = 6;
    EXPECT_EQ(info.FormatValue(static_cast<double>(27.8f)).ToUtf8(), "27.800000");
    // The float nearest to 498.99997 is about 498.9999695, which would end in 69 if the widened
    // value were printed as it is.
    EXPECT_EQ(info.FormatValue(static_cast<double>(498.99997f)).ToUtf8(), "498.999970");
    info.numberKind = kNumberGeneral;
    info.decimals = 17;
    // Seventeen significant digits have room for the widened float's 12.600000381..., so the
    // precision alone would not hide the tail.
    EXPECT_EQ(info.FormatValue(static_cast<double>(12.6f)).ToUtf8(), "12.6");
    // A true double keeps every digit it has.
    EXPECT_EQ(info.FormatValue(0.1 + 0.2).ToUtf8(), "0.30000000000000004");
}

TEST(TableColumnInfo, WildStoredWidthAndDecimalsStayBounded)
{
    STableColumnInfo info;
    info.fieldWidth = std::numeric_limits<std::int32_t>::max();
    info.decimals = std::numeric_limits<std::int32_t>::max();
    EXPECT_LE(info.FormatValue(1.5).GetLength(), 400);
    // The lowest 32-bit width has no positive counterpart, so it cannot simply be negated. It
    // still pads on the right, which is why the digits are compared from position 0.
    info.fieldWidth = std::numeric_limits<std::int32_t>::min();
    info.decimals = -3;  // as if omitted: six decimals
    EXPECT_EQ(info.FormatValue(1.5).ToUtf8().substr(0, 8), "1.500000");
    EXPECT_LE(info.FormatValue(1.5).GetLength(), 300);
}

TEST(TableColumnInfo, AutomaticFormatSwitchesOutsideTheThresholds)
{
    STableColumnInfo info;
    info.SetAutoFormat(2, 1e4, 1e-3, 3);
    EXPECT_EQ(info.numberKind, kNumberAutomatic);
    EXPECT_EQ(info.FormatValue(12.5).ToUtf8(), "12.50");
    // Zero is below the lower threshold 1e-3, yet it stays in the fixed form.
    EXPECT_EQ(info.FormatValue(0.0).ToUtf8(), " 0.00");
    // 12345 is 1.2345e+04, an exact tie at three decimals, and goes to the even digit: 1.234, not
    // 1.235.
    EXPECT_EQ(info.FormatValue(12345.0).ToUtf8(), "1.234e+04");
    EXPECT_EQ(info.FormatValue(0.0005).ToUtf8(), "5.000e-04");
    EXPECT_EQ(info.FormatValue(1e4).ToUtf8(), "1.000e+04");   // at the upper threshold
    EXPECT_EQ(info.FormatValue(1e-3).ToUtf8(), "1.000e-03");  // at the lower threshold
    // The magnitude is what meets the thresholds, so 20000 with a minus sign is past 1e4 too.
    EXPECT_EQ(info.FormatValue(-20000.0).ToUtf8(), "-2.000e+04");
}

TEST(TableColumnInfo, CellTextsComeFromTheBoundColumn)
{
    CDataSetColumn numbers(3);
    numbers.SetName(u"Volume");
    const double values[] = {1.0, std::nan(""), 25000.0, 0.0};
    numbers.SetValues(values, 4);
    STableColumnInfo info;
    info.Bind(&numbers);
    EXPECT_EQ(info.dataSetColumnId, 3);
    EXPECT_EQ(info.dataSetColumnName, CStr(u"Volume"));
    EXPECT_TRUE(info.IsNumberColumn());
    EXPECT_EQ(info.GetRowCount(), 4u);
    EXPECT_EQ(info.GetCellText(0).ToUtf8(), " 1.00");
    EXPECT_EQ(info.GetCellText(1).ToUtf8(), "");
    EXPECT_EQ(info.GetCellText(4).ToUtf8(), "");  // past the entries

    info.SetAutoFormat(2, 1e4, 1e-3, 1);
    EXPECT_FALSE(info.NeedsExponent(0));
    EXPECT_TRUE(info.NeedsExponent(2));
    EXPECT_FALSE(info.NeedsExponent(3));  // zero never
    EXPECT_FALSE(info.NeedsExponent(9));

    CDataSetColumn strings(4);
    strings.AppendString(u"a");
    strings.AppendString(u"b");
    STableColumnInfo text;
    text.Bind(&strings);
    EXPECT_EQ(text.GetCellText(1), CStr(u"b"));
    EXPECT_FALSE(text.NeedsExponent(0));
}

TEST(TableColumnInfo, SetCellTextReplacesOneStringOfAStringsColumn)
{
    CDataSetColumn strings(0);
    strings.AppendString(u"a");
    strings.AppendString(u"b");
    strings.AppendString(u"c");
    STableColumnInfo info;
    info.Bind(&strings);
    // The text goes through to the bound data set column itself, which is why the checks read
    // strings and not info.
    info.SetCellText(1, u"B");
    info.SetCellText(5, u"x");  // past the end: nothing
    ASSERT_EQ(strings.GetCount(), 3u);
    EXPECT_EQ(strings.GetStrings()[0], CStr(u"a"));
    EXPECT_EQ(strings.GetStrings()[1], CStr(u"B"));
    EXPECT_EQ(strings.GetStrings()[2], CStr(u"c"));

    CDataSetColumn numbers(1);
    const double one = 1.0;
    numbers.SetValues(&one, 1);
    STableColumnInfo numberInfo;
    numberInfo.Bind(&numbers);
    // A number column must not become a strings column through this call: its kind and count stay
    // as they were.
    numberInfo.SetCellText(0, u"x");
    EXPECT_EQ(numbers.GetKind(), kColumnNumbers);
    EXPECT_EQ(numbers.GetCount(), 1u);
}

TEST(TableColumnInfo, TitleOnOneLineTurnsBackspacesIntoBlanks)
{
    // Each backspace becomes one blank and is not dropped, so the words do not run together.
    EXPECT_EQ(TitleOnOneLine(u"Relative\bPressure\b(P/Po)"), CStr(u"Relative Pressure (P/Po)"));
}

}  // namespace VESTRA_TEST_FILE
