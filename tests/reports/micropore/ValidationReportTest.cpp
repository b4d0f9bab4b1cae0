// The validation report over report types made for the test: which reports it lists,
// in which order, with which verdict, the condition tables of those that warned, and
// its options listing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/ValidationReportType.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// A report type that checks conditions (or not) and warns (or not); its condition
// table is titled "conditions <number>".
class CCheckedReport : public CReportType {
public:
    CCheckedReport(std::uint16_t number, bool checks, bool warns)
        : CReportType(static_cast<CCoordSubset*>(nullptr), 0), m_number(number), m_checks(checks), m_warns(warns)
    {
        Open();
    }
    // The block id follows from the number, so report 102 answers 1002 and two listed reports
    // share an id only if they share a number.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(900 + m_number); }
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetName() const override { return CStr::FromUtf8("Report " + std::to_string(m_number)); }
    // The subset passed in is ignored; the new instance copies the number and both flags, and the
    // caller receives it as a raw pointer from new.
    CReportType* CreateInstance(CCoordSubset*) const override
    {
        return new CCheckedReport(m_number, m_checks, m_warns);
    }
    CStr GetTypeName() const override { return CStr(u"CCheckedReport"); }
    CStr GetOptionsTitle() const override { return GetName(); }
    bool CanEdit() const override { return false; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    // The type has no settings to store: reading and writing leave the stream where it is and only
    // hand back what StreamOk says about its state.
    std::uint16_t ReadBody(std::istream& in) override { return StreamOk(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    // This flag and the one behind ValidationFailed are independent, so a test can list a report
    // that would warn but has no conditions to check, as {103, false, true} does.
    bool SupportsValidation() const override { return m_checks; }
    bool ValidationFailed(GADList&) override { return m_warns; }
    // The condition table goes after the item given in after. The table gets the address of last
    // so that it can move it on to what it adds, and the returned pointer is where the next table
    // is attached. Returning after unchanged would lose that chain, which the check of last
    // against items[3] would show.
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList&,
                                              CReportDataItemBase* after) override
    {
        CReportDataItemBase* last = after;
        // The title carries the report number, which is how the tests tell whose conditions were
        // written. The edges 75 and 775 are the same as those expected of the title table.
        CReportParamTable table(report, &last, CStr::FromUtf8("conditions " + std::to_string(m_number)), 75, 775,
                                model);
        table.AddRow(CStr(u"check"), CStr(u"warns"));
        return last;
    }

private:
    std::uint16_t m_number;
    bool m_checks;
    bool m_warns;
};

// The constructor arguments of one CCheckedReport; the order of these entries in a vector is the
// order of the reports in the sample's list.
struct SListed {
    std::uint16_t number;
    bool checks;
    bool warns;
};

class CSampleWithReports : public sample_base_test::CTestSample {
public:
    // The base sample is complete before options is built with a pointer to it. Makers is static
    // because it runs while options does not exist yet.
    CSampleWithReports(CFileManager& manager, const CFileSpec& spec, const std::vector<SListed>& listed)
        : CTestSample(manager, spec, 4), options(this, Makers(listed))
    {
    }
    static std::vector<ReportTypeMaker> Makers(const std::vector<SListed>& listed)
    {
        // The validation report comes first in the list, followed by one checked report for each
        // entry, so an empty vector still gives a sample that Validation() can serve.
        std::vector<ReportTypeMaker> makers{
            [](CCoordSubset*) -> CReportTypeBase* { return new CValidationReportType(nullptr, 0); }};
        for (const SListed& report : listed)
            makers.push_back([report](CCoordSubset*) -> CReportTypeBase* {
                return new CCheckedReport(report.number, report.checks, report.warns);
            });
        return makers;
    }
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    // The result of the cast is dereferenced unchecked, so the list must hold a
    // CValidationReportType under id 122; Makers sees to that for every sample built here.
    CValidationReportType& Validation() const
    {
        return *dynamic_cast<CValidationReportType*>(options.GetReportList().GetById(122));
    }
    // Mutable because GetReportOptions is const but has to hand out a pointer through which the
    // options can be changed.
    mutable CGasAdsReportOpt options;
};

class ValidationReport : public ::testing::Test {
protected:
    // Builds the sample with the listed reports and puts one data set for it at the front of list.
    // The data set is given a raw pointer to the sample, so before a second call in one test the
    // list must be cleared, as the assignment destroys the earlier sample.
    CValidationReportType& Make(const std::vector<SListed>& listed)
    {
        sample = std::make_unique<CSampleWithReports>(manager, sample_base_test::SpecOf(folder / "v.SMP"), listed);
        list.Insert(0, std::make_unique<GAD>(sample.get(), tableList));
        return sample->Validation();
    }
    // Clears every flag before setting the wanted ones, because a new report starts with some
    // selections on and those would otherwise add rows.
    static void SelectOnly(CValidationReportType& report, std::initializer_list<CValidationReportType::ESel> on)
    {
        for (int k = 0; k < CValidationReportType::SelCount; ++k)
            report.SetSelection(static_cast<CValidationReportType::ESel>(k), 0);
        for (CValidationReportType::ESel k : on)
            report.SetSelection(k, 1);
    }
    std::vector<CReportDataItemBase*> Write(CValidationReportType& report) { return Write(report, page); }
    // Runs the report the way the tests need it: initialise, check that it has exactly one page,
    // then write that page. The return value of WritePage is kept in last so that a test can
    // compare it with the final item on the page.
    std::vector<CReportDataItemBase*> Write(CValidationReportType& report, SReportPage& into)
    {
        EXPECT_TRUE(report.DoInitReport(list, 1));
        EXPECT_EQ(report.GetPageCount(), 1);
        last = report.WritePage(0, into.model, into.page, list, nullptr);
        std::vector<CReportDataItemBase*> items;
        // These are plain pointers to items the page holds, so they are usable only as long as the
        // page passed in exists.
        for (const auto& node : into.page->GetItems())
            items.push_back(node.GetObject());
        return items;
    }
    // The verdict table is the second item, after the title table. With fewer than two items at()
    // throws, which fails the test instead of reading past the end.
    std::vector<std::pair<std::string, std::string>> Verdicts(const std::vector<CReportDataItemBase*>& items)
    {
        return Rows(*dynamic_cast<CReportTableData*>(items.at(1)));
    }

    // Members are destroyed from the bottom up, so the list and its data sets go before the table
    // list and the sample they were built with, and the sample goes before its file manager and
    // folder.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::unique_ptr<CSampleWithReports> sample;
    CTableReportList tableList;
    GADList list;
    SReportPage page;
    CReportDataItemBase* last = nullptr;
};

// Looks the text up by its number, so the expected strings follow the program's own texts and need
// no literals here.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
// Both constants are filled during static initialisation, so looking up a text by number has to
// work before the first test starts.
const std::string kPassed = Text(NReportTypeTexts::kCheckPassed);
const std::string kWarned = Text(3108);

}  // namespace

// The reports are listed as 103, 102, 104 but the rows come out as 102, 103, so the order is the
// validation report's own. Report 104 would warn, yet it is not selected by default and leaves
// neither a row nor a condition table.
TEST_F(ValidationReport, DefaultsListTheIsothermAndBETReportsInThatOrder)
{
    CValidationReportType& report = Make({{103, true, false}, {102, true, false}, {104, true, true}});
    const std::vector<CReportDataItemBase*> items = Write(report);
    ASSERT_EQ(items.size(), 2u);
    auto* title = dynamic_cast<CReportTableData*>(items[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTitle(), CStr(7989u));
    EXPECT_FALSE(title->AreColumnTitlesShown());
    EXPECT_EQ(title->GetRect().left, 75);
    EXPECT_EQ(title->GetRect().right, 775);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(items[1])->GetTitle(), CStr(1893u));
    EXPECT_EQ(Verdicts(items),
              (std::vector<std::pair<std::string, std::string>>{{"Report 102:", kPassed}, {"Report 103:", kPassed}}));
    // With no warning nothing follows the verdict table, so it is also the item that WritePage
    // returns.
    EXPECT_EQ(last, items[1]);
}

// The four items are the title, the verdicts, and the condition tables of 102 and 105. Report 103
// passes and gets a row only, and the condition tables stand after the whole verdict table, not
// between its rows.
TEST_F(ValidationReport, AReportThatWarnsIsFollowedByItsConditionTable)
{
    CValidationReportType& report = Make({{102, true, true}, {103, true, false}, {105, true, true}});
    SelectOnly(report, {CValidationReportType::Isotherm, CValidationReportType::BET, CValidationReportType::TPlot});
    const std::vector<CReportDataItemBase*> items = Write(report);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Verdicts(items), (std::vector<std::pair<std::string, std::string>>{
                                   {"Report 102:", kWarned}, {"Report 103:", kPassed}, {"Report 105:", kWarned}}));
    EXPECT_EQ(dynamic_cast<CReportTableData*>(items[2])->GetTitle().ToUtf8(), "conditions 102");
    EXPECT_EQ(dynamic_cast<CReportTableData*>(items[3])->GetTitle().ToUtf8(), "conditions 105");
    EXPECT_EQ(last, items[3]);
}

TEST_F(ValidationReport, NothingCountedEndsWithTheCentredNotice)
{
    struct SCase {
        const char* what;
        std::vector<CValidationReportType::ESel> on;
        std::vector<SListed> listed;
        // Whether a third item, the centred text, is expected after the title and the verdict
        // table.
        bool notice;
    };
    // The notice depends on what is selected, not on whether a row was written. Dubinin counts
    // though no such report is listed, and BET counts though report 103 checks nothing. Report 111
    // does not count even though its stub claims to support validation.
    const SCase cases[] = {
        {"every flag off", {}, {{102, true, false}}, true},
        {"only the reference isotherm, which cannot be validated", {CValidationReportType::ManuIsotherm},
         {{111, true, true}}, true},
        {"Dubinin selected but not in the list: counted, no row", {CValidationReportType::Dubinin}, {}, false},
        {"a selected type without conditions: counted, no row", {CValidationReportType::BET}, {{103, false, true}},
         false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The data set left from the previous case points to the sample that Make is about to
        // replace.
        list.Clear();
        // Each case writes to a page of its own; on a shared page the items of earlier cases would
        // add to the count checked below.
        SReportPage own;
        CValidationReportType& report = Make(c.listed);
        // The same steps as SelectOnly, written out because that function takes an initializer
        // list and the flags here come in a vector.
        for (int k = 0; k < CValidationReportType::SelCount; ++k)
            report.SetSelection(static_cast<CValidationReportType::ESel>(k), 0);
        for (CValidationReportType::ESel k : c.on)
            report.SetSelection(k, 1);
        const std::vector<CReportDataItemBase*> items = Write(report, own);
        EXPECT_TRUE(Verdicts(items).empty());
        ASSERT_EQ(items.size(), c.notice ? 3u : 2u);
        if (!c.notice)
            continue;
        auto* notice = dynamic_cast<CReportTextData*>(items[2]);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetText(), CStr(8055u));
        EXPECT_EQ(notice->GetAlignment(), kAlignCenter);
        EXPECT_EQ(notice->GetTextFlag(), 1u);
        EXPECT_EQ(notice->GetRect().bottom, 25);
        EXPECT_EQ(last, notice);
    }
}

// With every flag on, only 16 numbers between 95 and 129 are selected. The gaps inside the range
// are 111, 112, 115 and 116, so a flag being set is not enough for a number to be validated.
TEST_F(ValidationReport, SelectedOnlyForTheValidatableReports)
{
    CValidationReportType report(nullptr, 0);
    for (int k = 0; k < CValidationReportType::SelCount; ++k)
        report.SetSelection(static_cast<CValidationReportType::ESel>(k), 1);
    std::vector<int> selected;
    for (std::uint16_t number = 95; number < 130; ++number)
        if (report.IsSelected(number))
            selected.push_back(number);
    EXPECT_EQ(selected, (std::vector<int>{102, 103, 104, 105, 106, 107, 108, 109, 110, 113, 114, 117, 118, 119, 120,
                                          121}));
    // Report 102 follows the Isotherm flag, while 111 stays unselected although its own flag was
    // set above.
    report.SetSelection(CValidationReportType::Isotherm, 0);
    EXPECT_FALSE(report.IsSelected(102));
    EXPECT_FALSE(report.IsSelected(111));
}

// Initialising without any data set has to return false and leave exactly one error behind, so
// that the reason can be shown.
TEST_F(ValidationReport, AnEmptyListIsNotGenerated)
{
    CValidationReportType report(nullptr, 0);
    GADList empty;
    EXPECT_FALSE(report.DoInitReport(empty, 0));
    ASSERT_EQ(report.GetErrorCount(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with its number.
    EXPECT_EQ(report.GetErrors()[0].ToUtf8().rfind("1001-", 0), 0u);
}

// One row is expected for each of the 16 reports that can be validated, including those switched
// off.
TEST_F(ValidationReport, OptionsListingInTheOrderOfTheReports)
{
    CValidationReportType report(nullptr, 0);
    report.SetSelection(CValidationReportType::DHDesorption, 1);
    report.SetSelection(CValidationReportType::BET, 0);
    CExportOptions shown;
    shown.flags[0] = 1;
    report.AddOptionsSummary(page.page, page.model, shown, nullptr);
    const std::vector<CReportTableData*> tables = Tables(*page.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->GetTitle(), CStr(7989u));
    const unsigned int names[] = {5488, 5201, 5131, 7211, 7241, 5607, 7322, 5221,
                                  5223, 7831, 7833, 5791, 7392, 7393, 5626, 5951};
    std::vector<std::pair<std::string, std::string>> expected;
    for (unsigned int name : names) {
        // The two yes rows are the isotherm, which is on by default, and DHDesorption, switched on
        // above. BET would be yes by default too, but was switched off.
        const bool yes = name == 5488 || name == 7833;
        expected.emplace_back(Text(name), Text(yes ? CReportParamTable::kYesText : CReportParamTable::kNoText));
    }
    EXPECT_EQ(Rows(*tables[0]), expected);
}

}  // namespace VESTRA_TEST_FILE
