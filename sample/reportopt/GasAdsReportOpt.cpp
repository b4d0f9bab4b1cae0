#include "sample/reportopt/GasAdsReportOpt.h"

#include <pugixml.hpp>

#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "reports/model/tables/ReportParamTable.h"
#include "storage/options/SubsetOptions.h"

namespace {

constexpr int kThermTransRow = 6842;
constexpr int kDiameterRow = 6840;
constexpr unsigned int kDiameterUnit = 1455;
constexpr int kDiameterDecimals = 2;
// The report types whose options the sample's XML export carries, in its order.
constexpr std::uint16_t kXmlReportNumbers[] = {103, 105, 106, 107, 108, 118, 125};

}  // namespace

CGasAdsReportOpt::CGasAdsReportOpt(CCoordSubset* parent, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsSubset(parent, catalogue)
{
}

CGasAdsReportOpt::CGasAdsReportOpt(Hub* hub, const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsSubset(hub, catalogue)
{
}

CGasAdsReportOpt::~CGasAdsReportOpt() = default;

void CGasAdsReportOpt::AddOptionRows(CReportParamTable& table) const
{
    if (!GetFlags().GetFlag(kThermTransOption))
        return;
    const bool on = GetUseThermTransCorrection() != 0;
    table.AddYesNoRow(kThermTransRow, on);
    if (on) {
        const CStr unit(kDiameterUnit);
        table.AddNumberRow(kDiameterRow, kDiameterDecimals, GetInsideDiameterOfTube(), &unit);
    }
}

void CGasAdsReportOpt::WriteXml(CXmlElementWriter& writer) const
{
    if (pugi::xml_node information = writer.GetCurrent().child("sampleInformation")) {
        writer.AddParamBool(information, "useThermTransCorrection", GetUseThermTransCorrection() != 0);
        const double diameter = GetInsideDiameterOfTube();
        XmlWriteTypedDouble(information, "insideDiameterOfTube", &diameter);
    }
    pugi::xml_node reportOptions = writer.GetCurrent().child("reportOptions");
    if (!reportOptions)
        return;
    // The export lists these in a fixed order, whatever order the report list keeps.
    for (std::uint16_t number : kXmlReportNumbers) {
        if (const CReportTypeBase* report = GetReportList().GetById(number))
            report->WriteXml(writer, reportOptions);
    }
}
