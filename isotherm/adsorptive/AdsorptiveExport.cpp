// The adsorptive in a report's parameter table and in the sample XML export. Which rows
// appear depends on the options of the program that created the holding document.
#include <boost/format.hpp>
#include <pugixml.hpp>

#include "core/xml/XmlElementWriter.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/models/GasLaw.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "storage/options/SubsetOptions.h"

namespace {

using namespace NAdsorptiveFlags;

constexpr std::int32_t kNameColumn = 75;
constexpr std::int32_t kValueColumn = 775;
constexpr int kFactorDecimals = 7;
// The mode number is added to this, so strings 3213 to 3217 must stay in the order of modes 0 to
// 4.
constexpr unsigned int kFirstDosingModeText = 3213;

void AddValueRow(CReportParamTable& table, unsigned int nameId, const TFormattedNumeric<double>& value)
{
    AddValueLine(table, CStr(nameId), value);
}

// Writes the number into a "value" child of the typed element; when the writer gives no element,
// the entry is left out.
void AddTypedFloat(CXmlElementWriter& writer, pugi::xml_node parent, const char* name, double value)
{
    pugi::xml_node element = writer.AddTypedElement(parent, name, "float");
    if (element)
        element.append_child("value").text().set(FormatXmlNumber(value).c_str());
}

}  // namespace

CReportDataItemBase* CAdsorptiveDataSubset::WriteReportRows(const SReportTablePlace& place) const
{
    const SData& d = *m_data;
    const CSubsetOptions& flags = GetFlags();
    const auto flag = [&flags](std::int32_t id) { return flags.GetFlag(id); };

    CReportParamTable table(&place.page, place.linkSlot, CStr(), kNameColumn, kValueColumn, place.model);
    table.AddRow(3203, CStr(boost::wformat(L"%s (%s)") % d.longName.ToWide() % d.shortName.ToWide()));
    // Hidden in one case only: the program offers the compressibility choices but no entered
    // nonideality factor.
    if (!flag(kFlagCompressibilityChoices) || flag(kFlagEnteredNonideality))
        table.AddYesNoRow(3225, d.nonCondensing != 0);
    AddValueRow(table, 3206, d.maxManifoldPressure);
    if (flag(kFlagHardSphereReported)) {
        // The record keeps the diameter as a plain number; as a DLength it is formatted like the
        // other quantities of the table.
        DLength diameter;
        diameter.SetRawValue(d.hardSphereDiameter);
        AddValueRow(table, 3209, diameter);
    }
    AddValueRow(table, 3210, d.crossSectionalArea);
    AddValueRow(table, 3226, d.molecularWeight);
    if (flag(kFlagMfcGasConstant))
        AddValueRow(table, 3227, d.mfcGasConstant);
    AddValueRow(table, 3331, d.thermalConductivity);
    if (flag(kFlagGasMixture)) {
        table.AddYesNoRow(3332, d.gasMixture != 0);
        // The file names and the percentage are reported only for a mixture, even if the record
        // still holds them for a single gas.
        if (d.gasMixture != 0) {
            table.AddRow(3333, d.balanceGasFile);
            table.AddRow(3334, d.activeGasFile);
            AddValueRow(table, 3235, d.activeGasPercent);
        }
    }
    // Shared by two cases: the correction by nonideality factor, and programs without the
    // compressibility choices, where the stored choice is not consulted.
    const auto addFactorRows = [&table, &d] {
        table.AddNumberRow(3207, kFactorDecimals, d.nonidealityFactor);
        table.AddNumberRow(3208, kFactorDecimals, d.densityConversionFactor);
    };
    if (flag(kFlagCompressibilityChoices)) {
        if (d.compressibilityCorrection != eCorrectionFromCompressibility) {
            table.AddRow(3229, CStr());
            addFactorRows();
        } else {
            // This row only names the choice made, so it is needed only where the entered factor
            // was the alternative.
            if (flag(kFlagEnteredNonideality))
                table.AddRow(3228, CStr());
            // Only the value 1 counts as yes, unlike the other yes/no rows, where a nonzero value
            // does.
            if (flag(kFlagCompressibilitySwitch))
                table.AddYesNoRow(3230, d.compressibility.useFSCorrection == 1);
            table.AddRow(3231, d.propertyFileName);
        }
    } else {
        addFactorRows();
    }
    if (flag(kFlagDosingModeRow)) {
        const std::uint16_t mode = d.dosingMode;
        // Mode 1 shares the caption of mode 2 unless its own flag is set; then it gets string 3213
        // + 1 = 3214. Modes 0, 3 and 4 take their string by number in either case.
        const bool captioned = mode == eDosingMode2 || (mode == eDosingMode1 && !flag(kFlagDosingMode1));
        table.AddRow(3212, captioned ? GetDosingModeCaption() : CStr(kFirstDosingModeText + mode));
        if (flag(kFlagDosingOptionRows) && (mode == eDosingMode1 || mode == eDosingMode2)) {
            table.AddYesNoRow(3220, d.dosingOptionA != 0);
            table.AddYesNoRow(3221, d.dosingOptionB != 0);
        }
        if (mode == eDosingVapor) {
            AddValueRow(table, 3223, d.vaporTemperature);
            table.AddYesNoRow(3222, d.vaporOption != 0);
        }
    }
    CReportDataItemBase* last = table.GetTable();
    if (flag(kFlagPsatTableReported)) {
        d.psatVsT.WriteReportRows(place, true);
        // Read after the Psat table has been written, so that the returned item is the one the
        // slot holds by then and not the parameter table.
        if (place.linkSlot)
            last = *place.linkSlot;
    }
    return last;
}

void CAdsorptiveDataSubset::WriteXml(CXmlElementWriter& writer) const
{
    const SData& d = *m_data;
    // The element must already exist under the writer's current one; it is not created here, and
    // without it nothing is exported.
    pugi::xml_node information = writer.GetCurrent().child("sampleInformation");
    if (!information)
        return;
    writer.AddStringValue(information, "adsorptive", d.shortName);
    AddTypedFloat(writer, information, "molecularWeight", d.molecularWeight);
    AddTypedFloat(writer, information, "molecularCrossSectionalArea", d.crossSectionalArea);
    AddTypedFloat(writer, information, "hardSphereDiameter", d.hardSphereDiameter);
    // Only the file's name is exported, without its folder.
    writer.AddStringValue(information, "fpiFileName", CFileSpec(d.propertyFileName).GetName());
    // With fluid model properties the stored Psat table and density factor are not exported, so
    // these two entries must stay last.
    if (GetFlags().GetFlag(kFlagFluidModelProperties))
        return;
    d.psatVsT.WriteXml(writer.AddData(information, "adsorptivePsatVsT"));
    // Undoes the division by 22414 in the stored factor: the default 0.0015468 gives about 34.67
    // cm3/mol.
    AddTypedFloat(writer, information, "liquidMolarVolume", d.densityConversionFactor * gas_law::kMolarVolumeStp);
}
