#pragma once
// A shown test form for the edit fields: the test view with two edits, two
// labels and an Apply button, and an editor that logs the fields' events with
// what the data holds at that moment.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/ControlInfo.h"
#include "tests/ui/support/TestFields.h"

namespace edittest {

constexpr int kFieldId = 100;
constexpr int kOtherId = 101;
constexpr int kApplyId = 1;
constexpr int kPromptId = 200;
constexpr int kUnitsId = 201;

struct EventLog {
    std::function<std::string()> data;  // what the bound member holds
    std::vector<std::string> log;
    int OnCommit(zEvent* e) { return Note("commit", e); }
    int OnTextChanged(zEvent* e) { return Note("typed", e); }
    int OnApply(zEvent* e) { return Note("apply", e); }
    int Note(const char* what, zEvent* e) {
        log.push_back(std::string(what) + " " + std::to_string(e->id) + " " + (data ? data() : std::string()));
        return 0;
    }
};

struct FormBase {
    FormBase() {
        edit = view.AddEdit(kFieldId, 10);
        otherEdit = view.AddEdit(kOtherId, 40);
        applyButton = view.AddButton(kApplyId, 120, "Apply");
        prompt = AddLabel(kPromptId, 150);
        units = AddLabel(kUnitsId, 170);
        apply.AddClickHandler(&events, &EventLog::OnApply, kApplyId);
    }

    QLabel* AddLabel(int id, int y) {
        auto* label = new QLabel(&view.dialog);
        label->setGeometry(140, y, 100, 18);
        platform::SetControlInfo(label, id, platform::ControlClass::Static, 0);
        return label;
    }

    // Attaches and loads a field with its events off, as a view does.
    bool AttachAndLoad(CVXField& field) {
        const bool attached = field.Attach(&view);
        field.EnableEvents(false);
        field.Load();
        field.EnableEvents(true);
        return attached;
    }
    void Watch(CVXField& field) {
        field.AddCommitHandler(&events, &EventLog::OnCommit, field.GetControlId());
        field.AddTextChangedHandler(&events, &EventLog::OnTextChanged, field.GetControlId());
    }
    bool Show() {
        apply.Attach(&view);
        view.dialog.show();
        view.dialog.activateWindow();
        return QTest::qWaitForWindowActive(&view.dialog);
    }
    // The user replaces the field's text by typing it.
    void Type(const QString& text) {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    void ClickApply() { QTest::mouseClick(applyButton, Qt::LeftButton); }
    void FocusOther() { otherEdit->setFocus(); }

    testui::TestView view;
    QLineEdit* edit = nullptr;
    QLineEdit* otherEdit = nullptr;
    QPushButton* applyButton = nullptr;
    QLabel* prompt = nullptr;
    QLabel* units = nullptr;
    testui::ButtonField apply{kApplyId};
    EventLog events;
};

inline QColor BaseColour(QWidget* widget) { return widget->palette().color(QPalette::Active, QPalette::Base); }

}  // namespace edittest
