#pragma once
// CGLSPCOptionsEditor: the SPC options (template 5002): which of the 57 gas-adsorption
// variables the installation follows. One check box per variable in the editor order;
// button 1899 opens the advanced page over the same working states. OK rebuilds the list
// as the empty variable followed by the chosen variables in editor order, each with the
// absolute-pressure default as first parameter; Cancel leaves the list as it was.
// A user value row of the default sample that is switched off hides its box and is
// dropped from the list; the others show the row's name.

#include "core/quantities/QuantityTypes.h"
#include "spc/gui/SPCEditorOrder.h"
#include "ui/dialogs/MessageFormDlg.h"

class CGasLibSPCVarList;
class zEvent;

class CGLSPCOptionsEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5002;
    static constexpr int kAdvancedButton = 1899;

    CGLSPCOptionsEditor(QWidget* parent, CGasLibSPCVarList& list);
    ~CGLSPCOptionsEditor() override;

    // Runs the editor modal; on OK the list takes the chosen variables. True for OK.
    bool Edit();

    const SPCEditorStates& GetWorkingStates() const { return m_working; }

protected:
    bool OnInitDialog() override;

private:
    int OnAdvanced(zEvent* event);
    // Applies the working states to the list (OK).
    void Commit();
    // Whether user value row k (0 to 2) of the default sample is switched off.
    static bool RowSwitchedOff(int k);

    CGasLibSPCVarList& m_list;
    DPressureAbs m_firstParam;
    SPCEditorStates m_committed{};
    SPCEditorStates m_working{};
};
