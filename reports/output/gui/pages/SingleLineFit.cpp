#include "reports/output/gui/pages/SingleLineFit.h"

namespace {

// Kerning and rounding may make the laid-out line a little wider than the advances' sum.
constexpr qreal kSpareShare = 0.03;
constexpr qreal kSparePixels = 2.0;

}  // namespace

CSingleLineFit::CSingleLineFit(const QFont& font) : m_metrics(font) {}

bool CSingleLineFit::Fits(std::u16string_view text, int slotPixels)
{
    if (text.empty())
        return false;
    qreal width = 0.0;
    for (const char16_t unit : text) {
        if (unit >= m_advances.size())
            return false;
        qreal& advance = m_advances[unit];
        if (advance == 0.0) {
            const QChar ch(unit);
            // Controls and the soft hyphen break or vanish; a missing glyph comes from
            // another font, whose line may be taller.
            const bool plain = ch.isPrint() && unit != 0xAD && m_metrics.inFont(ch);
            advance = plain ? m_metrics.horizontalAdvance(ch) : -1.0;
            if (plain && advance <= 0.0)
                advance = -1.0;
        }
        if (advance < 0.0)
            return false;
        width += advance;
    }
    return width * (1.0 + kSpareShare) + kSparePixels <= static_cast<qreal>(slotPixels);
}
