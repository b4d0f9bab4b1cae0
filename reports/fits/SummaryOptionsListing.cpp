// The summary's part of the options report: its switches table by table, the two
// volume pressures beside the switches they serve, and the pass/fail tests.
#include <initializer_list>

#include "core/options/OptionFlags.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryPassFailRows.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/SummaryTableParts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

// The export options' switch that shows table titles and row names.
constexpr std::size_t kHeadingsSwitch = 0;
// The program option under which the micropore reports exist.
constexpr int kMicroporeOption = 1;

constexpr unsigned int kAreasTable = 6083;
constexpr unsigned int kVolumesTable = 6084;
constexpr unsigned int kWidthsTable = 6085;
constexpr unsigned int kOtherTable = 6086;
constexpr unsigned int kDubinin2Table = 6087;
constexpr unsigned int kDubinin1Table = 6089;
constexpr unsigned int kHKTable = 6090;
constexpr unsigned int kMPTable = 6186;
constexpr unsigned int kTestsTable = 6163;
constexpr unsigned int kPressureRow = 6129;
// OtherTable counts up from this id, so the five texts must stay consecutive: 6124 for Freundlich
// to 6128 for the DFT surface energy.
constexpr unsigned int kFreundlichRow = 6124;  // then Temkin, alpha-s, DFT pore size, DFT surface energy
// The same value as NSummaryItems::kFirstLabelText; the two have to change together or the rows
// here would be labelled as other items.
constexpr unsigned int kFirstItemLabel = 6091;

// Item 25, for example, has the label 6091 + 25 = 6116.
int ItemLabel(int item)
{
    return static_cast<int>(kFirstItemLabel) + item;
}

// Builds the tables one after another on a page. Each table is given the address of m_last, which
// starts as the item to continue after, so the order of the calls is the order in the report. The
// summary, page and model are borrowed and must outlive the listing.
class CListing {
public:
    CListing(CSummaryReportType& summary, CReportTypeData* page, CReportModel& model, const CExportOptions& options,
             CReportDataItemBase* after)
        : m_summary(summary), m_page(page), m_model(model), m_shown(options.flags[kHeadingsSwitch] != 0), m_last(after)
    {
    }

    // A table of the items' switches, labelled by item.
    void ItemTable(unsigned int title, std::initializer_list<int> items)
    {
        CReportParamTable table = Table(title);
        for (const int item : items)
            ItemRow(table, item);
    }

    void VolumesTable()
    {
        CReportParamTable table = Table(kVolumesTable);
        ItemRow(table, CSummaryPassFail::SinglePointAdsorptionVolume);
        // The pressure is listed only while its switch is on, and directly under that switch,
        // because both pressure rows carry the same label.
        if (m_summary.showSinglePointAdsorptionVolume != 0)
            PressureRow(table, m_summary.singlePointAdsorptionPressure);
        ItemRow(table, CSummaryPassFail::SinglePointDesorptionVolume);
        if (m_summary.showSinglePointDesorptionVolume != 0)
            PressureRow(table, m_summary.singlePointDesorptionPressure);
        // By the item table these are the t-plot micropore volume, the two BJH cumulative volumes
        // and the two DH ones.
        for (const int item : {9, 10, 11, 27, 28})
            ItemRow(table, item);
    }

    void OtherTable()
    {
        CReportParamTable table = Table(kOtherTable);
        // The order must match the consecutive label ids, since the loop pairs them only by
        // position.
        const std::uint16_t flags[] = {m_summary.showFreundlich, m_summary.showTemkin, m_summary.showAlphaS,
                                       m_summary.showDFTPoreSize, m_summary.showDFTSurfaceEnergy};
        int row = static_cast<int>(kFreundlichRow);
        for (const std::uint16_t flag : flags)
            table.AddYesNoRow(row++, flag != 0);
        ItemRow(table, CSummaryPassFail::NanoparticleSize);
    }

    // The title only; the tests' rows follow from the test records.
    CReportParamTable TestsTable() { return Table(kTestsTable); }

    // To be asked for after the last table, since the tables are what can move m_last on.
    CReportDataItemBase* Last() const { return m_last; }

private:
    // The table is returned as a fresh object, which the language builds directly in the caller's
    // variable, so no second table ever shares m_last through a copy.
    CReportParamTable Table(unsigned int title)
    {
        return CReportParamTable(m_shown, m_page, &m_last, CStr(title), NSummaryTables::kTableLeft,
                                 NSummaryTables::kTableRight, m_model);
    }

    void ItemRow(CReportParamTable& table, int item)
    {
        // The flag is dereferenced at once, so the item must be one for which the summary has a
        // switch.
        table.AddYesNoRow(ItemLabel(item), *m_summary.ItemFlag(item) != 0);
    }

    static void PressureRow(CReportParamTable& table, double pressure)
    {
        // The plain number is wrapped in the relative-pressure quantity, so the row is written
        // from a typed value.
        DPressureRel value;
        value.SetValue(pressure);
        AddValueLine(table, CStr(kPressureRow), value);
    }

    CSummaryReportType& m_summary;
    CReportTypeData* m_page;
    CReportModel& m_model;
    bool m_shown;
    CReportDataItemBase* m_last;
};

}  // namespace

// Lists each of the 31 items in exactly one table. Without the micropore option, items 16 to 24
// are left out and 22 remain.
CReportDataItemBase* CSummaryReportType::AddOptionsSummary(CReportTypeData* page, CReportModel& model,
                                                           const CExportOptions& options, CReportDataItemBase* after)
{
    // With no page to write on, the caller's position is returned unchanged and its chain stays
    // usable.
    if (page == nullptr)
        return after;
    CListing listing(*this, page, model, options, after);
    // Items 25 and 26, the DH areas, come last in the numbering but belong with the other areas;
    // the volumes and widths take in their DH items the same way.
    listing.ItemTable(kAreasTable, {0, 1, 2, 3, 4, 5, 6, 25, 26});
    listing.VolumesTable();
    listing.ItemTable(kWidthsTable, {12, 13, 14, 29, 30});
    listing.OtherTable();
    if (IsOptionSet(kMicroporeOption))
        listing.ItemTable(kHKTable, {23, 24});
    if (IsOptionSet(kMicroporeOption)) {
        listing.ItemTable(kDubinin1Table, {18, 19});
        listing.ItemTable(kDubinin2Table, {16, 17});
        listing.ItemTable(kMPTable, {20, 21, 22});
    }
    {
        // The inner braces end this table's life before Last() is read, so whatever it does to
        // m_last up to its destruction is included in the result.
        CReportParamTable tests = listing.TestsTable();
        AddPassFailOptionsRows(tests, passFail);
    }
    return listing.Last();
}
