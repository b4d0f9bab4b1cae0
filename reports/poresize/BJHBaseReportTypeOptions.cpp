// The BJH and Dollimore-Heal options as others see them: their tables of the options
// listing and the BJH types' part of the sample's XML export.
#include <pugixml.hpp>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreReportTextIds.h"
#include "sample/document/GasAdsSample.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NPageTable::kTableLeft;
using NPageTable::kTableRight;

constexpr unsigned int kMinimumRow = 5360;
constexpr unsigned int kMaximumRow = 5361;
constexpr int kFractionRow = 5362;
constexpr int kSmoothedDerivativesRow = 5531;
constexpr int kCumulativeRow = 5532;
using NPoreReportTexts::kFromSmallest;
using NPoreReportTexts::kFromLargest;
constexpr unsigned int kAdsorbateTitle = 5523;
constexpr int kAdsorbateRow = 5524;
constexpr unsigned int kFactorFormat = 5525;
constexpr unsigned int kBJHTabular = 5270;
constexpr unsigned int kDHTabular = 7850;
constexpr int kIntervalsRow = 5526;
constexpr unsigned int kCalculatedIntervals = 5530;
constexpr unsigned int kFixedIntervalsFormat = 5527;
constexpr int kColumnsRow = 6420;
constexpr int kFirstColumnRow = 6421;
constexpr unsigned int kFirstListedColumnName = 5380;

using NBJHUnits::Filled;
using NBJHUnits::PoreLabel;

// The name of a column value in the listing: the diameters carry the pore-size label
// in its first form, the derivatives in its second; the others are plain.
CStr ColumnName(std::uint16_t value)
{
    // The text ids must follow the order of the column enumeration without gaps: value 3 reads
    // text 5383. A new column value therefore needs its text at the matching place.
    const unsigned int id = kFirstListedColumnName + value;
    switch (value) {
    case BJHAverageDiameter:
    case BJHDiameterRange: return Filled(id, PoreLabel(false));
    case BJHDifferentialVolumeColumn:
    case BJHLogDifferentialVolumeColumn:
    case BJHDifferentialAreaColumn:
    case BJHLogDifferentialAreaColumn: return Filled(id, PoreLabel(true));
    default: return CStr(id);
    }
}

}  // namespace

// Adds the general options table first, then a detail table for the tabular page and for each
// graph that is switched on. Each table is placed after the item the previous one left in last,
// and the final one is returned so that the caller can continue the chain.
CReportDataItemBase* CBJHBaseReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                           const CExportOptions& options, CReportDataItemBase* after)
{
    // Without a report nothing is added, and the caller's position comes back unchanged so its
    // chain stays intact.
    if (report == nullptr)
        return after;
    const bool titled = options.flags[CExportOptions::kHeadings] != 0;
    CReportDataItemBase* last = after;
    {
        // The table works through the address of last. The enclosing block ends the table's life
        // before last is used as the starting point of the detail tables.
        CReportParamTable table(titled, report, &last, GetOptionsTitle(), kTableLeft, kTableRight, model);
        // No equation may be selected; its parameters are then left out and the other rows still
        // appear.
        if (const Equation* equation = GetSelectedEquation())
            equation->WriteParameterTable(table);
        AddValueLine(table, Filled(kMinimumRow, PoreLabel(false)), GetPoreDiameterMin());
        AddValueLine(table, Filled(kMaximumRow, PoreLabel(false)), GetPoreDiameterMax());
        // The fraction has no part in the Dollimore-Heal calculation, where BuildInput passes zero
        // for it.
        if (IsBJH())
            table.AddNumberRow(kFractionRow, 2, m_poreFraction);
        table.AddYesNoRow(kSmoothedDerivativesRow, m_smoothDerivative != 0);
        table.AddRow(kCumulativeRow, m_cumulativeFromSmall != 0 ? kFromSmallest : kFromLargest);

        table.AddBlankRow();
        table.AddRow(CStr(u" "), CStr(kAdsorbateTitle));
        const CUnitsTypeList length(SmallLength_T::Instance());
        // The unit label comes from the same length units that the values below are converted to,
        // so heading and numbers stay in step.
        table.AddRow(kAdsorbateRow, Filled(kFactorFormat, GetBaseUnits().GetLabel(length, true)));
        for (int index = 0; index < AdsParameters::kEntryCount; ++index) {
            // Free entries are unused places in the parameter list and get no row.
            const AdsData& entry = m_adsorbateParameters.GetEntry(index);
            if (!entry.IsFree())
                table.AddNumberRow(entry.GetName(), 5, GetBaseUnits().ToDisplay(entry.GetValue(0), length));
        }

        table.AddBlankRow();
        table.AddYesNoRow(static_cast<int>(IsBJH() ? kBJHTabular : kDHTabular), m_reportSelection[BJHTabularPage] != 0);
        // Plot number index is switched by entry BJHFirstGraphPage + index of the selection array.
        // The two arrays must keep this offset, on which the page methods rely as well.
        for (int index = 0; index < kBJHGraphCount; ++index)
            table.AddYesNoRow(GetOverlayName(m_plots[static_cast<std::size_t>(index)].graphKind),
                              m_reportSelection[static_cast<std::size_t>(BJHFirstGraphPage + index)] != 0);
        table.AddBlankRow();
    }
    // The rows above state yes or no for each page, but details follow only for the pages that are
    // switched on.
    if (m_reportSelection[BJHTabularPage] != 0)
        last = AddTabularOptions(report, model, titled, last);
    for (int index = 0; index < kBJHGraphCount; ++index) {
        if (m_reportSelection[static_cast<std::size_t>(BJHFirstGraphPage + index)] == 0)
            continue;
        const CBJHPlotData& plot = m_plots[static_cast<std::size_t>(index)];
        last = plot.AddOptionsTable(report, model, last, GetOverlayName(plot.graphKind), titled);
    }
    return last;
}

CReportDataItemBase* CBJHBaseReportType::AddTabularOptions(CReportTypeData* report, CReportModel& model, bool titled,
                                                           CReportDataItemBase* after) const
{
    CReportDataItemBase* last = after;
    CReportParamTable table(titled, report, &last, CStr(IsBJH() ? kBJHTabular : kDHTabular), kTableLeft, kTableRight,
                            model);
    // With calculated intervals the fixed pore table has no effect on the report, so its rows are
    // listed only in the other case.
    if (m_tabularIntervals != 0) {
        table.AddRow(kIntervalsRow, CStr(kCalculatedIntervals));
    } else {
        table.AddRow(kIntervalsRow, Filled(kFixedIntervalsFormat, PoreLabel(false)));
        m_fixedPoreTable.AddOptionsRows(table);
    }
    table.AddRow(kColumnsRow, CStr());
    for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
        const std::uint16_t value = m_columns.GetColumn(column);
        // A value at or past BJHColumnCount means that the column shows nothing, and its row is
        // dropped. The remaining rows keep the label of their own position: column 2 uses row text
        // 6423 even when column 1 is skipped.
        if (value < BJHColumnCount)
            table.AddRow(kFirstColumnRow + column, ColumnName(value));
    }
    return last;
}

// Climbs the chain of parents to the nearest sample. The search ends there even if that sample has
// no adsorptive, and the result is then an empty name, as it is when no sample is found at all.
CStr CBJHBaseReportType::GetOwnersAdsorptive() const
{
    for (const CCoordSubset* section = GetParent(); section != nullptr; section = section->GetParent()) {
        if (const auto* sample = dynamic_cast<const CGasAdsSample*>(section))
            return sample->GetAnalysisAdsorptive() != nullptr ? sample->GetAnalysisAdsorptive()->GetAdsorptiveName()
                                                              : CStr();
    }
    return CStr();
}

// Looks up the adsorptive of the owning sample and passes it on; the other overload lets a caller
// name the adsorptive itself.
void CBJHBaseReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const
{
    WriteXml(writer, reportOptions, GetOwnersAdsorptive());
}

void CBJHBaseReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions,
                                  const CStr& adsorptive) const
{
    // Only BJH reports have a place in the export: a Dollimore-Heal report, or a missing parent
    // node, writes nothing.
    if (!reportOptions || !IsBJH())
        return;
    pugi::xml_node report = reportOptions.append_child("report");
    report.append_attribute("id") = IsAdsorption() ? "bjhads" : "bjhdes";
    const CPressureRange* range = GetPressureRange();
    writer.AddRange(report, "relativePressure", range->GetMin(), range->GetMax());
    // These are the stored limits, the same members that BuildInput gives to the calculation, not
    // the values prepared for display in the options listing.
    writer.AddRange(report, "PoreDiameter", m_poreDiameterMin, m_poreDiameterMax);
    XmlWriteTypedDouble(report, "poreFraction", &m_poreFraction);
    // The factor is computed for the given adsorptive rather than stored, and it needs a variable
    // of its own because the writer takes an address.
    const double factor = GetAdsorbatePropertyFactor(adsorptive);
    XmlWriteTypedDouble(report, "adsorbatePropertyFactor", &factor);
    WriteThicknessEquationList(writer, report, m_thicknessEquation);
    // The parameters of each equation type are written, not just those of the selected one, so the
    // export keeps the settings of the types not in use.
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        GetEquation(type)->WriteXml(writer, report);
    pugi::xml_node corrections = writer.AddSelectList(report, "BJHCorrection");
    // The three tests compare one member with different values, so at most one item is marked as
    // selected.
    writer.AddSelectItem(corrections, "std", "Standard", m_correction == CBJHCalc::Standard);
    writer.AddSelectItem(corrections, "kjs", "Kruk-Jaroniec-Sayari", m_correction == CBJHCalc::KrukJaroniecSayari);
    writer.AddSelectItem(corrections, "faas", "Faas", m_correction == CBJHCalc::Faas);
    writer.AddParamBool(report, "SmoothDerivative", m_smoothDerivative != 0);
    // The exported flag has the opposite sense of the member: it is true when the sum starts from
    // the largest pores, that is, when m_cumulativeFromSmall is 0.
    writer.AddParamBool(report, "CumulativeLarger", m_cumulativeFromSmall == 0);
}
