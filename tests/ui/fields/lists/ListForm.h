#pragma once
// A shown test form for the list-field tests: the small test view with list boxes and
// combo boxes made as the dialog template makes them, and a recorder of events.

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/ControlFactory.h"
#include "resources/StyleFlags.h"
#include "tests/ui/support/TestFields.h"
#include "ui/events/EventServer.h"

namespace listtest {

inline QWidget* AddControl(testui::TestView& view, const char* className, int id, std::uint32_t style,
                           const QRect& rect) {
    res::DialogControl control;
    control.id = id;
    control.className = className;
    control.style.value = style | res::style::WS_CHILD | res::style::WS_VISIBLE;
    QWidget* widget = platform::CreateControl(control, &view.dialog);
    widget->setGeometry(rect);
    return widget;
}

inline QListWidget* AddList(testui::TestView& view, int id, std::uint32_t style, int y = 10) {
    return static_cast<QListWidget*>(AddControl(view, "ListBox", id, style, QRect(150, y, 120, 80)));
}

inline QComboBox* AddCombo(testui::TestView& view, int id, std::uint32_t style, int y = 10) {
    return static_cast<QComboBox*>(AddControl(view, "ComboBox", id, style, QRect(150, y, 120, 24)));
}

// Logs "kind id param" of every event it hears: 1 click, 3 selection, 5 double click, 7 check.
struct Recorder {
    std::vector<std::string> log;
    int Log(int kind, zEvent* e) {
        log.push_back(std::to_string(kind) + " " + std::to_string(e->id) + " " + std::to_string(e->param));
        return 0;
    }
    int OnClick(zEvent* e) { return Log(1, e); }
    int OnSelChange(zEvent* e) { return Log(3, e); }
    int OnDoubleClick(zEvent* e) { return Log(5, e); }
    int OnCheck(zEvent* e) { return Log(7, e); }
    void Watch(CEventServer& field, int id) {
        field.AddClickHandler(this, &Recorder::OnClick, id);
        field.AddSelChangeHandler(this, &Recorder::OnSelChange, id);
        field.AddDoubleClickHandler(this, &Recorder::OnDoubleClick, id);
        field.AddCheckToggledHandler(this, &Recorder::OnCheck, id);
    }
};

using testui::AttachAndLoad;
using testui::ShowAndActivate;

// The centre of a list item, for clicks.
inline QPoint ItemCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

}  // namespace listtest
