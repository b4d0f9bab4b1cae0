/*
 * Lets the user edit the equilibration block through whichever controls the chosen dialog template
 * contains. The constructor asks the lock question first, and a non-zero answer leads to
 * BuildFields, which binds fields to the block, initialises them and ends in ApplyLock. The update
 * mask chosen there serves both the registered fields and the grid's read-only test.
 * SetAbsolutePressure later switches an open page between relative and absolute targets.
 */
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"

#include <memory>

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/EquilIntTableEditor.h"
#include "core/units/UnitTypes.h"
#include "resources/ResourceModule.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {
// Model capability: absolute targets reach the high-pressure range.
constexpr std::int32_t kFlagHighPressureTargets = 7180;
constexpr int kIntervalFieldLabel = 11602;
constexpr int kIntervalFieldUnits = 11603;
constexpr std::uint16_t kRelativeChoice = 38;
constexpr std::uint16_t kPercentChoice = 39;
constexpr std::uint16_t kRelativeText = 6208;
constexpr std::uint16_t kPercentText = 6209;

using IntervalField = CVXNumericEditField<unsigned short>;

IntervalField* Interval(int controlId, std::uint16_t* member, int labelId, int unitsId)
{
    auto* field = new IntervalField(controlId, member, 5, 0, labelId, unitsId);
    // The lower limit rules out an interval of 0, and 10000 stays well inside the unsigned short
    // that stores the value.
    field->SetRange(1, 10000);
    return field;
}
}  // namespace

unsigned int CGasAdsAnalysisEquilEditor::TemplateFor(const CSubsetOptions& flags)
{
    return flags.GetFlag(kFlagMethodLayout) ? kMethodTemplate : kTableTemplate;
}

CGasAdsAnalysisEquilEditor::CGasAdsAnalysisEquilEditor(unsigned int templateId, CGasAdsAnalysisEquil& block,
                                                       const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                                                       const CFileSpec& file, bool absolute)
    : CVXIEditor(templateId, frame, &block, hub, file), m_block(block), m_absolute(absolute)
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) != 0)
        BuildFields(flags);
}

CGasAdsAnalysisEquilEditor::~CGasAdsAnalysisEquilEditor() = default;

bool CGasAdsAnalysisEquilEditor::HasControl(int controlId) const
{
    // The template resource is searched, not the window, so the answer does not depend on which
    // fields exist yet. A template that is not found counts as having no controls.
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CGasAdsAnalysisEquilEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    // Ownership passes to AddField here, so callers must go on with the returned pointer, which is
    // null when no field was added.
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, mask);
    return added;
}

void CGasAdsAnalysisEquilEditor::BuildFields(const CSubsetOptions& flags)
{
    // The narrow mask 5 drops the bit of value 2 from 7, so a lock mask of 2 alone does not match
    // this page's fields.
    m_updateMask = flags.GetFlag(kFlagNarrowLock) ? 5 : 7;
    PushSnapshot();

    CVXRadioField* method = nullptr;
    if (HasControl(kFirstMethodButton)) {
        method = AddRegistered(new CVXRadioField(kFirstMethodButton, kLastMethodButton, &m_block.AnalysisMethod),
                               m_updateMask);
        SetCurrentField(method);
    }
    if (HasControl(kIntervalField)) {
        // The single interval is stored in the first table entry, so the method layout and the
        // grid work on the same Entries data.
        auto* interval = AddRegistered(Interval(kIntervalField, &m_block.Entries[0].Interval, kIntervalFieldLabel,
                                                kIntervalFieldUnits),
                                       m_updateMask);
        // With a method choice present, the interval can be edited only while the first method is
        // selected; without one, the interval itself becomes the current field.
        if (method)
            method->EnableWhenSelected(interval, kFirstMethodButton);
        else
            SetCurrentField(interval);
    } else if (HasControl(CEquilIntTableEditor::kGridId)) {
        m_grid = new CEquilIntTableEditor(this, m_absolute, m_block, flags.GetFlag(kFlagHighPressureTargets));
        m_grid->SetButtons(new CVXButtonField(2162), new CVXButtonField(2164), new CVXButtonField(2163),
                           new CVXButtonField(2160));
        AddNotifiedField(m_grid->GetGridField(), m_updateMask);
        InitFields();
    }
    if (HasControl(kDelayField)) {
        // One control serves two members: a template with the last method button edits the
        // method's parameter, any other edits the high-pressure delay.
        std::uint16_t* bound = HasControl(kLastMethodButton) ? &m_block.MethodParameter : &m_block.HighPressureDelay;
        auto* delay = AddRegistered(Interval(kDelayField, bound, 0, kDelayLabel), m_updateMask);
        if (method)
            method->EnableWhenSelected(delay, kLastMethodButton);
    }
    if (HasControl(kDelayUnitLabel)) {
        // The array has a fixed size of three, so the empty last element fills the place left
        // after the relative and percent texts.
        const std::array<CUnitText::SChoiceText, 3> choices{
            {{kRelativeChoice, kRelativeText}, {kPercentChoice, kPercentText}, {}}};
        AddRegistered(new CUnitText(kDelayUnitLabel, GasRelativePressure_T::Instance(), choices), 5);
    }
    InitFields();
    if (m_absolute) {
        for (int id : {kDelayField, kDelayUnitLabel, kDelayLabel})
            ShowField(id, false);
    }
    ApplyLock();
}

// Passes the lock's mask to the registered fields, then decides separately whether the grid
// becomes read-only. With answer 1 and mask 2, an update mask of 7 gives 7 & 2 = 2 and locks the
// grid, while 5 gives 0 and leaves it. A non-zero answer other than 1 uses state 8, which neither
// update mask contains.
void CGasAdsAnalysisEquilEditor::ApplyLock()
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    const int answer = RequestHolders(request);
    if (answer == 0)
        return;
    NotifySubEditors(request.GetMask(), true);
    const std::uint16_t state = answer == 1 ? request.GetMask() : 8;
    if (m_grid && (m_updateMask & state) != 0)
        m_grid->SetReadOnly(true);
}

void CGasAdsAnalysisEquilEditor::SetAbsolutePressure(bool absolute)
{
    m_absolute = absolute;
    // The grid is null in the method layout and on a page left empty. Its mode must be set before
    // SetupGrid and InitGrid, which rebuild it for the new kind of target.
    if (m_grid) {
        m_grid->SetAbsolute(absolute);
        m_grid->SetupGrid();
        m_grid->InitGrid();
    }
    for (int id : {kDelayField, kDelayUnitLabel, kDelayLabel})
        ShowField(id, !absolute);
}
