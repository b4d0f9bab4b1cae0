#pragma once
// CGasAdsDoseOptEntryDlg: the dialog in which the user makes or changes one dosing row:
// its pressure, whether it doses fixed amounts or percentages, and the dose. In absolute
// mode the pressure is shown and taken as the absolute pressure, stored divided by 1000
// when OK is pressed. The first row of a table doses fixed amounts.

#include <memory>

#include "ui/dialogs/MessageFormDlg.h"

class CGasAdsDoseOptEntry;
class CVXIEditor;
class DPressureAbs;

class CGasAdsDoseOptEntryDlg : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5211;
    static constexpr int kPressure = 11661;
    static constexpr int kFixedAmount = 11663;
    static constexpr int kPercentage = 11664;
    static constexpr int kAmount = 11665;
    static constexpr int kPercent = 11667;

    // The title is the text of the string id (the template's caption shows it).
    CGasAdsDoseOptEntryDlg(CGasAdsDoseOptEntry& row, CVXIEditor* editor, bool firstRow, bool absolute,
                           unsigned int titleId, QWidget* parent = nullptr);
    ~CGasAdsDoseOptEntryDlg() override;

    bool InitFields() override;

protected:
    bool CanCloseOnOK() override;

private:
    CGasAdsDoseOptEntry& m_row;
    CVXIEditor* m_editor;
    bool m_firstRow;
    bool m_absolute;
    std::unique_ptr<DPressureAbs> m_absolutePressure;
};
