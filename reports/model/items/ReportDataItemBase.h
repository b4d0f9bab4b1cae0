#pragma once
// CReportDataItemBase: the base of every report item (text, table, graph, image,
// header). It gives an item its name, kind, rectangle, id, four link slots that tie its
// position to other items, a flag byte and the common stored record every item record
// begins with. Items are subjects: their windows attach as views (see LinkBase.h).

#include <array>
#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/LinkBase.h"
#include "reports/model/items/NamedObject.h"
#include "reports/model/items/SheetWriter.h"

namespace pugi {
class xml_node;
}

enum EReportItemKind : std::uint32_t {
    kItemText = 0,
    kItemTable = 1,
    kItemGraph = 2,
    kItemImage = 3,
    kItemHeader = 4,
};

// Item flags read by the item views.
enum EReportItemFlag : std::uint8_t {
    kItemKeepOnOnePage = 0x04,
    kItemInteractive = 0x08,
};

// A rectangle in 1/100 inch; right and bottom are inclusive (width = right - left + 1).
struct SReportRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t Width() const { return right - left + 1; }
    std::int32_t Height() const { return bottom - top + 1; }
    bool operator==(const SReportRect&) const = default;
};

class CReportDataItemBase : public CLinkBase<CReportDataItemBase>, public CNamedObject {
public:
    static constexpr std::size_t kLinkSlots = 4;
    static constexpr std::uint16_t kRecordWord = 0x0001;
    static constexpr std::uint16_t kRecordIdentity = 0x1D01;
    static constexpr std::uint32_t kLinkModeReset = 4;
    static constexpr std::uint32_t kLinkModeLinked = 1;
    static constexpr std::uint8_t kNewItemFlags = 0x0B;

    explicit CReportDataItemBase(EReportItemKind kind);
    ~CReportDataItemBase() override;

    EReportItemKind GetKind() const { return m_kind; }
    std::uint32_t GetId() const { return m_id; }
    std::uint16_t GetIdentityRead() const { return m_identityRead; }
    const SReportRect& GetRect() const { return m_rect; }
    std::uint8_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint8_t flags) { m_flags = flags; }

    // Geometry; each does nothing when the value is already there, else changes it and,
    // with notify, tells the views (kHintRect, kHintMoved, kHintResized).
    virtual void SetRect(const SReportRect& rect, bool notify);
    virtual void Move(std::int32_t left, std::int32_t top, bool notify);
    virtual void Resize(std::int32_t width, std::int32_t height, bool notify);

    // Links: slot 0 is the item this one follows, slot 1 the back link written by the item
    // that follows it; the page layout reads slot 3 too.
    void ResetLinks();
    // Places this item after other, keeping a gap of kind (1/100 inch).
    void LinkTo(CReportDataItemBase* other, std::uint32_t kind);
    bool HasNoLinks() const;
    std::int32_t GetLinkId(std::size_t slot) const { return m_linkIds.at(slot); }
    std::uint32_t GetLinkKind(std::size_t slot) const { return m_linkKinds.at(slot); }
    const CStr& GetLinkName(std::size_t slot) const { return m_linkNames.at(slot); }
    std::uint32_t GetLinkMode() const { return m_linkMode; }
    std::uint32_t GetSecondLinkMode() const { return m_secondLinkMode; }
    void SetSecondLinkMode(std::uint32_t mode) { m_secondLinkMode = mode; }

    // The item record: the common part here, then each class's own part.
    virtual void Write(std::ostream& out) const = 0;
    // Reads the item record; false on a short or failed read (the stream is then failed).
    virtual bool Read(std::istream& in) = 0;
    // The kind as the report writer puts it before each item record.
    void WriteKind(std::ostream& out) const;

    // Spreadsheet cells at row, column; the base writes none.
    virtual SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const;
    // The item's XML element under parent; the base writes none.
    virtual void WriteXml(pugi::xml_node parent) const;
    // Binds the item's column references to the model's columns by id after reading;
    // items without columns have nothing to bind.
    virtual void ResolveColumns(CDataSetColumnList& columns);

private:
    EReportItemKind m_kind;
    std::uint16_t m_identityRead = kRecordIdentity;
    SReportRect m_rect;
    std::uint32_t m_id;
    std::uint32_t m_secondLinkMode = kLinkModeReset;
    std::uint32_t m_linkMode = kLinkModeReset;
    std::array<std::int32_t, kLinkSlots> m_linkIds{};
    std::array<std::uint32_t, kLinkSlots> m_linkKinds{};
    std::array<CStr, kLinkSlots> m_linkNames;
    std::uint8_t m_flags = kNewItemFlags;
};

// Writing and reading the common record is part of every item's Write and Read:
// call CReportDataItemBase::Write / CReportDataItemBase::Read first.
