#pragma once
// CReportTypeData: one report (page) of a report model: a named, titled list of
// positioned items. The report is a subject of its page windows, told kHintAll whenever
// its item list changes. It owns its items.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/LinkBase.h"
#include "reports/model/items/NamedObject.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportList.h"
#include "reports/model/items/ReportVersionCtrl.h"
#include "reports/model/items/SheetWriter.h"

class CReportGraphData;
class CReportHeaderData;
class CReportTableData;
class CReportTextData;

using CReportItemList = CPtrDList<CReportDataItemBase, CStr>;
using CReportItemNode = CPtrDListNode<CReportDataItemBase, CStr>;

class CReportTypeData : public CLinkBase<CReportTypeData>, public CNamedObject, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D00;
    static constexpr std::uint16_t kVersion = 16;

    CReportTypeData();  // empty name: the file reader's report
    explicit CReportTypeData(const CStr& name);
    ~CReportTypeData() override;

    const CStr& GetTitle() const { return m_title; }
    void SetTitle(const CStr& title) { m_title = title; }

    // Each creates an item of its kind, appends it under its current name and tells the
    // report's views (kHintAll). The table, graph and header items add theirs the same
    // way through AddItem.
    CReportTextData* AddTextItem();
    CReportTableData* AddTableItem();
    CReportGraphData* AddGraphItem();
    // The new header also becomes the report's header.
    CReportHeaderData* AddHeaderItem();
    CReportDataItemBase* AddItem(EReportItemKind kind);

    // A new item of the kind, or null for a kind outside 0 to 4 (or one not built in).
    static std::unique_ptr<CReportDataItemBase> CreateItem(std::uint32_t kind);
    // Reads a u32 kind and the item record of that kind; null for an unknown kind or a
    // failed read (the stream is then failed).
    static std::unique_ptr<CReportDataItemBase> ReadItem(std::istream& in);

    // The report record of the report file.
    void Write(std::ostream& out) const;
    // Replaces the report by the record read; false (stream failed, report unchanged)
    // on a short or failed read or an item of unknown kind.
    bool Read(std::istream& in);
    // Binds the items' column references to the model's columns by id.
    void ResolveColumns(CDataSetColumnList& columns);

    CReportItemList& GetItems() { return m_items; }
    const CReportItemList& GetItems() const { return m_items; }
    // The first header item, or null.
    CReportDataItemBase* GetHeader() const { return m_header; }

    // Header items first, then the others, each group ascending by top (stable).
    void SortItems();
    // Sorts, then writes every item's cells below each other; rows used and widest.
    SSheetExtent WriteCells(CSheetWriter& sheet);
    // <reporttype name="title"> with one child per item.
    void WriteXml(pugi::xml_node parent) const;
    // Appends <reporttype name="title" /> without the items; returns it (null when it could
    // not be added).
    pugi::xml_node AppendXmlElement(pugi::xml_node parent) const;

private:
    CReportDataItemBase* Append(std::unique_ptr<CReportDataItemBase> item);
    void DeleteItems();

    CStr m_title;
    CReportItemList m_items;
    CReportDataItemBase* m_header = nullptr;
};
