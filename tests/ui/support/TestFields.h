#pragma once
// A small form for the field tests: a dialog that owns its widgets, a view over it
// that records what its fields tell it, a number field over an edit and a button
// field. The number field follows the edit fields' protocol: live validation while
// typing, commit on losing the focus, the commit event afterwards.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "ui/fields/FieldOwner.h"
#include "ui/fields/VXField.h"

namespace testui {

class TestView final : public IFieldOwner {
public:
    TestView() { dialog.resize(300, 200); }

    QLineEdit* AddEdit(int id, int y) {
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(10, y, 120, 22);
        platform::SetControlInfo(edit, id, platform::ControlClass::Edit, 0);
        return edit;
    }
    QPushButton* AddButton(int id, int y, const char* text) {
        auto* button = new QPushButton(QString::fromLatin1(text), &dialog);
        button->setGeometry(10, y, 80, 24);
        platform::SetControlInfo(button, id, platform::ControlClass::Button, 0);
        return button;
    }

    QWidget* GetWnd() const override { return hasWindow ? const_cast<QDialog*>(&dialog) : nullptr; }
    QWidget* GetDlgItem(int controlId) const override {
        for (QWidget* child : dialog.findChildren<QWidget*>())
            if (platform::ControlIdOf(child) == controlId) return child;
        return nullptr;
    }
    CVXField* GetCurrentField() const override { return current; }
    void SetCurrentField(CVXField* field) override { current = field; }
    void SetModified(bool value) override { modified = value; }
    void ShowMessage(const CStr& text) override { messages.push_back(text.ToUtf8()); }
    void OnFieldError(CVXField* field) override { log.push_back("error " + std::to_string(IdOf(field))); }
    void OnFieldErrorCleared(CVXField* field) override { log.push_back("cleared " + std::to_string(IdOf(field))); }
    void CheckControlSize(QWidget*) override { ++sizeChecks; }

    QDialog dialog;
    bool hasWindow = true;
    CVXField* current = nullptr;
    bool modified = false;
    int sizeChecks = 0;
    std::vector<std::string> messages;
    std::vector<std::string> log;

private:
    static int IdOf(CVXField* field) { return field ? field->GetControlId() : 0; }
};

// An edit field bound to an int from 0 to 1000: empty is error 1, anything but
// digits error 4, a number above 1000 error 2.
class NumberField : public CVXField {
public:
    NumberField(int controlId, int* member) : CVXField(controlId), m_member(member) {}

    bool Attach(IFieldOwner* owner) override { return AttachDlgControl(owner); }

    void Load() override { SetText(CStr::FromUtf8(std::to_string(*m_member))); }

    int Validate() override {
        const QString text = GetWindow() ? ToQString(GetText()).trimmed() : QString();
        if (text.isEmpty()) return kErrorEmpty;
        for (QChar c : text)
            if (!c.isDigit()) return kErrorRefusedChar;
        return text.toInt() > 1000 ? kErrorRange : kNoError;
    }

    bool Commit() override {
        if (!CVXField::Commit()) return false;
        *m_member = ToQString(GetText()).trimmed().toInt();
        return true;
    }

    // The commit event follows a commit that wrote the data.
    void OnKillFocus(QWidget* gaining) override {
        const bool wasModified = IsModified();
        CVXField::OnKillFocus(gaining);
        if (m_owner && wasModified && !IsModified() && !HasError()) Fire(GetWindow(), kEventCommit, m_controlId);
    }

protected:
    // Live validation while the user types.
    void OnControlTextChanged() override {
        const int code = Validate();
        if (code == kNoError) {
            SetErrorState(true, kNoError, true);
            SetModified(true);
            Fire(GetWindow(), kEventTextChanged, m_controlId);
        } else {
            SetErrorState(false, code, true);
        }
    }

private:
    int* m_member;
};

// A push button that raises the click event.
class ButtonField : public CVXField {
public:
    using CVXField::CVXField;
    bool Attach(IFieldOwner* owner) override { return AttachDlgControl(owner); }

protected:
    void OnControlClicked() override { Fire(GetWindow(), kEventClick, m_controlId); }
};

// Shows the test view and waits until it is the active window.
inline bool ShowAndActivate(TestView& view) {
    view.dialog.show();
    view.dialog.activateWindow();
    return QTest::qWaitForWindowActive(&view.dialog);
}

// Attaches and loads a field with its events off, as the view does.
inline bool AttachAndLoad(CVXField& field, TestView& view) {
    const bool attached = field.Attach(&view);
    field.EnableEvents(false);
    field.Load();
    field.EnableEvents(true);
    return attached;
}

}  // namespace testui
