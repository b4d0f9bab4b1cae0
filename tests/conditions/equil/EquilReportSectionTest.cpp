/*
 * Checks the report section as plain data, before a writer lays it out. BuildSection turns a block
 * and three switches into tables: the first switch picks the method layout instead of the entry
 * table, the second shows the limits as absolute pressures, and the third drops the delay line.
 * BuildHeaderLine gives one name and value, or nothing. The last test goes through the block's own
 * WriteReportSection, which takes the layout from the document's options and passes the section to
 * the shared hook.
 */
#include "conditions/equil/EquilReportSection.h"

#include <gtest/gtest.h>

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "storage/options/SubsetOptions.h"

namespace {

using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
using NEquilReport::BuildSection;
using NEquilReport::SSection;
using SEquil = NGasAdsAnalysisEquil::SEquil;

CGasAdsAnalysisEquil TwoEntries()
{
    CGasAdsAnalysisEquil block;
    // The limits fall strictly, as SetEntries demands, and are exact in binary, so 1000 times each
    // is exactly 250 and 125.
    const SEquil entries[] = {{5, 0.25}, {12, 0.125}};
    EXPECT_TRUE(block.SetEntries(entries, 2));
    block.SetHighPressureDelay(900);
    return block;
}

// The expected text comes from the quantity type itself, so the tests follow its format instead of
// fixing a literal.
CStr RelText(double value)
{
    DPressureRel q;
    q.SetRawValue(value);
    return q.GetSecondText();
}

// Takes the pressure already scaled: a limit of 0.25 is passed in as 250.
CStr AbsText(double value)
{
    DPressureAbs q;
    q.SetRawValue(value);
    return q.GetSecondText();
}

TEST(EquilReportSectionTest, RelativeTableLayoutHasRowsAndTheDelayLine)
{
    const SSection section = BuildSection(TwoEntries(), false, false, false);
    ASSERT_EQ(section.tables.size(), 2u);
    const auto& table = section.tables[0];
    EXPECT_TRUE(table.isColumnTable);
    EXPECT_EQ(table.title, CStr(6702u));
    ASSERT_EQ(table.columnTitles.size(), 3u);
    EXPECT_TRUE(table.columnTitles[0].IsEmpty());
    EXPECT_EQ(table.columnTitles[1], CStr(LoadFormat(6295) % DPressureRel().GetUnitText()));
    EXPECT_EQ(table.columnTitles[2], CStr(6312u));
    ASSERT_EQ(table.rows.size(), 2u);
    // A row is the entry's number from 1, its limit and then its interval, the reverse of the
    // field order in SEquil: {5, 0.25} becomes 1, 0.25, 5.
    EXPECT_EQ(table.rows[0], (std::vector<CStr>{CStr(u"1"), RelText(0.25), CStr(u"5")}));
    EXPECT_EQ(table.rows[1], (std::vector<CStr>{CStr(u"2"), RelText(0.125), CStr(u"12")}));

    const auto& delay = section.tables[1];
    EXPECT_FALSE(delay.isColumnTable);
    EXPECT_TRUE(delay.title.IsEmpty());
    ASSERT_EQ(delay.params.size(), 1u);
    EXPECT_EQ(delay.params[0].name, CStr(LoadFormat(6704) % DPressureRel().GetUnitText()));
    DHighPressureEquilDelay expected;
    expected.SetRawValue(900);
    EXPECT_EQ(delay.params[0].value, expected.FormatWithUnits());
}

TEST(EquilReportSectionTest, AbsoluteModeShowsThousandTimesTheLimitAndNoDelay)
{
    const SSection section = BuildSection(TwoEntries(), false, true, false);
    ASSERT_EQ(section.tables.size(), 1u);
    const auto& table = section.tables[0];
    EXPECT_EQ(table.columnTitles[1], CStr(LoadFormat(6300) % DPressureAbs().GetUnitText()));
    EXPECT_EQ(table.rows[0][1], AbsText(250.0));
    EXPECT_EQ(table.rows[1][1], AbsText(125.0));
}

TEST(EquilReportSectionTest, Flag1047DropsTheDelayLine)
{
    EXPECT_EQ(BuildSection(TwoEntries(), false, false, true).tables.size(), 1u);
}

TEST(EquilReportSectionTest, MethodLayoutByInterval)
{
    // The block still has its default method, Interval, so the second parameter is taken from the
    // table: the first entry's interval 5, not the 12 of the second.
    const SSection section = BuildSection(TwoEntries(), true, false, false);
    ASSERT_EQ(section.tables.size(), 1u);
    const auto& table = section.tables[0];
    EXPECT_EQ(table.title, CStr(6707u));
    ASSERT_EQ(table.params.size(), 2u);
    EXPECT_EQ(table.params[0].name, CStr(6924u));
    EXPECT_EQ(table.params[0].value, CStr(6925u));
    EXPECT_EQ(table.params[1].name, CStr(6705u));
    EXPECT_FALSE(table.params[1].isNumber);
    UIEquilibrationInterval interval;
    interval.SetRawValue(5);
    EXPECT_EQ(table.params[1].value, interval.FormatWithUnits());
}

TEST(EquilReportSectionTest, MethodLayoutOtherMethodsShowTheParameter)
{
    // These methods all give the same rows. The parameter arrives as a number with its decimals
    // and unit, whereas the interval arrives as finished text.
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        CGasAdsAnalysisEquil block = TwoEntries();
        block.SetAnalysisMethod(static_cast<Method>(method));
        block.SetMethodParameter(17);
        const SSection section = BuildSection(block, true, false, false);
        ASSERT_EQ(section.tables.size(), 1u);
        const auto& table = section.tables[0];
        ASSERT_EQ(table.params.size(), 2u);
        EXPECT_EQ(table.params[0].value, CStr(6927u));
        EXPECT_EQ(table.params[1].name, CStr(6911u));
        EXPECT_TRUE(table.params[1].isNumber);
        EXPECT_EQ(table.params[1].number, 17.0);
        EXPECT_EQ(table.params[1].decimals, 0);
        EXPECT_EQ(table.params[1].unit, CStr(1452u));
    }
}

TEST(EquilReportSectionTest, HeaderLineFollowsTheMethod)
{
    CGasAdsAnalysisEquil block = TwoEntries();
    // Set while the method is still Interval, to show that the parameter stays out of the first
    // header line.
    block.SetMethodParameter(17);
    const auto byInterval = NEquilReport::BuildHeaderLine(block);
    ASSERT_TRUE(byInterval.has_value());
    EXPECT_EQ(byInterval->name, CStr(6941u));
    EXPECT_EQ(byInterval->value, CStr(u"5 ") + CStr(1451u));

    block.SetAnalysisMethod(Method::Parameter);
    const auto byParameter = NEquilReport::BuildHeaderLine(block);
    ASSERT_TRUE(byParameter.has_value());
    EXPECT_EQ(byParameter->name, CStr(6911u));
    EXPECT_EQ(byParameter->value, CStr(u"17 ") + CStr(1452u));

    // Methods 2 and 3 get no header line, although the method layout does show their parameter.
    for (int method : {2, 3}) {
        block.SetAnalysisMethod(static_cast<Method>(method));
        EXPECT_FALSE(NEquilReport::BuildHeaderLine(block).has_value());
    }
}

// The block hands the section to the installed writer with the flags of the
// document; without a writer the given item comes back.
TEST(EquilReportSectionTest, WriteReportSectionGoesThroughTheHook)
{
    // Two distinct made-up addresses that tell the item passed in from the item returned. The test
    // only compares them, and they must not be dereferenced.
    auto* previous = reinterpret_cast<CReportItem*>(0x10);
    auto* last = reinterpret_cast<CReportItem*>(0x20);
    const CGasAdsAnalysisEquil block = TwoEntries();
    CSubsetOptions options;
    // The hook outlives a single test, so the starting state is set here and the hook is cleared
    // at the end. The lambda below captures locals by reference and must not stay installed after
    // they are gone.
    NEquilReport::SectionWriterHook() = nullptr;
    EXPECT_EQ(block.WriteReportSection(nullptr, 3, previous, false, options), previous);

    SSection seen;
    int seenLayout = 0;
    NEquilReport::SectionWriterHook() = [&](CReportModel*, int layout, CReportItem* after, const SSection& section) {
        EXPECT_EQ(after, previous);
        seenLayout = layout;
        seen = section;
        return last;
    };
    // Flag 1029 selects the method layout, which is a single table.
    options.SetFlag(1029, true);
    EXPECT_EQ(block.WriteReportSection(nullptr, 3, previous, false, options), last);
    EXPECT_EQ(seenLayout, 3);
    ASSERT_EQ(seen.tables.size(), 1u);
    EXPECT_EQ(seen.tables[0].title, CStr(6707u));

    options.SetFlag(1029, false);
    options.SetFlag(1047, true);
    block.WriteReportSection(nullptr, 3, previous, false, options);
    // The count is 1 in both layouts, so the column table check below is what shows that the
    // second call delivered a new section.
    ASSERT_EQ(seen.tables.size(), 1u);
    EXPECT_TRUE(seen.tables[0].isColumnTable);
    NEquilReport::SectionWriterHook() = nullptr;
}

}  // namespace
