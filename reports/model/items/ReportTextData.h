#pragma once
// CReportTextData: the text item of a report (kind 0): a rectangle of text with an
// alignment, a few edit-box style bits and a font record. Report types place titles,
// notes and result lines with it; graphs own two as their title and subtitle.

#include <cstdint>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportVersionCtrl.h"

// Style bits of a text item; the item's window applies bits 2 to 6 to its edit box.
enum EReportTextStyle : std::uint8_t {
    kTextAlignMask = 0x03,  // 0 left, 1 centred, 2 right
    kTextAutoVScroll = 0x04,
    kTextAutoHScroll = 0x08,
    kTextAutoHeight = 0x10,   // the box grows to the height of its text
    kTextReadOnly = 0x20,
    kTextSingleFormat = 0x40, // one character format for the whole text
};

enum EReportTextAlign : std::uint8_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

class CReportTextData : public CReportDataItemBase, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D03;
    static constexpr std::uint16_t kVersion = 16;
    static constexpr std::uint16_t kDefaultStyleIndex = 1;

    CReportTextData();
    ~CReportTextData() override;

    void SetDefaults();

    const CStr& GetText() const { return m_text; }
    // The text a reader of an export sees: an edited item's stored RTF as its plain text
    // (paragraphs joined by line feeds), any other text as stored.
    CStr GetPlainText() const;
    void SetText(const CStr& text);
    std::uint32_t GetTextFlag() const { return m_textFlag; }
    // The text as the item's window wrote it back after an edit: RTF from now on. The
    // views are not told; they show it already.
    void StoreRtf(const CStr& rtf);

    const SReportFont& GetFont() const { return m_font; }
    void SetFont(const SReportFont& font);

    std::uint8_t GetStyle() const { return m_style; }
    std::uint8_t GetAlignment() const { return m_style & kTextAlignMask; }
    void AlignLeft() { SetAlignment(kAlignLeft); }
    void AlignCenter() { SetAlignment(kAlignCenter); }
    void AlignRight() { SetAlignment(kAlignRight); }
    void SetAutoHeight(bool on) { SetStyleBit(kTextAutoHeight, on); }
    void SetSingleFormat(bool on) { SetStyleBit(kTextSingleFormat, on); }

    // Resizes the item (width unchanged, views told) so that lines lines of its font fit.
    void FitHeightToLines(int lines);
    // The height in 1/100 inch of lines lines of a font of that height.
    static std::int32_t LinesHeight(std::int32_t fontHeight, int lines);

    void Write(std::ostream& out) const override;
    bool Read(std::istream& in) override;
    SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const override;
    void WriteXml(pugi::xml_node parent) const override;

private:
    void SetAlignment(std::uint8_t alignment);
    void SetStyleBit(std::uint8_t bit, bool on);

    std::uint8_t m_style = 0;
    std::uint32_t m_textFlag = 1;
    CStr m_text;
    SReportFont m_font;
};
