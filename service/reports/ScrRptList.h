#pragma once
// CScrRptList: the ordered reports of a service-test run (log, data and summary
// reports), each with its include flag. Slots grow by 10 as reports are inserted.
//
// Record version 1: u16 count, then per report its u16 kind and its record.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CScrRpt;

class CScrRptList : public CDataContainer {
public:
    static constexpr std::uint16_t kGrowth = 10;

    explicit CScrRptList(std::int32_t instrumentKind);
    ~CScrRptList() override;

    // Deletes every report; the slots stay.
    void Clear();
    void SetDefaults() override { Clear(); }
    std::size_t GetStoredSize() const override;
    // Any stop (a failed stream, an unknown kind, a report whose read fails) leaves the
    // list empty and answers the stream's state.
    std::uint16_t ReadBody(std::istream& in) override;
    // Stops at the first report that fails to write.
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Ignored (the report stays with the caller) when position > count.
    void InsertAt(std::unique_ptr<CScrRpt>& report, std::uint16_t position);
    void RemoveAt(std::uint16_t position);
    void Swap(std::uint16_t a, std::uint16_t b);
    std::uint16_t CountEnabled() const;
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous) const;

    std::uint16_t GetCount() const { return m_count; }
    std::uint16_t GetCapacity() const { return static_cast<std::uint16_t>(m_slots.size()); }
    CScrRpt* GetAt(std::uint16_t position) const { return position < m_count ? m_slots[position].get() : nullptr; }
    std::int32_t GetInstrumentKind() const { return m_kind; }

private:
    // A new report of a stored kind; none for another kind.
    std::unique_ptr<CScrRpt> MakeReport(std::uint16_t kind) const;

    std::int32_t m_kind;
    std::uint16_t m_count = 0;
    std::vector<std::unique_ptr<CScrRpt>> m_slots;
};
