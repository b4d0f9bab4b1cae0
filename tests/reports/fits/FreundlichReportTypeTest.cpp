// The Freundlich options record against bytes laid out field by field, the reading of
// every older layout, the plausibility test, the page list and the registration.
#include <gtest/gtest.h>
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/ReportModel.h"
#include "core/units/UnitTypes.h"
#include "core/units/BaseUnits.h"
#include <vector>
#include <string>
#include <map>
#include <algorithm>

#include <sstream>

#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "tests/reports/fits/FreundlichRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using freundlich_bytes::Record;
using freundlich_bytes::SFields;

// The whole written record as a string, so that two reports can be compared field by field with
// one equality test.
std::string Image(const CFreundlichReportType& type)
{
    std::ostringstream out;
    type.Write(out);
    return out.str();
}

// A nonzero return from Read counts as success. The object may have changed even when this gives
// false; RefusedRecordsGiveDefaults checks what is left in it.
bool ReadInto(CFreundlichReportType& type, const std::string& bytes)
{
    std::istringstream in(bytes);
    return type.Read(in) != 0;
}

TEST(FreundlichReportType, Identity)
{
    const CFreundlichReportType type(nullptr, 0);
    EXPECT_EQ(type.GetBlockId(), 324);
    // The sample fixture finds its report in the options by this same number.
    EXPECT_EQ(type.GetReportNumber(), 113);
    EXPECT_EQ(type.GetEditorTemplateId(), 5270u);
    EXPECT_EQ(type.GetName(), CStr(7211u));
    EXPECT_EQ(type.GetTypeName(), CStr(u"FreundlichReportType"));
    EXPECT_EQ(type.GetReportName(), CStr(7209u));
}

TEST(FreundlichReportType, DefaultRecordIs136Bytes)
{
    const CFreundlichReportType type(nullptr, 0);
    const std::string image = Image(type);
    // The size that is announced and the number of bytes really written are checked apart, since
    // one could change without the other.
    EXPECT_EQ(type.GetStoredSize(), 136u);
    EXPECT_EQ(image.size(), 136u);
    EXPECT_EQ(image, Record(4, 3));
    EXPECT_EQ(type.GetPageCount(), 2);
    EXPECT_EQ(type.GetPageTitle(0), CStr(7211u) + CStr(3071u));
    EXPECT_EQ(type.GetPageTitle(1), CStr(7211u) + CStr(3072u));
    // Titles go by position among the shown pages. By default there are two, so index 2 is past
    // the end and gives an empty string.
    EXPECT_EQ(type.GetPageTitle(2), CStr());
}

TEST(FreundlichReportType, ReadsEveryVersion)
{
    // The values differ from the defaults, so a field that a layout does not carry can be told
    // from one that was read.
    SFields f;
    f.useCapacity = 1;
    f.capacity = 2.5;
    f.results = 0;
    // The first pair is the lower-left corner (x, y), the second the upper-right one.
    f.freundlichPlot = {-4.0, -3.0, 2.0, 3.5, 1};
    f.isothermPage = 1;
    f.isothermPlot = {0.0, 0.0, 800.0, 500.0, 1};
    f.aux[0] = 0;
    f.aux[2] = 1;
    f.lower = 5.0;
    f.upper = 600.0;
    struct SCase {
        const char* name;
        std::uint8_t version, layout;
        bool isothermRead, auxRead;
    };
    // The layout decides what is present, not the version: layout 1 has neither the isotherm plot
    // nor the auxiliary flags, layout 2 adds the plot, and layout 3 has both. Versions 2, 3 and 4
    // with layout 3 read alike.
    const SCase cases[] = {
        {"v4", 4, 3, true, true},      {"v3 layout 3", 3, 3, true, true}, {"v3 layout 2", 3, 2, true, false},
        {"v3 layout 1", 3, 1, false, false}, {"v2 layout 3", 2, 3, true, true}, {"v1 layout 1", 1, 1, false, false},
    };
    for (const SCase& c : cases) {
        CFreundlichReportType type(nullptr, 0);
        ASSERT_TRUE(ReadInto(type, Record(c.version, c.layout, f))) << c.name;
        EXPECT_EQ(type.useMonolayerCapacity, 1) << c.name;
        EXPECT_EQ(type.monolayerCapacity.GetValue(), 2.5) << c.name;
        EXPECT_EQ(type.showResults, 0) << c.name;
        EXPECT_EQ(type.freundlichPlot.GetMaximum().Y(), 3.5) << c.name;
        EXPECT_EQ(type.showIsothermPlot, c.isothermRead ? 1 : 0) << c.name;
        // 1.0 is the default upper pressure of the isotherm plot, left in place when the record
        // has none.
        EXPECT_EQ(type.isothermPlot.GetMaximum().X(), c.isothermRead ? 800.0 : 1.0) << c.name;
        // The defaults are 1 for flag 0 and 0 for flag 2, and the record stores the opposite of
        // both.
        EXPECT_EQ(type.auxFlags[0], c.auxRead ? 0 : 1) << c.name;
        EXPECT_EQ(type.auxFlags[2], c.auxRead ? 1 : 0) << c.name;
        // The pressure range comes through in every layout, also where parts ahead of it are
        // absent.
        EXPECT_EQ(type.GetPressureRange()->GetMin(), 5.0) << c.name;
        EXPECT_EQ(type.GetPressureRange()->GetMax(), 600.0) << c.name;
        EXPECT_TRUE(type.GetPressureRange()->IsAbsolute()) << c.name;
    }
}

TEST(FreundlichReportType, RefusedRecordsGiveDefaults)
{
    SFields f;
    f.results = 0;
    const std::string v4 = Record(4, 3, f);
    struct SCase {
        const char* name;
        std::string bytes;
    };
    // The first two cases replace the leading version byte with a value just outside 1 to 4. The
    // last one swaps the single byte at offset 15 and keeps the length, so the failure comes from
    // the content and not from a short stream.
    const SCase cases[] = {
        {"version 0", std::string(1, '\0') + v4.substr(1)},
        {"version 5", std::string(1, '\x05') + v4.substr(1)},
        {"cut short", v4.substr(0, 100)},
        {"broken plot record", v4.substr(0, 15) + std::string(1, '\x09') + v4.substr(16)},
    };
    for (const SCase& c : cases) {
        CFreundlichReportType type(nullptr, 0);
        // Set away from its default beforehand, so that the comparison below shows a reset and not
        // just an untouched object.
        type.showResults = 0;
        EXPECT_FALSE(ReadInto(type, c.bytes)) << c.name;
        // Comparing the full image proves that nothing read before the failure stays behind.
        EXPECT_EQ(Image(type), Record(4, 3)) << c.name;
    }
}

TEST(FreundlichReportType, PlausibilityFollowsTheEditorsRanges)
{
    // x is a log10 pressure (-5 to 3), y a log10 quantity (-4 to 4), at either corner.
    struct SCase {
        const char* name;
        freundlich_bytes::SPlot plot;
        double capacity;
        bool kept;
    };
    // The second and third rows use values that are fine for their own axis but outside the other
    // one's range: y = 3.5 exceeds the x limit of 3, and x = -4.5 is below the y limit of -4. A
    // test with the axes mixed up would refuse them. The capacities 0 and 1000 are both refused.
    const SCase cases[] = {
        {"defaults", {-5, -4, 3, 4}, 1.0, true},
        {"lower-left y above 3", {-5, 3.5, 3, 4}, 1.0, true},
        {"upper-right x below -4", {-5, -4, -4.5, 4}, 1.0, true},
        {"lower-left x below -5", {-6, -4, 3, 4}, 1.0, false},
        {"upper-right y above 4", {-5, -4, 3, 5}, 1.0, false},
        {"capacity 0", {-5, -4, 3, 4}, 0.0, false},
        {"capacity 1000", {-5, -4, 3, 4}, 1000.0, false},
    };
    for (const SCase& c : cases) {
        SFields f;
        f.freundlichPlot = c.plot;
        f.capacity = c.capacity;
        f.useCapacity = 1;
        f.isothermPage = 1;
        CFreundlichReportType type(nullptr, 0);
        // An implausible record is still a successful read; just the tested part falls back to
        // defaults.
        ASSERT_TRUE(ReadInto(type, Record(4, 3, f))) << c.name;
        EXPECT_EQ(type.useMonolayerCapacity, c.kept ? 1 : 0) << c.name;
        // In the refused rows the stored lower y is -4 as well, the same as the default, so it is
        // the capacity flag going from 1 back to 0 that shows the reset.
        EXPECT_EQ(type.freundlichPlot.GetMinimum().Y(), c.kept ? c.plot.minY : -4.0) << c.name;
        // What follows the test is read over the defaults either way.
        EXPECT_EQ(type.showIsothermPlot, 1) << c.name;
    }
}

TEST(FreundlichReportType, PageKindsFollowTheFlags)
{
    struct SCase {
        std::uint16_t results, plot, isotherm;
        std::vector<int> kinds;
    };
    // Kind 1 is the results page, 2 the Freundlich plot and 3 the isotherm plot. Hidden pages
    // leave no gap: with just the isotherm shown, page 0 is kind 3.
    const SCase cases[] = {
        {1, 1, 0, {1, 2}}, {1, 1, 1, {1, 2, 3}}, {0, 0, 1, {3}}, {0, 0, 0, {}}, {0, 1, 1, {2, 3}},
    };
    for (const SCase& c : cases) {
        CFreundlichReportType type(nullptr, 0);
        type.showResults = c.results;
        type.showFreundlichPlot = c.plot;
        type.showIsothermPlot = c.isotherm;
        // Fatal on purpose of the loop below: with a wrong count, the kinds compared there would
        // not belong to the same pages.
        ASSERT_EQ(type.GetPageCount(), static_cast<int>(c.kinds.size()));
        for (std::size_t p = 0; p < c.kinds.size(); ++p)
            EXPECT_EQ(type.GetPageKind(static_cast<int>(p)), c.kinds[p]);
        // One past the last page gives -1, which for the row without pages is already index 0.
        EXPECT_EQ(type.GetPageKind(static_cast<int>(c.kinds.size())), -1);
    }
}

TEST(FreundlichReportType, UsesOverlaysOnlyWhereAShownPlotAsks)
{
    CFreundlichReportType type(nullptr, 0);
    EXPECT_FALSE(type.UsesAllDataItems());
    // The isotherm plot is hidden at this point, so its overlay flag must not count until the page
    // is switched on below.
    type.isothermPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
    EXPECT_FALSE(type.UsesAllDataItems());
    type.showIsothermPlot = 1;
    EXPECT_TRUE(type.UsesAllDataItems());
}

TEST(FreundlichReportType, RegisteredInTheCatalogue)
{
    RegisterReportsFitsLibrary();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::Freundlich));
}

}  // namespace

// The Freundlich plot's ranges are logarithms: the options listing converts them as
// logarithms of the user's units (log10 p: mmHg to atm subtracts log10 760), the isotherm
// plot's as plain pressures.
TEST(FreundlichReportType, TheOptionsListingGivesTheLogPlotsRangesInLogUnits)
{
    CFreundlichReportType report(nullptr, CFreundlichReportType::kOptionIndex);
    report.showFreundlichPlot = 1;
    report.showIsothermPlot = 1;
    // Both plots are taken off automatic scaling, since the test is about the limits set below.
    for (CPlotData* plot : {&report.freundlichPlot, &report.isothermPlot}) {
        plot->SetFlag(kPlotXAutomatic, false);
        plot->SetFlag(kPlotYAutomatic, false);
    }
    report.freundlichPlot.SetMinimum(CVXPoint(-5.0, -4.0));
    report.freundlichPlot.SetMaximum(CVXPoint(3.0, 4.0));
    report.isothermPlot.SetMinimum(CVXPoint(0.0, 0.0));
    report.isothermPlot.SetMaximum(CVXPoint(760.0, 1000.0));
    // The tables' range rows by table title.
    const auto ranges = [&report] {
        // A new model for every call: the cells hold finished text, so a change of units shows up
        // only when the listing is built again.
        CReportModel model;
        CReportTypeData* page = model.AddReportType(CStr(u"options"));
        CExportOptions options;
        options.flags[0] = 1;
        report.AddOptionsSummary(page, model, options, nullptr);
        std::map<std::string, std::vector<std::string>> rows;
        for (const auto& node : page->GetItems()) {
            const auto* table = dynamic_cast<const CReportTableData*>(node.GetObject());
            // Items that are not tables, and tables without a value column, hold no ranges.
            if (!table || table->GetColumnCount() < 2)
                continue;
            for (std::size_t row = 0; row < table->GetColumn(1)->GetRowCount(); ++row) {
                const std::string cell = table->GetColumn(1)->GetCellText(row).ToUtf8();
                // Each plot's table is titled by its caption and what follows it.
                const std::string title = table->GetTitle().ToUtf8();
                // rfind with position 0 tests whether the title starts with the caption. The " to
                // " picks the range rows out of the other values.
                for (unsigned int caption : {7103u, 7104u})
                    if (cell.find(" to ") != std::string::npos && title.rfind(CStr(caption).ToUtf8(), 0) == 0)
                        rows[CStr(caption).ToUtf8()].push_back(cell);
            }
        }
        return rows;
    };
    const std::string logPlot = CStr(7103u).ToUtf8();
    const std::string isothermPlot = CStr(7104u).ToUtf8();
    CBaseUnits& units = GetBaseUnits();
    const std::uint16_t saved = units.GetActiveChoice(GasPressure_T::Instance());
    // The first listing uses the choice active at the start, and the expected numbers need that to
    // be mmHg.
    auto mmHg = ranges();
    ASSERT_EQ(mmHg[logPlot].size(), 2u);
    EXPECT_EQ(mmHg[logPlot][0].substr(0, 15), "-5.000 to 3.000");

    units.SetActiveChoice(GasPressure_T::Instance(), 35);  // atm
    auto atm = ranges();
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // hand atm on to the tests that follow.
    units.SetActiveChoice(GasPressure_T::Instance(), saved);
    ASSERT_EQ(atm[logPlot].size(), 2u);
    // log10(760) = 2.881, so -5 becomes -7.881 and 3 becomes 0.119. Dividing the limits by 760
    // would be wrong for logarithms; the isotherm plot below does just that, 760 mmHg giving
    // 1.000.
    EXPECT_EQ(atm[logPlot][0].substr(0, 16), "-7.881 to 0.119 ") << atm[logPlot][0];  // log10 p - 2.881
    EXPECT_EQ(atm[logPlot][1], mmHg[logPlot][1]);  // the quantity's units did not change
    ASSERT_EQ(atm[isothermPlot].size(), 2u);
    EXPECT_EQ(atm[isothermPlot][0].substr(0, 14), "0.000 to 1.000") << atm[isothermPlot][0];
}

}  // namespace VESTRA_TEST_FILE
