#pragma once
// CScrRptTable: report item kind 0 of a service-test data report. It lists the rows its
// window selects as a column table of texts: up to eight columns, each the recorded
// time, the time since the first row, or a recorded column in that column's format.
//
// Record version 5: show-if record, the row window (28 bytes), kind (8 x u16), column
// (8 x u16), title, timesFromFirstRow. Version 4 holds a legacy u32 column number in
// place of the show-if record, older versions none; versions up to 2 a 64-byte narrow
// title; versions 0 and 1 no timesFromFirstRow.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scripts/editing/ScrRptItem.h"
#include "service/items/ScrRowWindow.h"

class CReportColumnTable;

class CScrRptTable : public CScrRptItem, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 0;
    static constexpr std::size_t kColumns = 8;
    static constexpr std::uint16_t kNoColumn = 0xFFFF;
    enum EColumnKind : std::uint16_t { kNone = 0, kRecordedTime = 1, kRecorded = 2, kElapsedTime = 3 };

    // A printed column: its kind and, for a recorded column, its id and position.
    struct SActiveColumn {
        std::uint16_t kind = kNone;
        std::uint16_t column = kNoColumn;
        std::uint32_t position = 0;
    };

    explicit CScrRptTable(std::int32_t instrumentKind);
    ~CScrRptTable() override;

    // ---- Record ----------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 5; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Item ------------------------------------------------------------------------
    std::uint16_t GetKind() const override { return kKind; }
    CStr GetTitle() const override { return title; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }
    CReportDataItemBase* Generate(const SScrItemOutput& output) const override;
    CReportDataItemBase* Describe(CReportModel& model, CReportTypeData& page,
                                  CReportDataItemBase* previous) const override;

    // The columns printed, in order: times always, a recorded column only when the
    // column list holds it (the columns after a missing one move left).
    std::vector<SActiveColumn> GetActiveColumns(const ScrColumnList* columns) const;
    // A column table after *previous (which it then replaces), titled with the item's
    // title, with a titled column per active column (at least one).
    std::unique_ptr<CReportColumnTable> AddColumns(CReportTypeData& page, CReportDataItemBase** previous,
                                                   CReportModel& model, const ScrColumnList* columns) const;
    // The active columns' cells of the selected rows.
    void FillRows(CReportColumnTable& table, const ScrColumnList* columns, CScrCollTableData* rows) const;

    // "h:mm:ss.cc" of milliseconds; hours are not wrapped.
    static CStr FormatTime(std::uint32_t ms);
    std::int32_t GetInstrumentKind() const { return m_kind; }

    CStr title;
    SScrRowWindow rows;
    std::array<std::uint16_t, kColumns> kind{};
    std::array<std::uint16_t, kColumns> column{};

private:
    std::int32_t m_kind;
};
