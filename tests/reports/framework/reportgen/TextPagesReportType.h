#pragma once
// A report type that always initialises and writes each of its pages as one text item
// with its name, available under the program option it is given. The fuzz target and the
// benchmark run whole report runs with it.

#include <cstdint>

#include "reports/framework/ReportType.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

class CTextPagesReportType : public CReportType {
public:
    CTextPagesReportType(std::uint16_t number, int pages, std::uint32_t option)
        : CReportType(static_cast<CCoordSubset*>(nullptr), option), m_number(number), m_pages(pages), m_option(option)
    {
    }
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetName() const override { return CStr(u"Text pages"); }
    bool ValidationFailed(GADList&) override { return false; }
    CReportType* CreateInstance(CCoordSubset*) const override { return Copy(); }
    bool UsesAllDataItems() const override { return true; }
    bool DoInitReport(GADList&, unsigned int) override { return true; }
    int GetPageCount() const override { return m_pages; }
    CReportDataItemBase* WritePage(int, CReportModel&, CReportTypeData* report, GADList&, CReportDataItemBase*) override
    {
        CReportTextData* text = report->AddTextItem();
        text->SetText(GetName());
        return text;
    }
    std::uint16_t GetBlockId() const override { return m_number; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CTextPagesReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Text pages"); }
    bool CanEdit() const override { return false; }

private:
    CTextPagesReportType* Copy() const { return new CTextPagesReportType(m_number, m_pages, m_option); }

    std::uint16_t m_number;
    int m_pages;
    std::uint32_t m_option;
};
