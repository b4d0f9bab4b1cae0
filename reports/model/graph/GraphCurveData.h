#pragma once
// CRSGraphCurveData: one curve of a graph item: pairs of numbers from two data-set
// columns (x in slot 0, y in slot 1; slot 2 third values, slot 3 point labels, slot 4
// the selection mask of interactive graphs), drawn against axes named by id. A curve
// owns a chain of linked curves drawn with it (overlay data sets of the same plot) and
// an optional fit line. Columns are bound by pointer at run time and by id and name in
// the report file.
//
// The chain is walked iteratively everywhere (reading, writing, deleting), so a file
// with a very long chain cannot exhaust the stack.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/SheetWriter.h"

namespace pugi {
class xml_node;
}

class CRSGraphOverlayData;

enum EGraphCurveSlot : std::size_t {
    kSlotX = 0,
    kSlotY = 1,
    kSlotZ = 2,
    kSlotLabels = 3,
    kSlotSelection = 4,
};

class CRSGraphCurveData {
public:
    static constexpr std::size_t kSlots = 5;
    static constexpr std::uint8_t kRecordVersion = 6;
    static constexpr std::uint16_t kTitleFontStyle = 8;
    static constexpr std::uint8_t kLabelCentred = 4;

    CRSGraphCurveData();
    virtual ~CRSGraphCurveData();
    CRSGraphCurveData(const CRSGraphCurveData&) = delete;
    CRSGraphCurveData& operator=(const CRSGraphCurveData&) = delete;

    // The defaults of a new curve (chain and fit line untouched).
    void Init();

    const CStr& GetTitle() const { return m_title; }
    void SetTitle(const CStr& title) { m_title = title; }

    // Each sets this curve's field; the linked curves down the chain whose field equals
    // this curve's former value are set with it.
    void SetColor(std::uint32_t color);
    void SetSecondColor(std::uint32_t color);
    void SetThirdColor(std::int32_t word);
    void SetLineStyle(std::uint32_t style);
    void SetDrawMode(std::uint8_t mode);
    void SetSymbol(std::uint8_t symbol);
    void SetPointFlag(std::uint8_t flag);
    void SetFlagA(std::uint8_t flag);
    void SetFlagB(std::uint8_t flag);
    void SetOptionWord(std::uint16_t word);

    // Visibility of this curve, its whole chain and their fit lines.
    void SetVisible(bool on);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetContinuation(std::uint8_t on) { m_continuation = on; }
    void SetLabelPosition(std::uint8_t position) { m_labelPosition = position; }
    void SetTitleFont(const SReportFont& font) { m_titleFont = font; }

    // Binds a slot to column (copying its id and name) drawn against axis axisId; null
    // unbinds the slot. Slots above 4 are ignored.
    void SetColumn(std::size_t slot, CDataSetColumn* column, std::uint32_t axisId);
    // Rebinds a bound slot after reading: by id when the stored name is empty, else by id
    // and name; no match leaves the slot without a column.
    void ResolveColumns(CDataSetColumnList& columns);

    // Inserts other right after this curve in the chain (this curve's former linked
    // curves follow other's own chain) and gives it this curve's visibility.
    CRSGraphCurveData* LinkCurve(std::unique_ptr<CRSGraphCurveData> other);
    CRSGraphCurveData* GetLinkedCurve() const { return m_linked.get(); }

    // Creates (replacing any former one) the fit line y = slope x + intercept on the
    // curve's x and y axes.
    CRSGraphOverlayData* SetFitLine(double slope, double intercept);
    CRSGraphOverlayData* GetFitLine() const { return m_fitLine.get(); }

    // True when the x column holds no entries (a curve without an x column is not
    // empty); with the chain, only when every curve of the chain is.
    bool IsEmpty(bool wholeChain) const;

    // Field access.
    std::uint8_t GetDrawMode() const { return m_drawMode; }
    std::uint8_t GetSymbol() const { return m_symbol; }
    std::uint8_t GetPointFlag() const { return m_pointFlag; }
    bool IsVisible() const { return m_visible != 0; }
    std::uint8_t GetContinuation() const { return m_continuation; }
    std::uint32_t GetColor() const { return m_color; }
    std::uint32_t GetSecondColor() const { return m_secondColor; }
    std::int32_t GetThirdColor() const { return m_thirdWord; }
    std::uint32_t GetLineStyle() const { return m_lineStyle; }
    std::uint8_t GetFlagA() const { return m_flagA; }
    std::uint8_t GetFlagB() const { return m_flagB; }
    std::uint16_t GetOptionWord() const { return m_optionWord; }
    std::uint8_t GetLabelPosition() const { return m_labelPosition; }
    const SReportFont& GetTitleFont() const { return m_titleFont; }
    bool IsBound(std::size_t slot) const { return slot < kSlots && m_bound[slot] != 0; }
    std::uint32_t GetColumnId(std::size_t slot) const { return m_columnIds.at(slot); }
    const CStr& GetColumnName(std::size_t slot) const { return m_columnNames.at(slot); }
    std::uint32_t GetAxisId(std::size_t slot) const { return m_axisIds.at(slot); }
    CDataSetColumn* GetColumn(std::size_t slot) const { return slot < kSlots ? m_columns[slot] : nullptr; }
    const CStr& GetFitText() const { return m_fitText; }

    // The curve record (version 6), the linked chain and the fit line included.
    void Write(std::ostream& out) const;
    // Reads record versions 1 to 6; another first byte fails the stream and reads
    // nothing more of that curve (it keeps its defaults). The former chain is replaced
    // by the one read. False on a failed read.
    bool Read(std::istream& in);

    // A "curve" element per curve of the chain under graph, when x and y have columns.
    void WriteXml(pugi::xml_node graph, const CStr& xAxisTitle, const CStr& yAxisTitle) const;
    // The curve's block of cells (title, axis titles, x and y pairs), then the linked
    // curves' blocks to its right; the block size taken. Nothing without x and y columns.
    virtual SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column, const CStr& xAxisTitle,
                                    const CStr& yAxisTitle) const;

private:
    template <class T>
    void SetChained(T CRSGraphCurveData::*field, T value);
    // The parts of the record before and after the linked curve's record.
    void WriteHead(std::ostream& out) const;
    void WriteTail(std::ostream& out) const;
    bool ReadHead(std::istream& in, std::uint8_t version);
    void ReadTail(std::istream& in, std::uint8_t version);
    void DeleteChain();

    CStr m_title;
    std::uint8_t m_drawMode = 1;
    std::uint8_t m_symbol = 0;
    std::uint8_t m_pointFlag = 1;
    std::uint8_t m_visible = 1;
    std::uint8_t m_continuation = 0;
    std::uint32_t m_color = 0;
    std::uint32_t m_secondColor = 0;
    std::int32_t m_thirdWord = -1;
    std::uint32_t m_lineStyle = 0;
    std::uint8_t m_flagA = 1;
    std::uint8_t m_flagB = 1;
    std::uint16_t m_optionWord = 1;
    std::uint8_t m_labelPosition = kLabelCentred;
    SReportFont m_titleFont;
    std::array<std::uint8_t, kSlots> m_bound{};
    std::array<std::uint32_t, kSlots> m_columnIds{};
    std::array<CStr, kSlots> m_columnNames;
    std::array<std::uint32_t, kSlots> m_axisIds{};
    std::array<CDataSetColumn*, kSlots> m_columns{};
    std::unique_ptr<CRSGraphCurveData> m_linked;
    std::unique_ptr<CRSGraphOverlayData> m_fitLine;
    CStr m_fitText;
    CStr m_secondText;
};
