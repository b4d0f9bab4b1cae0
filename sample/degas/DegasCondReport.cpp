// CDegasCond: the conditions' tables of a report, chosen by layout.
#include "core/text/Format.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleReportMargins.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasStepColumnTitles.h"

namespace {

constexpr unsigned kDescriptionRow = 8321;
constexpr unsigned kCombinedEvacuationTitle = 8337;
constexpr unsigned kRampRateRow = 8338;
constexpr unsigned kTempTargetRow = 8339;
constexpr unsigned kEvacRateRow = 8340;
constexpr unsigned kUnrestrictedEvacRow = 8341;
constexpr unsigned kVacuumLevelRow = 8342;
constexpr unsigned kEvacTimeRow = 8343;
constexpr unsigned kHeatRampRateRow = 8344;
constexpr unsigned kHeatTempRow = 8345;
constexpr unsigned kSoakTimeRow = 8346;
constexpr unsigned kHoldPressureRow = 8347;
constexpr unsigned kBackfillRow = 8348;
constexpr unsigned kEvacuationTitle = 8349;
constexpr unsigned kHeatingTitle = 8350;
constexpr unsigned kHoldTitle = 8351;
// BackfillText reaches the second text by adding one to this id, so the two texts must keep
// neighbouring ids.
constexpr unsigned kBackfillTypeText = 8354;  // 8354, 8355
constexpr unsigned kBackfillTitle = 8473;
constexpr unsigned kYesText = 1480;
constexpr unsigned kNoText = 1481;

// Sizes the steps' table and bounds the alignment loop. HeatingSteps fills columns 0 to 3 by hand,
// so a change here needs its titles and texts changed too.
constexpr std::uint16_t kStepColumns = 4;

CStr Text(unsigned id)
{
    return CStr(id);
}

// A 16-bit quantity's row: its report-format text and unit label.
void AddValueLineById(CReportParamTable& table, unsigned name, const TFormattedNumeric<unsigned short>& value)
{
    table.AddRow(Text(name), CStr(MakeFormat(CStr(u"%s %s")) % value.GetSecondText() % value.GetUnitText()));
}

// The same for quantities held as double. The member's own type picks the overload, so the soak
// time goes to the one above. The leading :: names the row helper declared outside this unnamed
// namespace.
void AddValueLineById(CReportParamTable& table, unsigned name, const TFormattedNumeric<double>& value)
{
    ::AddValueLine(table, Text(name), value);
}

// Builds the tables of one set of conditions at one place. Each public method makes a table, fills
// it and returns its item. They all work through the same link slot, so the order of the calls is
// the order in which the tables are chained. The object keeps references only, so the conditions
// and the place must outlive it.
class CTables {
public:
    CTables(const CDegasCond& conditions, const SReportTablePlace& place) : m_c(conditions), m_place(place) {}

    CReportDataItemBase* Description() const
    {
        CReportParamTable table = Table(CStr());
        table.AddRow(static_cast<int>(kDescriptionRow), m_c.GetDescription());
        return table.GetTable();
    }

    CReportDataItemBase* Evacuation() const
    {
        CReportParamTable table = Table(Text(kEvacuationTitle));
        AddValueLineById(table, kRampRateRow, m_c.rampRate);
        AddValueLineById(table, kTempTargetRow, m_c.tempTarget);
        AddValueLineById(table, kEvacRateRow, m_c.evacRate);
        AddValueLineById(table, kUnrestrictedEvacRow, m_c.unrestrictedEvac);
        AddValueLineById(table, kVacuumLevelRow, m_c.vacuumLevel);
        AddValueLineById(table, kEvacTimeRow, m_c.evacTime);
        return table.GetTable();
    }

    // The single ramp and soak of layout 0, taken from the conditions' own members. The layouts
    // that work with several steps use HeatingSteps instead, under the same title.
    CReportDataItemBase* Heating() const
    {
        CReportParamTable table = Table(Text(kHeatingTitle));
        AddValueLineById(table, kHeatRampRateRow, m_c.heatRampRate);
        AddValueLineById(table, kHeatTempRow, m_c.heatTemp);
        AddValueLineById(table, kSoakTimeRow, m_c.soakTime);
        return table.GetTable();
    }

    CReportDataItemBase* Hold() const
    {
        CReportParamTable table = Table(Text(kHoldTitle));
        AddValueLineById(table, kHoldPressureRow, m_c.holdPressure);
        return table.GetTable();
    }

    // The layout is passed on because it decides how much the row says; see BackfillText.
    CReportDataItemBase* Backfill(int layout) const
    {
        CReportParamTable table = Table(Text(kBackfillTitle));
        table.AddRow(static_cast<int>(kBackfillRow), BackfillText(layout));
        return table.GetTable();
    }

    // Layout 2 puts evacuation, backfill and hold pressure into one table, so it needs neither
    // Evacuation, Hold nor Backfill. The rows reuse the ids of those tables, so a changed row text
    // shows in both forms.
    CReportDataItemBase* CombinedEvacuation(int layout) const
    {
        CReportParamTable table = Table(Text(kCombinedEvacuationTitle));
        table.AddRow(static_cast<int>(kBackfillRow), BackfillText(layout));
        AddValueLineById(table, kEvacRateRow, m_c.evacRate);
        AddValueLineById(table, kUnrestrictedEvacRow, m_c.unrestrictedEvac);
        AddValueLineById(table, kVacuumLevelRow, m_c.vacuumLevel);
        AddValueLineById(table, kEvacTimeRow, m_c.evacTime);
        AddValueLineById(table, kRampRateRow, m_c.rampRate);
        AddValueLineById(table, kTempTargetRow, m_c.tempTarget);
        AddValueLineById(table, kHoldPressureRow, m_c.holdPressure);
        return table.GetTable();
    }

    // One row for each step of the degas table. With no steps the table still gets its titles and
    // is returned.
    CReportDataItemBase* HeatingSteps() const
    {
        CReportColumnTable table(&m_place.page, m_place.linkSlot, Text(kHeatingTitle), kStepColumns,
                                 kSampleReportTableLeft, kSampleReportTableRight, m_place.model);
        // The cells below hold bare numbers, so the unit has to stand in the titles. The ramp
        // rate's title is completed with the temperature unit as well.
        const CStr temperatureUnit = m_c.tempTarget.GetUnitText();
        table.SetColumnTitle(0, Text(NDegasStepColumnTitles::kStep));
        table.SetColumnTitle(1, CStr(LoadFormat(NDegasStepColumnTitles::kSoakTemp) % temperatureUnit));
        table.SetColumnTitle(2, CStr(LoadFormat(NDegasStepColumnTitles::kRampRate) % temperatureUnit));
        table.SetColumnTitle(3, Text(NDegasStepColumnTitles::kSoakTime));
        for (std::uint16_t column = 0; column < kStepColumns; ++column)
            table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);
        const CDegasTable& steps = m_c.GetDegasTable();
        // Only the slots below the count are steps; the others may hold old values.
        for (std::uint16_t i = 0; i < steps.GetCount(); ++i) {
            // Steps are counted from 0 here and shown from 1.
            table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % (i + 1)));
            table.AddText(1, m_c.GetSoakTemp(i).GetSecondText());
            table.AddText(2, m_c.GetRampRate(i).GetSecondText());
            table.AddText(3, m_c.GetSoakTime(i).GetSecondText());
        }
        return table.GetTable();
    }

private:
    // The common start of the name-and-value tables: same page, link slot, margins and model, with
    // only the title differing.
    CReportParamTable Table(const CStr& title) const
    {
        return CReportParamTable(&m_place.page, m_place.linkSlot, title, kSampleReportTableLeft,
                                 kSampleReportTableRight, m_place.model);
    }

    // The answer in the backfill row. With backfill on and type 1, layout 0 gives the yes text
    // 1480, while the other layouts give 8355; type 0 gives them 8354. With backfill off, each
    // layout gives the no text 1481.
    CStr BackfillText(int layout) const
    {
        if (layout == 0)
            return Text(m_c.backfill != 0 ? kYesText : kNoText);
        if (m_c.backfill == 0)
            return Text(kNoText);
        // Any type other than 0 takes the second text, so an unexpected stored value cannot lead
        // to an id beyond the pair.
        return Text(m_c.backfillType == 0 ? kBackfillTypeText : kBackfillTypeText + 1);
    }

    const CDegasCond& m_c;
    const SReportTablePlace& m_place;
};

}  // namespace

// Writes the description first and then the tables of the layout, and returns the item of the
// table written last. A new case has to keep that rule by assigning last from its final call.
CReportDataItemBase* CDegasCond::WriteReportTables(const SReportTablePlace& place) const
{
    const CTables tables(*this, place);
    CReportDataItemBase* last = tables.Description();
    const int layout = GetLayout();
    switch (layout) {
    case 0:
        // The results of the tables in between can be dropped, since each table is linked through
        // the place's slot when it is made.
        tables.Evacuation();
        tables.Heating();
        tables.Hold();
        last = tables.Backfill(layout);
        break;
    case 1:
        tables.Evacuation();
        tables.HeatingSteps();
        tables.Hold();
        last = tables.Backfill(layout);
        break;
    case 2:
        tables.CombinedEvacuation(layout);
        last = tables.HeatingSteps();
        break;
    // Every layout other than 0, 1 and 2 reports just the description and the heating steps.
    default:
        last = tables.HeatingSteps();
        break;
    }
    return last;
}
