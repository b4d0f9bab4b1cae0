#pragma once
// CScrRptData: report kind 1 of a service-test run: a titled group of report items
// (tables, graphs, statistics, histograms) over one recording table, named by the
// recording's name. It writes a centred title and then each item whose show-if holds;
// for the verdict it gathers its items' result records.
//
// Record version 2: name, table name (CStr stored forms; version 1: 64-byte narrow
// fields), u16 include flag, u16 item count, then per item its u16 kind and record.

#include <memory>
#include <vector>

#include "service/reports/ScrRpt.h"

class CScrCollTableData;
struct SRecordingSet;

class CScrRptData : public CScrRpt {
public:
    explicit CScrRptData(std::int32_t instrumentKind);
    ~CScrRptData() override;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    // Stops at the first item that fails to write.
    std::uint16_t WriteBody(std::ostream& out) const override;

    bool HasEditor() const override { return true; }
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page,
                                     CReportDataItemBase* previous) const override;
    // A copy through the record.
    std::unique_ptr<CScrRpt> Clone() const override;
    std::uint16_t GetKind() const override { return kData; }
    CStr GetName() const override { return name; }
    bool IsEnabled() const override { return include != 0; }
    void SetEnabled(std::uint32_t enabled) override { include = static_cast<std::uint8_t>(enabled); }
    CReportDataItemBase* Generate(const SScrRptOutput& output) const override;
    bool HasOutput(const CScrCollectedData* data) const override;
    SScrRptStatusList CollectStatus(const CRecordingRegistry* directory, CScrCollectedData* data) const override;

    std::int32_t GetInstrumentKind() const { return m_kind; }
    const std::vector<std::unique_ptr<CScrRptItem>>& GetItems() const { return m_items; }
    void InsertItem(std::size_t position, std::unique_ptr<CScrRptItem> item);
    void RemoveItem(std::size_t position);
    // Exchanges the items at the two positions; nothing when either lies outside.
    void SwapItems(std::size_t first, std::size_t second);

    CStr name;
    CStr tableName;
    std::uint16_t include = 1;

private:
    // The directory's set of the table name and the run's rows of it; the set is null
    // when the directory lacks the name, the rows null when the run has none.
    const SRecordingSet* FindTable(const CRecordingRegistry* directory, CScrCollectedData* data,
                                   CScrCollTableData** rows) const;

    std::int32_t m_kind;
    std::vector<std::unique_ptr<CScrRptItem>> m_items;
};
