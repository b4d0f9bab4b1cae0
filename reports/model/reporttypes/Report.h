#pragma once
// CReport: the error list of a report type or sub-report. While a report is generated
// it collects the problems it meets, in order; a non-empty list is written on the
// report page as an error table instead of the results. Numbered internal errors
// ("1001-", "1002-", "9997-") are report content, never dialogs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"

class CReportDataItemBase;
class CReportModel;
class CReportTableData;
class CReportTypeData;
struct SReportResults;

class CReport {
public:
    // The error table's place on the page (1/100 inch) and its one column's width.
    static constexpr std::int32_t kErrorTableLeft = 75;
    static constexpr std::int32_t kErrorTableRight = 775;
    static constexpr std::int32_t kErrorTableBottom = 50;
    static constexpr std::int32_t kErrorColumnWidth = 500;
    // The gap kept below the item the error table follows.
    static constexpr std::uint32_t kErrorTableLinkKind = 6;

    CReport() = default;
    CReport(const CReport&) = default;
    CReport& operator=(const CReport&) = default;
    virtual ~CReport();

    // The class name the internal messages name.
    virtual CStr GetTypeName() const = 0;
    // The report's name; it titles the error table.
    virtual CStr GetOptionsTitle() const = 0;
    // Whether the report has an editor.
    virtual bool CanEdit() const = 0;
    virtual CStr GetExtraText() const { return {}; }
    // The number of report pages the report writes with its current options. Const
    // on purpose: a report type is also a section whose non-const GetPageCount counts
    // its editor pages, and one override must never answer both.
    virtual int GetPageCount() const { return 0; }
    // Whether the last run failed in a way its first page (the error list) tells; the
    // sample's error page then names the report and its errors too.
    virtual bool HasErrorPage() const { return false; }
    // Hands the report's results for the isotherm of that index to the script of a
    // user-defined report; nothing here.
    virtual void ExportResults(SReportResults&, int /*isotherm*/) {}

    // Appends the text and answers true while errors are collected; otherwise the text
    // is dropped and the answer is false.
    bool AddError(const CStr& text);
    // The same with the text of a string id, loaded only when it is kept.
    bool AddError(unsigned int stringId);
    // "1001-" no sample data, naming the class; what AddError answered.
    bool ErrorNoSampleData();
    // "1002-" memory exhausted; what AddError answered.
    bool ErrorMemoryExhausted();

    // Writes the error list as a one-column table on the page, linked below after (or
    // with its links reset without one); a list without errors gives the one "9997-"
    // row. The new table, or null without a page.
    CReportTableData* DoError(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) const;

    const std::vector<CStr>& GetErrors() const { return m_errors; }
    std::size_t GetErrorCount() const { return m_errors.size(); }
    bool HasErrors() const { return !m_errors.empty(); }
    void ClearErrors() { m_errors.clear(); }

    bool IsCollectingErrors() const { return m_collectErrors != 0; }
    void SetCollectErrors(bool on) { m_collectErrors = on ? 1 : 0; }
    // Set while the report is shown in an interactive window; report types count their
    // isotherms and style their curves by it.
    bool IsInteractive() const { return m_interactive != 0; }
    void SetInteractive(bool on) { m_interactive = on ? 1 : 0; }

private:
    std::uint8_t m_interactive = 0;
    std::uint8_t m_collectErrors = 1;
    std::vector<CStr> m_errors;
};
