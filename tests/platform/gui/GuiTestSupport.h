#pragma once
// Shared helpers of the platform window tests: the dialog fonts, a shown and active window,
// a listener that writes down every notification, and dialog templates written in a test.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gui/ControlListener.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogFonts.h"
#include "resources/ResourceModule.h"
#include "resources/StyleFlags.h"

namespace testgui {

inline void EnsureDialogFonts() {
    static const bool installed = [] {
        platform::InstallDialogFonts();
        return true;
    }();
    (void)installed;
}

// Shows the window and waits until it is the active one, so that focus and keys work.
inline bool ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A name for a widget in the notification log: its control id, or its object name.
inline QString NameOf(const QWidget* widget) {
    if (!widget) return QStringLiteral("none");
    if (const int id = platform::ControlIdOf(widget)) return QString::number(id);
    return widget->objectName().isEmpty() ? QStringLiteral("?") : widget->objectName();
}

// Writes every notification as "<name>:<what>" into a log shared by several listeners.
class RecordingListener : public platform::IControlListener {
public:
    RecordingListener(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}

    void OnControlSetFocus(QWidget* losing) override { Add("setfocus<" + NameOf(losing)); }
    void OnControlKillFocus(QWidget* gaining) override { Add("killfocus>" + NameOf(gaining)); }
    void OnControlCommitPending() override { Add("commit"); }
    bool OnControlChar(QChar character) override {
        if (refused.contains(character)) {
            Add(QStringLiteral("refused ") + character);
            return false;
        }
        return true;
    }
    void OnControlKeyUp(int virtualKey) override { keysUp.push_back(virtualKey); }
    void OnControlPaste(const QString& text) override { Add("paste " + text); }
    void OnControlTextChanged() override { Add("change"); }
    void OnControlClicked() override { Add("click"); }
    void OnControlRightClicked() override { Add("rclick"); }
    void OnControlDoubleClicked() override { Add("dblclick"); }
    void OnControlSelectionChanged() override { Add("selchange"); }
    void OnControlCheckChanged(int item) override { Add("check " + QString::number(item)); }
    void OnControlDropDown() override { Add("dropdown"); }
    void OnControlEditChanged() override { Add("editchange"); }
    void OnControlColumnClicked(int column) override { Add("column " + QString::number(column)); }
    bool OnControlDeltaPos(int pos, int delta) override {
        Add(QStringLiteral("delta %1%2%3").arg(pos).arg(delta >= 0 ? "+" : "").arg(delta));
        return refuseDelta;
    }

    QString refused;
    bool refuseDelta = false;
    std::vector<int> keysUp;

private:
    void Add(const QString& what) { m_log << m_name + ":" + what; }
    QString m_name;
    QStringList& m_log;
};

// A dialog template written in a test; the controls and style terms live with it.
struct TestTemplate {
    std::vector<res::DialogControl> controls;
    res::DialogTemplate dialog;

    TestTemplate(int cx, int cy, std::u16string_view caption = u"Test") {
        dialog.id = 9000;
        dialog.rect = {0, 0, cx, cy};
        dialog.caption = caption;
        dialog.font = {u"MS Shell Dlg 2", 8, 400, false, 1};
        dialog.style.value = res::style::DS_SETFONT | res::style::WS_POPUP | res::style::WS_CAPTION;
    }

    // Adds a control; style is the full style value (WS_CHILD and WS_VISIBLE included here).
    TestTemplate& Add(std::string_view className, int id, std::u16string_view text, res::Rect rect, std::uint32_t style) {
        res::DialogControl control;
        control.className = className;
        control.id = id;
        control.text = text;
        control.rect = rect;
        control.style.value = style | res::style::WS_CHILD | res::style::WS_VISIBLE;
        controls.push_back(control);
        dialog.controls = controls;
        return *this;
    }
};

}  // namespace testgui

// Readable QStrings in GoogleTest's messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
