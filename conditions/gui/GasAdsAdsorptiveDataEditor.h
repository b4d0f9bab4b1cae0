#pragma once
// CGasAdsAdsorptiveDataEditor: the adsorptive form of the analysis conditions' gases. It is
// the adsorptive form with one addition where its template has control 11439: a button
// that opens the gas-mixture dialog, enabled only while the gas kind marks a mixture, and
// the check that a mixture has at least one component gas. The values of the record that
// the collected data's reduction takes (the hard-sphere diameter for the pressures'
// correction, the density conversion factor for the adsorbed phase's volume, the
// nonideality factor of the older records) ask the section's entered-points guard first.

#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gui/AdsorptiveDataEditor.h"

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

    CVXButtonField* GetMixtureButton() const { return m_mixtureButton; }
    bool IsMixtureErrorRaised() const { return m_mixtureErrorRaised; }

    // How the mixture dialog is shown; its own runs it modally. Tests answer in its place.
    using MixtureDialogRunner = void (*)(CGasAdsAdsorptiveDataEditor& editor);
    static void SetMixtureDialogRunner(MixtureDialogRunner runner);

private:
    // A value of the record that the reduction takes and the value last accepted for it.
    struct SReductionValue {
        int control;
        double CAdsorptiveDataSubset::SData::*member;
        double accepted;
    };
    void AddReductionValue(int control, double CAdsorptiveDataSubset::SData::*member);
    void TakeAcceptedReductionValues();

    CGasAdsAdsorptiveData& m_section;
    std::vector<SReductionValue> m_reductionValues;
    bool m_mixtureErrorRaised = false;
    CVXButtonField* m_mixtureButton = nullptr;
};

// The adsorptive makers for the analysis conditions' gases: their own form for every
// section of that family, the plain adsorptive form for every other adsorptive.
void RegisterGasAdsAdsorptiveEditors();
