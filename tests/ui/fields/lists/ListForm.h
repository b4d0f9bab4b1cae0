#pragma once
// A shown test form for the list-field tests: the small test view with list boxes, combo
// boxes and list views made as the dialog template makes them, a base view for the lists
// inside a sub-editor, and a recorder of events.

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "platform/gui/ControlFactory.h"
#include "resources/StyleFlags.h"
#include "tests/ui/support/TestFields.h"
#include "ui/events/EventServer.h"
#include "ui/views/VXBaseView.h"

namespace listtest {

inline QWidget* AddControl(QWidget* parent, const char* className, int id, std::uint32_t style, const QRect& rect) {
    res::DialogControl control;
    control.id = id;
    control.className = className;
    control.style.value = style | res::style::WS_CHILD | res::style::WS_VISIBLE;
    QWidget* widget = platform::CreateControl(control, parent);
    widget->setGeometry(rect);
    return widget;
}

inline QWidget* AddControl(testui::TestView& view, const char* className, int id, std::uint32_t style,
                           const QRect& rect) {
    return AddControl(&view.dialog, className, id, style, rect);
}

inline QListWidget* AddList(testui::TestView& view, int id, std::uint32_t style, int y = 10) {
    return static_cast<QListWidget*>(AddControl(view, "ListBox", id, style, QRect(150, y, 120, 80)));
}

// A report-style list view (the template's "SysListView32").
inline QTreeWidget* AddListView(testui::TestView& view, int id, std::uint32_t style, int y = 10) {
    return static_cast<QTreeWidget*>(AddControl(view, "SysListView32", id, style, QRect(10, y, 260, 120)));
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

// A base view over a dialog, for the lists that come inside a sub-editor.
class FormView : public CVXBaseView {
public:
    FormView() : CVXBaseView(0) { dialog.resize(300, 200); }
    ~FormView() override { UnsubclassFields(); }
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }

    QListWidget* AddList(int id, std::uint32_t style, int y = 10) {
        return static_cast<QListWidget*>(AddControl(&dialog, "ListBox", id, style, QRect(150, y, 120, 80)));
    }

    QDialog dialog;
};

using testui::AttachAndLoad;
using testui::ShowAndActivate;

// The centre of a list item, for clicks.
inline QPoint ItemCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

}  // namespace listtest
