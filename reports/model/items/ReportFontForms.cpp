/*
 * Converts font records to the logical font and rich-edit forms, and a chosen logical font back to
 * a size and style bits. Both outward conversions resolve the record first, so default styles are
 * already applied. Sizes are in 1/100 inch, and device heights depend on the pixels per inch, so
 * the way back needs the same resolution as the way out.
 */
#include "reports/model/items/ReportFontForms.h"

#include "reports/model/items/ReportFont.h"

namespace {

constexpr std::int64_t kTwipsPerInch = 1440;
constexpr std::int64_t kHundredths = 100;

CStr CutFace(const CStr& face)
{
    return face.GetLength() > static_cast<int>(SLogFont::kMaxFace) ? face.Left(static_cast<int>(SLogFont::kMaxFace))
                                                                    : face;
}

}  // namespace

SLogFont SReportFont::ToLogFont(std::int32_t pixelsPerInch) const
{
    const SReportFont drawn = ResolveReportFont(*this);
    SLogFont log;
    // At 96 pixels per inch, size 13 gives 1248 / 100 = 12, stored as -12. The product is taken in
    // 64 bits so that it cannot overflow.
    log.height = static_cast<std::int32_t>(-(static_cast<std::int64_t>(pixelsPerInch) * drawn.height / kHundredths));
    log.escapement = rotation;
    log.orientation = rotation;
    log.weight = (drawn.effects & kFontBold) != 0 ? SLogFont::kBold : 0;
    log.italic = (drawn.effects & kFontItalic) != 0;
    log.underline = (drawn.effects & kFontUnderline) != 0;
    log.strikeOut = (drawn.effects & kFontStrikeOut) != 0;
    log.face = CutFace(drawn.face);
    return log;
}

SCharFormat SReportFont::ToCharFormat() const
{
    const SReportFont drawn = ResolveReportFont(*this);
    const bool autoColor = (drawn.effects & kFontAutoColor) != 0;
    SCharFormat format;
    // The effects are named in the mask even when their bits are clear, so that applying the
    // format also turns them off.
    format.mask = SCharFormat::kBold | SCharFormat::kItalic | SCharFormat::kUnderline | SCharFormat::kStrikeOut |
                  SCharFormat::kProtected | SCharFormat::kHeight | SCharFormat::kFace;
    format.effects = drawn.effects & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut | kFontProtected);
    if (autoColor) {
        format.effects |= SCharFormat::kAutoColor;
    } else {
        format.mask |= SCharFormat::kColor;
        format.textColor = drawn.red + 256u * drawn.green + 65536u * drawn.blue;
    }
    // Size 13 gives 18720 / 100 = 187 twips, the fraction being dropped.
    format.heightTwips = static_cast<std::int32_t>(static_cast<std::int64_t>(drawn.height) * kTwipsPerInch / kHundredths);
    format.face = CutFace(drawn.face);
    return format;
}

std::int32_t ReportFontSizeFromHeight(std::int32_t height, std::int32_t pixelsPerInch)
{
    if (pixelsPerInch <= 0)
        return 0;
    const std::int64_t d = pixelsPerInch;
    const std::int64_t h = height;
    // The division drops the fraction, so the first guess can be a step short. For -12 at 96 it is
    // -12, which maps back to only -11; the loop moves to -13, which gives -12, and the size is
    // 13.
    std::int64_t n = h * kHundredths / d;
    while (d * n / kHundredths > h)
        --n;
    // Above 100 pixels per inch some heights match no size, and the first loop can step past them.
    // For -3 at 200 it reaches -2, which gives -4; this loop returns to -1, so the size is 1.
    while (d * n / kHundredths < h)
        ++n;
    return static_cast<std::int32_t>(-n);
}

SChosenFont FromChosenFont(const SLogFont& chosen, std::int32_t pixelsPerInch)
{
    SChosenFont result;
    // Only a weight equal to kBold, the one ToLogFont writes, counts as bold.
    if (chosen.weight == SLogFont::kBold)
        result.styleBits |= kFontBold;
    if (chosen.italic)
        result.styleBits |= kFontItalic;
    if (chosen.underline)
        result.styleBits |= kFontUnderline;
    if (chosen.strikeOut)
        result.styleBits |= kFontStrikeOut;
    result.size = ReportFontSizeFromHeight(chosen.height, pixelsPerInch);
    result.face = chosen.face;
    return result;
}
