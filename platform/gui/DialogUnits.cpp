/*
 * Turns dialog-template measures into pixels. OfFont derives two base units from a font, ToPixels
 * scales a template rectangle by them, and TemplateFont builds the font itself. Every conversion
 * here rounds through MulDiv, so results agree to the pixel.
 */
#include "platform/gui/DialogUnits.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// The letters whose average width Windows takes as the dialog's character width.
const QString& AlphabetSample() {
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return sample;
}

// The casts to unsigned char keep bytes of 0x80 and above from being sign-extended: 0x03, 0xE8
// gives 1000.
std::uint16_t ReadBigEndian16(const QByteArray& table, int offset) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(table[offset]) << 8) |
                                      static_cast<unsigned char>(table[offset + 1]));
}

// The cell height Windows reports for a TrueType face: its Windows ascent and descent from
// the OS/2 table, each scaled to the em size and rounded. 0 when the table is missing.
int WindowsCellHeight(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0) return 0;
    const QByteArray os2 = raw.fontTable("OS/2");
    constexpr int kWinDescentOffset = 76;
    // One check covers both fields, since the ascent lies in the two bytes just before the
    // descent.
    if (os2.size() < kWinDescentOffset + 2) return 0;
    const double scale = raw.pixelSize() / raw.unitsPerEm();
    // Each part is rounded by itself, so the sum can differ from rounding the total: 10.4 and 2.4
    // give 10 + 2 = 12, not 13.
    const long ascent = std::lround(ReadBigEndian16(os2, kWinDescentOffset - 2) * scale);
    const long descent = std::lround(ReadBigEndian16(os2, kWinDescentOffset) * scale);
    return static_cast<int>(ascent + descent);
}

}  // namespace

int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const long long product = static_cast<long long>(value) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const long long magnitude = product < 0 ? -product : product;
    const long long divisor = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
    // Adding half the divisor to the magnitude rounds halves up, and the sign goes on afterwards:
    // 7 * 6 / 4 gives (42 + 2) / 4 = 11, and -7 gives -11.
    const long long rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

DialogBaseUnits DialogBaseUnits::OfFont(const QFont& font) {
    const QFontMetrics metrics(font);
    DialogBaseUnits units;
    // Dividing the 52 letters' width by 26 gives twice the average, so adding 1 and halving rounds
    // it: 338 / 26 = 13, then 14 / 2 = 7.
    units.x = (metrics.horizontalAdvance(AlphabetSample()) / 26 + 1) / 2;
    units.y = WindowsCellHeight(font);
    if (units.y <= 0) units.y = metrics.height();
    if (units.x <= 0) units.x = 1;
    return units;
}

QRect DialogBaseUnits::ToPixels(const res::Rect& rect) const {
    const int left = ToPixelsX(rect.x);
    const int top = ToPixelsY(rect.y);
    // With x = 6, a rectangle at 1 of width 1 runs from pixel 2 to 3, and its neighbour at 2
    // starts at 3. Converting the width alone would give 2 and overlap it.
    const int right = ToPixelsX(rect.x + rect.cx);
    const int bottom = ToPixelsY(rect.y + rect.cy);
    return QRect(left, top, right - left, bottom - top);
}

QFont TemplateFont(const res::DialogFont& font, int dpi) {
    const QString face = font.face.empty()
                             ? QStringLiteral("MS Shell Dlg 2")
                             : QString::fromUtf16(font.face.data(), static_cast<qsizetype>(font.face.size()));
    QFont result(face);
    const int points = font.face.empty() || font.pointSize == 0 ? 8 : static_cast<int>(font.pointSize);
    // 8 points at 96 dpi give 768 / 72, rounded to 11 pixels. A dpi of zero or less counts as 96.
    result.setPixelSize(MulDiv(points, dpi > 0 ? dpi : 96, 72));
    if (font.weight > 0) result.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(font.weight), 1, 1000)));
    result.setItalic(font.italic);
    return result;
}

}  // namespace platform
