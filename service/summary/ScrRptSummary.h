#pragma once
// CScrRptSummary: report kind 2 of a service-test run. Its variables each take one
// statistic of one recording; its sub-reports evaluate formulas over them and judge the
// results. It writes a centred title and each shown sub-report's result table; its
// verdict is the list of the sub-reports' result records.
//
// Record version 1: name (CStr stored form), u8 include flag, u32 variable count, u32
// sub-report count, the variables' records, the sub-reports' records.

#include <memory>
#include <vector>

#include "service/reports/ScrRpt.h"
#include "service/summary/ScrSummaryFormula.h"

class CScrSummarySubRpt;

class CScrRptSummary : public CScrRpt {
public:
    explicit CScrRptSummary(std::int32_t instrumentKind);
    ~CScrRptSummary() override;

    // Name and include flag only: the lists stay as they are.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // Replaces both lists; a member whose record fails keeps its defaults. No member is
    // made once the stream has failed.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    bool HasEditor() const override { return true; }
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page,
                                     CReportDataItemBase* previous) const override;
    std::unique_ptr<CScrRpt> Clone() const override;
    std::uint16_t GetKind() const override { return kSummary; }
    CStr GetName() const override { return name; }
    bool IsEnabled() const override { return include != 0; }
    void SetEnabled(std::uint32_t enabled) override { include = static_cast<std::uint8_t>(enabled); }
    CReportDataItemBase* Generate(const SScrRptOutput& output) const override;
    bool HasOutput(const CScrCollectedData* data) const override;
    SScrRptStatusList CollectStatus(const CRecordingRegistry* directory, CScrCollectedData* data) const override;

    std::int32_t GetInstrumentKind() const { return m_kind; }
    // Whether the directory's first table has rows of its own in the run.
    static bool HasSummaryTable(const CRecordingRegistry* directory, CScrCollectedData* data);

    CStr name;
    std::uint8_t include = 1;
    ScrSummaryVarList variables;
    std::vector<std::unique_ptr<CScrSummarySubRpt>> subReports;

private:
    std::int32_t m_kind;
};
