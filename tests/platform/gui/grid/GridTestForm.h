#pragma once
// A shown window with a grid (4 rows by 4 columns, the first of each fixed) beside a line
// edit and a button, a listener that writes down the grid's notifications, and helpers that
// type and press keys where the focus is, as a user does.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTest>

#include "platform/gui/grid/GridCtrl.h"
#include "platform/gui/grid/GridListener.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace gridtest {

// Writes "<what> <row>,<col> <text>" for each notification; refuses the texts in `refused`.
class RecordingGridListener : public platform::IGridListener {
public:
    explicit RecordingGridListener(QStringList& log) : m_log(log) {}

    bool OnGridAcceptCellText(platform::GridCtrl& grid, int row, int col, const QString& text) override {
        Add("accept", row, col, text + " shown " + grid.GetItemText(row, col));
        return !refused.contains(text) && IGridListener::OnGridAcceptCellText(grid, row, col, text);
    }
    void OnGridEndEdit(int row, int col, const QString& text) override { Add("end", row, col, text); }
    void OnGridSelChanged(int row, int col) override { Add("sel", row, col); }
    void OnGridCheckToggled(int row, int col) override { Add("check", row, col); }
    void OnGridRButtonDown(Qt::KeyboardModifiers, const QPoint&) override { m_log << QStringLiteral("rbutton"); }
    bool OnGridPaste(platform::GridCtrl&, const std::vector<platform::GridPasteCell>& cells) override {
        if (!takesPastes) return false;
        for (const platform::GridPasteCell& cell : cells)
            Add(cell.fits ? "paste" : "left", cell.row, cell.col,
                cell.fits ? cell.text : QStringLiteral("%1 [%2:%3]").arg(cell.text).arg(cell.line).arg(cell.part));
        return true;
    }

    QSet<QString> refused;
    bool takesPastes = false;  // a paste is taken whole (and written down) rather than cell by cell

private:
    void Add(const char* what, int row, int col, const QString& text = QString()) {
        QString line = QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(row).arg(col);
        if (!text.isNull()) line += QLatin1Char(' ') + text;
        m_log << line;
    }
    QStringList& m_log;
};

// A cell that takes digits only.
class DigitCell : public platform::GridCell {
public:
    bool AcceptsChar(QChar character) const override { return character.isDigit(); }
};

struct GridForm {
    // The log and listener outlive the window: closing it ends an open edit.
    QStringList log;
    RecordingGridListener listener{log};

    GridForm() {
        testgui::EnsureDialogFonts();
        window.resize(420, 260);
        grid = new platform::GridCtrl(&window);
        grid->setGeometry(10, 10, 300, 160);
        platform::SetControlInfo(grid, 100, platform::ControlClass::Custom, 0);
        other = new QLineEdit(&window);
        other->setGeometry(10, 180, 120, 22);
        other->setObjectName(QStringLiteral("other"));
        button = new QPushButton(QStringLiteral("Apply"), &window);
        button->setGeometry(150, 180, 80, 24);
        button->setObjectName(QStringLiteral("apply"));
        grid->SetRowCount(4);
        grid->SetColumnCount(4);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(1);
        for (int col = 1; col < 4; ++col) grid->SetColumnWidth(col, 80);
        grid->SetListener(&listener);
    }

    bool Show() { return testgui::ShowActive(&window); }

    // Focuses the grid on a cell, as a click would, without a notification.
    void FocusCell(int row, int col) {
        grid->setFocus();
        grid->SetFocusCell(row, col);
        log.clear();
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Each character goes where the focus is at that moment (the grid, then its editor).
    static void Type(const QString& text) {
        for (QChar c : text) QTest::keyClick(Focus(), c.toLatin1());
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, modifiers);
    }
    QString EditorText() const {
        auto* edit = qobject_cast<QLineEdit*>(grid->GetEditor());
        return edit ? edit->text() : QStringLiteral("<no editor>");
    }
    QPoint CellCentre(int row, int col) const { return grid->GetCellRect(row, col).center(); }

    QDialog window;
    platform::GridCtrl* grid = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* button = nullptr;
};

}  // namespace gridtest
