#pragma once
// CScrRpt: a top-level report of a service-test run (0 the sample log, 1 a data report,
// 2 a summary), kept in the run's report list and written there after its u16 kind.
// Each report writes its output over the run's rows, tells whether it has any, and
// gathers the result records of its checks for the run's verdict.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "scripts/editing/ScrRptItem.h"

class CRecordingRegistry;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CSampleLog;
class CScrCollectedData;

// The results of one report's checks, in the order they were made.
struct SScrRptStatusList {
    CStr name;
    std::vector<SScrRptStatus> statuses;
};

// What a report writes its output with: the page after the previous item, the table
// directory of the run's script, its rows and the sample log (either may be missing).
struct SScrRptOutput {
    CReportModel& model;
    CReportTypeData& page;
    CReportDataItemBase* previous = nullptr;
    const CRecordingRegistry* directory = nullptr;
    CScrCollectedData* data = nullptr;
    CSampleLog* sampleLog = nullptr;
};

class CScrRpt : public CDataContainer {
public:
    enum EKind : std::uint16_t { kLog = 0, kData = 1, kSummary = 2 };

    // Whether a new report must pass its editor before it is added.
    virtual bool HasEditor() const { return false; }
    // Appends the report's settings after the previous item; the new last item.
    virtual CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page,
                                             CReportDataItemBase* previous) const = 0;

    virtual std::unique_ptr<CScrRpt> Clone() const = 0;
    virtual std::uint16_t GetKind() const = 0;
    virtual CStr GetName() const = 0;
    virtual bool IsEnabled() const = 0;
    // From the argument's low byte.
    virtual void SetEnabled(std::uint32_t enabled) = 0;
    // Writes the report; the last item written.
    virtual CReportDataItemBase* Generate(const SScrRptOutput& output) const = 0;
    virtual bool HasOutput(const CScrCollectedData* data) const = 0;
    virtual SScrRptStatusList CollectStatus(const CRecordingRegistry* directory, CScrCollectedData* data) const = 0;
};

// The run's recorded condition items, as the items' show-if tests read them: the
// instrument's options the run copied into its rows' section.
ScrItemValues ScrConditionValuesOf(const CScrCollectedData* data);

// The centred bold title a data or summary report writes first, below the previous item.
CReportDataItemBase* ScrAddReportTitle(CReportTypeData& page, const CStr& title, CReportDataItemBase* previous);
// Makes the target a copy of the source through the source's record.
void ScrCopyRecord(const CDataContainer& source, CDataContainer& target);
