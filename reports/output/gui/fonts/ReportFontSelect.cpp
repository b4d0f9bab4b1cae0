// Drawing with a report font record on a painter: the record's font at the painter device's
// resolution and its colour, until Unselect gives the painter back what it had.
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <memory>

#include "core/gui/QtText.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/output/gui/fonts/ReportQFont.h"

namespace {

struct SPainterState {
    QFont font;
    QPen pen;
};

}  // namespace

QFont ReportQFont(const SReportFont& record, int pixelsPerInch)
{
    const SLogFont log = record.ToLogFont(pixelsPerInch);
    QFont font(ToQString(log.face));
    font.setPixelSize(std::max(1, log.height < 0 ? -log.height : log.height));
    font.setBold(log.weight == SLogFont::kBold);
    font.setItalic(log.italic);
    font.setUnderline(log.underline);
    font.setStrikeOut(log.strikeOut);
    // Glyphs keep their design widths at every resolution, so a line measured on the
    // screen breaks where it breaks on paper and a row measured there holds it printed.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void SReportFont::Select(QPainter& painter)
{
    if (previousObject != 0)
        Unselect(painter);
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96;
    auto previous = std::make_unique<SPainterState>(SPainterState{painter.font(), painter.pen()});
    previousTextColor = static_cast<std::uint32_t>(painter.pen().color().rgb() & 0xFFFFFF);

    painter.setFont(ReportQFont(*this, dpi));
    const SReportFont drawn = ResolveReportFont(*this);
    if ((drawn.effects & kFontAutoColor) == 0) {
        QPen pen = painter.pen();
        pen.setColor(QColor(drawn.red, drawn.green, drawn.blue));
        painter.setPen(pen);
    }
    fontObject = 1;
    previousObject = reinterpret_cast<std::uintptr_t>(previous.release());
}

void SReportFont::Unselect(QPainter& painter)
{
    auto* previous = reinterpret_cast<SPainterState*>(previousObject);
    if (previous == nullptr)
        return;
    painter.setFont(previous->font);
    painter.setPen(previous->pen);
    delete previous;
    previousObject = 0;
    fontObject = 0;
}
