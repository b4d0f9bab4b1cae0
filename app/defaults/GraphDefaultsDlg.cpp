/*
 * Copies the grid flags and line styles into the dialog's buttons when it opens and reads them
 * back on acceptance. Both directions use one id table, which keeps flag and button paired.
 */
#include "app/defaults/GraphDefaultsDlg.h"

#include <QAbstractButton>

namespace {
// Each style flag's pair of radio buttons: off, on.
constexpr int kMajorOff = 1114, kMajorOn = 1115, kMinorOff = 1116, kMinorOn = 1117;
}  // namespace

CGraphDefaultsDlg::CGraphDefaultsDlg(QWidget* parent, const std::array<bool, 8>& grid, bool majorStyle,
                                     bool minorStyle)
    : CVXFormDialog(parent, kTemplateId), m_grid(grid), m_majorStyle(majorStyle), m_minorStyle(minorStyle) {}

// The ids do not ascend: flag 0 (x, logarithmic, major) is box 1111 and flag 1 (its minor lines)
// is 1110. Reordering them would swap settings without an error.
const std::array<int, 8>& CGraphDefaultsDlg::GridControlIds() {
    static const std::array<int, 8> ids = {1111, 1110, 1119, 1118, 1113, 1112, 1121, 1120};
    return ids;
}

bool CGraphDefaultsDlg::OnInitDialog() {
    const bool result = CVXFormDialog::OnInitDialog();
    auto set = [this](int id, bool on) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id))) button->setChecked(on);
    };
    for (std::size_t i = 0; i < m_grid.size(); ++i) set(GridControlIds()[i], m_grid[i]);
    set(m_majorStyle ? kMajorOn : kMajorOff, true);
    set(m_minorStyle ? kMinorOn : kMinorOff, true);
    return result;
}

void CGraphDefaultsDlg::OnOK() {
    // A control that is missing or not a button reads as false.
    auto checked = [this](int id) {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
        return button && button->isChecked();
    };
    // Only here do the members change, so otherwise they keep the constructor's values.
    for (std::size_t i = 0; i < m_grid.size(); ++i) m_grid[i] = checked(GridControlIds()[i]);
    m_majorStyle = checked(kMajorOn);
    m_minorStyle = checked(kMinorOn);
    CVXFormDialog::OnOK();
}
