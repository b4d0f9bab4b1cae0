// The equilibration block's report section as it stands on the page, and its
// report-header line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/equil/EquilHeaderLine.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
using SEquil = NGasAdsAnalysisEquil::SEquil;
using Strings = std::vector<std::string>;
using Row = std::pair<std::string, std::string>;

// Both limits are exact in binary, so the texts with nine and six decimals expected below involve
// no rounding.
CGasAdsAnalysisEquil TwoEntries()
{
    CGasAdsAnalysisEquil block;
    const SEquil entries[] = {{5, 0.25}, {12, 0.125}};
    EXPECT_TRUE(block.SetEntries(entries, 2));
    block.SetHighPressureDelay(900);
    return block;
}

std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

// Fills the placeholder of a text that names a unit, as the pressure column titles and the delay
// line do.
std::string WithUnit(unsigned int id, const CStr& unit)
{
    return CStr(LoadFormat(id) % unit).ToUtf8();
}

// Section writes a block on a page that the fixture owns, and the tests read the resulting tables
// back as strings.
class EquilReportTest : public ::testing::Test {
protected:
    // The tables the block writes on a fresh page under the given flags.
    std::vector<CReportTableData*> Section(const CGasAdsAnalysisEquil& block, bool absolute,
                                           std::initializer_list<int> flags)
    {
        // The layout and the delay line depend on option flags, while the choice of absolute
        // pressures is a separate argument. Flags that are not listed keep the default of
        // CSubsetOptions.
        CSubsetOptions options;
        for (int flag : flags)
            options.SetFlag(flag, true);
        // Each call replaces the former page, so table pointers from an earlier call must not be
        // used after it.
        report = std::make_unique<SReportPage>();
        CReportDataItemBase* last = block.WriteReportSection(report->Place(), absolute, options);
        std::vector<CReportTableData*> tables = Tables(*report->page);
        // The function returns a value, so a fatal ASSERT_ macro cannot be used here. The next
        // line therefore tests for an empty vector again, because back() on one is undefined.
        EXPECT_FALSE(tables.empty());
        EXPECT_EQ(last, tables.empty() ? nullptr : tables.back());
        // The item returned by the block and the last item recorded in the report must both be the
        // section's final table.
        EXPECT_EQ(report->last, last);
        return tables;
    }

    // Kept as a member so that the page stays alive while a test reads the pointers it got from
    // Section.
    std::unique_ptr<SReportPage> report;
};

TEST_F(EquilReportTest, RelativeTableLayoutHasRowsAndTheDelayLine)
{
    // The pressures below are compared with literals that use a decimal point, so the test sets a
    // locale instead of depending on the one in its environment.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::vector<CReportTableData*> tables = Section(TwoEntries(), false, {});
    ASSERT_EQ(tables.size(), 2u);
    const CReportTableData& table = *tables[0];
    EXPECT_EQ(table.GetTitle(), CStr(6702u));
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
    EXPECT_EQ(ColumnTitles(table), (Strings{"", WithUnit(6295, DPressureRel().GetUnitText()), Text(6312)}));
    // Only these two flag bits are checked, and they must be the same in all three columns.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetColumn(i)->flags & 0x04, 0x04) << i;
        EXPECT_EQ(table.GetColumn(i)->flags & 0x02, 0x00) << i;
    }
    // Relative pressures in their report format (nine decimals).
    EXPECT_EQ(Columns(table), (std::vector<Strings>{{"1", "2"}, {"0.250000000", "0.125000000"}, {"5", "12"}}));

    const CReportTableData& delay = *tables[1];
    EXPECT_TRUE(delay.GetTitle().IsEmpty());
    DHighPressureEquilDelay expected;
    expected.SetRawValue(900);
    EXPECT_EQ(Rows(delay), (std::vector<Row>{{WithUnit(6704, DPressureRel().GetUnitText()),
                                               expected.FormatWithUnits().ToUtf8()}}));
    // The first link of the delay table is the id of the entry table, which ties the line to the
    // table it belongs to. The cast is needed because the link is compared as a signed number.
    EXPECT_EQ(delay.GetLinkId(0), static_cast<std::int32_t>(table.GetId()));
}

TEST_F(EquilReportTest, AbsoluteModeShowsThousandTimesTheLimitAndNoDelay)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::vector<CReportTableData*> tables = Section(TwoEntries(), true, {});
    ASSERT_EQ(tables.size(), 1u);
    const CReportTableData& table = *tables[0];
    EXPECT_EQ(table.GetColumn(1)->title.ToUtf8(), WithUnit(6300, DPressureAbs().GetUnitText()));
    // 1000 x 0.25 and 1000 x 0.125 in the absolute pressure's report format (six
    // decimals, mmHg).
    EXPECT_EQ(Cells(*table.GetColumn(1)), (Strings{"250.000000", "125.000000"}));
}

TEST_F(EquilReportTest, Flag1047DropsTheDelayLine)
{
    // The same block without the flag gives two tables, so the one that is missing is the delay
    // line.
    EXPECT_EQ(Section(TwoEntries(), false, {1047}).size(), 1u);
}

TEST_F(EquilReportTest, MethodLayoutByInterval)
{
    const std::vector<CReportTableData*> tables = Section(TwoEntries(), false, {1029});
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->GetTitle(), CStr(6707u));
    UIEquilibrationInterval interval;
    // The interval of the first entry; the second entry's 12 does not appear in this layout.
    interval.SetRawValue(5);
    EXPECT_EQ(Rows(*tables[0]),
              (std::vector<Row>{{Text(6924), Text(6925)}, {Text(6705), interval.FormatWithUnits().ToUtf8()}}));
}

TEST_F(EquilReportTest, MethodLayoutOtherMethodsShowTheParameter)
{
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        CGasAdsAnalysisEquil block = TwoEntries();
        block.SetAnalysisMethod(static_cast<Method>(method));
        block.SetMethodParameter(17);
        const std::vector<CReportTableData*> tables = Section(block, false, {1029});
        ASSERT_EQ(tables.size(), 1u);
        // The parameter is printed without decimals and followed by text 6708.
        EXPECT_EQ(Rows(*tables[0]), (std::vector<Row>{{Text(6924), Text(6927)}, {Text(6911), "17 " + Text(6708)}}));
    }
}

TEST(EquilHeaderLineTest, FollowsTheMethod)
{
    CGasAdsAnalysisEquil block = TwoEntries();
    // 17 differs from both intervals, 5 and 12, so taking the parameter for an interval, or the
    // reverse, would show in the header lines below.
    block.SetMethodParameter(17);
    const auto byInterval = EquilHeaderLine(block);
    ASSERT_TRUE(byInterval.has_value());
    EXPECT_EQ(byInterval->name, CStr(6941u));
    EXPECT_EQ(byInterval->value, CStr(u"5 ") + CStr(1451u));
    EXPECT_EQ(CStr(1451u), UIEquilibrationInterval().GetUnitText()) << "the unit the section shows for it";

    block.SetAnalysisMethod(Method::Parameter);
    const auto byParameter = EquilHeaderLine(block);
    ASSERT_TRUE(byParameter.has_value());
    EXPECT_EQ(byParameter->name, CStr(6911u));
    EXPECT_EQ(byParameter->value, CStr(u"17 ") + CStr(6708u));
    EXPECT_EQ(Text(6708), "units") << "a plain count, not the minutes of elapsed times";

    // No line is given for these methods, even though the block still holds parameter 17 and
    // interval 5.
    for (int method : {2, 3}) {
        block.SetAnalysisMethod(static_cast<Method>(method));
        EXPECT_FALSE(EquilHeaderLine(block).has_value());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
