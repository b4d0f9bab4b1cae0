#pragma once
// HKAdsOptionsEditor: the modal dialog in which the user picks the adsorbent and the
// adsorptive whose physical parameters give the Horvath-Kawazoe interaction parameter,
// and edits those parameters. It edits working copies of one adsorbent and one
// adsorptive and writes them into the table when the selection changes or on OK. Cancel
// puts the table back as it was when the dialog opened (a switch of selection has
// already written into it); OK keeps it.

#include <cstdint>

#include "reports/fits/PhysParameter.h"
#include "ui/dialogs/MessageFormDlg.h"

class CGasMnemonicComboBox;
class CHKPhysicalParams;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;

class HKAdsOptionsEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5141;
    static constexpr int kAdsorbent = 11231;
    static constexpr int kAdsorptive = 11260;

    // computed: the interaction parameter is computed (its scientific fields stay on).
    HKAdsOptionsEditor(QWidget* parent, CHKPhysicalParams& table, std::uint16_t computed);
    // Restores the table when the dialog was not accepted; drops the snapshot otherwise.
    ~HKAdsOptionsEditor() override;

    bool InitFields() override;
    // Another adsorbent: the copy goes back into its entry, the chosen one is copied. 1, or
    // 0 without a selection.
    int OnAdsorbentSelected(zEvent* event);
    // Another adsorptive: the copy is stored under its name, the chosen one is copied (a
    // new name starts from the defaults). 1, or 0 without a selection.
    int OnAdsorptiveSelected(zEvent* event);

    const CPhysParameter& GetAdsorbentCopy() const { return m_adsorbent; }
    const CPhysParameter& GetAdsorptiveCopy() const { return m_adsorptive; }

protected:
    // Writes both copies, the current adsorbent and the adsorptive in use. Always true.
    bool CanCloseOnOK() override;

private:
    void AddParameterFields(CPhysParameter& copy, const int (&ids)[11], bool computed);

    CHKPhysicalParams& m_table;
    CPhysParameter m_adsorbent;
    CPhysParameter m_adsorptive;
    CGasMnemonicComboBox* m_adsorptiveField = nullptr;
    CVXComboBoxTypedField<int>* m_adsorbentField = nullptr;
    int m_adsorbentChoice = 0;
    std::uint16_t m_editedAdsorbent;
    bool m_accepted = false;
    bool m_snapshotTaken = false;
};
