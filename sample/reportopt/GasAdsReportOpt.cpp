#include "sample/reportopt/GasAdsReportOpt.h"

#include <pugixml.hpp>

#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "reports/model/tables/ReportParamTable.h"
#include "storage/options/SubsetOptions.h"

namespace {

constexpr int kThermTransRow = 6842;
constexpr int kDiameterRow = 6840;
constexpr unsigned int kDiameterUnit = 1455;
constexpr int kDiameterDecimals = 2;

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
    pugi::xml_node information = writer.GetCurrent().child("sampleInformation");
    if (!information)
        return;
    writer.AddParamBool(information, "useThermTransCorrection", GetUseThermTransCorrection() != 0);
    const double diameter = GetInsideDiameterOfTube();
    XmlWriteTypedDouble(information, "insideDiameterOfTube", &diameter);
}
