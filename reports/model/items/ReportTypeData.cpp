/*
 * Owns the items of one report: adds them by kind, stores and reads them, sorts them and lays them
 * out in a sheet. New items come from CreateItem and pass to the nodes of the item list, which
 * delete them; m_header merely points at one of them. Reading builds a second list through
 * ReadItem and swaps it in at the end.
 */
#include "reports/model/items/ReportTypeData.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"

CReportTypeData::CReportTypeData() : CReportVersionCtrl(kTag, kVersion), m_items(false) {}

CReportTypeData::CReportTypeData(const CStr& name) : CNamedObject(name), CReportVersionCtrl(kTag, kVersion), m_items(false)
{
}

CReportTypeData::~CReportTypeData()
{
    // The page windows lose their subject before the items go.
    RemoveView(nullptr);
    DeleteItems();
}

void CReportTypeData::DeleteItems()
{
    // The header pointer refers to an item the list owns, so it is cleared before that item is
    // deleted.
    m_header = nullptr;
    m_items.RemoveAll();
}

CReportDataItemBase* CReportTypeData::Append(std::unique_ptr<CReportDataItemBase> item)
{
    // Ownership moves to the list node here. The list was built without unique keys, so items of
    // the same name stay side by side.
    CReportDataItemBase* raw = item.release();
    m_items.Append(raw, raw->GetName(), true);
    return raw;
}

CReportDataItemBase* CReportTypeData::AddItem(EReportItemKind kind)
{
    std::unique_ptr<CReportDataItemBase> item = CreateItem(kind);
    if (!item)
        return nullptr;
    CReportDataItemBase* raw = Append(std::move(item));
    if (kind == kItemHeader)
        m_header = raw;
    NotifyViews(kHintAll);
    return raw;
}

CReportTextData* CReportTypeData::AddTextItem()
{
    // The cast relies on CreateItem making exactly this class for the kind; a null result stays
    // null. The three functions below work the same way.
    return static_cast<CReportTextData*>(AddItem(kItemText));
}

CReportTableData* CReportTypeData::AddTableItem()
{
    return static_cast<CReportTableData*>(AddItem(kItemTable));
}

CReportGraphData* CReportTypeData::AddGraphItem()
{
    return static_cast<CReportGraphData*>(AddItem(kItemGraph));
}

CReportHeaderData* CReportTypeData::AddHeaderItem()
{
    return static_cast<CReportHeaderData*>(AddItem(kItemHeader));
}

std::unique_ptr<CReportDataItemBase> CReportTypeData::ReadItem(std::istream& in)
{
    std::uint32_t kind = 0;
    if (!ReadLE(in, kind))
        return nullptr;
    std::unique_ptr<CReportDataItemBase> item = CreateItem(kind);
    if (!item) {
        // An item record carries no length, so one of an unknown kind cannot be passed.
        in.setstate(std::ios::failbit);
        return nullptr;
    }
    if (!item->Read(in))
        return nullptr;
    return item;
}

void CReportTypeData::Write(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    GetName().Write(out);
    m_title.Write(out);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_items.GetCount()));
    for (const CReportItemNode& node : m_items) {
        // Read expects this order for each item: key, kind, then the item's own record.
        node.GetKey().Write(out);
        node.GetObject()->WriteKind(out);
        node.GetObject()->Write(out);
    }
}

bool CReportTypeData::Read(std::istream& in)
{
    std::uint16_t tag = 0, version = 0;
    std::uint32_t count = 0;
    CStr name, title;
    ReadLE(in, tag);
    ReadLE(in, version);
    name.Read(in);
    title.Read(in);
    if (!ReadLE(in, count))
        return false;

    // The items are read aside and replace the report's only when all have read well.
    // They are read one by one, so a corrupt count cannot reserve memory.
    CReportItemList items(false);
    CReportDataItemBase* header = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        CStr key;
        key.Read(in);
        std::unique_ptr<CReportDataItemBase> item = ReadItem(in);
        if (!item || in.fail()) {
            // The stream is marked failed even if only the item reported the error. The local
            // list's destructor deletes the items read so far.
            in.setstate(std::ios::failbit);
            return false;
        }
        CReportDataItemBase* raw = item.release();
        items.Append(raw, key, true);
        // With several headers in the file, the first one becomes the report's header.
        if (raw->GetKind() == kItemHeader && header == nullptr)
            header = raw;
    }

    BeginUpdate();
    SetVersionRead(version);
    SetName(name);
    m_title = title;
    // Emptying m_items first means the swap leaves the local list empty, so its destructor deletes
    // none of the new items.
    DeleteItems();
    m_items.SwapNodes(items);
    m_header = header;
    NotifyViews(kHintAll);
    EndUpdate();
    return true;
}

void CReportTypeData::ResolveColumns(CDataSetColumnList& columns)
{
    // Read is given no column list, so linking items to columns is a separate step after it.
    for (CReportItemNode& node : m_items)
        node.GetObject()->ResolveColumns(columns);
}

void CReportTypeData::SortItems()
{
    // A text at top 50, a table at top 50 and a header at top 80 end up as header, text, table.
    // The list itself is reordered, so a later Write stores the new order.
    m_items.StableSort([](const CReportDataItemBase& a, const CReportDataItemBase& b) {
        const bool aHeader = a.GetKind() == kItemHeader;
        const bool bHeader = b.GetKind() == kItemHeader;
        if (aHeader != bHeader)
            return aHeader;
        return a.GetRect().top < b.GetRect().top;
    });
}

SSheetExtent CReportTypeData::WriteCells(CSheetWriter& sheet)
{
    SortItems();
    SSheetExtent total;
    int row = 0;
    for (const CReportItemNode& node : m_items) {
        // Items are stacked from column 0: a text of 1 by 1 followed by a table of 5 rows and 3
        // columns puts the table at row 1 and gives a total of 6 rows and 3 columns.
        const SSheetExtent used = node.GetObject()->WriteCells(sheet, row, 0);
        row += used.rows;
        total.columns = std::max(total.columns, used.columns);
    }
    total.rows = row;
    return total;
}
