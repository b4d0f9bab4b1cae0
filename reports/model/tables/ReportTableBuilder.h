#pragma once
// CReportTableBuilder: what the two table builders share. A builder lives on the stack
// of a page-writing routine: it creates a table item on the page (or a free item the
// caller takes over), chains it below the item in the caller's link slot, and puts the
// new item into that slot so the next builder chains below it. The item belongs to the
// page; the data-set columns belong to the model.

#include <cstdint>
#include <memory>

class CReportDataItemBase;
class CStr;
class CReportModel;
class CReportTableData;
class CReportTypeData;

class CReportTableBuilder {
public:
    // The gap kept below the previous item, as the link kind of the new table.
    static constexpr std::uint32_t kChainLinkKind = 12;

    CReportTableBuilder(const CReportTableBuilder&) = delete;
    CReportTableBuilder& operator=(const CReportTableBuilder&) = delete;

    CReportTableData* GetTable() const { return m_table; }
    // The free item (built without a page), handed to the caller; null on a page.
    std::unique_ptr<CReportTableData> ReleaseFreeItem();

    // The item's rectangle (1/100 inch), views told.
    void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // The item's window takes part in keyboard focus and offers its context menu.
    void SetInteractive(bool on);

protected:
    // Creates the item on the page, or a free item without one.
    CReportTableBuilder(CReportTypeData* page, CReportDataItemBase** linkSlot, CReportModel& model);
    // A free item nobody took goes with the builder, and leaves the link slot with it.
    ~CReportTableBuilder();

    // Links the item below the one in the link slot, then puts it there.
    void Chain();
    // The item's first settings: rectangle (left, 0, right, 50), links reset, option
    // bits 1 and 2 off, column titles as given, the title.
    void InitItem(const CStr& title, std::int32_t left, std::int32_t right, bool columnTitles);

    CReportModel& Model() const { return m_model; }

private:
    CReportDataItemBase** m_linkSlot;
    CReportModel& m_model;
    std::unique_ptr<CReportTableData> m_freeItem;
    CReportTableData* m_table = nullptr;
};
