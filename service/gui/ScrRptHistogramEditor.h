#pragma once
// CScrRptHistogramEditor: the histogram item's dialog (template 1210). Title and show-if
// are edited in place; scale, range and bin count on copies, and the series' columns in
// combos (1760 + i), all stored on OK: a series 1 to 5 left at "(none)" is not counted,
// series 0 always is.

#include <array>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/dialogs/MessageFormDlg.h"

class CScrRptHistogram;

class CScrRptHistogramEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1210;
    static constexpr int kFirstSeriesCombo = 1760;

    CScrRptHistogramEditor(QWidget* parent, CScrRptHistogram& item, const ScrColumnList* columns);
    ~CScrRptHistogramEditor() override;

    // Runs the dialog over an undo snapshot of the item: restored on Cancel; true on OK.
    static bool Edit(QWidget* parent, CScrRptHistogram& item, const ScrColumnList* columns);
    // The copies and the series' choices into the item.
    void Store();

private:
    CScrRptHistogram& m_item;
    const ScrColumnList* m_columns;
    std::uint16_t m_linear;
    std::uint16_t m_binCount;
    double m_minimum;
    double m_maximum;
    std::array<std::uint16_t, 6> m_choice{};
};
