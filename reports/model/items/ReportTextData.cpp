/*
 * Keeps a report's text, plain or RTF, with its style bits and font, and turns it into a file
 * record, a sheet cell or XML. Setters change their field and then notify the views with a hint,
 * while StoreRtf stays silent. Both exports go through GetPlainText; the file record keeps the
 * text as stored.
 */
#include "reports/model/items/ReportTextData.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <pugixml.hpp>

#include "core/io/BinaryIO.h"
#include "platform/RtfSubset.h"

CReportTextData::CReportTextData() : CReportDataItemBase(kItemText), CReportVersionCtrl(kTag, kVersion)
{
    SetDefaults();
}

CReportTextData::~CReportTextData() = default;

void CReportTextData::SetDefaults()
{
    m_textFlag = 1;
    m_font.useDefaultStyle = 1;
    m_font.styleIndex = kDefaultStyleIndex;
    // On a new item these calls leave the style at 0x0C: left aligned, both auto-scroll bits on.
    // Each call notifies the views, so one reset sends six notices.
    AlignLeft();
    SetStyleBit(kTextAutoVScroll, true);
    SetStyleBit(kTextAutoHScroll, true);
    SetStyleBit(kTextAutoHeight, false);
    SetStyleBit(kTextReadOnly, false);
    SetStyleBit(kTextSingleFormat, false);
}

void CReportTextData::SetText(const CStr& text)
{
    m_textFlag = 1;
    m_text = text;
    NotifyViews(kHintText);
}

void CReportTextData::StoreRtf(const CStr& rtf)
{
    m_text = rtf;
    m_textFlag = 0;
}

CStr CReportTextData::GetPlainText() const
{
    const std::string narrow = m_text.ToUtf8();
    // The content decides here, not m_textFlag: text that looks like RTF is converted even when it
    // came in through SetText.
    if (!platform::LooksLikeRtf(narrow))
        return m_text;
    std::u16string plain;
    for (const platform::RtfParagraph& paragraph : platform::ReadRtf(narrow).paragraphs) {
        if (!plain.empty())
            plain += u'\n';
        // A line separator (U+2028) inside a run becomes a line feed, like the break between
        // paragraphs.
        for (const platform::RtfRun& run : paragraph.runs)
            for (char16_t c : run.text)
                plain += c == u'\u2028' ? u'\n' : c;
    }
    return CStr(plain);
}

void CReportTextData::SetFont(const SReportFont& font)
{
    CopyFontFace(m_font, font);
    m_font.useDefaultStyle = font.useDefaultStyle;
    m_font.styleIndex = font.styleIndex;
    m_font.fontObject = font.fontObject;
    m_font.previousObject = font.previousObject;
    m_font.previousTextColor = font.previousTextColor;
    NotifyViews(kHintFont);
}

void CReportTextData::SetAlignment(std::uint8_t alignment)
{
    m_style = static_cast<std::uint8_t>((m_style & ~kTextAlignMask) | (alignment & kTextAlignMask));
    NotifyViews(kHintAlignment);
}

void CReportTextData::SetStyleBit(std::uint8_t bit, bool on)
{
    m_style = static_cast<std::uint8_t>(on ? (m_style | bit) : (m_style & ~bit));
    NotifyViews(kHintStyle);
}

std::int32_t CReportTextData::LinesHeight(std::int32_t fontHeight, int lines)
{
    // Line spacing of the report fonts as a factor of the height, measured for the
    // small sizes; above 15/100 inch a quarter more than the height.
    const double h = fontHeight;
    // Height 10 gives a factor of 1.4589, so one line takes 14.589 + 8, rounded to 23. Height 20
    // uses 1.25, so two lines take (25 + 8) * 2 = 66. The 8 is added for each line.
    const double k = h > 15 ? 1.25 : 0.0313 * h * h - 0.0008 * h * h * h - 0.42 * h + 3.3289;
    return static_cast<std::int32_t>((k * h + 8) * lines + 0.5);
}

void CReportTextData::FitHeightToLines(int lines)
{
    Resize(GetRect().Width(), LinesHeight(m_font.height, lines), true);
}

void CReportTextData::Write(std::ostream& out) const
{
    CReportDataItemBase::Write(out);
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint8_t>(out, m_style);
    WriteLE<std::uint32_t>(out, m_textFlag);
    m_text.Write(out);
    WriteFontRecord(out, m_font);
}

bool CReportTextData::Read(std::istream& in)
{
    if (!CReportDataItemBase::Read(in))
        return false;
    std::uint16_t tag = 0, version = 0;
    ReadLE(in, tag);
    ReadLE(in, version);
    SetVersionRead(version);
    ReadLE(in, m_style);
    ReadLE(in, m_textFlag);
    m_text.Read(in);
    ReadFontRecord(in, m_font);
    // Stream errors persist, so one check at the end is enough. A failed read may leave the item
    // half filled; CReportTypeData::ReadItem then discards it.
    return !in.fail();
}

SSheetExtent CReportTextData::WriteCells(CSheetWriter& sheet, int row, int column) const
{
    // The text takes a single cell even when it holds line feeds.
    sheet.PutText(row, column, GetPlainText());
    return {1, 1};
}

void CReportTextData::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    parent.append_child("text").text().set(GetPlainText().ToUtf8().c_str());
}
