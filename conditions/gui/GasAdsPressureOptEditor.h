#pragma once
// CGasAdsPressureOptEditor: the page of the analysis conditions on which the user sets
// the pressure-dosing options: the low-pressure dose, the maximum volume increment, the
// target tolerances, the high-pressure equilibration delay and the second dose with its
// limits. It edits the block in place. The low-pressure dose and the second dose are
// never both on: switching one on switches the other off. Fields are made only where the
// template has their controls (5186, or 5520 for high-pressure models).

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CFileSpec;
class CGasAdsPressureOpt;
class CSubsetOptions;
class CVXCheckField;
class Hub;

class CGasAdsPressureOptEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplate = 5186;
    static constexpr unsigned int kHighPressureTemplate = 5520;
    static constexpr int kLowPressureSwitch = 11621;
    static constexpr int kIncrementSwitch = 11624;
    static constexpr int kSecondDoseSwitch = 11635;

    // Over the block (which must outlive the page) under the document's flags; with
    // hideHighPressure the equilibration delay is hidden. Asks the hub for the lock mask.
    CGasAdsPressureOptEditor(unsigned int templateId, CGasAdsPressureOpt& block, const CSubsetOptions& flags,
                             CVXViewFrame* frame, Hub* hub, const CFileSpec& file, bool hideHighPressure);
    ~CGasAdsPressureOptEditor() override;

    // Shows or hides the equilibration delay with its labels (hidden when true); the
    // conditions call it when the analysis changes between the pressure regimes.
    void SetHighPressureHidden(bool hidden);

    std::uint16_t GetUpdateMask() const { return m_updateMask; }

private:
    class CSwitchField;

    void AddDoseFields();
    void AddToleranceFields();
    void AddSecondDoseFields();
    void AskLockMask();
    // A click left both dosing switches on: the other one goes off.
    void OnSwitchClicked(int controlId);
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field);
    // Enabled while the second-dose box is ticked, or (option 7178) while it is not.
    void FollowSecondDose(CVXField* field);

    CGasAdsPressureOpt& m_block;
    CVXCheckField* m_secondDose = nullptr;
    std::uint16_t m_updateMask = 7;
    bool m_narrowLock = false;
};
