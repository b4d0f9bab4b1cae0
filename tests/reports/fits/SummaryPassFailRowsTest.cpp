// The summary's pass/fail tests in the output: the judgement rows of a test, the
// pass/fail table of the summary page and the rows of the tests in the options listing.
#include "reports/fits/SummaryPassFailRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/units/BaseUnits.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"

namespace VESTRA_TEST_FILE {

namespace {

using Row = std::pair<std::u16string, std::u16string>;
using Rows = std::vector<Row>;

// The three captions are spelled out as plain texts, so a change in the wording of the labels
// shows up in the rows expected below. The two volume captions are also used as a stem: the tests
// add " at P/Po 0.2500" or " at P/Po 0.8000" to them where a pressure is expected.
const std::u16string kBETArea = u"Surface area: BET";
const std::u16string kAdsorptionVolume = u"Pore volume: Single point adsorption total pore volume";
const std::u16string kDesorptionVolume = u"Pore volume: Single point desorption total pore volume";
// The BET area of the sample the summary page is checked on, shown as 260.9919.
constexpr double kBETValue = 260.99187;

// The expected texts depend on the units in the shared base-unit settings, for example nm for
// widths and m²/g for areas. The defaults are restored before a test, so it does not inherit other
// settings, and again after it, so nothing it may change reaches the next one.
class SummaryPassFailRows : public ::testing::Test {
protected:
    void SetUp() override { GetBaseUnits().RestoreDefaults(); }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

// Builds a test that is switched on, with both limit values filled in whether or not their side is
// on. That lets a case give a switched-off limit a value that would change the verdict if it were
// looked at.
CSummaryPassFail MakeTest(CSummaryPassFail::EPassFailType item, bool lowerOn, double lower, bool upperOn, double upper)
{
    CSummaryPassFail test;
    test.testOn = 1;
    test.item = item;
    // Has to follow the item: the call takes no argument and picks the formatters by the item
    // already set. The formatters decide the decimals and the range that the judgement works with,
    // such as four decimals for areas and six for volumes.
    test.SetLimitFormatters();
    test.lowerOn = lowerOn ? 1 : 0;
    test.upperOn = upperOn ? 1 : 0;
    test.lowerLimit.SetRawValue(lower);
    test.upperLimit.SetRawValue(upper);
    return test;
}

// Turns the judgement into plain text pairs, so one comparison covers the number of rows, their
// order and both texts. The last argument tells whether a BET report stands beside the table,
// which decides if the single point volumes name their pressure.
Rows Judged(const CSummaryPassFail& test, double value, bool betReportThere = true)
{
    Rows rows;
    for (const PassFailRow& row : PassFailJudgementRows(test, value, betReportThere))
        rows.emplace_back(row.first.Text(), row.second.Text());
    return rows;
}

// Reads a finished table back as pairs, with the captions from column 0 and the results from
// column 1. It needs a table with at least two columns and pairs the strings by index up to the
// end of the shorter column.
Rows TableRows(const CReportTableData& table)
{
    Rows rows;
    const auto& names = table.GetColumn(0)->dataSetColumn->GetStrings();
    const auto& values = table.GetColumn(1)->dataSetColumn->GetStrings();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].Text(), values[i].Text());
    return rows;
}

TEST_F(SummaryPassFailRows, JudgementOfTheBETAreaAsATableOfCases)
{
    struct SCase {
        const char* what;
        bool lowerOn;
        double lower;
        bool upperOn;
        double upper;
        double value;
        const char16_t* upperMessage;
        const char16_t* lowerMessage;
        Rows expected;
    };
    // A failure gives two rows, the reason and then the message of the side that failed; a pass or
    // a test without limits gives one. With a message the second row has a blank caption, as in "
    // " and "Too large"; without one the caption is repeated beside a blank. The amounts come from
    // the shown value: 260.9919 - 250 = 10.9919 above, 270 - 260.9919 = 9.0081 below.
    const SCase cases[] = {
        {"above the upper limit, its message", false, 0.0, true, 250.0, kBETValue, u"Too large", u"",
         {{kBETArea, u"Failed: above the upper limit 250.0000 by 10.9919"}, {u" ", u"Too large"}}},
        {"above the upper limit, no message: the caption again", false, 0.0, true, 250.0, kBETValue, u"", u"Low",
         {{kBETArea, u"Failed: above the upper limit 250.0000 by 10.9919"}, {kBETArea, u" "}}},
        {"below the lower limit, its message", true, 270.0, false, 0.0, kBETValue, u"High", u"Too small",
         {{kBETArea, u"Failed: below the lower limit 270.0000 by 9.0081"}, {u" ", u"Too small"}}},
        {"below the lower limit, no message", true, 270.0, false, 0.0, kBETValue, u"High", u"",
         {{kBETArea, u"Failed: below the lower limit 270.0000 by 9.0081"}, {kBETArea, u" "}}},
        {"no limit on", false, 270.0, false, 250.0, kBETValue, u"", u"", {{kBETArea, u"No limits set"}}},
        {"inside both limits", true, 250.0, true, 270.0, kBETValue, u"", u"", {{kBETArea, u"Passed"}}},
        // 260.99186 shows as the lower limit 260.9919: not below it, so the upper limit
        // decides (the excess taken from the shown value: 260.9919 - 255).
        {"on the lower limit as shown, above the upper", true, 260.9919, true, 255.0, 260.99186, u"Over", u"Under",
         {{kBETArea, u"Failed: above the upper limit 255.0000 by 5.9919"}, {u" ", u"Over"}}},
        {"on the lower limit as shown, inside the upper", true, 260.9919, true, 270.0, 260.99186, u"", u"",
         {{kBETArea, u"Passed"}}},
        // 250.00004 shows as 250.0000: on the upper limit, not above it.
        {"on the upper limit as shown", false, 0.0, true, 250.0, 250.00004, u"", u"", {{kBETArea, u"Passed"}}},
        // Only the upper limit takes part: the lower limit's value plays no part.
        {"upper 500 and 520, lower off above both", false, 600.0, true, 500.0, 520.0, u"", u"",
         {{kBETArea, u"Failed: above the upper limit 500.0000 by 20.0000"}, {kBETArea, u" "}}},
        // A missing source counts as 0.
        {"value 0 below a lower limit of 1", true, 1.0, true, 10.0, 0.0, u"", u"",
         {{kBETArea, u"Failed: below the lower limit 1.0000 by 1.0000"}, {kBETArea, u" "}}},
        // The shortfall 10004.9999 is held to the area's largest value 9999.9999.
        {"a shortfall past the range", true, 9999.9999, false, 0.0, -5.0, u"", u"",
         {{kBETArea, u"Failed: below the lower limit 9999.9999 by 9999.9999"}, {kBETArea, u" "}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CSummaryPassFail test = MakeTest(CSummaryPassFail::BETSurfaceArea, c.lowerOn, c.lower, c.upperOn, c.upper);
        // Both messages are set whichever side is on. In the case with "High" and "Too small" the
        // value is below the lower limit, so taking the message from the wrong side would put
        // "High" in the second row.
        test.upperMessage = CStr(c.upperMessage);
        test.lowerMessage = CStr(c.lowerMessage);
        EXPECT_EQ(Judged(test, c.value), c.expected);
    }
}

TEST_F(SummaryPassFailRows, SinglePointVolumesNameTheirPressureNextToABETReport)
{
    // Volumes show six decimals: 0.47696751767151785 shows as 0.476968, 0.5 - 0.476968.
    CSummaryPassFail adsorption = MakeTest(CSummaryPassFail::SinglePointAdsorptionVolume, true, 0.5, false, 0.0);
    // The two pressures differ on purpose in the data: an adsorption volume must name 0.2500, and
    // reading the desorption pressure by mistake would give 0.8000.
    adsorption.adsorptionPressure = 0.25;
    adsorption.desorptionPressure = 0.8;
    EXPECT_EQ(Judged(adsorption, 0.47696751767151785),
              (Rows{{kAdsorptionVolume + u" at P/Po 0.2500", u"Failed: below the lower limit 0.500000 by 0.023032"},
                    {kAdsorptionVolume + u" at P/Po 0.2500", u" "}}));
    // Without the BET report the caption loses its pressure in both rows, while the verdict and
    // the shortfall of 0.023032 stay the same.
    EXPECT_EQ(Judged(adsorption, 0.47696751767151785, false),
              (Rows{{kAdsorptionVolume, u"Failed: below the lower limit 0.500000 by 0.023032"},
                    {kAdsorptionVolume, u" "}}));

    CSummaryPassFail desorption = MakeTest(CSummaryPassFail::SinglePointDesorptionVolume, false, 0.0, true, 2.0);
    desorption.adsorptionPressure = 0.25;
    desorption.desorptionPressure = 0.8;
    // 1.855346 lies under the upper limit of 2 and the lower limit is off, so a single row
    // remains. Here the caption takes the desorption pressure 0.8, not the 0.25 set beside it.
    EXPECT_EQ(Judged(desorption, 1.8553462516440142), (Rows{{kDesorptionVolume + u" at P/Po 0.8000", u"Passed"}}));
    EXPECT_EQ(Judged(desorption, 1.8553462516440142, false), (Rows{{kDesorptionVolume, u"Passed"}}));

    // Other items never name a pressure.
    CSummaryPassFail area = MakeTest(CSummaryPassFail::BETSurfaceArea, false, 0.0, false, 0.0);
    EXPECT_EQ(Judged(area, kBETValue), (Rows{{kBETArea, u"No limits set"}}));
}

TEST_F(SummaryPassFailRows, WidthsAreJudgedInTheShownUnit)
{
    // Widths are held in Å and shown in nm with one decimal more than in Å: 280 Å shows
    // as 28.0000, 284.35311599157376 Å as 28.4353; the excess 0.4353 nm goes back to
    // 4.353 Å and shows as 0.4353 again.
    const std::u16string width = u"Pore size: Average pore width (4V/A by BET)";
    // The limits are handed over in Å, the unit the values are held in, although the rows show
    // them in nm. The value must be brought to its shown form before it is compared: 280.0004 is
    // above 280 as a raw number and still has to pass.
    const CSummaryPassFail test = MakeTest(CSummaryPassFail::AveragePoreWidth, true, 200.0, true, 280.0);
    EXPECT_EQ(Judged(test, 284.35311599157376),
              (Rows{{width, u"Failed: above the upper limit 28.0000 by 0.4353"}, {width, u" "}}));
    // 280.0004 Å shows as 28.0000 nm: on the limit.
    EXPECT_EQ(Judged(test, 280.0004), (Rows{{width, u"Passed"}}));
}

TEST_F(SummaryPassFailRows, ThePageTableHoldsTheTestsThatAreOnInTheirOrder)
{
    std::array<CSummaryPassFail, 4> tests;
    // The first and the last test judge the same item with different limits. The same area of
    // 260.9919 fails against 250 and passes between 250 and 270, so tests must be kept apart by
    // their place and not by their item.
    tests[0] = MakeTest(CSummaryPassFail::BETSurfaceArea, false, 0.0, true, 250.0);
    tests[1] = MakeTest(CSummaryPassFail::SinglePointSurfaceArea, true, 250.0, true, 270.0);
    tests[1].testOn = 0;  // off: no rows
    tests[2] = MakeTest(CSummaryPassFail::LangmuirSurfaceArea, true, 1.0, false, 0.0);  // no value: judged as 0
    tests[3] = MakeTest(CSummaryPassFail::BETSurfaceArea, true, 250.0, true, 270.0);
    // Values are looked up by item number, not by the place of the test. Langmuir gets no entry
    // here, and its row relies on unset entries being 0: the shortfall is 1.0000 - 0 = 1.0000.
    SPassFailValues values;
    values.values[CSummaryPassFail::BETSurfaceArea] = kBETValue;
    // Far above the upper limit of 270 of the switched-off test, so ignoring its switch would add
    // two failure rows to the table.
    values.values[CSummaryPassFail::SinglePointSurfaceArea] = 1000.0;

    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Summary");
    CReportDataItemBase* last = nullptr;
    // The third member points to the caller's record of the last item on the page. It starts as
    // null because the page is still empty, and the call must move it to the new table, so that it
    // equals the returned item.
    CReportDataItemBase* written = WritePassFailTable({model, *page, &last}, tests, values);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written, last);
    ASSERT_EQ(page->GetItems().GetCount(), 1u);
    const auto* table = dynamic_cast<const CReportTableData*>(written);
    // The writer returns the base type. The test stops here if the item is not a table, since the
    // lines below read through the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(u"Pass/Fail Test"));
    const std::u16string langmuir = u"Surface area: Langmuir";
    // Five rows come from three tests: two for each failure and one for the pass. The second test
    // leaves no gap or placeholder.
    EXPECT_EQ(TableRows(*table), (Rows{{kBETArea, u"Failed: above the upper limit 250.0000 by 10.9919"},
                                       {kBETArea, u" "},
                                       {langmuir, u"Failed: below the lower limit 1.0000 by 1.0000"},
                                       {langmuir, u" "},
                                       {kBETArea, u"Passed"}}));
}

TEST_F(SummaryPassFailRows, NoTableWhileEveryTestIsOff)
{
    std::array<CSummaryPassFail, 4> tests;
    // Limits that are on and filled in do not bring the table about; the test's own switch
    // decides. With no test on, the writer returns null and adds nothing to the page, so callers
    // must be ready for a null result.
    tests[2] = MakeTest(CSummaryPassFail::BETSurfaceArea, true, 250.0, true, 270.0);
    tests[2].testOn = 0;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Summary");
    CReportDataItemBase* last = nullptr;
    EXPECT_EQ(WritePassFailTable({model, *page, &last}, tests, SPassFailValues{}), nullptr);
    EXPECT_EQ(page->GetItems().GetCount(), 0u);
}

TEST_F(SummaryPassFailRows, ValuesPastTheItemsAreZero)
{
    SPassFailValues values;
    // Filling with 7 tells a stored value from the fallback. Items 0 to 30 return what is stored,
    // while 31 and -1 must give 0 and not read outside the items.
    values.values.fill(7.0);
    EXPECT_EQ(values.Get(0), 7.0);
    EXPECT_EQ(values.Get(30), 7.0);
    EXPECT_EQ(values.Get(31), 0.0);
    EXPECT_EQ(values.Get(-1), 0.0);
}

TEST_F(SummaryPassFailRows, OptionsListingRowsOfTheFourTests)
{
    std::array<CSummaryPassFail, 4> tests;
    tests[0] = MakeTest(CSummaryPassFail::BETSurfaceArea, true, 250.0, true, 270.0);
    tests[0].upperMessage = CStr(u"Too large");
    tests[0].lowerMessage = CStr(u"Too small");
    tests[1] = MakeTest(CSummaryPassFail::SinglePointAdsorptionVolume, true, 0.5, true, 1.0);
    // Unlike the page table, the listing keeps a line for a test that is off. It reads "No" in
    // place of the item, so the numbering of the tests after it still matches their places.
    tests[1].testOn = 0;  // off: its limits are not listed
    tests[2] = MakeTest(CSummaryPassFail::SinglePointDesorptionVolume, false, 0.0, true, 1.25);
    tests[3] = MakeTest(CSummaryPassFail::BETSurfaceArea, true, 12.5, false, 0.0);
    // The upper limit of this test is off, which must drop its message along with the limit, even
    // though a text is set.
    tests[3].upperMessage = CStr(u"Not shown");

    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Options");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"", 75, 775, model);
    AddPassFailOptionsRows(table, tests);
    const std::u16string area = u" m\u00b2/g";
    const std::u16string volume = u" cm\u00b3/g";
    // The upper limit is listed before the lower one, and a side that is off loses both of its
    // rows. Unit and decimals follow the item: 270.0000 m²/g for an area, 1.250000 cm³/g for a
    // volume. A message that is not set is listed as an empty text, not as the single blank used
    // in the judgement rows.
    EXPECT_EQ(TableRows(*table.GetTable()), (Rows{{u"Pass/Fail Test 1:", kBETArea},
                                                  {u"Upper limit", u"270.0000" + area},
                                                  {u"Upper limit message", u"Too large"},
                                                  {u"Lower limit", u"250.0000" + area},
                                                  {u"Lower limit message", u"Too small"},
                                                  {u"Pass/Fail Test 2:", u"No"},
                                                  {u"Pass/Fail Test 3:", kDesorptionVolume},
                                                  {u"Upper limit", u"1.250000" + volume},
                                                  {u"Upper limit message", u""},
                                                  {u"Pass/Fail Test 4:", kBETArea},
                                                  {u"Lower limit", u"12.5000" + area},
                                                  {u"Lower limit message", u""}}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
