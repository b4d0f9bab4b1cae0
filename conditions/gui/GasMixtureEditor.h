#pragma once
// CGasMixtureEditor: the dialog in which the user composes a gas mixture of up to five
// component gases, each chosen from the gas library (with the document's own components
// that the library lacks or holds differently) and each with its percentage. It works on
// a copy and writes the mixture back on OK (or on Yes when cancelling a changed dialog).
// The same gas in two rows shows a message and keeps OK disabled while it is new; a sum
// other than 100 shows a warning. Shown modally on template 5190.

#include <array>
#include <vector>

#include "isotherm/massspec/MassSpecList.h"
#include "ui/dialogs/MessageFormDlg.h"

template <class T>
class CNumVector;
class CVXComboBoxField;
class CVXIEditor;
class DGasMixturePercent;
struct zEvent;

class CGasMixtureEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5190;
    static constexpr int kRows = 5;
    static constexpr int kFirstGas = 100;
    static constexpr int kFirstPercent = 105;
    static constexpr int kSumWarning = 115;
    static constexpr unsigned int kDuplicateMessage = 3245;

    // Over the section's component list and percentages (both must outlive the dialog).
    CGasMixtureEditor(CVXIEditor* owner, CMassSpecList& components, CNumVector<double>& percentages,
                      const CMassSpecList& library);
    ~CGasMixtureEditor() override;

    bool InitFields() override;
    bool IsModified() const override;
    void FillGasLists();
    int OnGasSelected(zEvent* event);
    int CheckSum(zEvent* event);
    void SaveMixture();
    bool HasDuplicateGas() const { return m_duplicateGas; }

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    int SelectionOf(int row) const;

    std::vector<std::unique_ptr<DGasMixturePercent>> m_percentages;
    bool m_duplicateGas = false;
    CMassSpecList m_documentGases;
    CVXIEditor* m_owner;
    CMassSpecList& m_components;
    CNumVector<double>& m_percentVector;
    const CMassSpecList& m_library;
    std::array<int, kRows> m_initialSelections{};
    std::array<double, kRows> m_initialPercentages{};
    std::array<int, kRows> m_duplicateMarks{};
    std::array<CVXComboBoxField*, kRows> m_gasFields{};
    std::array<CVXField*, kRows> m_percentFields{};
};
