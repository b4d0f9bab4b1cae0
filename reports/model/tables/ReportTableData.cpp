/*
 * Keeps the ordered columns of a table item together with its title, fonts, width and option bits,
 * and stores them in a binary record. The column list owns its entries, while the pending lists
 * hold plain pointers to them, so both have to be emptied or replaced together. Changes to columns
 * are entered as pending before the views get the matching hint. Read restores the column
 * descriptions, and RebindColumns then ties them to data-set columns by id and name.
 */
#include "reports/model/tables/ReportTableData.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/items/DataSetColumn.h"

namespace {

constexpr std::uint8_t kItemFlagBit1 = 0x02;
constexpr std::uint8_t kItemFlagBit4 = 0x10;
constexpr std::uint16_t kCellStyle = 4;
constexpr std::uint16_t kColumnTitleStyle = 3;
constexpr std::uint16_t kTitleStyle = 2;
// Records before this version carry no title of their own: the item's name stands in.
constexpr std::uint16_t kFirstVersionWithOwnTitle = 18;
constexpr std::uint16_t kFirstVersionWithTitle = 17;

SReportFont DefaultStyleFont(std::uint16_t styleIndex)
{
    SReportFont font;
    font.useDefaultStyle = 1;
    font.styleIndex = styleIndex;
    return font;
}

}  // namespace

CReportTableData::CReportTableData() : CReportDataItemBase(kItemTable), CReportVersionCtrl(kTag, kVersion)
{
    SetDefaults();
}

CReportTableData::~CReportTableData() = default;

void CReportTableData::SetDefaults()
{
    m_cellFont = DefaultStyleFont(kCellStyle);
    m_columnTitleFont = DefaultStyleFont(kColumnTitleStyle);
    m_titleFont = DefaultStyleFont(kTitleStyle);
    m_titleFont.effects |= kFontBold;
    m_titleSet = 0;
    m_title.Empty();
    m_tableWidth = kDefaultTableWidth;
    m_minimumRows = kDefaultMinimumRows;
    // 0x0B is 0x01, 0x02 and 0x08: column titles shown, option bit 1 on, title shown. Row wrapping
    // starts off. The value is set directly, and the Clear below sends the notice to the views.
    m_options = kDefaultOptions;
    // Touches two flag bits and keeps the others: flags of 0x03 become 0x11.
    SetFlags(static_cast<std::uint8_t>((GetFlags() & ~kItemFlagBit1) | kItemFlagBit4));
    Clear();
}

STableColumnInfo* CReportTableData::GetColumn(std::size_t position) const
{
    return position < m_columns.size() ? m_columns[position].get() : nullptr;
}

// Restores the rule that a column's key equals its index; needed after each insertion or move,
// since the columns behind it shift.
void CReportTableData::Renumber()
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i]->key = static_cast<std::uint32_t>(i);
}

void CReportTableData::EnterPending(ETableViewUpdateFlag kind, const STableColumnInfo* column)
{
    // Indexing creates the list on the first entry of a kind. The search below keeps a column from
    // being entered twice, as when its width changes repeatedly.
    std::vector<const STableColumnInfo*>& columns = m_pending[kind].columns;
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
}

const std::vector<const STableColumnInfo*>& CReportTableData::GetPendingColumns(ETableViewUpdateFlag kind) const
{
    // One shared empty list lets the function return a reference for a kind with no entry, without
    // adding one to the map.
    static const std::vector<const STableColumnInfo*> none;
    const auto it = m_pending.find(kind);
    return it != m_pending.end() ? it->second.columns : none;
}

STableColumnInfo* CReportTableData::AddColumn(std::uint32_t position, const CStr& title, CDataSetColumn* column)
{
    auto info = std::make_unique<STableColumnInfo>();
    STableColumnInfo* raw = info.get();
    // A position past the end appends: 5 in a table of two columns becomes 2.
    const std::size_t at = std::min<std::size_t>(position, m_columns.size());
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(at), std::move(info));
    raw->title = title;
    if (column != nullptr)
        raw->Bind(column);
    Renumber();
    EnterPending(kTableColumnsAdded, raw);
    NotifyViews(kTableColumnsAdded);
    // The pointer stays good when later insertions move the vector's elements, because each column
    // is a separate heap object. It ends with Clear, BindToDataSetColumns or a successful Read.
    return raw;
}

STableColumnInfo* CReportTableData::FindColumn(std::int32_t dataSetColumnId) const
{
    for (const auto& column : m_columns)
        if (column->dataSetColumnId == dataSetColumnId)
            return column.get();
    return nullptr;
}

void CReportTableData::MoveColumn(std::uint32_t from, std::uint32_t to)
{
    // This also turns away an empty table, so the size minus one below cannot wrap around.
    if (from >= m_columns.size() || from == to)
        return;
    const std::size_t target = std::min<std::size_t>(to, m_columns.size() - 1);
    // Down: after the target; up: before it. Either way it ends at the target's index.
    std::unique_ptr<STableColumnInfo> moving = std::move(m_columns[from]);
    m_columns.erase(m_columns.begin() + from);
    // With columns A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C. The
    // target index needs no correction for the erased element.
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(target), std::move(moving));
    Renumber();
}

void CReportTableData::Clear()
{
    // Both lists are empty before the views are told, so no pending pointer to a destroyed column
    // can be seen. The data-set columns and their values are not touched.
    m_columns.clear();
    m_pending.clear();
    NotifyViews(kHintTableCleared);
}

void CReportTableData::BindToDataSetColumns(CDataSetColumnList& list)
{
    m_dataSetColumns = &list;
    m_columns.clear();
    m_pending.clear();
    std::uint32_t position = 0;
    for (CDataSetColumnNode& node : list) {
        CDataSetColumn* column = node.GetObject();
        // The column is added unbound, and binding and the shown flag follow. Only the notice
        // after the loop comes when all columns are complete; the second pending entry is dropped
        // as a duplicate.
        STableColumnInfo* info = AddColumn(position++, column->GetName(), nullptr);
        info->Bind(column);
        info->flags |= kColumnShown;
        EnterPending(kTableColumnsAdded, info);
    }
    NotifyViews(kTableColumnsAdded);
}

void CReportTableData::RebindColumns(CDataSetColumnList& list)
{
    BeginUpdate();
    m_dataSetColumns = &list;
    for (const auto& info : m_columns) {
        CDataSetColumn* match = nullptr;
        for (CDataSetColumnNode& node : list) {
            CDataSetColumn* candidate = node.GetObject();
            if (static_cast<std::int32_t>(candidate->GetId()) != info->dataSetColumnId)
                continue;
            // The id alone decides when no name is stored. Otherwise both must agree: a column
            // stored as id 4, "Area" passes over a data-set column with id 4 named "Height".
            if (info->dataSetColumnName.IsEmpty() || candidate->GetName() == info->dataSetColumnName) {
                match = candidate;
                break;
            }
        }
        // Without a match only the pointer is cleared. The stored id and name remain, so a later
        // call with another list can still find the column.
        info->dataSetColumn = match;
        if (match != nullptr) {
            info->Bind(match);
            EnterPending(kTableColumnsRebound, info.get());
        }
    }
    EndUpdate();
    NotifyViews(kTableColumnsRebound);
}

void CReportTableData::ResolveColumns(CDataSetColumnList& columns)
{
    RebindColumns(columns);
}

void CReportTableData::SetTitle(const CStr& title)
{
    m_title = title;
    // Set for an empty title too, which keeps a title emptied on purpose apart from one never
    // given. Views are not told here.
    m_titleSet = 1;
}

void CReportTableData::SetOption(std::uint8_t bit, bool on)
{
    const std::uint8_t options = static_cast<std::uint8_t>(on ? (m_options | bit) : (m_options & ~bit));
    // Setting a bit to the value it already has sends no layout hint.
    if (options == m_options)
        return;
    m_options = options;
    NotifyViews(kHintTableLayout);
}

void CReportTableData::SetTableWidth(std::int32_t width)
{
    m_tableWidth = width;
    NotifyViews(kHintTableWidth);
}

void CReportTableData::SetColumnWidth(std::uint32_t position, std::int32_t width)
{
    STableColumnInfo* info = GetColumn(position);
    if (info == nullptr || (info->flags & kColumnWidthAdjustable) == 0)
        return;
    info->columnWidth = width;
    EnterPending(kTableColumnWidth, info);
    NotifyViews(kTableColumnWidth);
}

void CReportTableData::CopyFont(SReportFont& to, const SReportFont& from)
{
    CopyFontFace(to, from);
    to.useDefaultStyle = from.useDefaultStyle;
    to.styleIndex = from.styleIndex;
    to.fontObject = from.fontObject;
    to.previousObject = from.previousObject;
    to.previousTextColor = from.previousTextColor;
    NotifyViews(kHintTableLayout);
}

void CReportTableData::SetCellFontFace(const CStr& face, std::int32_t height, std::int32_t width)
{
    m_cellFont.SetFace(face, height, width);
    NotifyViews(kHintTableLayout);
}

// Decides which form WriteXml uses, so turning column titles on moves the same table from the
// parameter form to the table form.
bool CReportTableData::IsParameterTable() const
{
    if (AreColumnTitlesShown() || m_columns.size() != 2)
        return false;
    for (const auto& column : m_columns)
        if (!column->IsShown() || !column->IsStringColumn())
            return false;
    return true;
}

// Read takes the fields in exactly this order, so a change to the layout needs a new version
// number and a matching branch there.
void CReportTableData::Write(std::ostream& out) const
{
    CReportDataItemBase::Write(out);
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint32_t>(out, m_minimumRows);
    WriteLE<std::uint8_t>(out, m_options);
    WriteFontRecord(out, m_cellFont);
    WriteFontRecord(out, m_columnTitleFont);
    WriteFontRecord(out, m_titleFont);
    WriteLE<std::uint8_t>(out, m_titleSet);
    m_title.Write(out);
    WriteLE<std::int32_t>(out, m_tableWidth);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_columns.size()));
    for (const auto& column : m_columns)
        column->Write(out);
}

bool CReportTableData::Read(std::istream& in)
{
    // The base part is read straight into the item, so a failure further down can leave it changed
    // while the table's own fields keep their old values.
    if (!CReportDataItemBase::Read(in))
        return false;

    // The table's part is read aside and taken over only when all of it has read well.
    std::uint16_t tag = 0, version = 0;
    std::uint32_t minimumRows = 0, count = 0;
    std::uint8_t options = 0, titleSet = 0;
    SReportFont cellFont = m_cellFont, columnTitleFont = m_columnTitleFont, titleFont = m_titleFont;
    CStr title;
    std::int32_t tableWidth = 0;
    ReadLE(in, tag);
    ReadLE(in, version);
    ReadLE(in, minimumRows);
    ReadLE(in, options);
    if (!ReadFontRecord(in, cellFont) || !ReadFontRecord(in, columnTitleFont) || !ReadFontRecord(in, titleFont))
        return false;
    if (version >= kFirstVersionWithTitle) {
        ReadLE(in, titleSet);
        title.Read(in);
    }
    // Uses the name the base part has just read. A version 17 record keeps a title that is not
    // empty, and a version 18 record may have an empty one.
    if (version < kFirstVersionWithOwnTitle && title.IsEmpty()) {
        title = GetName();
        titleSet = 1;
    }
    ReadLE(in, tableWidth);
    // A stream that has failed stays failed, so this check also catches a record that ended in one
    // of the unchecked fields above.
    if (!ReadLE(in, count))
        return false;
    // Columns are read one by one, so a corrupt count cannot reserve memory.
    std::vector<std::unique_ptr<STableColumnInfo>> columns;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto column = std::make_unique<STableColumnInfo>();
        if (!column->Read(in))
            return false;
        column->key = i;
        columns.push_back(std::move(column));
    }

    BeginUpdate();
    SetVersionRead(version);
    m_minimumRows = minimumRows;
    m_options = options;
    m_cellFont = cellFont;
    m_columnTitleFont = columnTitleFont;
    m_titleFont = titleFont;
    m_titleSet = titleSet;
    m_title = title;
    m_tableWidth = tableWidth;
    // The pending pointers refer to the old columns, which the next line destroys.
    m_pending.clear();
    m_columns = std::move(columns);
    for (const auto& column : m_columns)
        EnterPending(kTableColumnsAdded, column.get());
    EndUpdate();
    NotifyViews(kTableColumnsAdded);
    return true;
}
