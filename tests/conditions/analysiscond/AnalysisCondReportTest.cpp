// The analysis conditions in a report (which top rows and which block tables the
// capability flags, the collection type and the export switches give) and the
// questions report headers and editors ask: editor template, dose amount and the range
// of equilibration intervals.
#include "conditions/analysiscond/GasAdsAnalysisCond.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "storage/options/SubsetOptions.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Row = std::pair<std::string, std::string>;

// Expected rows are built from the same text ids the report uses, so a change of wording in the
// text table does not break the cases.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

CSubsetOptions FlagsOf(const std::vector<int>& ids)
{
    CSubsetOptions flags;
    for (const int id : ids)
        flags.SetFlag(id, true);
    return flags;
}

// Gives the record, its own root, the document flags.
void SetDocumentFlags(CGasAdsAnalysisCond& record, const std::vector<int>& ids)
{
    // The counter gives each call a name of its own. A second call on the same record therefore
    // points it to a new flag set and leaves the one registered before unchanged.
    static int program = 0;
    const CStr name = CStr(u"Analysis condition test ") + CStr(std::to_wstring(++program).c_str());
    RegisterSubsetOptions(name, std::make_shared<CSubsetOptions>(FlagsOf(ids)));
    record.SetOptionsFor(name);
}

// The tables whose presence depends on the record: pressure table, pressure options,
// dosing rows, equilibration intervals, backfill.
const unsigned int kBranchTitles[] = {6293, 6651, 6787, 6702, 6711};

// One case: what goes into the report, then what must come out. topRows is compared whole and in
// order, while tables names the entries of kBranchTitles that must be present, in the order of
// that array.
struct SReportCase {
    const char* what;
    std::vector<int> flags;
    bool full;
    bool dosing;  // the collection type
    bool pressureTableSwitch;
    std::vector<Row> topRows;
    std::vector<unsigned int> tables;  // of kBranchTitles
};

class AnalysisCondReport : public ::testing::TestWithParam<SReportCase> {
protected:
    // Declared before the record, so the guard is in force while the record is constructed and is
    // released after it.
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond record{nullptr};
};

TEST_P(AnalysisCondReport, RowsAndTablesFollowFlags)
{
    const SReportCase& c = GetParam();
    record.Description = CStr(u"Kr 77");
    record.ModelOptionFlag = 1;
    record.IsoCollectType = c.dosing ? CGasAdsAnalysisCond::EIsoCollectType::Dosing
                                     : CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
    // The pressure table has a row in each case, so a missing table 6293 cannot be put down to
    // there being nothing to print.
    record.PressureTable.InsertRow(CPressureData(0, 0.1, 0, 0, 0), 0);
    CExportOptions options;
    options.flags[0] = 1;
    // Switch 5 is needed for table 6293 but is not enough: the dosing cases have it on and still
    // expect no pressure table.
    options.flags[5] = c.pressureTableSwitch ? 1 : 0;
    SReportPage report;
    // The flags are handed over directly here, so the record needs no document flags of its own.
    CReportDataItemBase* last = record.WriteReport(report.Place(), options, c.full, FlagsOf(c.flags));

    const std::vector<CReportTableData*> tables = Tables(*report.page);
    // Stops the test here, because front and back below are undefined on an empty vector.
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(Rows(*tables.front()), c.topRows) << c.what;
    EXPECT_TRUE(tables.front()->GetTitle().IsEmpty());
    EXPECT_EQ(last, tables.back()) << c.what;
    EXPECT_EQ(report.last, last);
    // Titles are gathered by walking kBranchTitles, so this checks presence and not the order in
    // the report. A title that occurred twice would count once, and a table with some other title
    // goes unnoticed.
    std::vector<unsigned int> present;
    for (const unsigned int title : kBranchTitles)
        if (std::any_of(tables.begin(), tables.end(),
                        [title](const CReportTableData* t) { return t->GetTitle() == CStr(title); }))
            present.push_back(title);
    EXPECT_EQ(present, c.tables) << c.what;
}

// Built during static initialisation, so the text lookup must already work before main. It has to
// stay above kReportCases, which copies it.
const Row kDescription{Text(3322), "Kr 77"};

// Reading the cases against each other gives the rules. Dosing with 1028 and 7177 turns the value
// of row 6795 from 6796 into 6797 and brings table 6787 in place of 6293; dosing without these
// flags leaves 6702 alone. Flag 1047 removes 6702 as well. A report that is not full drops the
// description and model rows and starts with 6802, even with 1025, 1026 and 1028 set.
const SReportCase kReportCases[] = {
    {"no flags", {}, true, false, true, {kDescription}, {6293, 6702}},
    {"own models with every row",
     {1025, 1026, 1027, 1028, 7177},
     true,
     false,
     true,
     {kDescription, {Text(6795), Text(6796)}, {Text(6805), Text(1481)}, {Text(6807), Text(1480)}},
     {6293, 6651, 6702, 6711}},
    {"collected by dosing", {1028, 7177}, true, true, true, {kDescription, {Text(6795), Text(6797)}}, {6787, 6702}},
    {"dosing without the dosing report", {}, true, true, true, {kDescription}, {6702}},
    {"no pressure table asked for", {}, true, false, false, {kDescription}, {6702}},
    {"high-pressure model has no equilibration table", {1047}, true, false, false, {kDescription}, {}},
    {"not full", {1025, 1026, 1028}, false, false, false, {{Text(6802), ""}}, {6702}},
};

INSTANTIATE_TEST_SUITE_P(Flags, AnalysisCondReport, ::testing::ValuesIn(kReportCases));

TEST(AnalysisCondReportHeadings, HiddenWithoutTheHeadingsSwitch)
{
    CAdsorptiveLibraryGuard noLookup;
    const CGasAdsAnalysisCond record(nullptr);
    SReportPage report;
    record.WriteReport(report.Place(), CExportOptions(), true, CSubsetOptions());
    // The vector from Tables is a temporary, but the reference is to the table it points to, which
    // stays valid as long as report lives.
    const CReportTableData& top = *Tables(*report.page).front();
    EXPECT_FALSE(top.IsTitleShown());
    // With switch 0 on, the full reports above start with label 3322 instead.
    EXPECT_EQ(Rows(top).front().first, Text(1926));
}

TEST(AnalysisCondReportHeadings, DocumentFlagsDecideWithoutGivenOnes)
{
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond record(nullptr);
    SetDocumentFlags(record, {1028, 1025});
    record.Description = CStr(u"Kr 77");
    CExportOptions options;
    options.flags[0] = 1;
    SReportPage report;
    // The flag argument is left out, which makes the record fall back on the flags registered for
    // its document.
    record.WriteReport(report.Place(), options, true);
    const std::vector<Row> expected{{Text(3322), "Kr 77"}, {Text(6795), Text(6796)}, {Text(6805), Text(1481)}};
    EXPECT_EQ(Rows(*Tables(*report.page).front()), expected);
}

TEST(AnalysisCondQuestions, EditorTemplateByCapabilityFlags)
{
    CAdsorptiveLibraryGuard noLookup;
    // The middle cases take one flag away at a time: 1028, 1047 and 1041 together give 5180,
    // without 1028 it is 5459, and 1041 alone gives 5032. Flags such as 1025 and 1027 do not
    // affect the choice and leave 5466, as with no flags.
    const std::vector<std::pair<std::vector<int>, unsigned int>> cases{
        {{}, 5466u}, {{1028, 1047, 1041}, 5180u}, {{1047, 1041}, 5459u}, {{1041}, 5032u}, {{1025, 1027}, 5466u}};
    for (const auto& [flags, templateId] : cases) {
        CGasAdsAnalysisCond record(nullptr);
        SetDocumentFlags(record, flags);
        EXPECT_EQ(record.GetEditorTemplateId(), templateId);
    }
}

TEST(AnalysisCondQuestions, ReportDoseAmountTakesTheFirstSwitchThatIsOn)
{
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond record(nullptr);
    CPressureData row;
    // The three candidate amounts differ, so the result shows which source was used. All are exact
    // in binary, which allows the plain equality checks.
    row.GetDoseIncrement().SetRawValue(2.5);
    record.PressureTable.InsertRow(row, 0);
    record.PressureOptions.SecondDose = 0.75;
    record.PressureOptions.LowPressureDose = 0.125;
    EXPECT_EQ(record.GetReportDoseAmount(), 0.0) << "no switch, no high-pressure model";
    SetDocumentFlags(record, {1047});
    EXPECT_EQ(record.GetReportDoseAmount(), 2.5) << "row 0's dose increment";
    // Switches are added and none is taken back, so each step shows that the new source outranks
    // the ones before: the low-pressure dose beats row 0, and the second dose beats both.
    record.PressureOptions.LowPressureDoseOn = 1;
    EXPECT_EQ(record.GetReportDoseAmount(), 0.125);
    record.PressureOptions.SecondDoseOn = 1;
    EXPECT_EQ(record.GetReportDoseAmount(), 0.75);
}

TEST(AnalysisCondQuestions, EquilibrationIntervalRangeOverTheRowsOfHighPressureModels)
{
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond record(nullptr);
    // 12 lies outside the row intervals used below, so a result of 12 can only come from this
    // setting.
    record.Equilibration.SetSingleInterval(12);
    std::uint16_t low = 0;
    std::uint16_t high = 0;
    SetDocumentFlags(record, {1047});
    record.GetEquilibrationIntervalRange(low, high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(std::uint16_t{12}, std::uint16_t{12})) << "no rows";
    // The smallest value is in the middle, so taking the first or last row as the lower bound
    // would fail.
    for (const std::uint16_t interval : {5, 2, 9}) {
        CPressureData row;
        row.GetEquilibrationInterval() = interval;
        record.PressureTable.InsertRow(row, record.PressureTable.GetCount());
    }
    record.GetEquilibrationIntervalRange(low, high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(std::uint16_t{2}, std::uint16_t{9}));
    // The rows are still there, but without flag 1047 they are passed over and the single interval
    // gives both bounds.
    SetDocumentFlags(record, {});
    record.GetEquilibrationIntervalRange(low, high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(std::uint16_t{12}, std::uint16_t{12})) << "other models";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
