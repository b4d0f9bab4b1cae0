/*
 * Ties the edit fields to a CSampleMass and keeps the masses, the fields and the last accepted
 * values in step. A committed mass first updates the mass that depends on it, then ApplyMassChange
 * lets the guard decide. A change that is taken becomes the new accepted state; otherwise the
 * accepted values are put back and the fields reloaded. Refresh works from a separate shown copy
 * of mass and density, so changes too small to see cause no reload. The mass object is used by
 * pointer and must outlive this editor.
 */
#include "sample/info/gui/MassFieldsSubEditor.h"

#include "sample/info/EnteredPointsGuard.h"
#include "sample/info/SampleMass.h"
#include "sample/info/gui/TemplateControls.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

CMassFieldsSubEditor::CMassFieldsSubEditor(CVXBaseView* owner, CSampleMass* mass, const SMassControlIds& ids)
    : CSubEditor(owner), m_mass(mass), m_ids(ids), m_mark(owner)
{
    // Brings gross into step before any field shows it: a record with tare 10, sample mass 0.5 and
    // gross 0 opens with gross 10.5. Opening the editor can therefore change the object.
    m_mass->OnSampleMassEdited();
    m_shownMass.SetRawValue(m_mass->m_sampleMass.GetValue());
    m_shownDensity.SetRawValue(m_mass->m_density.GetValue());
    if (ViewTemplateHasControl(owner, m_ids.firstTypeButton)) {
        // The two type buttons must have consecutive control ids.
        auto* type = new CVXRadioField(m_ids.firstTypeButton, m_ids.firstTypeButton + 1, &m_mass->m_massType);
        if (AddField(type)) {
            m_type = type;
            m_type->AddClickHandler(this, &CMassFieldsSubEditor::OnTypeCommitted, m_ids.firstTypeButton);
        }
    }
    // AddNumber gives null when the template lacks the control, so the handler is added only to a
    // field that exists. Later code has to test the pointers too.
    if ((m_sampleMassField = AddNumber(m_ids.sampleMass, m_mass->m_sampleMass)))
        m_sampleMassField->AddCommitHandler(this, &CMassFieldsSubEditor::OnSampleMassCommitted, m_ids.sampleMass);
    if ((m_tareField = AddNumber(m_ids.tare, m_mass->m_tareMass)))
        m_tareField->AddCommitHandler(this, &CMassFieldsSubEditor::OnTareOrGrossCommitted, m_ids.tare);
    if ((m_grossField = AddNumber(m_ids.gross, m_mass->m_grossMass)))
        m_grossField->AddCommitHandler(this, &CMassFieldsSubEditor::OnTareOrGrossCommitted, m_ids.gross);
    // Bound to the shown copy rather than to the mass object, so it changes only after Refresh has
    // updated that copy.
    if ((m_readOnlyField = AddNumber(m_ids.readOnlyMass, m_shownMass)))
        m_readOnlyField->Disable();
    if ((m_densityField = AddNumber(m_ids.density, m_mass->m_density)))
        m_densityField->AddCommitHandler(this, &CMassFieldsSubEditor::OnDensityCommitted, m_ids.density);
    for (CVXNumericEditField<double>* field : {m_sampleMassField, m_densityField, m_tareField, m_grossField})
        m_mark.Take(field);
    // The fields take this state when they attach: the mass type decides from the start,
    // not only after its first change.
    EnableByType();
    // Taken after gross was recomputed above, so a refused edit goes back to masses that agree.
    TakeAcceptedMass();
}

void CMassFieldsSubEditor::TakeAcceptedMass()
{
    m_acceptedMass = m_mass->m_sampleMass;
    m_acceptedTare = m_mass->m_tareMass;
    m_acceptedGross = m_mass->m_grossMass;
    m_acceptedDensity = m_mass->m_density;
}

bool CMassFieldsSubEditor::ApplyMassChange()
{
    // All four values are put back together, because one edit can change two of them: a new sample
    // mass also moves gross.
    const bool taken = KeepEnteredPointsOrApply(m_guard, [this] {
        m_mass->m_sampleMass = m_acceptedMass;
        m_mass->m_tareMass = m_acceptedTare;
        m_mass->m_grossMass = m_acceptedGross;
        m_mass->m_density = m_acceptedDensity;
    });
    if (taken) {
        TakeAcceptedMass();
        m_mark.Stood();
        return true;
    }
    // The fields still hold the refused input, so they are loaded again from the restored values.
    for (CVXNumericEditField<double>* field : {m_sampleMassField, m_densityField, m_tareField, m_grossField})
        if (field)
            field->Load();
    Refresh();
    m_mark.Kept();
    return false;
}

CVXNumericEditField<double>* CMassFieldsSubEditor::AddNumber(int controlId, TFormattedNumeric<double>& value)
{
    if (!ViewTemplateHasControl(m_owner, controlId))
        return nullptr;
    auto* field = new CVXNumericEditField<double>(controlId, value);
    // A field that was not added belongs to nobody and is deleted here.
    if (!AddField(field)) {
        delete field;
        return nullptr;
    }
    return field;
}

int CMassFieldsSubEditor::OnSampleMassCommitted(zEvent*)
{
    // Gross is updated before the guard is asked, so that acceptance or refusal covers both
    // masses.
    m_mass->OnSampleMassEdited();
    if (m_grossField)
        m_grossField->Load();
    // After a refusal ApplyMassChange has already refreshed, so only an accepted change needs it
    // here.
    if (ApplyMassChange())
        Refresh();
    return 1;
}

int CMassFieldsSubEditor::OnTareOrGrossCommitted(zEvent*)
{
    // Changes the sample mass but does not reload its field here; Refresh does that when the
    // displayed value differs.
    m_mass->OnTareOrGrossEdited();
    if (m_tareField)
        m_tareField->Load();
    if (m_grossField)
        m_grossField->Load();
    if (ApplyMassChange())
        Refresh();
    return 1;
}

int CMassFieldsSubEditor::OnDensityCommitted(zEvent*)
{
    if (ApplyMassChange())
        Refresh();
    return 1;
}

int CMassFieldsSubEditor::OnTypeCommitted(zEvent*)
{
    // Switching the type changes no mass and does not ask the guard; it only decides which fields
    // can be edited.
    EnableByType();
    return 1;
}

void CMassFieldsSubEditor::EnableByType()
{
    // Entered enables the sample mass and disables tare and gross; the difference does the
    // reverse. With m_enabled false all three are off.
    const bool weighed = m_mass->m_massType == CSampleMass::eGrossMinusTare;
    if (m_sampleMassField)
        m_sampleMassField->Enable(m_enabled && !weighed);
    if (m_tareField)
        m_tareField->Enable(m_enabled && weighed);
    if (m_grossField)
        m_grossField->Enable(m_enabled && weighed);
}

void CMassFieldsSubEditor::Refresh()
{
    // Compared as shown: a change below the shown digits is no change to the user.
    const bool sameMass = m_shownMass.GetFormatter().Format(m_shownMass.GetValue()) ==
                          m_mass->m_sampleMass.GetFormatter().Format(m_mass->m_sampleMass.GetValue());
    const bool sameDensity = m_shownDensity.GetFormatter().Format(m_shownDensity.GetValue()) ==
                             m_mass->m_density.GetFormatter().Format(m_mass->m_density.GetValue());
    // With four decimals displayed, 0.50001 and 0.50002 both read 0.5000, so nothing is reloaded
    // and the shown copy keeps the earlier value.
    if (sameMass && sameDensity)
        return;
    m_shownMass.SetRawValue(m_mass->m_sampleMass.GetValue());
    m_shownDensity.SetRawValue(m_mass->m_density.GetValue());
    if (m_sampleMassField)
        m_sampleMassField->Load();
    if (m_readOnlyField)
        m_readOnlyField->Load();
}

// For a mass object changed from outside the fields. The guard is not asked: the current values
// are taken as accepted, with gross recomputed from tare and sample mass.
void CMassFieldsSubEditor::Reload()
{
    m_mass->OnSampleMassEdited();
    for (CVXNumericEditField<double>* field :
         {m_sampleMassField, m_densityField, m_tareField, m_grossField, m_readOnlyField})
        if (field)
            field->Load();
    if (m_type)
        m_type->Load();
    EnableByType();
    Refresh();
    TakeAcceptedMass();
}

void CMassFieldsSubEditor::Commit()
{
    // Commits only fields the user changed and whose input validates; the others are left as they
    // are.
    for (CVXNumericEditField<double>* field : {m_sampleMassField, m_tareField, m_grossField, m_densityField})
        if (field && field->IsModified() && field->Validate() == 0)
            field->Commit();
}

void CMassFieldsSubEditor::Enable(bool enable)
{
    // Stored before EnableByType runs, since that reads it. The density and type fields do not
    // depend on the mass type and are set directly.
    m_enabled = enable;
    if (m_densityField)
        m_densityField->Enable(enable);
    if (m_type)
        m_type->Enable(enable);
    EnableByType();
}

void CMassFieldsSubEditor::EnableAll() { Enable(true); }
void CMassFieldsSubEditor::DisableAll() { Enable(false); }

void CMassFieldsSubEditor::Show(bool show)
{
    for (CVXNumericEditField<double>* field : {m_sampleMassField, m_tareField, m_grossField, m_densityField})
        if (field)
            field->Show(show);
    // Hidden fields are also disabled. Showing enables them again, even after an earlier
    // DisableAll, within what the mass type allows.
    Enable(show);
}

bool CMassFieldsSubEditor::HasError() const
{
    // The read-only mass is left out because it takes no input.
    for (CVXNumericEditField<double>* field : {m_sampleMassField, m_tareField, m_grossField, m_densityField})
        if (field && field->HasError())
            return true;
    return false;
}
