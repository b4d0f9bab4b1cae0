// The list classes: "ComboBox" (QComboBox), "ListBox" (QListWidget) and the report-style
// "SysListView32" (QTreeWidget without tree decoration).
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/gui/ControlFactory.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/StandardControls.h"
#include "resources/StyleFlags.h"

namespace platform {

using namespace res::style;

QWidget* CreateComboBoxControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    auto* combo = new QComboBox(parent);
    // CBS_SIMPLE has no Qt counterpart; it becomes an editable drop-down.
    combo->setEditable((style & 3u) != CBS_DROPDOWNLIST);
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (combo->isEditable()) combo->setCompleter(nullptr);
    SetControlInfo(combo, control.id, ControlClass::ComboBox, style);
    return combo;
}

QWidget* CreateListBoxControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    auto* list = new QListWidget(parent);
    if (style & LBS_NOSEL)
        list->setSelectionMode(QAbstractItemView::NoSelection);
    else if (style & LBS_EXTENDEDSEL)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (style & LBS_MULTIPLESEL)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    const Qt::ScrollBarPolicy whenNeeded = (style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? whenNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? whenNeeded : Qt::ScrollBarAlwaysOff);
    // A list that scrolls sideways shows its lines whole: each item keeps its own width, so
    // the scroll bar reaches the end of the longest line (as a list box's horizontal extent
    // does), where items of one size would all take the first line's width and cut the rest.
    list->setUniformItemSizes(!(style & WS_HSCROLL));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!(style & WS_BORDER) && !(control.exStyle.value & WS_EX_CLIENTEDGE)) list->setFrameShape(QFrame::NoFrame);
    SetControlInfo(list, control.id, ControlClass::ListBox, style);
    return list;
}

QWidget* CreateListViewControl(const res::DialogControl& control, QWidget* parent) {
    const res::Style& style = control.style;
    auto* view = new QTreeWidget(parent);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSortingEnabled(false);  // the owner sorts, with its own comparison
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(HasStyle(style, "LVS_SINGLESEL", 0x0004) ? QAbstractItemView::SingleSelection
                                                                     : QAbstractItemView::ExtendedSelection);
    view->setColumnCount(0);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    view->header()->setSectionsClickable(!HasStyle(style, "LVS_NOSORTHEADER", 0x8000));
    view->header()->setVisible(!HasStyle(style, "LVS_NOCOLUMNHEADER", 0x4000));
    if (!(style.value & WS_BORDER) && !(control.exStyle.value & WS_EX_CLIENTEDGE)) view->setFrameShape(QFrame::NoFrame);
    SetControlInfo(view, control.id, ControlClass::ListView, style.value);
    return view;
}

}  // namespace platform
