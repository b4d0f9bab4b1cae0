// The Horvath-Kawazoe options as others see them: their tables of the options listing
// and their part of the sample's XML export.
#include <pugixml.hpp>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/quantities/QuantityTypes.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/fits/FitPageParts.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/HKUnits.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "sample/document/GasAdsSample.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NFitPages::Quantity;
using NHKTextIds::kDensityUnit;
using NHKTextIds::kEnteredUnit;
using NMicroporePages::kShownSwitch;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

// Ids declared unsigned are wrapped in CStr at their use, while those declared int go straight to
// the row functions that take an id. The geometry row is the exception and is cast where it is
// used.
constexpr unsigned int kGeometryRow = 5848;
// Entry i names the geometry with the value i, so the order must follow the values of
// m_poreGeometry.
constexpr unsigned int kGeometryNames[] = {5824, 5825, 5826};
constexpr int kChenYangRow = 5847;
constexpr int kSmoothingRow = 5846;
constexpr unsigned int kLowerRow = 5800;
constexpr unsigned int kUpperRow = 5801;
constexpr int kAdsorbentRow = 5833;
constexpr int kAdsorptiveRow = 5834;
constexpr unsigned int kDiameterRow = 5835;
constexpr unsigned int kZeroEnergyRow = 5840;
constexpr unsigned int kPolarizabilityRow = 5844;
constexpr unsigned int kSusceptibilityRow = 5845;
constexpr unsigned int kDensityRow = 5842;
constexpr unsigned int kEnteredIPListingRow = 5841;
constexpr int kTabularRow = 5796;
constexpr unsigned int kCumulativeKind = 5797;
constexpr unsigned int kDerivativeKind = 5798;

// The geometry's name; an unknown geometry names nothing of the three.
CStr GeometryName(std::int32_t geometry, const unsigned int (&names)[3])
{
    // The value is signed, so both ends are tested before it serves as an index: 2 gives the third
    // name, while 3 or -1 gives the text for an unknown geometry. The parameter type fixes the
    // list at three entries, which keeps the literal 3 right.
    return CStr(geometry >= 0 && geometry < 3 ? names[geometry] : NHKTextIds::kUnknown);
}

// The kind's name in the listing: the plot's title and its page switch's row.
CStr PlotKindText(std::int32_t kind)
{
    switch (kind) {
    case HKCumulativeVolume: return CStr(kCumulativeKind);
    case HKDerivative: return NHKUnits::WithWidthLabel(kDerivativeKind);
    default: return CStr(u"INTERNAL: Unspecified HK plot option.");
    }
}

// Serves the adsorbent and the adsorptive alike; they differ in the id of the name row. With a
// calculated interaction parameter six rows result, and with an entered one the method stops after
// three, since the rest are listed for the calculation alone.
void AddParameterRows(CReportParamTable& table, int nameRow, const CPhysParameter& entry, bool calculated)
{
    table.AddRow(nameRow, entry.name);
    AddValueLine(table, CStr(kDiameterRow), Quantity<DMolecularDiameter>(entry.diameter));
    AddValueLine(table, CStr(kZeroEnergyRow), Quantity<DMolecularDiameter>(entry.diameterAtZeroEnergy));
    if (!calculated)
        return;
    AddValueLine(table, CStr(kPolarizabilityRow), Quantity<DHKParamPolar>(entry.polarizability));
    AddValueLine(table, CStr(kSusceptibilityRow), Quantity<DHKParamMagSuscept>(entry.magneticSusceptibility));
    const CStr densityUnit(kDensityUnit);
    AddValueLine(table, CStr(kDensityRow), Quantity<DHKParamDensity>(entry.density), &densityUnit);
}

// Writes one element per substance, told apart by its id attribute. Unlike the listing, it writes
// the five numbers whether the interaction parameter is calculated or entered, and as they are
// stored, without the Quantity wrapper.
void WriteParameters(CXmlElementWriter& writer, pugi::xml_node report, const char* id, const CPhysParameter& entry)
{
    pugi::xml_node node = report.append_child("physicalParameters");
    node.append_attribute("id") = id;
    writer.AddStringValue(node, "mnemonic", entry.name);
    XmlWriteDouble(node, "diameter", entry.diameter);
    XmlWriteDouble(node, "density", entry.density);
    XmlWriteDouble(node, "diameterAtZeroEnergy", entry.diameterAtZeroEnergy);
    XmlWriteDouble(node, "polarizability", entry.polarizability);
    XmlWriteDouble(node, "magneticSusceptibility", entry.magneticSusceptibility);
}

}  // namespace

// Chains the listing's tables one behind the other and returns the last item, so that the caller
// can go on from there. Without a report nothing is added and the caller's own position comes
// back.
CReportDataItemBase* CHKReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                      const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool titled = options.flags[kShownSwitch] != 0;
    const bool calculated = m_ipSelection == HKCalculatedIP;
    CReportDataItemBase* last = after;
    {
        // The table holds the address of last. The inner block ends its life before the tables
        // further down are chained on through the same variable.
        CReportParamTable table(titled, report, &last, GetName(), kTableLeft, kTableRight, model);
        table.AddRow(static_cast<int>(kGeometryRow), GeometryName(m_poreGeometry, kGeometryNames));
        table.AddYesNoRow(kChenYangRow, m_applyChenYang != 0);
        table.AddYesNoRow(kSmoothingRow, m_smoothDerivative != 0);
        table.AddBlankRow();
        AddValueLine(table, CStr(kLowerRow), Quantity<DPressureRel>(GetPressureRange()->GetMin()));
        AddValueLine(table, CStr(kUpperRow), Quantity<DPressureRel>(GetPressureRange()->GetMax()));
        table.AddBlankRow();
        const CHKPhysicalParams& parameters = *m_physicalParameters;
        AddParameterRows(table, kAdsorbentRow, parameters.GetAtOrCurrent(-1), calculated);
        table.AddBlankRow();
        // The name comes from the parameter set itself here, whereas the XML export looks the
        // adsorptive up by the name it is given or by that of the owning sample.
        AddParameterRows(table, kAdsorptiveRow, parameters.FindByName(parameters.adsorptiveName), calculated);
        // Takes the place of the rows that AddParameterRows leaves out when the parameter is not
        // calculated.
        if (!calculated) {
            const CStr unit(kEnteredUnit);
            AddValueLine(table, CStr(kEnteredIPListingRow), Quantity<DHKEnteredIP>(m_enteredIPValue), &unit);
        }
        table.AddBlankRow();
        table.AddYesNoRow(kTabularRow, m_reportSelection[HKTabularPage] != 0);
        // Plot p belongs to the page switch HKFirstPlotPage + p. Both states are listed here as
        // yes or no, so a reader also sees which plots are off.
        for (int plot = 0; plot < HKPlotCount; ++plot)
            table.AddYesNoRow(PlotKindText(m_plots[static_cast<std::size_t>(plot)].graphKind),
                              m_reportSelection[static_cast<std::size_t>(HKFirstPlotPage + plot)] != 0);
    }
    if (m_reportSelection[HKTabularPage] != 0)
        last = m_columns.AddOptionsTable(report, model, last, titled);
    // Details follow for the plots that are switched on. A skipped plot leaves last as it was:
    // with the second plot alone switched on, its table comes directly after the column table, or
    // after the parameters if the tabular page is off too.
    for (int plot = 0; plot < HKPlotCount; ++plot) {
        if (m_reportSelection[static_cast<std::size_t>(HKFirstPlotPage + plot)] == 0)
            continue;
        const HKPlotData& options = m_plots[static_cast<std::size_t>(plot)];
        last = options.AddOptionsTable(report, model, last, PlotKindText(options.graphKind), titled);
    }
    return last;
}

// Climbs the chain of parents until a gas adsorption sample turns up. The search ends at that
// sample even if it has no analysis adsorptive; the result is then empty, as it is when no parent
// is a sample.
CStr CHKReportType::GetOwnersAdsorptive() const
{
    for (const CCoordSubset* section = GetParent(); section != nullptr; section = section->GetParent()) {
        if (const auto* sample = dynamic_cast<const CGasAdsSample*>(section))
            return sample->GetAnalysisAdsorptive() != nullptr ? sample->GetAnalysisAdsorptive()->GetAdsorptiveName()
                                                              : CStr();
    }
    return CStr();
}

// For callers that have no adsorptive name at hand; the other overload does the writing.
void CHKReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const
{
    WriteXml(writer, reportOptions, GetOwnersAdsorptive());
}

// An empty pugixml node converts to false, so a missing parent element means that nothing is
// written. Element names, ids and captions are literals rather than text ids, which makes them
// part of the file format: a changed spelling changes what readers of the export find.
void CHKReportType::WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions, const CStr& adsorptive) const
{
    if (!reportOptions)
        return;
    pugi::xml_node report = reportOptions.append_child("report");
    report.append_attribute("id") = "hk";
    const CPressureRange* range = GetPressureRange();
    writer.AddRange(report, "relativePressure", range->GetMin(), range->GetMax());
    pugi::xml_node geometry = writer.AddSelectList(report, "poreGeometry");
    // Three independent comparisons mark the selected item. A geometry outside the three leaves
    // the list without a selection.
    writer.AddSelectItem(geometry, "slit", "Slit (original H-K)", m_poreGeometry == CHKCalc::Slit);
    writer.AddSelectItem(geometry, "cylinder", "Cylinder (Satio Foley)", m_poreGeometry == CHKCalc::Cylinder);
    writer.AddSelectItem(geometry, "sphere", "Sphere", m_poreGeometry == CHKCalc::Sphere);
    writer.AddParamBool(report, "enteredIP", m_ipSelection == HKEnteredIP);
    // Written in both modes, so the number counts only together with the enteredIP flag before it.
    XmlWriteTypedDouble(report, "enteredIPValue", &m_enteredIPValue);
    WriteParameters(writer, report, "adsorbent", m_physicalParameters->GetAtOrCurrent(-1));
    // The name may be empty when it comes from GetOwnersAdsorptive, and it reaches the lookup
    // unchanged.
    WriteParameters(writer, report, "adsorptive", m_physicalParameters->FindByName(adsorptive));
    writer.AddParamBool(report, "applyChenYang", m_applyChenYang != 0);
    writer.AddParamBool(report, "SmoothDerivative", m_smoothDerivative != 0);
}
