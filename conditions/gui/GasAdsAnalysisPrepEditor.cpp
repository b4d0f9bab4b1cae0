/*
 * Lets the user edit the preparation block: evacuation settings, and a heating part when the
 * document's backfill-heating flag is set. The constructor adds the fields the template has
 * controls for, initialises them, hides the controls whose flags are off, sets the heating fields
 * by their switch and applies the sample's lock last. One update mask, chosen before the fields
 * are made, decides how most of them follow that lock. Afterwards OnHeatingChanged keeps the
 * heating grid and numbers in step with the switch, and RevertChanges also reverts the backfill
 * gas choice.
 */
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"

#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionPageFields.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "resources/ResourceModule.h"
#include "sample/degas/gui/DegasTableEditor.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/grid/VXGridField.h"

// The order of the tests matters: a document with both the method-layout and the backfill-heating
// flag gets the method template, because that flag is tested first.
unsigned int CGasAdsAnalysisPrepEditor::TemplateFor(const CSubsetOptions& flags)
{
    if (flags.GetFlag(kFlagMethodLayout))
        return kMethodTemplate;
    if (flags.GetFlag(CGasAdsAnalysisPrep::kFlagBackfillHeating))
        return kHeatingTemplate;
    return kPlainTemplate;
}

CGasAdsAnalysisPrepEditor::CGasAdsAnalysisPrepEditor(unsigned int templateId, CGasAdsAnalysisPrep& block,
                                                     const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                                                     const CFileSpec& file)
    : CVXIEditor(templateId, frame, &block, hub, file), m_block(block)
{
    PushSnapshot();
    // This must be set before the Add functions run, since they copy it for each field they
    // register. The value 5 leaves out the bit of value 2 that 7 includes.
    m_updateMask = flags.GetFlag(kFlagNarrowLock) ? 5 : 7;
    AddEvacuationFields(flags);
    const bool heating = flags.GetFlag(CGasAdsAnalysisPrep::kFlagBackfillHeating);
    if (heating)
        AddHeatingFields();
    InitFields();
    // 11673 and 11674 are the companion controls handed to the evacuation rate field. Hiding comes
    // after the fields are built, so the rate stays bound to the block even when it is not shown.
    if (!flags.GetFlag(CGasAdsAnalysisPrep::kFlagEvacRateField)) {
        for (int id : {11672, 11673, 11674})
            ShowField(id, false);
    }
    // Control 11615 shows the vacuum level or set point, so this flag governs that value. The
    // companions of the kEvacPress field, 11676 and 11677, are not in the list.
    if (!flags.GetFlag(CGasAdsAnalysisPrep::kFlagEvacPressure)) {
        for (int id : {11615, 11616, 11617})
            ShowField(id, false);
    }
    // The heating steps stay the user's to type: their grid keeps only the row numbers fixed,
    // as every table does (fixing all its columns would leave no cell to edit).
    if (heating)
        OnHeatingChanged(nullptr);
    // The lock comes after OnHeatingChanged, so its mask reaches fields that the heating switch
    // has already enabled or disabled. A zero answer skips the notification.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) != 0)
        NotifySubEditors(request.GetMask(), true);
}

CGasAdsAnalysisPrepEditor::~CGasAdsAnalysisPrepEditor() = default;

bool CGasAdsAnalysisPrepEditor::HasControl(int controlId) const
{
    // Reads the template resource, so fields can be chosen before they are made; an unknown
    // template simply yields no fields.
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CGasAdsAnalysisPrepEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    // The field belongs to AddField from here on. A null result is passed back without being
    // registered, which is why some callers test the pointer before using it.
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, mask);
    return added;
}

// Builds the evacuation part in two stages: rate, time and pressure for both kinds of document,
// then the vacuum, timed-step and extra-switch fields for documents whose rate is not per minute.
void CGasAdsAnalysisPrepEditor::AddEvacuationFields(const CSubsetOptions& flags)
{
    const std::uint16_t m = m_updateMask;
    const bool perMinute = flags.GetFlag(CGasAdsAnalysisPrep::kFlagEvacRatePerMinute);
    CVXCheckField* rateOff = nullptr;
    if (HasControl(kEvacRateOff)) {
        rateOff = AddRegistered(new CVXCheckField(kEvacRateOff, &m_block.EvacRateOff), 7);
        SetCurrentField(rateOff);
    }
    if (HasControl(kEvacRate)) {
        // The two rates are separate members, not one value converted: the per-minute one accepts
        // 1 to 1000, the other 1 to 50. Changing the flag therefore shows a different stored
        // number.
        CVXField* rate =
            perMinute
                ? AddRegistered(
                      NewRangedNumberField<double>(kEvacRate, &m_block.EvacRateMin, 6, 1, 11673, 11674,
                                                   CUnitsTypeList(GasPressureRateMin_T::Instance()), 1.0, 1000.0),
                      m)
                : AddRegistered(NewRangedNumberField<double>(kEvacRate, &m_block.EvacRate, 5, 1, 11673, 11674,
                                                             CUnitsTypeList(GasPressureRate_T::Instance()), 1.0, 50.0),
                                m);
        // Ticking the rate-off box disables the rate. Where the template has no such box, the rate
        // takes its place as the current field.
        if (rateOff)
            rateOff->EnableWhenUnchecked(rate);
        else
            SetCurrentField(rate);
    }
    if (HasControl(kEvacTime)) {
        // The empty units list means no unit type is attached to the time, so its unit text has to
        // be set separately below.
        AddRegistered(NewRangedNumberField<double>(kEvacTime, &m_block.EvacTime, 6, 2, 11602, kEvacTimeUnit,
                                                   CUnitsTypeList(), 0.0, 999.0),
                      m);
        // The unit the report prints beside the time, not a fixed one of the template.
        po_editor_gui::SetControlText(*this, kEvacTimeUnit, CStr(CGasAdsAnalysisPrep::EvacTimeUnitTextId(perMinute)));
    }
    if (HasControl(kEvacPress)) {
        auto* press = AddRegistered(NewRangedNumberField<double>(kEvacPress, &m_block.EvacPress, 4, 1, 11676, 11677,
                                                                 CUnitsTypeList(GasPressure_T::Instance()), 0.5, 30.0),
                                    m);
        if (rateOff)
            rateOff->EnableWhenUnchecked(press);
    }
    // Per-minute documents stop here, even if their template contains the controls tested below.
    if (perMinute)
        return;
    if (HasControl(11615)) {
        // Both branches use the same three controls and differ only in the member they edit, so
        // the flag decides whether the number typed is the set point or the level.
        if (flags.GetFlag(CGasAdsAnalysisPrep::kFlagVacuumSetpointField))
            AddRegistered(new CVXNumericEditField<double>(11615, m_block.VacuumSetpoint, 11616, 11617), m);
        else
            AddRegistered(new CVXNumericEditField<double>(11615, m_block.VacuumLevel, 11616, 11617), m);
    }
    if (HasControl(11611)) {
        auto* timed = AddRegistered(new CVXCheckField(11611, &m_block.TimedStepOn), m);
        if (HasControl(11612)) {
            auto* time = AddRegistered(NewRangedNumberField<unsigned short>(11612, &m_block.TimedStepTime, 7, 1, 11613,
                                                                            11614, CUnitsTypeList(), 1, 10000),
                                       m);
            // The step's time, 1 to 10000, can be edited only while its check box is ticked.
            timed->EnableWhenChecked(time);
        }
    }
    if (HasControl(11620))
        AddRegistered(new CVXCheckField(11620, &m_block.ExtraSwitch), m);
}

void CGasAdsAnalysisPrepEditor::AddHeatingFields()
{
    const std::uint16_t m = m_updateMask;
    if (HasControl(12506))
        AddRegistered(new CVXCheckField(12506, &m_block.PrepBackfill), 7);
    if (HasControl(11707))
        AddRegistered(new CVXStaticField(11707), 7);
    // A block without a backfill adsorptive gets no combo even if the control exists;
    // m_backfillCombo then stays null, which RevertChanges allows for.
    if (HasControl(12507) && m_block.GetBackfillAdsorptive()) {
        m_backfillCombo = AddRegistered(new CLocalAdsorptiveCombo(12507, m_block.GetBackfillAdsorptive()), 7);
        if (m_backfillCombo)
            m_backfillCombo->SetClearCompressibilityOnLoad(true);
    }
    if (HasControl(kHeatingSwitch)) {
        auto* heating = AddRegistered(new CVXCheckField(kHeatingSwitch, &m_block.HeatingMantleOn), 7);
        // The handler covers later clicks; the constructor calls it once itself so that the fields
        // start out matching the stored switch.
        if (heating)
            heating->AddClickHandler(this, &CGasAdsAnalysisPrepEditor::OnHeatingChanged, kHeatingSwitch);
    }
    if (HasControl(kHeatingGrid)) {
        m_heatingGrid = new CDegasTableEditor(this, kHeatingGrid, m_block.HeatingTable);
        auto* insert = new CVXButtonField(2162);
        auto* remove = new CVXButtonField(2164);
        auto* clear = new CVXButtonField(2163);
        auto* append = new CVXButtonField(2160);
        // The buttons are told apart by position, and their ids do not run in numeric order:
        // insert 2162, remove 2164, clear 2163, append 2160.
        m_heatingGrid->SetButtons(insert, remove, clear, append);
        // The row buttons go with their grid: a greyed grid greys them too.
        AddNotifiedField(m_heatingGrid->GetGridField(), m);
    }
    // The next three fields are kept in members because OnHeatingChanged enables and disables
    // them; each pointer stays null when the template lacks its control.
    if (HasControl(204))
        m_targetField = AddRegistered(new CVXNumericEditField<double>(204, m_block.TempTarget, 203, 205), m);
    if (HasControl(201))
        m_rateField = AddRegistered(new CVXNumericEditField<double>(201, m_block.HeatingRampRate, 200, 202), m);
    if (HasControl(228))
        m_holdField = AddRegistered(new CVXNumericEditField<double>(228, m_block.HoldPress, 227, 229), m);
    if (HasControl(12673))
        AddRegistered(new CVXStaticField(12673), m);
    if (HasControl(12511)) {
        auto* elevator = AddRegistered(new CVXRadioField(12511, 12513, &m_block.ElevatorOperation), m);
        // This runs after AddEvacuationFields has made its own choice of current field, so it is
        // the last such call while the page is built.
        SetCurrentField(elevator);
    }
}

// Works from the block's HeatingMantleOn value, not from the check box, so the block must already
// hold the new state. The event is not used, which lets the constructor pass null.
int CGasAdsAnalysisPrepEditor::OnHeatingChanged(zEvent*)
{
    const bool on = m_block.HeatingMantleOn != 0;
    if (m_heatingGrid) {
        // The grid stays visible but cannot be edited while heating is off; it is reloaded after
        // the change of state.
        m_heatingGrid->SetReadOnly(!on);
        m_heatingGrid->GetGridField()->Load();
    }
    for (CVXField* field : {m_targetField, m_rateField, m_holdField})
        if (field)
            field->Enable(on);
    return 0;
}

void CGasAdsAnalysisPrepEditor::RevertChanges()
{
    // The base class reverts first, then the combo is reverted by its own call.
    CVXIEditor::RevertChanges();
    if (m_backfillCombo)
        m_backfillCombo->Revert();
}
