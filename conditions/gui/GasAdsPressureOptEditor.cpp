/*
 * Builds the pressure-dosing page field by field, each bound straight to a member of the block,
 * and keeps its two dosing switches from being on together. The constructor settles the update
 * mask first, since every registration uses it, then adds the fields the template has controls for
 * and loads them. Hiding comes after loading, and the lock mask is asked for last, when all fields
 * are registered. A click on a dosing switch goes through its field to the page, which clears the
 * other flag in the block and reloads.
 */
#include "conditions/gui/GasAdsPressureOptEditor.h"

#include <functional>
#include <memory>

#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnitsNotify.h"
#include "resources/ResourceModule.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {

// Model capability: the maximum number of decants is set on this page.
constexpr std::int32_t kFlagDecants = 1052;

constexpr int kDelayField = 11604;
constexpr int kDelayLabel = 11605;
constexpr int kDelayUnits = 11606;

using NumberField = CVXNumericEditField<double>;

// A plain number with the width, decimals and range of a quantity type (and its unit).
template <class Q>
NumberField* QuantityShaped(int controlId, double* member, int width, int decimals, int unitsLabelId,
                            int promptLabelId = 0)
{
    // Only the unit and the limits come from the quantity type's formatter; width and decimals are
    // the caller's, such as 7 and 4 for the low-pressure dose.
    const TFormatter<double>& shape = Q::StaticFormatter();
    auto* field = new NumberField(controlId, member, width, decimals, promptLabelId, unitsLabelId, shape.GetUnits());
    field->SetRange(shape.GetMinimum(), shape.GetMaximum());
    return field;
}

NumberField* Unitless(int controlId, double* member, int width, int decimals, double maximum, int promptLabelId,
                      int unitsLabelId)
{
    auto* field = new NumberField(controlId, member, width, decimals, promptLabelId, unitsLabelId);
    // Zero is the lowest value in every use: the relative tolerance runs from 0 to 100, the second
    // dose's limits from 0 to 999.
    field->SetRange(0.0, maximum);
    return field;
}

// The delay's label: text 6704 with the label of the relative-pressure unit, following
// the user's units.
class CDelayLabel : public CVXStaticField, public CBaseUnitsNotify {
public:
    explicit CDelayLabel(int controlId) : CVXStaticField(controlId) {}
    bool Attach(IFieldOwner* owner) override
    {
        const bool attached = CVXStaticField::Attach(owner);
        // The text needs a window, so it is set again right after attaching; an earlier load
        // without a window does nothing.
        Load();
        return attached;
    }
    void Load() override
    {
        if (GetWindow())
            SetText(CStr(LoadFormat(6704) % DPressureRel().GetUnitText()));
    }
    void OnUnitChanged(const CUnitsType&, std::uint16_t) override { Load(); }
    void OnUnitsChanged() override { Load(); }
};

}  // namespace

// A check box that tells the page after each click.
class CGasAdsPressureOptEditor::CSwitchField : public CVXCheckField {
public:
    CSwitchField(int controlId, std::int16_t* member, std::function<void(int)> clicked)
        : CVXCheckField(controlId, member), m_clicked(std::move(clicked))
    {
    }
    void OnClicked() override
    {
        // The base class handles the click first, because the page's handler reads the switch
        // values from the block.
        CVXCheckField::OnClicked();
        m_clicked(GetControlId());
    }

private:
    std::function<void(int)> m_clicked;
};

CGasAdsPressureOptEditor::CGasAdsPressureOptEditor(unsigned int templateId, CGasAdsPressureOpt& block,
                                                   const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                                                   const CFileSpec& file, bool hideHighPressure)
    : CVXIEditor(templateId, frame, &block, hub, file), m_block(block)
{
    m_narrowLock = flags.GetFlag(kFlagNarrowLock);
    m_updateMask = m_narrowLock ? 5 : 7;
    AddDoseFields();
    AddToleranceFields();
    AddSecondDoseFields();
    InitFields();
    SetHighPressureHidden(hideHighPressure);
    // The template may have the decant controls on a model without the capability; the field is
    // still made, and then hidden with its labels.
    if (HasControl(11638) && !flags.GetFlag(kFlagDecants)) {
        for (int id : {11638, 11639, 11648})
            ShowField(id, false);
    }
    AskLockMask();
}

CGasAdsPressureOptEditor::~CGasAdsPressureOptEditor() = default;

bool CGasAdsPressureOptEditor::HasControl(int controlId) const
{
    // Looks in the template resource rather than the window, so it can be asked before any field
    // is made. An unknown template counts as having no controls.
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CGasAdsPressureOptEditor::AddRegistered(Field* field)
{
    // The page takes ownership here, so callers go on with the returned pointer and must not
    // delete the field.
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, m_updateMask);
    return added;
}

void CGasAdsPressureOptEditor::AddDoseFields()
{
    const auto clicked = [this](int id) { OnSwitchClicked(id); };
    if (HasControl(kLowPressureSwitch)) {
        auto* box = AddRegistered(new CSwitchField(kLowPressureSwitch, &m_block.LowPressureDoseOn, clicked));
        if (HasControl(11622))
            box->EnableWhenChecked(
                AddRegistered(QuantityShaped<DLowPressDose>(11622, &m_block.LowPressureDose, 7, 4, 11623)));
    }
    if (HasControl(kIncrementSwitch)) {
        auto* box = AddRegistered(new CVXCheckField(kIncrementSwitch, &m_block.MaxIncrementOn));
        if (HasControl(11625))
            box->EnableWhenChecked(
                AddRegistered(QuantityShaped<DMaxVolumeInc>(11625, &m_block.MaxVolumeIncrement, 9, 5, 11626)));
    }
}

void CGasAdsPressureOptEditor::AddToleranceFields()
{
    if (HasControl(11627))
        AddRegistered(QuantityShaped<DAbsPressTolerance>(11627, &m_block.AbsPressureTolerance, 8, 3, 11631, 11630));
    if (HasControl(11632))
        AddRegistered(Unitless(11632, &m_block.RelPressureTolerance, 5, 1, 100.0, 11633, 11634));
    if (HasControl(kDelayField)) {
        AddRegistered(new NumberField(kDelayField, m_block.HighPressureEquilDelay, 0, kDelayUnits));
        AddField(std::make_unique<CDelayLabel>(kDelayLabel));
    }
}

void CGasAdsPressureOptEditor::AddSecondDoseFields()
{
    // Made before the rest of the group: the fields below attach to this box, and without it they
    // are not tied to any switch.
    if (HasControl(kSecondDoseSwitch))
        m_secondDose = AddRegistered(new CSwitchField(kSecondDoseSwitch, &m_block.SecondDoseOn,
                                                      [this](int id) { OnSwitchClicked(id); }));
    if (HasControl(11636))
        FollowSecondDose(AddRegistered(QuantityShaped<DLowPressDose>(11636, &m_block.SecondDose, 7, 4, 11637, 11647)));
    if (HasControl(11638) && m_secondDose)
        m_secondDose->EnableWhenChecked(AddRegistered(new NumberField(11638, m_block.MaxDecants, 0, 11639)));
    // Control 11641 stands for the whole limits group: without it the caption 11640 and both
    // limits are left out.
    if (!HasControl(11641))
        return;
    if (HasControl(11640))
        FollowSecondDose(AddField(std::make_unique<CVXStaticField>(11640)));
    auto* lower = Unitless(11641, &m_block.SecondLowerLimit, 6, 2, 999.0, 11642, 11643);
    auto* upper = Unitless(11644, &m_block.SecondUpperLimit, 6, 2, 999.0, 11645, 11646);
    // The tie hands both fields to the page.
    new CVXMinMaxSubEditor<double>(this, lower, upper);
    for (NumberField* limit : {lower, upper}) {
        // The page already owns both limits through the tie, so they are only registered here;
        // AddRegistered would take ownership a second time.
        AddNotifiedField(limit, m_updateMask);
        FollowSecondDose(limit);
    }
}

void CGasAdsPressureOptEditor::FollowSecondDose(CVXField* field)
{
    if (!field || !m_secondDose)
        return;
    if (m_narrowLock)
        m_secondDose->EnableWhenUnchecked(field);
    else
        m_secondDose->EnableWhenChecked(field);
}

void CGasAdsPressureOptEditor::AskLockMask()
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    // An answer of 0 leaves the fields as they were built; otherwise the mask in the request goes
    // to the registered fields.
    const int answer = RequestHolders(request);
    if (answer == 0)
        return;
    NotifySubEditors(request.GetMask(), true);
    // Under option 7178 a mask of 2 locks the dosing switches only.
    if (answer == 1 && m_narrowLock && request.GetMask() == 2) {
        // The fields are registered with mask 5 under this option, and 5 and 2 share no bit, so
        // the switches are disabled by id, after the general notification.
        for (int id : {kLowPressureSwitch, kIncrementSwitch, kSecondDoseSwitch})
            EnableFieldById(id, false);
    }
}

void CGasAdsPressureOptEditor::OnSwitchClicked(int controlId)
{
    // Acts only when both are on. With the low-pressure dose on, ticking the second dose (11635)
    // makes both nonzero, and the low-pressure flag goes to 0. Unticking a switch leaves at least
    // one at 0 and returns here.
    if (m_block.LowPressureDoseOn == 0 || m_block.SecondDoseOn == 0)
        return;
    if (controlId == kLowPressureSwitch)
        m_block.SecondDoseOn = 0;
    else
        m_block.LowPressureDoseOn = 0;
    // The block was changed behind the other check box, so the fields are reloaded to show it.
    LoadFields();
}

void CGasAdsPressureOptEditor::SetHighPressureHidden(bool hidden)
{
    for (int id : {kDelayField, kDelayLabel, kDelayUnits})
        ShowField(id, !hidden);
}
