#pragma once
// CScrRptGraphEditor: the graph item's dialog (template 1127) over the item itself; the
// series' columns are chosen in combos (1760 + i) and stored on OK: a series 2 to 6 left
// at "(none)" is not plotted, series 0 and 1 always are, and series 0's first two
// entries choose the recorded time or the time since the first row as x.

#include <array>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/dialogs/MessageFormDlg.h"

class CScrRptGraph;

class CScrRptGraphEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1127;
    static constexpr int kFirstSeriesCombo = 1760;

    CScrRptGraphEditor(QWidget* parent, CScrRptGraph& item, const ScrColumnList* columns);
    ~CScrRptGraphEditor() override;

    // Runs the dialog over an undo snapshot of the item: restored on Cancel; true on OK.
    static bool Edit(QWidget* parent, CScrRptGraph& item, const ScrColumnList* columns);
    // The series' choices into the item.
    void StoreSeries();

private:
    static std::uint16_t Leading(std::size_t series);

    CScrRptGraph& m_item;
    const ScrColumnList* m_columns;
    std::array<std::uint16_t, 7> m_choice{};
};
