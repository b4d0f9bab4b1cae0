// The XML elements of the report model and its reports; each item writes its own.
#include <pugixml.hpp>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"

pugi::xml_node CReportModel::AppendXmlElement(pugi::xml_node parent) const
{
    pugi::xml_node model = parent.append_child("reportmodel");
    if (model)
        model.append_child("title").text().set(m_title.ToUtf8().c_str());
    return model;
}

void CReportModel::WriteXml(pugi::xml_node parent) const
{
    pugi::xml_node model = AppendXmlElement(parent);
    if (!model)
        return;
    for (const CReportTypeNode& node : m_reports)
        node.GetObject()->WriteXml(model);
}

pugi::xml_node CReportTypeData::AppendXmlElement(pugi::xml_node parent) const
{
    pugi::xml_node report = parent.append_child("reporttype");
    if (!report)
        return report;
    // The attribute carries the title: it is what a reader of the export sees. A report
    // read from a file written before reports were titled is named by its name.
    const CStr& title = m_title.IsEmpty() ? GetName() : m_title;
    report.append_attribute("name").set_value(title.ToUtf8().c_str());
    return report;
}

void CReportTypeData::WriteXml(pugi::xml_node parent) const
{
    pugi::xml_node report = AppendXmlElement(parent);
    if (!report)
        return;
    for (const CReportItemNode& node : m_items)
        node.GetObject()->WriteXml(report);
}
