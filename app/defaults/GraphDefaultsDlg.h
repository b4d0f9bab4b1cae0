#pragma once
// The graph-defaults dialog (template 1196): eight grid check boxes (x and y axis,
// logarithmic and linear, major and minor lines) and the line style of major and minor
// lines. It works on copies; only OK hands them back.

#include <array>

#include "ui/dialogs/VXFormDialog.h"

class CGraphDefaultsDlg : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplateId = 1196;

    CGraphDefaultsDlg(QWidget* parent, const std::array<bool, 8>& grid, bool majorStyle, bool minorStyle);

    const std::array<bool, 8>& GetGrid() const { return m_grid; }
    bool GetMajorStyle() const { return m_majorStyle; }
    bool GetMinorStyle() const { return m_minorStyle; }

    // The check box of each grid flag, in the flags' order.
    static const std::array<int, 8>& GridControlIds();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::array<bool, 8> m_grid;
    bool m_majorStyle;
    bool m_minorStyle;
};
