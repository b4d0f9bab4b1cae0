#pragma once
// CMassFieldsSubEditor: the fields of a sample's mass inside an editor's view. It keeps
// gross = tare + sample mass: an edited sample mass moves the gross mass, an edited
// tare or gross mass moves the sample mass; the read-only field shows the sample mass
// the editor last saw. The mass type enables the sample mass (entered) or the tare and
// gross masses (weighed). An edit that would recompute points the user imported or typed
// is asked first (SetEnteredPointsGuard); No puts the masses back as they were, and the
// form's modified mark as it was before the typing.

#include "core/quantities/QuantityTypes.h"
#include "ui/fields/RefusableChangeMark.h"
#include "ui/views/SubEditor.h"

class CSampleMass;
class IEnteredPointsGuard;
class CVXRadioField;
struct zEvent;
template <class T>
class CVXNumericEditField;

struct SMassControlIds {
    int sampleMass = 241;
    int density = 1126;
    int tare = 244;
    int gross = 247;
    int readOnlyMass = 250;
    int firstTypeButton = 251;  // and the next id
};

class CMassFieldsSubEditor : public CSubEditor {
public:
    // Builds the fields whose controls the owner's template has.
    CMassFieldsSubEditor(CVXBaseView* owner, CSampleMass* mass, const SMassControlIds& ids = SMassControlIds());

    // gross := tare + sample mass, the five numbers loaded, then the refresh.
    void Reload() override;
    // Commits each of the four editable numbers that is modified and has no error.
    void Commit();
    // Enable, disable and show act on the four editable numbers together.
    void EnableAll() override;
    void DisableAll() override;
    void Show(bool show);
    void Enable(bool enable);
    bool HasError() const override;

    const SMassControlIds& GetIds() const { return m_ids; }
    // The collected data that reduces with this mass (null: none).
    void SetEnteredPointsGuard(IEnteredPointsGuard* guard) { m_guard = guard; }

private:
    int OnSampleMassCommitted(zEvent* event);
    int OnTareOrGrossCommitted(zEvent* event);
    int OnDensityCommitted(zEvent* event);
    int OnTypeCommitted(zEvent* event);
    void Refresh();
    void EnableByType();
    // The mass just edited reduces the points; false when the user kept hers: the masses
    // are then back as last accepted and shown.
    bool ApplyMassChange();
    void TakeAcceptedMass();
    CVXNumericEditField<double>* AddNumber(int controlId, TFormattedNumeric<double>& value);

    CSampleMass* m_mass;
    SMassControlIds m_ids;
    DSampleMass m_shownMass;
    DSampleDensity m_shownDensity;
    CVXRadioField* m_type = nullptr;
    CVXNumericEditField<double>* m_sampleMassField = nullptr;
    CVXNumericEditField<double>* m_densityField = nullptr;
    CVXNumericEditField<double>* m_tareField = nullptr;
    CVXNumericEditField<double>* m_grossField = nullptr;
    CVXNumericEditField<double>* m_readOnlyField = nullptr;
    bool m_enabled = true;
    IEnteredPointsGuard* m_guard = nullptr;
    // The masses' typing marks the owner's form; a mass the user refuses leaves it unmarked.
    CRefusableChangeMark m_mark;
    // The masses the points were last reduced with.
    DSampleMass m_acceptedMass;
    DSampleMass m_acceptedTare;
    DSampleMass m_acceptedGross;
    DSampleDensity m_acceptedDensity;
};
