#pragma once
// CScrRptLog: report kind 0 of a service-test run: the sample log in the report. It has
// no editor and takes no part in the verdict.
//
// Record version 2: name (CStr stored form; version 1: 64-byte narrow field), u16
// include flag.

#include "service/reports/ScrRpt.h"

class CScrRptLog : public CScrRpt {
public:
    CScrRptLog();
    ~CScrRptLog() override;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page,
                                     CReportDataItemBase* previous) const override;
    std::unique_ptr<CScrRpt> Clone() const override;
    std::uint16_t GetKind() const override { return kLog; }
    CStr GetName() const override { return name; }
    bool IsEnabled() const override { return include != 0; }
    void SetEnabled(std::uint32_t enabled) override { include = static_cast<std::uint8_t>(enabled); }
    // The sample log's table after the previous item; nothing without a log.
    CReportDataItemBase* Generate(const SScrRptOutput& output) const override;
    bool HasOutput(const CScrCollectedData*) const override { return true; }
    // An empty list.
    SScrRptStatusList CollectStatus(const CRecordingRegistry*, CScrCollectedData*) const override { return {}; }

    CStr name;
    std::uint16_t include = 1;
};
