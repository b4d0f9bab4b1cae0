#pragma once
// A report type that writes down every question a report run asks it, in one log shared
// by the report types of a test: "count T", "init T", "pages T", "title T k" and
// "write T k on <page name>". Its title, page count, initialisation answer and the
// program option that makes it available are the test's.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "reports/framework/ReportType.h"
#include "reports/model/items/ReportTypeData.h"

using CallLog = std::vector<std::string>;

struct SRecordingReport {
    std::uint16_t number = 5001;
    const char16_t* title = u"T";
    int pages = 1;
    bool initialises = true;
    std::uint32_t option = 0;
    // A run that fails with these errors on its own first page.
    std::vector<const char16_t*> failure = {};
};

class CRecordingReportType : public CReportType {
public:
    CRecordingReportType(SRecordingReport report, std::shared_ptr<CallLog> log)
        : CReportType(static_cast<CCoordSubset*>(nullptr), report.option), m_report(report), m_log(std::move(log))
    {
    }
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return m_report.number; }
    CStr GetName() const override { return CStr(m_report.title); }
    bool ValidationFailed(GADList&) override { return false; }
    CReportType* CreateInstance(CCoordSubset*) const override { return new CRecordingReportType(m_report, m_log); }
    int GetDataItemCount(const GADList& isotherms) const override
    {
        Note("count");
        return CReportType::GetDataItemCount(isotherms);
    }
    bool DoInitReport(GADList&, unsigned int count) override
    {
        Note("init");
        initCount = count;
        for (const char16_t* error : m_report.failure)
            AddError(CStr(error));
        return m_report.initialises;
    }
    bool HasErrorPage() const override { return !m_report.failure.empty(); }
    int GetPageCount() const override
    {
        Note("pages");
        return m_report.pages;
    }
    CStr GetPageTitle(int page) const override
    {
        Note("title", " " + std::to_string(page));
        return page == 0 ? CStr(m_report.title) : CStr(m_report.title) + CStr(MakeFormat(CStr(u" - %d")) % (page + 1));
    }
    CReportDataItemBase* WritePage(int page, CReportModel&, CReportTypeData* report, GADList&,
                                   CReportDataItemBase* after) override
    {
        Note("write", " " + std::to_string(page) + " on " + (report ? report->GetName().ToUtf8() : "none") +
                          (after ? " after an item" : ""));
        return after;
    }
    std::uint16_t GetBlockId() const override { return m_report.number; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CRecordingReportType"); }
    CStr GetOptionsTitle() const override { return CStr(m_report.title); }
    bool CanEdit() const override { return false; }

    unsigned int initCount = 0;

private:
    void Note(const std::string& what, const std::string& rest = {}) const
    {
        m_log->push_back(what + " " + CStr(m_report.title).ToUtf8() + rest);
    }

    SRecordingReport m_report;
    std::shared_ptr<CallLog> m_log;
};
