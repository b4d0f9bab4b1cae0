// The report-options section's part of the options report: the header, title, logo,
// subclass and overlay rows of its table, then one line per available report with the
// selected reports' own summaries after theirs, each item chained below the one before.
#include "reports/model/options/ReportOptionsSubset.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/options/NumberedReportType.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Row = std::pair<std::string, std::string>;

// Expected labels are built from their text numbers, so the tests do not depend on the wording
// behind them.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

// A named report whose own summary is one text item "<name> options".
class CSummarisedReport : public CNumberedReportType {
public:
    CSummarisedReport(CCoordSubset* owner, std::uint16_t number, std::u16string name)
        : CNumberedReportType(owner, number), m_name(std::move(name))
    {
    }
    CStr GetReportName() const override { return CStr(m_name.c_str()); }
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* page, CReportModel&, const CExportOptions&,
                                           CReportDataItemBase* after) override
    {
        // The item hangs itself below the one passed in and is returned, so that the section can
        // hang the next report line below it. Returning the wrong item would break the chain.
        CReportTextData* item = page->AddTextItem();
        item->SetText(CStr((m_name + u" options").c_str()));
        item->LinkTo(after, 6);
        return item;
    }

private:
    std::u16string m_name;
};

// Reports 103 "BET", 104 "Langmuir", 105 "t-Plot", and one row of its own.
class CSummarySection : public CReportOptionsSubset {
public:
    CSummarySection() : CReportOptionsSubset(static_cast<Hub*>(nullptr), Catalogue()) {}
    // This row marks where a derived section's rows go: after the logo rows and before the
    // overlays.
    void AddOptionRows(CReportParamTable& table) const override { table.AddRow(CStr(u"Own"), CStr(u"row")); }

private:
    // It is static because it runs while the base class is being constructed, before the object's
    // own part exists.
    static std::vector<ReportTypeMaker> Catalogue()
    {
        // The makers are called after this local array is gone, so each one captures its own copy
        // of number and name instead of a reference.
        const std::pair<std::uint16_t, std::u16string> reports[] = {{103, u"BET"}, {104, u"Langmuir"}, {105, u"t-Plot"}};
        std::vector<ReportTypeMaker> makers;
        for (const auto& report : reports)
            makers.push_back([number = report.first, name = report.second](CCoordSubset* owner) {
                return new CSummarisedReport(owner, number, name);
            });
        return makers;
    }
};

// Every item of the page: a table as its rows "name=value", a text as its text.
std::vector<std::string> Describe(const CReportTypeData& page)
{
    std::vector<std::string> items;
    for (const auto& node : page.GetItems()) {
        // Items come out in page order, and one that is neither table nor text is left out. A
        // table with a single row reads "table | Own=row".
        if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject())) {
            std::string rows = "table";
            for (const Row& row : Rows(*table))
                rows += " | " + row.first + "=" + row.second;
            items.push_back(rows);
        } else if (auto* text = dynamic_cast<CReportTextData*>(node.GetObject())) {
            items.push_back(text->GetText().ToUtf8());
        }
    }
    return items;
}

CExportOptions WithHeadings()
{
    CExportOptions options;
    // The first flag turns the headings on; with default options the table hides its title, as a
    // test below checks.
    options.flags[0] = 1;
    return options;
}

struct SSummaryCase {
    // Printed when a case fails, to tell which one it was.
    const char* what;
    bool titleShown;
    bool logoShown;
    // The numbers are in the order of adding, which need not be the order of the report lines.
    std::vector<std::uint16_t> selected;
    std::vector<std::string> items;
};

class ReportOptionsSummary : public ::testing::TestWithParam<SSummaryCase> {};

TEST_P(ReportOptionsSummary, TableRowsThenOneLinePerReport)
{
    const SSummaryCase& c = GetParam();
    CSummarySection section;
    section.SetHeaderText(CStr(u"Lab"));
    section.SetTitleText(CStr(u"Weekly"));
    section.SetTitleShown(c.titleShown);
    section.SetLogo(c.logoShown, 2.0, 0.25, CStr(u"logo.emf"));
    // Entries 1 and 24, the last of the 25, are filled. The empty ones around them must produce no
    // rows.
    section.GetOverlays().SetFile(1, CStr(u"a.smp"));
    section.GetOverlays().SetFile(24, CStr(u"b.smp"));
    for (std::uint16_t number : c.selected)
        section.AddSelectedReport(number);

    SReportPage report;
    section.AddOptionsSummary(report.page, report.model, WithHeadings(), nullptr);
    EXPECT_EQ(Describe(*report.page), c.items) << c.what;
}

// These strings are built before main, in the order written, so they have to stay above
// kSummaryCases, which joins them.
const std::string kHeader = "table | " + Text(1894) + "=Lab";
// A shown title gives two rows, the switch and the text. A hidden one gives the switch row alone,
// even though the section still holds "Weekly".
const std::string kTitleOn = " | " + Text(1899) + "=" + Text(1480) + " | " + Text(1895) + "=Weekly";
const std::string kTitleOff = " | " + Text(1899) + "=" + Text(1481);
// The logo follows the same pattern with three further rows. SetLogo gets 2.0 before 0.25, while
// the table lists 0.250 first.
const std::string kLogoOn = " | " + Text(1900) + "=" + Text(1480) + " | " + Text(1901) + "=logo.emf | " + Text(1902) +
                            "=0.250 in | " + Text(1903) + "=2.000 in";
const std::string kLogoOff = " | " + Text(1900) + "=" + Text(1481);
const std::string kOwnAndOverlays = " | Own=row | " + Text(1896) + "=a.smp | " + Text(1896) + "=b.smp";

// The second case adds 105 before 103, but the lines keep the catalogue's order with BET first. A
// selected report's own summary comes directly after its "Yes" line; a "No" line has none.
const SSummaryCase kSummaryCases[] = {
    {"nothing selected",
     true,
     true,
     {},
     {kHeader + kTitleOn + kLogoOn + kOwnAndOverlays, "        BET: No", "        Langmuir: No", "        t-Plot: No"}},
    {"title and logo off, two selected in list order",
     false,
     false,
     {105, 103},
     {kHeader + kTitleOff + kLogoOff + kOwnAndOverlays, "        BET: Yes", "BET options", "        Langmuir: No",
      "        t-Plot: Yes", "t-Plot options"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReportOptionsSummary, ::testing::ValuesIn(kSummaryCases));

// The table follows the given item, each report line the item before it with a gap of
// 6, at 30 to 775 and 25 high; the last item written is given back.
TEST(ReportOptionsSummaryChain, EachItemFollowsTheOneBefore)
{
    CSummarySection section;
    section.AddSelectedReport(104);
    SReportPage report;
    // The heading is put on the page first, which makes it item 0 and the one the table must link
    // to.
    CReportTextData* heading = report.page->AddTextItem();
    CReportDataItemBase* last = section.AddOptionsSummary(report.page, report.model, WithHeadings(), heading);

    std::vector<CReportDataItemBase*> items;
    for (const auto& node : report.page->GetItems())
        items.push_back(node.GetObject());
    // The checks below use fixed positions, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 6u);  // heading, table, BET, Langmuir, its options, t-Plot
    // 105 is not selected, so the t-Plot line has no summary after it and is itself the last item.
    EXPECT_EQ(last, items.back());
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(items[i]->GetLinkId(0), static_cast<std::int32_t>(items[i - 1]->GetId())) << i;
    // These are the three report lines. Position 4 is left out because the report lays out that
    // item itself.
    for (std::size_t i : {2u, 3u, 5u}) {
        EXPECT_EQ(items[i]->GetLinkKind(0), 6u) << i;
        EXPECT_EQ(items[i]->GetRect(), (SReportRect{30, 0, 775, 25})) << i;
    }
    EXPECT_EQ(items[1]->GetRect().left, 75);
}

TEST(ReportOptionsSummaryChain, WithoutHeadingsTheTableHidesItsNames)
{
    CSummarySection section;
    SReportPage report;
    section.AddOptionsSummary(report.page, report.model, CExportOptions(), nullptr);
    const CReportTableData& table = *Tables(*report.page).front();
    EXPECT_FALSE(table.IsTitleShown());
    // No header text is set in this section, and the table's first row is expected to be this
    // pair.
    EXPECT_EQ(Rows(table).front(), (Row{Text(1926), Text(1898)}));
    // A negative link id stands for no predecessor, which is what the null item passed in has to
    // lead to.
    EXPECT_LT(table.GetLinkId(0), 0) << "the first item follows nothing";
}

TEST(ReportOptionsSummaryChain, WithoutAPageNothingIsWritten)
{
    CSummarySection section;
    CReportModel model;
    CReportTextData before;
    // Without a page the item passed in comes back unchanged, so a caller can go on chaining from
    // it.
    EXPECT_EQ(section.AddOptionsSummary(nullptr, model, WithHeadings(), &before), &before);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
