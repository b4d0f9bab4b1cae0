#pragma once
// The base of the service-test report items, as far as the scripts read and write
// them: an item is stored as its u16 type code and its versioned record. The items
// themselves (table 0, graph 1, statistics 2 and 3, histogram 4) belong to the
// service-test library, which registers one maker per type code at start-up.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "platform/Messages.h"
#include "scripts/editing/ShowIf.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CScrCollTableData;

// What an item reports for a recording when the run checks its results. A status with
// no flag carries no result.
struct SScrRptStatus {
    static constexpr std::uint32_t kPassed = 1;          // within every enabled limit
    static constexpr std::uint32_t kOutsideLimits1 = 2;
    static constexpr std::uint32_t kOutsideLimits2 = 4;
    static constexpr std::uint32_t kError = 8;           // no value could be produced

    CStr text;
    std::uint32_t flags = 0;
};

// A recording's column ids, in the order its rows hold their values.
using ScrColumnList = std::vector<std::uint16_t>;

// Where an item writes its output: after the previous item of the page, over a
// recording's column list and the run's rows of it (the service-test library's table).
struct SScrItemOutput {
    CReportModel& model;
    CReportTypeData& page;
    CReportDataItemBase* previous = nullptr;
    const ScrColumnList* columns = nullptr;
    CScrCollTableData* table = nullptr;
    CStr reportName;
};

class CScrRptItem : public CDataContainer {
public:
    static constexpr std::uint16_t kTypeCodes = 5;

    virtual std::uint16_t GetKind() const = 0;
    virtual CStr GetTitle() const = 0;
    // The item's show-if test against the run's recorded condition items.
    virtual bool IsShown(const ScrItemValues* values) const = 0;
    // The item's window; the base has none and releases the context.
    virtual HWND CreateView(HWND parent, std::shared_ptr<void> context);
    // The base reports an empty status.
    virtual SScrRptStatus CollectStatus() const;
    // The item's result for a recording; the base's is empty.
    virtual SScrRptStatus CollectStatus(const ScrColumnList* columns, CScrCollTableData* table) const;
    // Writes the item's output; the last item written (the base writes none).
    virtual CReportDataItemBase* Generate(const SScrItemOutput& output) const;
    // Appends the item's settings after the previous item; the base appends nothing.
    virtual CReportDataItemBase* Describe(CReportModel& model, CReportTypeData& page,
                                          CReportDataItemBase* previous) const;
    // The item's modal editor over the recording's column list (none: every column of the
    // instrument kind); true on OK. The base has no editor and answers false.
    virtual bool Edit(HWND parent, const ScrColumnList* columns);

    using Maker = std::unique_ptr<CScrRptItem> (*)(std::int32_t kind);
    // The maker of a type code below kTypeCodes; others are ignored.
    static void SetMaker(std::uint16_t typeCode, Maker maker);
    // A new item of the type code for the instrument kind; null without a maker.
    static std::unique_ptr<CScrRptItem> MakeItem(std::uint16_t typeCode, std::int32_t kind);

    // Reads a type code and the item's record. A code without a maker fails with no
    // item; an item whose read fails is handed back all the same, with false.
    static bool ReadItem(std::int32_t kind, std::istream& in, std::unique_ptr<CScrRptItem>& item);
    // The type code and the item's record; false for no item or a failed stream.
    static bool WriteItem(std::ostream& out, const CScrRptItem* item);
    static std::size_t GetItemStoredSize(const CScrRptItem& item) { return item.GetStoredSize() + 2; }
};
