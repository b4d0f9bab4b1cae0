/*
 * Builds a live dialog around an editable two-column table, so that tests can drive it with real
 * clicks and keys. TableForm creates the widgets and the table; Open then attaches the fields,
 * fills the grid from the shared rows and shows the dialog, in that order, because the cells need
 * the columns made during attaching. An accepted edit comes back through StoreCell into the same
 * rows, and the row operations change grid and rows together. Data row r and column c sit at grid
 * cell (r + 1, c + 1), since row 0 holds the headers and column 0 the row numbers.
 */
#pragma once
// A small table editor for the grid field tests: a view over a dialog with the grid (control
// 100), the four row buttons and an edit to take the focus elsewhere, and a pressure table of
// rows {pressure from 0 to 100 mmHg, name} edited through a numeric column and a text
// column. The view writes down what its fields tell it; the table what it is asked.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/quantities/NumberFormat.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXColumnInfo.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/fields/grid/VXGridSubEditor.h"
#include "ui/fields/grid/VXNumericGridCell.h"
#include "ui/views/VXBaseView.h"

namespace gridui {

constexpr int kGridId = 100;
constexpr int kOtherId = 101;
constexpr int kInsertId = 2162;
constexpr int kDeleteId = 2164;
constexpr int kClearId = 2163;
constexpr int kAppendId = 2160;

class TableView : public CVXBaseView {
public:
    TableView() : CVXBaseView(77) { dialog.resize(480, 300); }
    // The destructor body runs before the dialog member is destroyed, so the fields let go of
    // their widgets while these still exist.
    ~TableView() override { UnsubclassFields(); }

    // The dialog is held by value, so in a const method its address is a pointer to const; the
    // cast gives back the plain widget pointer the base class asks for.
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }
    // Counts the calls that set the flag, not those that clear it, so two commits in a row count
    // as 2 even though the flag was already set.
    void SetModified(bool value) override {
        CVXBaseView::SetModified(value);
        if (value) ++modifiedCalls;
    }
    void ShowMessage(const CStr& text) override { messages.push_back(text.ToUtf8()); }
    // A null field is logged apart, as an error raised while loading.
    void OnFieldError(CVXField* field) override { log.push_back(field ? "error" : "error (load)"); }
    void OnFieldErrorCleared(CVXField*) override { log.push_back("cleared"); }

    QDialog dialog;
    int modifiedCalls = 0;
    std::vector<std::string> messages;
    std::vector<std::string> log;
};

struct SRow {
    double pressure = 0.0;
    std::string name;
};

// One formatter, built at the first call and shared by reference until the program ends. Its
// limits are in mmHg, and 100 is shown as 100.00.
inline const TFormatter<double>& PressureFormatter() {
    static const TFormatter<double> formatter(0.0, 100.0, 0.0, FixedFormat(8, 2), FixedFormat(8, 2),
                                              CUnitsTypeList(GasPressure_T::Instance()));
    return formatter;
}

// Keeps the grid and the row vector in step: index r in the vector stands for grid row r + 1. A
// method that changes one must change the other, or later edits are stored in the wrong row.
class TargetGrid : public CVXGridSubEditor {
public:
    // The rows are held by reference, so the caller's vector must outlive the table.
    TargetGrid(CVXBaseView* view, std::vector<SRow>& rows) : CVXGridSubEditor(view, kGridId), m_rows(rows) {}

    void InitGrid() override {
        const CStr title(u"Pressure (%Unit)");
        // The result of AddColumn is a data column; adding 1 steps over the row number column,
        // which makes the pressure column grid column 1.
        const int col = AddColumn(title, 10) + 1;
        auto info = std::make_unique<CVXColumnInfo<double>>(PressureFormatter(), col, title,
                                                            CStr(u"Enter %min to %max %Unit."));
        // The column was added with the raw title, so the header is written again with the unit
        // filled in. This has to come before the move below, which leaves info empty.
        GetGrid()->SetItemText(0, col, ToQString(info->GetHeaderText()));
        GetGridField()->SetColumnInfo(col, std::move(info));
        AddColumn(CStr(u"Name"), 8, CStr(u"Any name but \"bad\"."));
    }
    void Reload() override {
        // The row count is set before any cell is made, because MakeCells copies the look of a
        // cell that must already be there.
        ClearGrid();
        SetRowCount(static_cast<int>(m_rows.size()));
        for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) MakeCells(row);
    }
    // The whole text is compared, case included: with "bad" in the set, "bad" is refused and "Bad"
    // is taken.
    bool ValidateCell(int, int, const CStr& text) override { return !refused.count(text.ToUtf8()); }
    void StoreCell(int row, int col, const CStr& text) override {
        log.push_back("store " + std::to_string(row) + "," + std::to_string(col) + " " + text.ToUtf8());
        // The pressure is read from the cell and not parsed from the text, which may be in another
        // unit. The cell must therefore be a numeric one here; Pressure gives null for another
        // kind, and this line does not check.
        if (col == 0)
            m_rows[static_cast<std::size_t>(row)].pressure = Pressure(row)->GetValue();
        else
            m_rows[static_cast<std::size_t>(row)].name = text.ToUtf8();
    }
    bool InsertRow(int row) override {
        // The base class goes first, and when it refuses the vector stays as it was. Inserting at
        // 1 into a, b, c gives a, an empty row, b, c.
        if (!CVXGridSubEditor::InsertRow(row)) return false;
        m_rows.insert(m_rows.begin() + row, SRow{});
        // MakeCells reads the vector at this index, so the new row must be in it already.
        MakeCells(row);
        return true;
    }
    bool AppendRow() override {
        if (!CVXGridSubEditor::AppendRow()) return false;
        m_rows.push_back(SRow{});
        // The new row is the last one: with three rows before the call the size is now 4 and the
        // index 3.
        MakeCells(static_cast<int>(m_rows.size()) - 1);
        return true;
    }
    bool DeleteRow(int row) override {
        // The data row goes only after the grid has agreed to drop its own, so a refusal leaves
        // both unchanged.
        if (!CVXGridSubEditor::DeleteRow(row)) return false;
        m_rows.erase(m_rows.begin() + row);
        return true;
    }
    void ClearAll() override {
        m_rows.clear();
        CVXGridSubEditor::ClearAll();
    }

    // Takes a data row; gives null when the cell in the pressure column is not a numeric cell of
    // doubles.
    CVXNumericGridCell<double>* Pressure(int row) const {
        return dynamic_cast<CVXNumericGridCell<double>*>(GetGrid()->GetCell(row + 1, 1));
    }

    std::set<std::string> refused;
    std::vector<std::string> log;

private:
    // Puts a numeric cell and a name cell into a grid row that already exists, with the values
    // from the vector at the same index.
    void MakeCells(int row) {
        CVXGridField* field = GetGridField();
        const auto* formatter = dynamic_cast<const TFormatter<double>*>(field->GetColumnFormatter(1));
        const SRow& data = m_rows[static_cast<std::size_t>(row)];
        auto cell = std::make_unique<CVXNumericGridCell<double>>(data.pressure, formatter);
        // The look comes from the cell about to be replaced, so it must be copied before
        // ReplaceCell.
        cell->CopyLook(*GetGrid()->GetCell(row + 1, 1));
        cell->SetFormat(platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
        cell->SetRangeCheck(field->GetRangeCheck());
        // The text is made from the value once the formatter is in place and before the cell goes
        // into the grid.
        cell->RefreshFromValue();
        field->ReplaceCell(row + 1, 1, std::move(cell));
        field->SetBaseCell(row + 1, 2, row, CStr::FromUtf8(data.name));
    }

    std::vector<SRow>& m_rows;
};

// The shown form: the view owns the table (a sub-editor) and the fields.
struct TableForm {
    explicit TableForm(std::vector<SRow> initial = {{10.0, "a"}, {20.0, "b"}, {30.0, "c"}}) : rows(std::move(initial)) {
        testgui::EnsureDialogFonts();
        grid = new platform::GridCtrl(&view.dialog);
        grid->setGeometry(10, 10, 360, 200);
        // The id ties the widget to the field made with the same number, so it is set here, before
        // Open attaches the fields.
        platform::SetControlInfo(grid, kGridId, platform::ControlClass::Custom, 0);
        other = new QLineEdit(&view.dialog);
        other->setGeometry(10, 220, 100, 22);
        platform::SetControlInfo(other, kOtherId, platform::ControlClass::Edit, 0);
        int x = 10;
        for (int id : {kInsertId, kDeleteId, kClearId, kAppendId}) {
            auto* button = new QPushButton(QString::number(id), &view.dialog);
            button->setGeometry(x, 260, 70, 24);
            platform::SetControlInfo(button, id, platform::ControlClass::Button, 0);
            buttons.push_back(button);
            // Buttons are 70 wide and 80 apart, so they start at 10, 90, 170 and 250 and do not
            // overlap.
            x += 80;
        }
        table = new TargetGrid(&view, rows);
    }

    // Attaches the fields (the grid is set up and given its columns), fills the grid, shows
    // the form and puts the focus on the first data cell.
    bool Open(bool withButtons = true) {
        // The button fields are handed over before InitFields, so that they are there when the
        // view attaches its fields.
        if (withButtons)
            table->SetButtons(new CVXButtonField(kInsertId), new CVXButtonField(kDeleteId),
                              new CVXButtonField(kClearId), new CVXButtonField(kAppendId));
        if (!view.InitFields()) return false;
        table->Reload();
        if (!testgui::ShowActive(&view.dialog)) return false;
        grid->setFocus();
        // Drops what attaching and loading wrote, so a test sees only its own effects. The count
        // of modified calls and the table's own log are not reset.
        view.messages.clear();
        view.log.clear();
        return true;
    }

    CVXGridField& Field() const { return *table->GetGridField(); }
    QPushButton* Button(int id) const {
        for (QPushButton* button : buttons)
            if (platform::ControlIdOf(button) == id) return button;
        return nullptr;
    }
    // The id must be one of the four row buttons; Button gives null for another one.
    void Click(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }
    // Puts the focus cell on a data cell with a click (a click on the focus cell would edit
    // it: there the grid only takes the focus).
    void Select(int row, int col) const {
        if (grid->GetFocusCell() == platform::GridCellId{row + 1, col + 1}) {
            grid->setFocus();
            return;
        }
        const QPoint centre = grid->GetCellRect(row + 1, col + 1).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    static void Type(const QString& text) {
        // The focus widget is looked up again for each key, because the first key can open an
        // in-place editor that takes the focus. Only Latin-1 characters can be typed this way.
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Types into the data cell and keeps the text with Enter.
    void Enter(int row, int col, const QString& text) const {
        Select(row, col);
        Type(text);
        Key(Qt::Key_Return);
    }
    QString Text(int row, int col) const { return grid->GetItemText(row + 1, col + 1); }
    QStringList RowNumbers() const {
        QStringList numbers;
        for (int row = 1; row < grid->GetRowCount(); ++row) numbers << grid->GetItemText(row, 0);
        return numbers;
    }
    // Reads the stored rows and not the grid, so it shows what was really kept, in mmHg.
    std::vector<double> Pressures() const {
        std::vector<double> values;
        for (const SRow& row : rows) values.push_back(row.pressure);
        return values;
    }

    // Declared before the view, so it is destroyed after it: the table refers to this vector.
    std::vector<SRow> rows;
    TableView view;
    platform::GridCtrl* grid = nullptr;
    QLineEdit* other = nullptr;
    std::vector<QPushButton*> buttons;
    TargetGrid* table = nullptr;
};

}  // namespace gridui
