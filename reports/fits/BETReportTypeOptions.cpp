// SCAFFOLD (owner: options, record, registration): replaced wholly by its owner.
#include "reports/fits/BETReportType.h"

#include <pugixml.hpp>

CReportDataItemBase* CBETReportType::AddOptionsSummary(CReportTypeData*, CReportModel&, const CExportOptions&,
                                                       CReportDataItemBase* after)
{
    return after;
}

void CBETReportType::WriteXml(CXmlElementWriter&, pugi::xml_node) const {}

void CBETReportType::Edit(CContainer*) {}

int CBETReportType::OpenInteractiveEditor(CContainer*, int, const std::shared_ptr<GADList>&)
{
    return 0;
}

void RegisterBETReportTypeDescription() {}
