/*
 * Paints the diagnostic cards and turns mouse and menu input into calls on the data. Painting and
 * hit testing both run LayoutDiagCards over the current width, so a card's index means the same
 * item in both. Draw wraps the Qt painter in a CPainter, through which the data draws, measures
 * and places LEDs. The data is held weakly, so the methods that need it lock it first and leave it
 * out when it has gone. A right click hands the data this panel as the menu's window, and a chosen
 * command comes back through OnCommand.
 */
#include "service/gui/DiagViewBase.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "service/gui/MCCtrlLED.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/VXViewFrame.h"

namespace {

QRect ToQRect(const SDiagRect& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

QColor FromColorRef(std::uint32_t colour)
{
    // The lowest byte is red, as in a Windows COLORREF: 0x0000FF gives (255, 0, 0). The top byte
    // is dropped.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The dialog font with only its height (pixels) and weight replaced.
QFont CardFont(EDiagFont font)
{
    // Drawing and measuring both take their font from here, so measured sizes agree with the text
    // drawn.
    QFont result = GetCurrentDialogFont();
    switch (font) {
    case EDiagFont::Caption: result.setPixelSize(12); result.setWeight(QFont::Normal); break;
    case EDiagFont::Value: result.setPixelSize(32); result.setWeight(QFont::Normal); break;
    case EDiagFont::Secondary: result.setPixelSize(24); result.setWeight(QFont::Normal); break;
    case EDiagFont::Overdue: result.setPixelSize(20); result.setWeight(QFont::Bold); break;
    }
    return result;
}

QColor TextColour(EDiagFont font)
{
    switch (font) {
    case EDiagFont::Caption: return Qt::black;
    case EDiagFont::Overdue: return QColor(179, 0, 0);
    default: return QColor(0, 0, 179);
    }
}

int QtFlags(unsigned flags)
{
    int qt = (flags & IDiagPainter::kCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
    qt |= (flags & IDiagPainter::kVCentre) ? Qt::AlignVCenter : Qt::AlignTop;
    if (flags & IDiagPainter::kWordBreak) qt |= Qt::TextWordWrap;
    if (flags & IDiagPainter::kSingleLine) qt |= Qt::TextSingleLine;
    return qt;
}

// The two arrays run in step, and DrawLed finds a prototype by key minus 'a', so the keys must
// stay consecutive from 'a'.
constexpr char kLedKeys[] = {'a', 'b', 'c', 'd', 'e'};
constexpr std::uint16_t kLedDarkImages[] = {2031, 2031, 2031, 2032, 2034};

}  // namespace

// The cards' device context: a painter on the panel with the panel's LEDs.
class CDiagViewBase::CPainter : public IDiagPainter {
public:
    CPainter(CDiagViewBase& view, QPainter& painter) : m_view(view), m_painter(painter) {}

    void RoundRect(const SDiagRect& rect, std::uint32_t colour) override
    {
        // The 3-pixel pen straddles the edge in the fill's colour, so the card reaches about 1.5
        // pixels beyond the rectangle on each side.
        m_painter.setPen(QPen(FromColorRef(colour), 3));
        m_painter.setBrush(FromColorRef(colour));
        m_painter.drawRoundedRect(ToQRect(rect), 8.5, 8.5);
    }

    int DrawText(const SDiagRect& rect, const CStr& text, EDiagFont font, unsigned flags) override
    {
        m_painter.setFont(CardFont(font));
        m_painter.setPen(TextColour(font));
        QRect drawn;
        m_painter.drawText(ToQRect(rect), QtFlags(flags), ToQString(text), &drawn);
        return drawn.width();
    }

    int MeasureWidth(const CStr& text, EDiagFont font) override
    {
        return QFontMetrics(CardFont(font)).horizontalAdvance(ToQString(text));
    }

    int MeasureHeight(const SDiagRect& rect, const CStr& text, EDiagFont font) override
    {
        const QFontMetrics metrics(CardFont(font));
        // The text wraps at the rectangle's width, and the result can exceed the rectangle's
        // height.
        return metrics.boundingRect(ToQRect(rect), Qt::TextWordWrap, ToQString(text)).height();
    }

    void DrawLed(char key, int x, int y, std::uint16_t bitmapId) override
    {
        const QPoint at(x, y);
        // 'c' gives 2; a key below 'a' wraps round to a huge value, so the one upper test rejects
        // it too.
        const std::size_t index = static_cast<std::size_t>(key - 'a');
        if (index >= m_view.m_prototypes.size()) return;
        if (m_view.m_leds.size() < m_view.m_prototypes.size()) m_view.m_leds.resize(m_view.m_prototypes.size());
        auto& led = m_view.m_leds[index];
        // A card that moved gets its LEDs placed anew.
        if (!led || led->GetPosition() != at) led = m_view.m_prototypes[index]->Clone(at);
        // Set on each call, since a kept LED still has the image of the last paint and a fresh
        // clone has its prototype's.
        led->SetBitmap(bitmapId);
        led->Draw(m_painter);
    }

private:
    CDiagViewBase& m_view;
    QPainter& m_painter;
};

CDiagViewBase::CDiagViewBase(std::shared_ptr<CDiagData> data, CVXViewFrame* frame, const QRect& rect,
                             COLORREF background)
    : CVXDrawView(frame, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(), background),
      m_data(data)
{
    // Qt then skips its own background fill; the fillRect in Draw takes its place.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::size_t i = 0; i < std::size(kLedKeys); ++i)
        m_prototypes.push_back(std::make_unique<CMCCtrlLED>(kLedDarkImages[i], kLedKeys[i]));
    if (data) data->AddObserver(this);
}

CDiagViewBase::~CDiagViewBase()
{
    // Without this the data would go on calling a destroyed panel; when the data has gone there is
    // no list to leave.
    if (const auto data = m_data.lock()) data->RemoveObserver(this);
}

std::vector<SDiagRect> CDiagViewBase::LayoutCards() const
{
    const auto data = m_data.lock();
    return data ? LayoutDiagCards(*data, width()) : std::vector<SDiagRect>();
}

void CDiagViewBase::OnDiagChanged() { update(); }

void CDiagViewBase::OnUnitChanged(const CUnitsType&, std::uint16_t) { update(); }

void CDiagViewBase::OnUnitsChanged() { update(); }

void CDiagViewBase::EraseBackground(QPainter&) {}

void CDiagViewBase::Draw(QPainter& painter)
{
    const auto data = m_data.lock();
    if (!data) return;
    // Qt paints every widget into its backing store first, so the cards never flicker:
    // that store is the off-screen buffer, and the background is filled here.
    painter.fillRect(rect(), GetBackgroundColor());
    painter.setRenderHint(QPainter::Antialiasing, true);
    CPainter dc(*this, painter);
    const std::vector<SDiagRect> cards = LayoutDiagCards(*data, width());
    for (std::size_t i = 0; i < cards.size(); ++i) data->DrawItem(static_cast<int>(i), cards[i], dc);
}

void CDiagViewBase::OnRightButtonUp(QPoint point)
{
    const auto data = m_data.lock();
    if (!data) return;
    const std::vector<SDiagRect> cards = LayoutDiagCards(*data, width());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i].Contains(point.x(), point.y())) continue;
        // The menu is placed in screen coordinates, while the card test uses the panel's own.
        const QPoint screen = mapToGlobal(point);
        data->ShowItemMenu(static_cast<int>(i), screen.x(), screen.y(), *this);
        return;
    }
}

bool CDiagViewBase::OnCommand(unsigned command)
{
    // The command carries no card index, so the data itself must know which item its menu was for.
    if (command == kResetCommand)
        if (const auto data = m_data.lock()) data->ResetMenuItem();
    return true;
}

void CDiagViewBase::TrackCardMenu(int screenX, int screenY, bool resetEnabled)
{
    const res::MenuResource* resource = res::FindMenu(kMenuId);
    if (!resource) return;
    QMenu menu(this);
    platform::BuildPopupMenu(*resource, 0, &menu);
    if (QAction* reset = platform::FindMenuAction(&menu, kResetCommand)) reset->setEnabled(resetEnabled);
    // exec blocks until the menu closes and gives null when it is dismissed, so no command runs
    // then.
    QAction* chosen = menu.exec(QPoint(screenX, screenY));
    if (chosen) OnCommand(platform::CommandIdOf(chosen));
}

bool CDiagViewBase::ActivateView()
{
    if (CVXViewFrame* frame = GetFrame())
        frame->setFocus();
    else
        setFocus();
    return true;
}

void CDiagViewBase::mouseReleaseEvent(QMouseEvent* event)
{
    // A right release is accepted even when it hits no card, so it does not travel on to the
    // parent; other buttons go to the base.
    if (event->button() == Qt::RightButton) {
        OnRightButtonUp(event->position().toPoint());
        event->accept();
        return;
    }
    CVXDrawView::mouseReleaseEvent(event);
}
