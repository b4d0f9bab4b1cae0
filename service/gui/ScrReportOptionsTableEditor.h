#pragma once
// CScrReportOptionsTableEditor: the table item's dialog (template 1126) over the item
// itself, with an undo snapshot taken when it is built and dropped when it goes (Cancel
// restores it). Each of the eight combos (1800 + i) offers none, the recorded time, the
// time since the first row and the named columns; OK stores them and never refuses.

#include <array>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/dialogs/MessageFormDlg.h"

class CScrRptTable;

class CScrReportOptionsTableEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1126;
    static constexpr int kFirstColumnCombo = 1800;
    // Items 0 to 2 of a combo; the columns follow with 3 + their position.
    static constexpr std::uint16_t kLeading = 3;

    CScrReportOptionsTableEditor(QWidget* parent, std::int32_t kind, const ScrColumnList* columns, CScrRptTable& item);
    ~CScrReportOptionsTableEditor() override;

    // true unless the editor was cancelled.
    static bool Edit(QWidget* parent, CScrRptTable& item, const ScrColumnList* columns);

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CScrRptTable& m_item;
    const ScrColumnList* m_columns;
    std::array<std::uint16_t, 8> m_choice{};
};
