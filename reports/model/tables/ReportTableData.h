#pragma once
// CReportTableData: the table item of a report page (kind 1). Its columns are bound to
// data-set columns of the report model and say how each is titled, aligned, sized and
// formatted; the item itself holds no cell values. It has a title, three fonts (cells,
// column titles, title), a table width and a few option bits, stores itself in the
// report file, and writes itself as XML and as spreadsheet cells. Report types build
// tables through CReportParamTable and CReportColumnTable.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportVersionCtrl.h"
#include "reports/model/tables/TableColumnInfo.h"

// The kinds of pending column updates; each is also the hint the views receive.
enum ETableViewUpdateFlag : std::uint32_t {
    kTableColumnsRebound = 7,
    kTableColumnsAdded = 8,  // added, bound or read
    kTableColumnWidth = 9,
};

// View hints of a table besides the pending-update kinds.
enum ETableHint : std::uint32_t {
    kHintTableCleared = 6,
    kHintTableLayout = 10,  // a font or an option bit changed
    kHintTableWidth = 11,
};

// Option bits of a table.
enum ETableOption : std::uint8_t {
    kTableShowColumnTitles = 0x01,
    kTableOptionBit1 = 0x02,  // stored, no effect on presentation
    kTableOptionBit2 = 0x04,  // stored, no effect on presentation
    kTableShowTitle = 0x08,
    kTableWrapRows = 0x10,    // rows wrap into side-by-side blocks on wide pages
};

// The columns touched since the last Clear under one kind of update, each entered once.
struct SUpdateColumn {
    std::vector<const STableColumnInfo*> columns;
};

class CReportTableData : public CReportDataItemBase, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D04;
    static constexpr std::uint16_t kVersion = 18;
    static constexpr std::uint8_t kDefaultOptions = 0x0B;
    static constexpr std::int32_t kDefaultTableWidth = 700;
    static constexpr std::uint32_t kDefaultMinimumRows = 2;

    CReportTableData();
    ~CReportTableData() override;

    void SetDefaults();

    // Columns, in display order; each column's key is its position.
    std::size_t GetColumnCount() const { return m_columns.size(); }
    STableColumnInfo* GetColumn(std::size_t position) const;
    // Inserts a new column at position (appended at or past the end), titled, bound to
    // column when one is given.
    STableColumnInfo* AddColumn(std::uint32_t position, const CStr& title, CDataSetColumn* column);
    // The first column bound to that data-set column id, or null.
    STableColumnInfo* FindColumn(std::int32_t dataSetColumnId) const;
    // Moves a column; the caller redraws.
    void MoveColumn(std::uint32_t from, std::uint32_t to);
    // Drops all columns and pending updates.
    void Clear();
    // Replaces the columns by one shown column per data-set column of the list.
    void BindToDataSetColumns(CDataSetColumnList& list);
    // Binds every column to the data-set column of its stored id (and name) in the list.
    void RebindColumns(CDataSetColumnList& list);
    CDataSetColumnList* GetDataSetColumnList() const { return m_dataSetColumns; }

    void SetTitle(const CStr& title);
    const CStr& GetTitle() const { return m_title; }
    bool IsTitleSet() const { return m_titleSet != 0; }

    std::uint8_t GetOptions() const { return m_options; }
    bool AreColumnTitlesShown() const { return (m_options & kTableShowColumnTitles) != 0; }
    bool IsTitleShown() const { return (m_options & kTableShowTitle) != 0; }
    void ShowColumnTitles(bool on) { SetOption(kTableShowColumnTitles, on); }
    void SetOptionBit1(bool on) { SetOption(kTableOptionBit1, on); }
    void SetOptionBit2(bool on) { SetOption(kTableOptionBit2, on); }
    void ShowTitle(bool on) { SetOption(kTableShowTitle, on); }
    void WrapRows(bool on) { SetOption(kTableWrapRows, on); }

    std::int32_t GetTableWidth() const { return m_tableWidth; }
    void SetTableWidth(std::int32_t width);
    // Only for a column whose width the user may change.
    void SetColumnWidth(std::uint32_t position, std::int32_t width);
    std::uint32_t GetMinimumRows() const { return m_minimumRows; }
    void SetMinimumRows(std::uint32_t rows) { m_minimumRows = rows; }

    const SReportFont& GetCellFont() const { return m_cellFont; }
    const SReportFont& GetColumnTitleFont() const { return m_columnTitleFont; }
    const SReportFont& GetTitleFont() const { return m_titleFont; }
    void SetCellFont(const SReportFont& font) { CopyFont(m_cellFont, font); }
    void SetColumnTitleFont(const SReportFont& font) { CopyFont(m_columnTitleFont, font); }
    void SetTitleFont(const SReportFont& font) { CopyFont(m_titleFont, font); }
    void SetCellFontFace(const CStr& face, std::int32_t height, std::int32_t width);

    // Column titles off and exactly two shown columns, both bound to strings columns.
    bool IsParameterTable() const;

    // The columns touched under one kind of update since the last Clear.
    const std::vector<const STableColumnInfo*>& GetPendingColumns(ETableViewUpdateFlag kind) const;

    void Write(std::ostream& out) const override;
    bool Read(std::istream& in) override;
    SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const override;
    void WriteXml(pugi::xml_node parent) const override;
    void ResolveColumns(CDataSetColumnList& columns) override;

    // The two XML forms WriteXml chooses between.
    virtual void WriteTableXml(pugi::xml_node parent) const;
    virtual void WriteParameterXml(pugi::xml_node parent) const;
    // The table form by parts, for a writer that sends a long table a few rows at a time:
    // the <table> element with its title; a shown column's <tablecolumn> with its title
    // (null for a hidden column); that column's rows from begin up to end.
    pugi::xml_node AppendTableXmlElement(pugi::xml_node parent) const;
    pugi::xml_node AppendColumnXmlElement(pugi::xml_node table, std::size_t position) const;
    void AppendColumnRowsXml(pugi::xml_node element, std::size_t position, std::size_t begin, std::size_t end) const;

private:
    void SetOption(std::uint8_t bit, bool on);
    void CopyFont(SReportFont& to, const SReportFont& from);
    void Renumber();
    void EnterPending(ETableViewUpdateFlag kind, const STableColumnInfo* column);

    std::map<ETableViewUpdateFlag, SUpdateColumn> m_pending;
    SReportFont m_cellFont;
    SReportFont m_columnTitleFont;
    SReportFont m_titleFont;
    std::uint8_t m_titleSet = 0;
    CStr m_title;
    std::int32_t m_tableWidth = kDefaultTableWidth;
    std::uint32_t m_minimumRows = kDefaultMinimumRows;
    std::uint8_t m_options = kDefaultOptions;
    CDataSetColumnList* m_dataSetColumns = nullptr;  // not owned
    std::vector<std::unique_ptr<STableColumnInfo>> m_columns;
};
