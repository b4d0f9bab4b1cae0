#pragma once
// The geometry checks of the layout tests, on built widgets: a shown child lies inside its
// parent, shown siblings do not lie over each other (a group box, frame or rectangle is a
// backdrop drawn round or behind other controls), and no text is cut: a button's, a check
// box's, a label's, a tab's or a column title's text fits its widget, and no scroll area
// must scroll sideways to show its content. WindowLayoutFaults walks a whole window's
// widget tree with them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/Mnemonics.h"
#include "resources/StyleFlags.h"

namespace layout_check {

// Rounding dialog units to pixels may let neighbours share a pixel.
constexpr int kTolerancePixels = 1;

inline std::string Rect(const QRect& r)
{
    std::ostringstream out;
    out << '(' << r.x() << ", " << r.y() << ", " << r.width() << "x" << r.height() << ')';
    return out.str();
}

inline bool LiesOutside(const QRect& inner, const QRect& outer)
{
    return !outer.adjusted(-kTolerancePixels, -kTolerancePixels, kTolerancePixels, kTolerancePixels).contains(inner);
}

inline bool LieOverEachOther(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > kTolerancePixels && common.height() > kTolerancePixels;
}

// Group boxes, frames, rectangles and etched lines are drawn round or behind other controls.
inline bool IsBackdrop(const QWidget& widget)
{
    using namespace res::style;
    if (qobject_cast<const QGroupBox*>(&widget))
        return true;
    switch (platform::ControlClassOf(&widget)) {
    case platform::ControlClass::GroupBox:
        return true;
    case platform::ControlClass::Static: {
        const std::uint32_t type = platform::StyleOf(&widget) & SS_TYPEMASK;
        return type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT || type == SS_BLACKFRAME ||
               type == SS_GRAYFRAME || type == SS_WHITEFRAME || type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT ||
               type == SS_ETCHEDFRAME;
    }
    default:
        break;
    }
    // A plain line or box drawn by a window of its own.
    if (const auto* frame = qobject_cast<const QFrame*>(&widget))
        return frame->metaObject() == &QFrame::staticMetaObject && frame->children().isEmpty() &&
               frame->frameShape() != QFrame::NoFrame;
    return false;
}

// The widget's name in a fault: its control id and text, else its class and object name.
inline std::string Name(const QWidget& widget)
{
    std::ostringstream out;
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = platform::WithoutMnemonics(button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    if (const int id = platform::ControlIdOf(&widget))
        out << "control " << id;
    else
        out << widget.metaObject()->className() << (widget.objectName().isEmpty() ? "" : " ")
            << widget.objectName().toStdString();
    if (!text.isEmpty())
        out << " \"" << text.left(40).toStdString() << '"';
    return out.str();
}

// The pixels the widget's text needs beyond its width (0 when it fits or has none).
inline int TextOverflow(const QWidget& widget)
{
    const QFontMetrics metrics(widget.font());
    if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        if (!push->icon().isNull())
            return 0;
        return std::max(0, metrics.horizontalAdvance(platform::WithoutMnemonics(push->text())) - push->width());
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        const auto& button = static_cast<const QAbstractButton&>(widget);
        if (button.text().isEmpty())
            return 0;
        const bool check = qobject_cast<const QCheckBox*>(&widget) != nullptr;
        const QStyle* style = widget.style();
        const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, &widget) +
                              style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                                 nullptr, &widget);
        return std::max(0, indicator + metrics.horizontalAdvance(platform::WithoutMnemonics(button.text())) -
                               button.width());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            return 0;
        if (label->wordWrap())
            return std::max(0, label->heightForWidth(label->width()) - label->height());
        return std::max(0, label->sizeHint().width() - label->width());
    }
    return 0;
}

struct SFault {
    std::string where;  // the window and page
    std::string text;
};

// What a walk leaves out: a child the caller knows to lie where it does by design (return
// the reason, or an empty text for none).
using Excuse = std::function<std::string(const QWidget& parent, const QWidget& child)>;

namespace detail {

// Widgets made of Qt's own parts: checked as a whole, not walked into.
inline bool IsCompound(const QWidget& widget)
{
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
           qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// The shown children of the widget that are not windows of their own.
inline std::vector<QWidget*> ShownChildren(const QWidget& widget)
{
    std::vector<QWidget*> shown;
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A widget of a pixel or two shows nothing: a place holder.
        if (child && !child->isWindow() && child->isVisible() && child->width() > 2 && child->height() > 2)
            shown.push_back(child);
    }
    return shown;
}

inline void TabFaults(const QTabBar& bar, const std::string& where, std::vector<SFault>& faults)
{
    for (int i = 0; i < bar.count(); ++i) {
        const QRect tab = bar.tabRect(i);
        const QString text = platform::WithoutMnemonics(bar.tabText(i));
        // A strip with scroll buttons shows the tabs round the current one; the others are
        // a click away.
        if (LiesOutside(tab, bar.rect())) {
            if (!bar.usesScrollButtons() || i == bar.currentIndex())
                faults.push_back({where, "tab \"" + text.toStdString() + "\" " + Rect(tab) + " out of sight in its strip " +
                                         Rect(bar.rect())});
        } else if (const int needed = QFontMetrics(bar.font()).horizontalAdvance(text) +
                                    bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
                 needed > tab.width() + kTolerancePixels)
            faults.push_back({where, "tab \"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px in " +
                                         std::to_string(tab.width())});
    }
}

inline void HeaderFaults(const QHeaderView& header, const std::string& where, std::vector<SFault>& faults)
{
    if (!header.isVisible() || header.orientation() != Qt::Horizontal || !header.model())
        return;
    const QFontMetrics metrics(header.font());
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        // The section's own margins as the style draws them.
        const int needed = metrics.horizontalAdvance(text) +
                           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        if (!text.isEmpty() && needed > header.sectionSize(section) + kTolerancePixels)
            faults.push_back({where, "column title \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                                         " px in " + std::to_string(header.sectionSize(section))});
    }
}

// A scroll area that must scroll sideways at its size hides its right side behind the
// scroll bar; reading a long page by scrolling down is its purpose.
inline void ScrollFaults(const QAbstractScrollArea& area, const std::string& where, std::vector<SFault>& faults)
{
    const QScrollBar* bar = area.horizontalScrollBar();
    if (area.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar->maximum() > bar->minimum())
        faults.push_back({where, Name(area) + " " + Rect(area.geometry()) + " hides " +
                                     std::to_string(bar->maximum() - bar->minimum()) +
                                     " px of its width behind a scroll bar"});
}

inline void Walk(const QWidget& widget, const std::string& where, const Excuse& excuse, std::vector<SFault>& faults)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&widget))
        ScrollFaults(*area, where, faults);
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        TabFaults(*bar, where, faults);
        return;
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        for (const QHeaderView* header : view->findChildren<const QHeaderView*>())
            HeaderFaults(*header, where, faults);
        return;
    }
    if (IsCompound(widget))
        return;
    const std::vector<QWidget*> children = ShownChildren(widget);
    // The children of a scroll area's viewport are its content, laid out beyond the
    // viewport where it scrolls (ScrollFaults judges that).
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    const bool isViewport = area && area->viewport() == &widget;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QWidget& child = *children[i];
        const QRect a = child.geometry();
        if (excuse && !excuse(widget, child).empty())
            continue;
        if (!isViewport && LiesOutside(a, widget.rect()))
            faults.push_back({where, Name(child) + " " + Rect(a) + " outside " + Name(widget) + " " + Rect(widget.rect())});
        if (const int overflow = TextOverflow(child); overflow > kTolerancePixels)
            faults.push_back({where, Name(child) + " cuts its text: " + std::to_string(overflow) + " px more needed"});
        if (!IsBackdrop(child))
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const QWidget& other = *children[j];
                if (IsBackdrop(other) || !LieOverEachOther(a, other.geometry()))
                    continue;
                if (excuse && !excuse(widget, other).empty())
                    continue;
                faults.push_back({where, Name(child) + " " + Rect(a) + " over " + Name(other) + " " +
                                             Rect(other.geometry()) + " in " + Name(widget)});
            }
        Walk(child, where, excuse, faults);
    }
}

}  // namespace detail

// The faults of a shown window's widget tree, each named with where.
inline std::vector<SFault> WindowLayoutFaults(const QWidget& window, const std::string& where,
                                              const Excuse& excuse = {})
{
    std::vector<SFault> faults;
    detail::Walk(window, where, excuse, faults);
    return faults;
}

inline std::string Describe(const std::vector<SFault>& faults)
{
    std::ostringstream out;
    for (const SFault& fault : faults)
        out << fault.where << ": " << fault.text << "\n";
    return out.str();
}

}  // namespace layout_check
