#pragma once
// The cells of the grid-control kit. A grid owns one cell object per row and column; a cell
// carries its text, state bits (platform/gui/grid/GridDefs.h), draw format, colours (an
// invalid colour means the grid's default), item data and an error word (0 none). Three
// kinds exist: a text cell (edited in a line edit), a list cell (edited in a drop-down list)
// and a check cell (toggled by a click or Space, never edited as text).
//
// Users derive their own cells to filter typed characters and to test an edited text before
// the grid keeps it.

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

class GridCtrl;

class GridCell {
public:
    enum class Kind { Text, Combo, Check };

    GridCell() = default;
    virtual ~GridCell();
    GridCell(const GridCell&) = default;
    GridCell& operator=(const GridCell&) = default;

    virtual Kind GetKind() const { return Kind::Text; }

    // Takes the other cell's look: format, colours and the read-only and fixed bits.
    void CopyLook(const GridCell& other);

    const QString& GetText() const { return m_text; }
    virtual void SetText(const QString& text) { m_text = text; }
    std::uint32_t GetState() const { return m_state; }
    void SetState(std::uint32_t state) { m_state = state; }
    std::uint32_t GetFormat() const { return m_format; }
    void SetFormat(std::uint32_t format) { m_format = format; }
    const QColor& GetBackColour() const { return m_back; }
    void SetBackColour(const QColor& colour) { m_back = colour; }
    const QColor& GetTextColour() const { return m_fore; }
    void SetTextColour(const QColor& colour) { m_fore = colour; }
    std::intptr_t GetData() const { return m_data; }
    void SetData(std::intptr_t data) { m_data = data; }
    int GetError() const { return m_error; }
    void SetError(int error) { m_error = error; }
    // The most characters the in-place editor takes; 0 for no limit.
    int GetMaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length > 0 ? length : 0; }

    bool IsReadOnly() const;

    // A printable character typed into the cell; false drops it.
    virtual bool AcceptsChar(QChar character) const;
    // The cell's own test of an edited text before the grid keeps it; true in the base.
    virtual bool ValidateEdit(GridCtrl& grid, int row, int col, const QString& text);
    // A look at the text being typed in the editor, which takes nothing; true in the base.
    virtual bool IsTextValid(const QString& text) const;

private:
    QString m_text;
    std::uint32_t m_state = 0;
    std::uint32_t m_format = 0;
    QColor m_back;
    QColor m_fore;
    std::intptr_t m_data = 0;
    int m_error = 0;
    int m_maxLength = 0;
};

// A cell chosen from a list: the text is one of the options (or any text when editable).
class GridCellCombo : public GridCell {
public:
    Kind GetKind() const override { return Kind::Combo; }

    const QStringList& GetOptions() const { return m_options; }
    void SetOptions(const QStringList& options) { m_options = options; }
    // A drop-down with an edit part instead of a plain list.
    bool IsEditableList() const { return m_editableList; }
    void SetEditableList(bool editable) { m_editableList = editable; }

private:
    QStringList m_options;
    bool m_editableList = false;
};

// A check box cell; its text is shown beside the box.
class GridCellCheck : public GridCell {
public:
    Kind GetKind() const override { return Kind::Check; }

    bool GetCheck() const { return m_checked; }
    void SetCheck(bool checked) { m_checked = checked; }

private:
    bool m_checked = false;
};

}  // namespace platform
