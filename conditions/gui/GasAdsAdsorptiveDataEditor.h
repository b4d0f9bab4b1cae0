#pragma once
// CGasAdsAdsorptiveDataEditor: the adsorptive form of the analysis conditions' gases. It is
// the adsorptive form with one addition where its template has control 11439: a button
// that opens the gas-mixture dialog, enabled only while the gas kind marks a mixture, and
// the check that a mixture has at least one component gas. The values of the record that
// the collected data's reduction takes (the hard-sphere diameter for the pressures'
// correction, the density conversion factor for the adsorbed phase's volume, the
// nonideality factor of the older records) ask the section's entered-points guard first;
// so do a gas property file loaded and another adsorptive file chosen (which bring a
// diameter and the rest of the record with them) and each change in the Psat table window
// (the p° or temperature the points are reduced with may come from the table). The
// adsorptive file combo, which the sample's state greys while its points are entered by
// hand, says why in its tooltip.

#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gui/AdsorptiveDataEditor.h"
#include "ui/fields/EnableWithReason.h"
#include "ui/fields/RefusableChangeMark.h"

class CGasAdsAdsorptiveData;
class CVXButtonField;
struct zEvent;

// The gas kind as stored, taken before the form's gas-kind group attaches: the group puts a
// kind it has no button for back to 0, and the form must not change the record by opening.
struct SStoredGasKind {
    explicit SStoredGasKind(const CGasAdsAdsorptiveData& section);
    int kind;
};

class CGasAdsAdsorptiveDataEditor : private SStoredGasKind, public CAdsorptiveDataEditor {
public:
    static constexpr int kMixtureButton = 11439;
    static constexpr int kMixtureGasKind = 4;
    static constexpr unsigned int kMissingMixtureMessage = 3246;

    CGasAdsAdsorptiveDataEditor(unsigned int formId, CGasAdsAdsorptiveData& section, CVXViewFrame* frame,
                                bool mixtureOption);
    ~CGasAdsAdsorptiveDataEditor() override;

    int OnMixtureButton(zEvent* event);
    void CheckMixture();
    // A value the reduction takes was typed: the points are reduced with it, asking first
    // where that recomputes points the user imported or typed; No puts the value back.
    int OnReductionValueCommitted(zEvent* event);
    // After the base reload: the values shown are the ones accepted.
    void LoadFields() override;
    // After the base: a new lock of the sample's state explains the file combo anew.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;

    CVXButtonField* GetMixtureButton() const { return m_mixtureButton; }
    bool IsMixtureErrorRaised() const { return m_mixtureErrorRaised; }

    // How the mixture dialog is shown; its own runs it modally. Tests answer in its place.
    using MixtureDialogRunner = void (*)(CGasAdsAdsorptiveDataEditor& editor);
    static void SetMixtureDialogRunner(MixtureDialogRunner runner);

protected:
    // Asks the guard; No puts the whole record back as kept.
    bool KeepsRecordChange(const CAdsorptiveDataSubset::SData& kept) override;
    // The window's changes ask the guard; its Cancel reduces the points again.
    void OnPsatTableOpened(PSatTableEditor& window) override;

private:
    // A value of the record that the reduction takes and the value last accepted for it.
    struct SReductionValue {
        int control;
        double CAdsorptiveDataSubset::SData::*member;
        double accepted;
    };
    void AddReductionValue(int control, double CAdsorptiveDataSubset::SData::*member);
    void TakeAcceptedReductionValues();
    // Under the lock of points entered by hand the file combo is greyed with the reason;
    // under any other the lock alone greys or frees it, and no reason is left on it.
    void ExplainFileCombo(std::uint16_t lockMask);

    CGasAdsAdsorptiveData& m_section;
    std::vector<SReductionValue> m_reductionValues;
    bool m_mixtureErrorRaised = false;
    CGreyedFieldReason m_fileComboReason;
    // The reduction values' typing marks the form; a value the user refuses leaves it unmarked.
    CRefusableChangeMark m_reductionMark{this};
    CVXButtonField* m_mixtureButton = nullptr;
};

// The adsorptive makers for the analysis conditions' gases: their own form for every
// section of that family, the plain adsorptive form for every other adsorptive.
void RegisterGasAdsAdsorptiveEditors();
