#include "platform/gui/grid/GridInPlaceEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "platform/gui/ComboBoxAdapter.h"
#include "platform/gui/EditAdapter.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/grid/GridCell.h"
#include "platform/gui/grid/GridCtrl.h"
#include "platform/gui/grid/GridModel.h"

namespace platform {

GridInPlaceEdit::GridInPlaceEdit(GridCtrl& grid, GridCellId cell, const GridCell& content, bool exitOnArrows)
    : m_grid(grid), m_cell(cell), m_exitOnArrows(exitOnArrows), m_initialText(content.GetText()) {
    QWidget* viewport = grid.viewport();
    if (content.GetKind() == GridCell::Kind::Combo) {
        const auto& list = static_cast<const GridCellCombo&>(content);
        auto* combo = new QComboBox(viewport);
        combo->setEditable(list.IsEditableList());
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->isEditable()) combo->setCompleter(nullptr);
        combo->addItems(list.GetOptions());
        const int current = combo->findText(content.GetText());
        combo->setCurrentIndex(current);
        if (current < 0 && combo->isEditable()) combo->setEditText(content.GetText());
        m_editor = combo;
        m_adapter = std::make_unique<ComboBoxAdapter>(combo, this);
    } else {
        auto* edit = new QLineEdit(viewport);
        edit->setFrame(false);
        edit->setAlignment(AlignmentOfFormat(content.GetFormat()) & Qt::AlignHorizontal_Mask);
        if (content.GetMaxLength() > 0) edit->setMaxLength(content.GetMaxLength());
        edit->setText(content.GetText());
        // However the edit begins (typing, Enter, F2, a click), the whole text is selected, so
        // that typing replaces it as in the program's other edit controls.
        edit->selectAll();
        edit->setAutoFillBackground(true);
        m_editor = edit;
        m_adapter = std::make_unique<EditAdapter>(edit, this);
    }
    m_editor->setFont(grid.font());
    QWidget::setTabOrder(&grid, m_editor);
}

GridInPlaceEdit::~GridInPlaceEdit() { Close(false); }

void GridInPlaceEdit::SetText(const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data()); combo && combo->isEditable()) {
        combo->setEditText(text);
        if (QLineEdit* line = combo->lineEdit()) line->selectAll();
    } else if (auto* edit = qobject_cast<QLineEdit*>(m_editor.data())) {
        edit->setText(text);
        edit->selectAll();
    }
}

QString GridInPlaceEdit::Text() const {
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data())) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(m_editor.data())) return edit->text();
    return {};
}

bool GridInPlaceEdit::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return m_editor && focus && (focus == m_editor || m_editor->isAncestorOf(focus));
}

void GridInPlaceEdit::ShowList() {
    if (auto* combo = qobject_cast<QComboBox*>(m_editor.data())) combo->showPopup();
}

void GridInPlaceEdit::Close(bool giveFocusBack) {
    if (m_adapter) {
        // The adapter may be in the middle of delivering the notification that ends the edit.
        m_adapter->Detach();
        m_adapter.release()->deleteLater();
    }
    QWidget* editor = m_editor.data();
    m_editor = nullptr;
    if (!editor) return;
    // Hiding the focused editor would hand the focus to the next control: the grid takes
    // it first.
    if (giveFocusBack && (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget())))
        m_grid.setFocus(Qt::OtherFocusReason);
    editor->hide();
    editor->deleteLater();
}

bool GridInPlaceEdit::OnControlKeyDown(int virtualKey, KeyModifiers modifiers) {
    const bool list = qobject_cast<QComboBox*>(m_editor.data()) != nullptr;
    const auto end = [&] {
        m_exitKey = virtualKey;
        if (virtualKey == VK_ESCAPE) {
            SetText(m_initialText);
            OnControlTextChanged();
        }
        m_grid.OnEditorKey(virtualKey, modifiers.shift);
        return true;
    };
    switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        if (list) return false;  // the list moves its selection
        [[fallthrough]];
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
        return end();
    case VK_LEFT:
    case VK_RIGHT:
        if (list || !(m_exitOnArrows || modifiers.control)) return false;
        return end();
    case 'V': {
        // Several cells (lines or tabs) pasted are the grid's paste from this cell on: the
        // edit gives way with the text it began with. One cell's text stays the editor's.
        if (list || !modifiers.control || modifiers.shift || modifiers.alt) return false;
        QString pasted = QApplication::clipboard()->text();
        while (pasted.endsWith(QLatin1Char('\n')) || pasted.endsWith(QLatin1Char('\r'))) pasted.chop(1);
        if (!pasted.contains(QLatin1Char('\n')) && !pasted.contains(QLatin1Char('\t'))) return false;
        SetText(m_initialText);
        OnControlTextChanged();
        m_grid.OnEditorPaste(QApplication::clipboard()->text());
        return true;
    }
    default:
        return false;
    }
}

bool GridInPlaceEdit::OnControlChar(QChar character) {
    if (!character.isPrint()) return true;  // Backspace and the like are editing keys
    return m_grid.CellAcceptsChar(m_cell, character);
}

void GridInPlaceEdit::OnControlTextChanged() {
    auto* edit = qobject_cast<QLineEdit*>(m_editor.data());
    if (!edit) return;
    // The cell looks at the text as the user types; it takes it only when the edit ends.
    const GridCell* cell = m_grid.GetCell(m_cell.row, m_cell.col);
    m_refused = cell && !cell->IsTextValid(edit->text());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, m_refused ? QColor(255, 0, 0) : QColor(Qt::white));
    edit->setPalette(palette);
    FitText();
}

void GridInPlaceEdit::FitText() {
    auto* edit = qobject_cast<QLineEdit*>(m_editor.data());
    if (!edit) return;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text() + QStringLiteral("  ")) + 4;
    if (needed <= edit->width()) return;
    const int room = m_grid.viewport()->width() - edit->x();
    edit->resize(std::max(edit->width(), std::min(needed, room)), edit->height());
}

void GridInPlaceEdit::OnControlKillFocus(QWidget* gaining) { m_grid.OnEditorFocusLost(gaining); }

void GridInPlaceEdit::OnControlCommitPending() { m_grid.EndEditing(true); }

void GridInPlaceEdit::OnControlSelectionChanged() { m_grid.EndEditing(true); }

}  // namespace platform
