#pragma once
// The dialog in which the user picks a preset set of surface-area points (one radio
// button per set, the first for none).

#include <cstdint>

#include "ui/dialogs/MessageFormDlg.h"

class CSurfaceAreaPresetDialog : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5174;
    static constexpr int kFirstButton = 11461;
    static constexpr int kLastButton = 11465;

    CSurfaceAreaPresetDialog(QWidget* parent, std::uint16_t value);
    ~CSurfaceAreaPresetDialog() override;

    std::uint16_t GetValue() const { return m_value; }

private:
    std::uint16_t m_value;
};
