/*
 * Turns a stored font record into the font that is drawn, and moves the record to and from its
 * 51-byte form. A record either carries its own look or points by index into one shared style
 * table, and ResolveReportFont settles which on a copy, leaving the record untouched. Code that
 * needs the drawn look, such as GetTextColor, goes through that function rather than reading the
 * fields. The table starts from the built-in entries and can be changed through the reference
 * GetReportFontStyles returns, which affects later resolves.
 */
#include "reports/model/items/ReportFont.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

#include "core/io/BinaryIO.h"
#include "platform/TextCodec.h"
#include "reports/model/items/ReportFontStyleFile.h"

namespace {

// Width, rotation and the colour bytes keep their zero defaults.
SReportFontStyle Style(const CStr& face, std::int32_t height, std::uint8_t effects)
{
    SReportFontStyle style;
    style.face = face;
    style.height = height;
    style.effects = effects;
    return style;
}

std::int32_t ReadI32At(const unsigned char* p)
{
    // Least significant byte first, put together unsigned so that a high top byte is not shifted
    // into a sign bit. The bytes F3 FF FF FF give -13.
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

const CStr& DefaultReportFontFace()
{
    static const CStr face(u"Microsoft Sans Serif");
    return face;
}

SReportFont::SReportFont() : face(DefaultReportFontFace()) {}

// Bold, italic and the other effects survive, since only the automatic colour bit is added.
// useDefaultStyle is not touched: while it is nonzero, the table's face and height are still the
// ones drawn.
void SReportFont::SetFace(const CStr& faceName, std::int32_t heightHundredths, std::int32_t charWidth)
{
    face = faceName;
    height = heightHundredths;
    width = charWidth;
    effects |= kFontAutoColor;
}

std::uint32_t SReportFont::GetTextColor() const
{
    const SReportFont drawn = ResolveReportFont(*this);
    // Red 255, green 128 and blue 0 give 255 + 32768 = 33023. The automatic colour bit is not
    // consulted, so a caller that cares must test it.
    return drawn.red + 256u * drawn.green + 65536u * drawn.blue;
}

ReportFontStyleTable DefaultReportFontStyles()
{
    const CStr& face = DefaultReportFontFace();
    // The position in this list is the styleIndex that records store, so reordering entries would
    // change the look of saved reports.
    return {
        Style(CStr(), 0, kFontAutoColor),
        Style(face, 13, kFontAutoColor),               // text items, graph subtitles
        Style(face, 13, kFontAutoColor | kFontBold),
        Style(face, 13, kFontAutoColor),
        Style(face, 13, kFontAutoColor),
        Style(face, 16, kFontAutoColor | kFontBold),   // graph titles
        Style(face, 14, kFontAutoColor),
        Style(face, 13, kFontAutoColor),
        Style(face, 14, kFontAutoColor),               // curve titles
        Style(face, 13, kFontAutoColor),               // graph legends
    };
}

ReportFontStyleTable& GetReportFontStyles()
{
    static ReportFontStyleTable table = DefaultReportFontStyles();
    return table;
}

// useDefaultStyle and styleIndex stay those of the target, so a target set to use its default
// style goes on drawing from the table. The drawing state is not copied either.
void CopyFontFace(SReportFont& to, const SReportFont& from)
{
    to.face = from.face;
    to.height = from.height;
    to.width = from.width;
    to.rotation = from.rotation;
    to.red = from.red;
    to.green = from.green;
    to.blue = from.blue;
    to.effects = from.effects;
}

SReportFont ResolveReportFont(const SReportFont& font)
{
    SReportFont drawn = font;
    if (font.useDefaultStyle == 0)
        return drawn;
    // Comes before the lookup so that the entry is taken from the table as it stands after this
    // call. Records with their own look return earlier and never get here.
    LoadFontStylesOnFirstUse();
    const ReportFontStyleTable& styles = GetReportFontStyles();
    const SReportFontStyle& style = styles[font.styleIndex < styles.size() ? font.styleIndex : 0];
    // The style's width and rotation are passed over. The copy keeps its useDefaultStyle flag, so
    // resolving it again against the same table gives the same result.
    drawn.face = style.face;
    drawn.height = style.height;
    drawn.effects = style.effects;
    drawn.red = style.red;
    drawn.green = style.green;
    drawn.blue = style.blue;
    return drawn;
}

void WriteFontRecord(std::ostream& out, const SReportFont& font)
{
    std::string face = platform::EncodeWindows1252(font.face.Text());
    // Pads a short face and cuts a long one, which keeps the later fields at their fixed offsets.
    face.resize(SReportFont::kFaceBytes, '\0');
    WriteBytes(out, face.data(), face.size());
    WriteLE<std::int32_t>(out, font.height);
    WriteLE<std::int32_t>(out, font.width);
    WriteLE<std::int32_t>(out, font.rotation);
    WriteLE<std::uint8_t>(out, font.red);
    WriteLE<std::uint8_t>(out, font.green);
    WriteLE<std::uint8_t>(out, font.blue);
    WriteLE<std::uint8_t>(out, font.effects);
    WriteLE<std::uint8_t>(out, font.useDefaultStyle);
    WriteLE<std::uint16_t>(out, font.styleIndex);
}

bool ReadFontRecord(std::istream& in, SReportFont& font)
{
    // The whole block is read before any field is set, which is what leaves the font unchanged on
    // a short read.
    unsigned char bytes[SReportFont::kStoredSize];
    if (!ReadBytes(in, bytes, sizeof bytes))
        return false;
    const char* faceBytes = reinterpret_cast<const char*>(bytes);
    // A face that fills all 32 bytes has no zero; the search then ends at the field's edge and the
    // length is 32.
    const std::size_t faceLength =
        std::find(faceBytes, faceBytes + SReportFont::kFaceBytes, '\0') - faceBytes;
    font.face = CStr(platform::DecodeWindows1252(std::string_view(faceBytes, faceLength)));
    font.height = ReadI32At(bytes + 32);
    font.width = ReadI32At(bytes + 36);
    font.rotation = ReadI32At(bytes + 40);
    font.red = bytes[44];
    font.green = bytes[45];
    font.blue = bytes[46];
    font.effects = bytes[47];
    font.useDefaultStyle = bytes[48];
    // Low byte first: 02 01 gives 258. The index is not limited here; ResolveReportFont deals with
    // one outside the table.
    font.styleIndex = static_cast<std::uint16_t>(bytes[49] | (bytes[50] << 8));
    return true;
}
