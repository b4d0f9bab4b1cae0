/*
 * Builds the header of a report page and fills it with text. The constructor creates the sub-items
 * and the data-set columns and ties the columns to the tables. After that, the filling methods
 * either append a string to a column found by its id or overwrite a cell through its table. The
 * item members are plain pointers to entries of the sub-item list, which has to outlive their use.
 * Preparation columns come later, through PreparePrepTable, and must exist before their cells are
 * added.
 */
#include "reports/model/header/ReportHeaderData.h"

#include <memory>

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

constexpr unsigned kRemarkPrefixText = 1829;
constexpr unsigned kSecondSampleFormat = 2542;
constexpr unsigned kNumber1Format = 2543;
constexpr unsigned kNumber2Format = 2544;
constexpr unsigned kPageFormat = 2545;
constexpr unsigned kDefaultFileLabel = 3076;

// The maker's name stands as the title until the report run sets its own.
constexpr const char16_t* kDefaultTitle = u"Tolvane";
constexpr std::int32_t kTitleFontHeight = 14;
constexpr std::int32_t kTableFontHeight = 13;
constexpr int kCompactPathChars = 100;
constexpr std::int32_t kTableWidth = 700;
constexpr std::int32_t kPageCentre = 425;
constexpr std::int32_t kPageTop = 25;

constexpr std::uint8_t kSubItemFlagCleared = 0x08;
constexpr std::uint8_t kSubItemFlagSet = 0x10;
constexpr std::uint8_t kHeaderFlagSet = 0x08;

// The logo is centred on 425, the middle of the 75 to 775 span that the other sub-items share. The
// header itself starts with no height.
const SReportRect kLogoRect{325, 25, 525, 50};
const SReportRect kSubItemRect{75, 25, 775, 50};
const SReportRect kHeaderRect{75, 25, 775, 25};

struct SColumnLayout {
    std::uint32_t id;
    const char16_t* title;
    std::int32_t width;
    std::uint8_t alignment;
};

// The widths add up to kTableWidth: 250 + 250 + 100 + 100 = 700. A change to one column needs a
// matching change in another.
constexpr SColumnLayout kIdentColumns[] = {
    {kHeaderProgramColumn, u"", 250, kColumnAlignLeft},
    {kHeaderSampleColumn, u"", 250, kColumnAlignLeft},
    {kHeaderPageColumn, u"", 100, kColumnAlignRight},
    {kHeaderSpareColumn, u"", 100, kColumnAlignRight},
};
constexpr SColumnLayout kInfoColumns[] = {
    {kHeaderInfoLabelColumn, u"Table2Col1", 175, kColumnAlignRight},
    {kHeaderInfoValueColumn, u"Table2Col2", 525, kColumnAlignLeft},
};
constexpr SColumnLayout kParamColumns[] = {
    {kHeaderParamLabel1Column, u"Table3Col1", 135, kColumnAlignRight},
    {kHeaderParamValue1Column, u"Table3Col2", 200, kColumnAlignLeft},
    {kHeaderParamLabel2Column, u"Table3Col3", 135, kColumnAlignRight},
    {kHeaderParamValue2Column, u"Table3Col4", 200, kColumnAlignLeft},
};
constexpr SColumnLayout kNotesColumns[] = {
    {kHeaderNotesColumn, u"Table4Col1", kTableWidth, kColumnAlignLeft},
};

// The column must already be in the table, as one that is not found is skipped without a sign. The
// ids stay below 2^31, so the cast keeps their value.
void ApplyLayout(CReportTableData& table, const SColumnLayout& layout)
{
    if (STableColumnInfo* info = table.FindColumn(static_cast<std::int32_t>(layout.id))) {
        info->columnWidth = layout.width;
        info->SetAlignment(layout.alignment);
    }
}

}  // namespace

// The order in which columns are created here is part of the file format: ReadHeaderPart fills the
// i-th column from the i-th record. The eleven fixed columns come first and the preparation
// columns follow them, so a new fixed column in between would shift the records of existing files.
CReportHeaderData::CReportHeaderData() : CReportDataItemBase(kItemHeader), CReportVersionCtrl(kTag, kVersion)
{
    m_logo = AppendSubItem<CReportImageData>();
    m_logoShown = true;

    m_title = AppendSubItem<CReportTextData>();
    SReportFont titleFont = m_title->GetFont();
    titleFont.effects |= kFontBold;
    titleFont.useDefaultStyle = 0;
    titleFont.height = kTitleFontHeight;
    m_title->SetFont(titleFont);
    m_title->FitHeightToLines(1);
    m_title->SetText(CStr(kDefaultTitle));
    m_title->AlignCenter();
    m_titleShown = true;

    m_identTable = NewTable();
    // Each identification column gets one empty string, so that row 0 is there for the setters
    // that overwrite it through SetCell.
    for (const SColumnLayout& layout : kIdentColumns)
        NewColumn(layout.id)->AppendString(CStr());
    // The whole column list is passed, and at this point it holds just the four identification
    // columns. Creating the columns of other tables earlier would hand them to this table too.
    m_identTable->BindToDataSetColumns(m_columns);
    for (const SColumnLayout& layout : kIdentColumns)
        ApplyLayout(*m_identTable, layout);

    // The other tables add their columns one by one under their titles; positions past
    // the end append.
    const auto addColumns = [this](CReportTableData& table, const auto& layouts, std::uint32_t firstPosition) {
        std::uint32_t position = firstPosition;
        for (const SColumnLayout& layout : layouts)
            table.AddColumn(position++, CStr(layout.title), NewColumn(layout.id));
        for (const SColumnLayout& layout : layouts)
            ApplyLayout(table, layout);
    };
    m_infoTable = NewTable();
    addColumns(*m_infoTable, kInfoColumns, 5);
    m_paramTable = NewTable();
    addColumns(*m_paramTable, kParamColumns, 7);

    m_remark = AppendSubItem<CReportTextData>();
    m_remark->SetText(CStr());
    m_remark->AlignLeft();

    m_notesTable = NewTable();
    addColumns(*m_notesTable, kNotesColumns, 11);

    m_prepColumns = 0;
    m_prepTable = NewTable();

    // This runs once all eight sub-items exist, so that none is left out. One bit is cleared and
    // another set while the rest stay: 0x0B becomes 0x03 and then 0x13.
    for (CPtrDListNode<CReportDataItemBase, CStr>& node : m_subItems) {
        CReportDataItemBase* item = node.GetObject();
        item->SetFlags(static_cast<std::uint8_t>((item->GetFlags() & ~kSubItemFlagCleared) | kSubItemFlagSet));
        item->ResetLinks();
    }

    // Apart from the logo, the sub-items all start on the same rectangle; they are not stacked
    // here.
    for (CPtrDListNode<CReportDataItemBase, CStr>& node : m_subItems)
        node.GetObject()->SetRect(node.GetObject() == m_logo ? kLogoRect : kSubItemRect, true);
    SetRect(kHeaderRect, true);
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kHeaderFlagSet));
}

// Members are destroyed in reverse order of declaration, which would take m_columns before
// m_subItems. Emptying the lists by hand turns that order round.
CReportHeaderData::~CReportHeaderData()
{
    // The tables refer to the columns: the sub-items go first.
    m_subItems.RemoveAll();
    m_columns.RemoveAll();
}

// The list keeps the item under the name it has at this moment, and the returned pointer is for
// access only. A later change of name does not change the key, which is why ReadHeaderPart sets
// the keys again.
template <class Item>
Item* CReportHeaderData::AppendSubItem()
{
    auto item = std::make_unique<Item>();
    Item* raw = item.release();
    m_subItems.Append(raw, raw->GetName(), true);
    return raw;
}

// Applies the look that the header's tables have in common. The call also appends the table to the
// sub-items, so the order of calls in the constructor decides the order in spreadsheet and XML
// output.
CReportTableData* CReportHeaderData::NewTable()
{
    CReportTableData* table = AppendSubItem<CReportTableData>();
    table->SetCellFontFace(CStr(u"Microsoft Sans Serif"), kTableFontHeight, 0);
    table->SetOptionBit1(false);
    table->ShowColumnTitles(false);
    table->SetOptionBit2(false);
    table->ShowTitle(false);
    return table;
}

// The id is also the key in the list, and FindColumn relies on that. Nothing here checks whether
// the id is already in use.
CDataSetColumn* CReportHeaderData::NewColumn(std::uint32_t id)
{
    auto column = std::make_unique<CDataSetColumn>(id);
    CDataSetColumn* raw = column.release();
    m_columns.Append(raw, id, true);
    return raw;
}

CDataSetColumn* CReportHeaderData::FindColumn(std::uint32_t id) const
{
    const CDataSetColumnNode* node = m_columns.Find(id);
    return node != nullptr ? node->GetObject() : nullptr;
}

// Adds a row at the end of the column. Text for an id that is not held is dropped.
void CReportHeaderData::AppendToColumn(std::uint32_t id, const CStr& text)
{
    if (CDataSetColumn* column = FindColumn(id))
        column->AppendString(text);
}

// Unlike AppendToColumn, this replaces the text of a given row and goes through the table's own
// column information.
void CReportHeaderData::SetCell(CReportTableData* table, std::uint32_t id, std::size_t row, const CStr& text)
{
    if (STableColumnInfo* info = table->FindColumn(static_cast<std::int32_t>(id)))
        info->SetCellText(row, text);
}

void CReportHeaderData::SetTitle(const CStr& text)
{
    m_title->SetText(text);
}

bool CReportHeaderData::SetLogoFile(const CStr& path)
{
    return m_logo->LoadFile(path);
}

// Positions are in hundredths of an inch, hence 50 per inch for half the width. A logo 2 inches
// wide and 0.5 high gets 100 and 50, so it runs from 325 to 525 across and from 25 to 75 down.
// Fractions are cut off.
void CReportHeaderData::SetLogoSize(double heightInches, double widthInches)
{
    const auto halfWidth = static_cast<std::int32_t>(50.0 * widthInches);
    const auto height = static_cast<std::int32_t>(100.0 * heightInches);
    m_logo->SetRect({kPageCentre - halfWidth, kPageTop, kPageCentre + halfWidth, kPageTop + height}, true);
}

// The name replaces row 0 and an empty second row is appended. Each further call appends one more
// empty row, so this is meant to be called once per header.
void CReportHeaderData::SetProgramName(const CStr& text)
{
    SetCell(m_identTable, kHeaderProgramColumn, 0, text);
    AppendToColumn(kHeaderProgramColumn, CStr());
}

void CReportHeaderData::SetSampleInfo(const CStr& sample, const CStr& second, std::int32_t number1,
                                      std::int32_t number2)
{
    CStr line;
    // Puts two spaces between parts but none before the first, and skips empty parts, so a missing
    // value leaves no gap.
    const auto join = [&line](const CStr& part) {
        if (part.IsEmpty())
            return;
        if (!line.IsEmpty())
            line += CStr(u"  ");
        line += part;
    };
    if (!second.IsEmpty())
        join(CStr(LoadFormat(kSecondSampleFormat) % second.ToWide()));
    if (number1 > 0)
        join(CStr(LoadFormat(kNumber1Format) % number1));
    if (number2 > 0)
        join(CStr(LoadFormat(kNumber2Format) % number2));

    // Without a sample text the joined line moves up into row 0. Otherwise the sample takes row 0
    // and the line is appended below it, even when it is empty.
    if (sample.IsEmpty()) {
        SetCell(m_identTable, kHeaderSampleColumn, 0, line);
        return;
    }
    SetCell(m_identTable, kHeaderSampleColumn, 0, sample);
    AppendToColumn(kHeaderSampleColumn, line);
}

void CReportHeaderData::SetPageNumber(std::int32_t number)
{
    // Row 0 is overwritten, so a later call replaces the page text instead of adding a row.
    SetCell(m_identTable, kHeaderPageColumn, 0, CStr(LoadFormat(kPageFormat) % number));
}

// Both columns grow together, which keeps each label on the same row as its value.
void CReportHeaderData::AddInfoRow(const CStr& label, const CStr& value)
{
    AppendToColumn(kHeaderInfoLabelColumn, label);
    AppendToColumn(kHeaderInfoValueColumn, value);
}

void CReportHeaderData::AddInfoRowOrDefault(const CFileSpec& file, const CStr& label)
{
    AddInfoRow(label.IsEmpty() ? CStr(kDefaultFileLabel) : label, file.GetCompactPath(kCompactPathChars));
}

// m_paramPair tells which half of the row comes next: 0 for the left pair, 1 for the right. A row
// counts only when its right pair is filled, so 20 calls are taken and the 21st is ignored. After
// an odd number of calls the right-hand columns are one row shorter than the left-hand ones.
void CReportHeaderData::AddParameter(const CStr& label, const CStr& value)
{
    if (m_paramRows >= kMaxParameterRows)
        return;
    if (m_paramPair == 0) {
        AppendToColumn(kHeaderParamLabel1Column, label);
        AppendToColumn(kHeaderParamValue1Column, value);
        m_paramPair = 1;
        return;
    }
    AppendToColumn(kHeaderParamLabel2Column, label);
    AppendToColumn(kHeaderParamValue2Column, value);
    m_paramPair = 0;
    ++m_paramRows;
}

void CReportHeaderData::SetComment(const CStr& text)
{
    if (text.IsEmpty())
        return;
    m_remark->SetText(CStr(kRemarkPrefixText) + CStr(u" ") + text);
}

void CReportHeaderData::AddNote(const CStr& text)
{
    if (m_noteLines >= kMaxNoteLines)
        return;
    AppendToColumn(kHeaderNotesColumn, text);
    ++m_noteLines;
}

// The ids run on from kHeaderFirstPrepColumn in step with the index, which is how AddPrepCell
// finds them. A second call would use the same ids again. ReadHeaderPart also calls this, to make
// the columns before it fills them from the records.
void CReportHeaderData::PreparePrepTable(std::uint16_t columns)
{
    m_prepColumns = columns;
    for (std::uint16_t i = 0; i < columns; ++i) {
        CDataSetColumn* column = NewColumn(kHeaderFirstPrepColumn + i);
        STableColumnInfo* info = m_prepTable->AddColumn(static_cast<std::uint32_t>(m_prepTable->GetColumnCount()),
                                                        CStr(MakeFormat(CStr(u"TablePrepCol%d")) % i), column);
        // Whole-number division: 3 columns get 233 each, 699 in all. With no columns the loop does
        // not run, so there is no division by zero.
        info->columnWidth = kTableWidth / columns;
        info->SetAlignment(kColumnAlignCenter);
    }
}

// An index past the prepared columns has no effect: with 3 prepared, index 3 asks for id 0xFF000F,
// which is not held.
void CReportHeaderData::AddPrepCell(std::uint16_t column, const CStr& text)
{
    AppendToColumn(kHeaderFirstPrepColumn + column, text);
}

std::array<CReportDataItemBase*, 7> CReportHeaderData::LaidOutItems() const
{
    return {m_logo, m_title, m_identTable, m_infoTable, m_paramTable, m_notesTable, m_remark};
}

void CReportHeaderData::Move(std::int32_t left, std::int32_t top, bool notify)
{
    // The offsets must be taken before the base moves the header's rectangle, or they would come
    // out as zero. Going from (75, 25) to (100, 40) gives 25 and 15, so a logo at (325, 25) lands
    // on (350, 40).
    const std::int32_t dx = left - GetRect().left;
    const std::int32_t dy = top - GetRect().top;
    CReportDataItemBase::Move(left, top, notify);
    for (CReportDataItemBase* item : LaidOutItems())
        item->Move(item->GetRect().left + dx, item->GetRect().top + dy, true);
}

void CReportHeaderData::Resize(std::int32_t width, std::int32_t height, bool /*notify*/)
{
    // The header's own views hear of it once either way, after the sub-items have their
    // widths: the header window lays the sub-items out again.
    CReportDataItemBase::Resize(width, height, false);
    // Each item is asked to take the full header width and keep its own height. This includes the
    // logo, so a width set by SetLogoSize is not kept.
    for (CReportDataItemBase* item : LaidOutItems())
        item->Resize(width, item->GetRect().Height(), true);
    NotifyViews(kHintResized);
}
