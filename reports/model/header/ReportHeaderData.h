#pragma once
// CReportHeaderData: the header item at the top of a report page (kind 4). It is a
// composite: it owns a logo picture, a title, an identification table (program name,
// sample identification, page text), an information table (label and value rows), a
// parameter table (two label/value pairs a row), a remark line, a notes table and a
// preparation table, and a private list of data-set columns with fixed ids that feed its
// tables. Report producers create one per page and fill it right after creation.

#include <array>
#include <cstdint>

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportList.h"
#include "reports/model/items/ReportVersionCtrl.h"

class CFileSpec;
class CReportImageData;
class CReportTableData;
class CReportTextData;

// The ids of the header's own data-set columns.
enum EHeaderColumnId : std::uint32_t {
    kHeaderProgramColumn = 0xFF0001,
    kHeaderSampleColumn = 0xFF0002,
    kHeaderPageColumn = 0xFF0003,
    kHeaderSpareColumn = 0xFF0004,
    kHeaderInfoLabelColumn = 0xFF0005,
    kHeaderInfoValueColumn = 0xFF0006,
    kHeaderParamLabel1Column = 0xFF0007,
    kHeaderParamValue1Column = 0xFF0008,
    kHeaderParamLabel2Column = 0xFF0009,
    kHeaderParamValue2Column = 0xFF000A,
    kHeaderNotesColumn = 0xFF000B,
    kHeaderFirstPrepColumn = 0xFF000C,  // + the preparation column index
};

class CReportHeaderData : public CReportDataItemBase, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D0B;
    static constexpr std::uint16_t kVersion = 19;
    static constexpr std::uint16_t kOldestVersion = 16;
    static constexpr std::uint16_t kMaxParameterRows = 10;
    static constexpr std::uint16_t kMaxNoteLines = 7;
    static constexpr std::size_t kSubItemCount = 8;

    // Builds the whole default layout.
    CReportHeaderData();
    ~CReportHeaderData() override;

    // Filling operations.
    void SetTitle(const CStr& text);
    // Loads the logo picture; false when the file cannot be opened.
    bool SetLogoFile(const CStr& path);
    // Centres a logo of that size (inches) on the page, 1/4 inch from the top.
    void SetLogoSize(double heightInches, double widthInches);
    void SetProgramName(const CStr& text);
    // Sample text, a second text and two numbers (each shown only when above 0).
    void SetSampleInfo(const CStr& sample, const CStr& second, std::int32_t number1, std::int32_t number2);
    void SetPageNumber(std::int32_t number);
    void AddInfoRow(const CStr& label, const CStr& value);
    // A row showing the file's path (shortened to 100 characters) under label, or under
    // the default file label when label is empty.
    void AddInfoRowOrDefault(const CFileSpec& file, const CStr& label);
    // Fills the parameter table pair by pair; ignored once 10 rows are complete.
    void AddParameter(const CStr& label, const CStr& value);
    // A non-empty text becomes the remark after the remark prefix; empty changes nothing.
    void SetComment(const CStr& text);
    // At most 7 note lines; further ones are ignored.
    void AddNote(const CStr& text);
    // Appends n preparation columns; called once, before any AddPrepCell.
    void PreparePrepTable(std::uint16_t columns);
    void AddPrepCell(std::uint16_t column, const CStr& text);

    // The parts.
    CReportImageData* GetLogo() const { return m_logo; }
    CReportTextData* GetTitleItem() const { return m_title; }
    CReportTableData* GetIdentificationTable() const { return m_identTable; }
    CReportTableData* GetInfoTable() const { return m_infoTable; }
    CReportTableData* GetParameterTable() const { return m_paramTable; }
    CReportTableData* GetNotesTable() const { return m_notesTable; }
    CReportTextData* GetRemark() const { return m_remark; }
    CReportTableData* GetPrepTable() const { return m_prepTable; }
    // In the fixed order: logo, title, identification, information, parameter, remark,
    // notes, preparation.
    const CPtrDList<CReportDataItemBase, CStr>& GetSubItems() const { return m_subItems; }
    CDataSetColumnList& GetColumns() { return m_columns; }
    const CDataSetColumnList& GetColumns() const { return m_columns; }
    CDataSetColumn* FindColumn(std::uint32_t id) const;

    bool IsTitleShown() const { return m_titleShown; }
    void ShowTitle(bool on) { m_titleShown = on; }
    bool IsLogoShown() const { return m_logoShown; }
    void ShowLogo(bool on) { m_logoShown = on; }
    std::uint16_t GetPrepColumnCount() const { return m_prepColumns; }
    std::uint16_t GetParameterRows() const { return m_paramRows; }
    std::uint16_t GetParameterPair() const { return m_paramPair; }
    std::uint16_t GetNoteLines() const { return m_noteLines; }

    // Moves and resizes the header and the sub-items it lays out (the preparation table
    // is placed by the header window).
    void Move(std::int32_t left, std::int32_t top, bool notify) override;
    void Resize(std::int32_t width, std::int32_t height, bool notify) override;

    void Write(std::ostream& out) const override;
    // Reads a header record (versions 16 to 19) over this header: on success the record's
    // header replaces this one; a short or failed read, or another version, leaves it as
    // it was (stream failed).
    bool Read(std::istream& in) override;
    SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const override;
    void WriteXml(pugi::xml_node parent) const override;

private:
    // The sub-items the header carries along when moved or resized.
    std::array<CReportDataItemBase*, 7> LaidOutItems() const;
    CDataSetColumn* NewColumn(std::uint32_t id);
    CReportTableData* NewTable();
    template <class Item>
    Item* AppendSubItem();
    void AppendToColumn(std::uint32_t id, const CStr& text);
    void SetCell(CReportTableData* table, std::uint32_t id, std::size_t row, const CStr& text);
    // Reads the header's part of the record (after the item base) into this header,
    // which is a freshly built one.
    bool ReadHeaderPart(std::istream& in);
    void TakeOver(CReportHeaderData& other);
    void RebindTables();

    std::uint16_t m_paramRows = 0;
    std::uint16_t m_paramPair = 0;
    std::uint16_t m_noteLines = 0;
    CReportImageData* m_logo = nullptr;
    CReportTextData* m_title = nullptr;
    CReportTableData* m_identTable = nullptr;
    CReportTableData* m_infoTable = nullptr;
    CReportTableData* m_paramTable = nullptr;
    CReportTableData* m_notesTable = nullptr;
    CReportTextData* m_remark = nullptr;
    CReportTableData* m_prepTable = nullptr;
    std::uint16_t m_prepColumns = 0;
    CPtrDList<CReportDataItemBase, CStr> m_subItems{false};
    CDataSetColumnList m_columns{false};
    bool m_titleShown = true;
    bool m_logoShown = true;
};
