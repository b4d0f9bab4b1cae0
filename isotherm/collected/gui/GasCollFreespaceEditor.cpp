/*
 * Runs the free-space page of a sample's collected data. Its fields edit the free-space block and
 * the gas property container in place, so a change is already in the data when its handler runs.
 * The handlers pass it to NotifyChange, which either recalculates the quantities and takes the new
 * values as accepted, or puts the last accepted ones back. Until a run has started, GreyUntilARun
 * keeps the controls disabled and has the last word over the other enabling rules. Cancelling
 * restores the copies made when the page was opened.
 */
#include "isotherm/collected/gui/GasCollFreespaceEditor.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/gui/BareNumberField.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/CollectedRunStarted.h"
#include "isotherm/collected/EnteredQuantities.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/gui/EditorChangeAnnouncement.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/WindowText.h"
#include "resources/ResourceModule.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/EnableWithReason.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {

using QuantityField = CVXNumericEditField<double>;
using Editor_ = CGasCollFreespaceEditor;

constexpr unsigned int kOffsetTemplate = CGasCollFreespace::kTemplateColdOffset;
// The buttons of the values 0 to 7.
constexpr int kMeasuredButton = 100;
constexpr int kPresetButton = 101;
constexpr int kEnteredButton = 102;
constexpr int kQuasiButton = 103;
constexpr int kCalculatedButton = 104;
constexpr int kBlankButton = 105;
constexpr int kSecondFormButton = 106;
constexpr int kNoneButton = 107;
// The radio group covers a run of consecutive ids, so the last button sets which types a layout
// offers: up to 104 in the standard layouts, up to 107 in the offset layout.
constexpr int kLastStandardButton = kCalculatedButton;
constexpr int kLastOffsetButton = kNoneButton;

constexpr int kWarmLabel = 109;
constexpr int kWarmUnits = 110;
constexpr int kColdLabel = 112;
constexpr int kColdUnits = 113;
constexpr int kFactorLabel = 119;

// Creating-program options: the gas property table and the nonideality factor as choices.
constexpr std::int32_t kOptionPropertyTable = 7172;
constexpr std::int32_t kOptionNonidealityFactor = CGasCollFreespace::kOptionNonidealityFactor;

// The measured, entered and factor fields follow these bits of the lock mask.
constexpr std::uint16_t kUpdateMask = 6;
// An offset model's cold value is a small correction: a larger one is from another model.
constexpr double kOffsetLimit = 10.0;

// Texts.
constexpr unsigned int kMeasuredWarmFormat = 8185;
constexpr unsigned int kMeasuredColdFormat = 8186;
constexpr unsigned int kAmbientLabelText = 8187;
constexpr unsigned int kAnalysisLabelText = 8188;
constexpr unsigned int kLoadTitle = 3242;
constexpr unsigned int kSaveTitle = 3243;
constexpr unsigned int kFirstStatusWarning = 3300;  // statuses 1 to 10: 3300 to 3309
constexpr unsigned int kAdsorptiveUsesFactorWarning = 6621;
constexpr unsigned int kFollowsConditionsReason = 38032;
constexpr unsigned int kUsedInPlaceFormat = 39862;  // %1% the measured text, %2% the value used

constexpr std::int32_t kParameterDirectoryCategory = 7;
constexpr std::int32_t kOpenFileKind = 1;
constexpr std::int32_t kSaveFileKind = 2;

// Widening of the value controls for the longer labels of REFPROP data, in dialog units:
// the control, the shift of its left edge and of its right edge.
struct SShift {
    int control, left, right;
};
// A label keeps its left edge and grows to the right (0, 10), while the value and its units move
// by the same amount on both edges (10, 10) and so keep their width.
constexpr SShift kRefpropShifts[] = {{kWarmLabel, 0, 10}, {Editor_::kWarmEdit, 10, 10}, {kWarmUnits, 10, 10},
                                     {kColdLabel, 0, 16}, {Editor_::kColdEdit, 16, 16}, {kColdUnits, 16, 16}};

void SetControlText(QWidget* control, const CStr& text)
{
    // The layouts differ in their controls; one that is absent is passed over.
    if (control)
        platform::SetWindowText(control, ToQString(text));
}

CStr MeasuredText(const DFreespaceVolume& value, std::uint16_t state)
{
    if (state == 0)
        return CStr(Editor_::kUnmeasured);
    return value.GetText() + CStr(u" ") + value.GetUnitText();
}

}  // namespace

// What the page edits that the reduction of the quantities takes.
struct CGasCollFreespaceEditor::SAcceptedValues {
    // Held as copies, because the fields write straight into the block and the container: after an
    // edit these are the only record of the values before it.
    EnumFreeSpaceType type;
    DFreespaceVolume warm;
    DFreespaceVolume cold;
    std::uint16_t nonidealitySwitch;
    DNonIdeality factor;
    CCompressibilityDataContainer compressibility;
    CStr propertyFileName;
};

// ---- Construction --------------------------------------------------------------------------

CGasCollFreespaceEditor::CGasCollFreespaceEditor(unsigned int templateId, CGasAdsCollectedData& data,
                                                 CVXViewFrame* frame, Hub* hub, const CFileSpec& file)
    : CVXIEditor(templateId, frame, &data.GetFreeSpaceBlock(), hub, file),
      m_data(data),
      m_block(data.GetFreeSpaceBlock()),
      m_savedCompressibility(std::make_unique<CCompressibilityDataContainer>(data.GetCompressibilityContainer())),
      m_savedPropertyFileName(data.GetPropertyFileName())
{
    // Taken before any field is created, since CreateValueFields may already set the cold value of
    // an offset layout to 0.
    m_block.PushSnapshot();

    // The holders of the sample tell whether it may be edited. Opening changes nothing: the
    // type stays the one the run used (a measured run without both values reads "entered
    // (not measured by the run)", a preset run "preset values"), and Entered is the user's
    // choice.
    CodeRequest lockRequest(0, CodeRequest::kAskLockMask);
    const int answer = RequestHolders(lockRequest);

    CreateTypeFields();
    CreateValueFields();
    ShowPortVolume();
    if (!IsOffsetLayout()) {
        CreateNonidealityFields();
        HideByProgramOptions();
        if (m_data.IsModelText8620()) {
            EnableField(kLoadButton, false);
            EnableField(kSaveButton, false);
        }
    }
    InitFields();
    // The measured pair counts only as a whole: with one value absent both texts are greyed,
    // whatever the selected type allowed in InitFields.
    if (!BothMeasured()) {
        EnableField(kMeasuredColdText, false);
        EnableField(kMeasuredWarmText, false);
    }
    // The mask was asked for before the fields were built but is passed on only now, when the
    // fields registered with AddNotifiedField exist to follow it.
    if (answer == CBaseVXI::kAgree)
        NotifySubEditors(lockRequest.GetMask(), true);
    // InitFields has done this already; it is repeated because the steps since then touch field
    // states too, and the greying before a run must win.
    GreyUntilARun();
    // The first baseline for a change that is turned down. It has to follow CreateValueFields, so
    // that it holds the cold value as the page shows it.
    TakeAcceptedValues();
    m_constructed = true;
}

bool CGasCollFreespaceEditor::ValuesFollowConditions() const
{
    // Asked afresh on each call and not stored, because the answer can change while the page is
    // open.
    return !HasRunStarted(m_data);
}

void CGasCollFreespaceEditor::GreyUntilARun()
{
    const bool follow = ValuesFollowConditions();
    if (follow) {
        // The run takes its free space and nonideality from the analysis conditions when it
        // starts: nothing typed or chosen here before then would be used.
        for (CVXField* field : {static_cast<CVXField*>(m_types), static_cast<CVXField*>(m_switch)})
            EnableWithReason(this, field, 0, kFollowsConditionsReason);
        for (int id : {kWarmEdit, kColdEdit, kFactorEdit, kCorrectionCheck, kLoadButton, kSaveButton})
            EnableWithReason(this, FindField(id), 0, kFollowsConditionsReason);
        m_greyed = true;
        return;
    }
    // A page that was never greyed is left alone, so the repeated calls from InitFields and
    // LoadFields do not disturb states set elsewhere.
    if (!m_greyed)
        return;
    // The values became the user's (points came in, or the page learnt the data are entered
    // by hand): the reason goes, and every field takes the state its own rule gives it.
    m_greyed = false;
    for (int id : {kWarmEdit, kColdEdit, kFactorEdit, kCorrectionCheck, kLoadButton, kSaveButton})
        EnableWithReason(this, FindField(id), 0, 0);
    if (m_types) {
        EnableWithReason(this, m_types, 0, 0);
        // The button rules are applied again before the group is loaded, as the greying covered
        // the whole group and not single buttons.
        ApplyTypeButtonRules();
        m_types->Load();
    }
    if (m_switch) {
        EnableWithReason(this, m_switch, 0, 0);
        m_switch->Load();
    }
    // UpdatePropertyFileDisplay below sets these two buttons only while the switch stands at 0;
    // for model data they must stay disabled with the other choice as well.
    if (!IsOffsetLayout() && m_data.IsModelText8620()) {
        EnableField(kLoadButton, false);
        EnableField(kSaveButton, false);
    }
    UpdatePropertyFileDisplay();
    // An entered free space keeps the factor editable even when the switch stands on the property
    // table. This must come after m_switch is loaded, since the group ties the field to the factor
    // button.
    if (m_block.FreeSpaceType == EnumFreeSpaceType::Entered && FindField(kFactorEdit))
        EnableField(kFactorEdit, true);
}

CGasCollFreespaceEditor::~CGasCollFreespaceEditor() = default;

bool CGasCollFreespaceEditor::IsOffsetLayout() const
{
    // This layout has a cold value but no warm one and no nonideality controls.
    // CreateNonidealityFields is skipped for it, so code that uses m_switch or the file controls
    // has to allow for their absence.
    return static_cast<unsigned int>(GetTemplateId()) == kOffsetTemplate;
}

bool CGasCollFreespaceEditor::HasControl(int controlId) const
{
    // Asks the template and not the window, so a control that is hidden still counts as present.
    // An unknown template has no controls.
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

bool CGasCollFreespaceEditor::BothMeasured() const
{
    return m_block.WarmMeasuredState != 0 && m_block.ColdMeasuredState != 0;
}

void CGasCollFreespaceEditor::CreateTypeFields()
{
    const bool offset = IsOffsetLayout();
    const int lastButton = offset ? kLastOffsetButton : kLastStandardButton;
    // Bound to the block's own member: a selection changes the data at once, which is why a
    // refused change has to be put back by RestoreAcceptedValues.
    m_types = AddField(std::make_unique<CVXRadioField>(kFirstTypeButton, lastButton, &m_block.FreeSpaceType));
    SetCurrentField(m_types);
    m_types->AddClickHandler(this, &Editor_::OnTypeClicked, kFirstTypeButton);

    ApplyTypeButtonRules();

    auto* cold = AddField(std::make_unique<CVXStaticField>(kMeasuredColdText));
    AddNotifiedField(cold, kUpdateMask);
    // In the standard layouts the texts are linked to both the measured and the preset button,
    // because ApplyTypeButtonRules shows one of these in place of the other.
    m_types->EnableWhenSelected(cold, kMeasuredButton);
    if (!offset)
        m_types->EnableWhenSelected(cold, kPresetButton);
    if (!offset && HasControl(kMeasuredWarmText)) {
        auto* warm = AddField(std::make_unique<CVXStaticField>(kMeasuredWarmText));
        AddNotifiedField(warm, kUpdateMask);
        m_types->EnableWhenSelected(warm, kMeasuredButton);
        m_types->EnableWhenSelected(warm, kPresetButton);
    }
}

void CGasCollFreespaceEditor::ApplyTypeButtonRules()
{
    // Measured values handed over with the conditions (preset) have a button of their own;
    // a stored file knows them by its type (the hand-over is not stored). The analyser
    // measures nothing with them: the preset pair stands as the measured one.
    const bool preset =
        m_block.IsPresetConditions() || m_block.FreeSpaceType == EnumFreeSpaceType::MeasuredPreset;
    const bool both = BothMeasured();
    m_types->ShowButton(kMeasuredButton, !preset);
    m_types->ShowButton(kPresetButton, preset);
    // Both values are needed: a run that measured only the warm one still shows the button, but
    // disabled.
    m_types->EnableButton(kMeasuredButton, both && !preset);
    m_types->EnableButton(kPresetButton, preset);
    m_types->EnableButton(kQuasiButton, false);
    m_types->ShowButton(kQuasiButton, false);
    // The calculated type is offered only when the block has a tube to go with it.
    m_types->EnableButton(kCalculatedButton, m_block.GetDocumentTube() != nullptr);
}

void CGasCollFreespaceEditor::CreateValueFields()
{
    if (!IsOffsetLayout() && HasControl(kWarmEdit)) {
        auto* warm = AddField(std::make_unique<QuantityField>(kWarmEdit, m_block.EnteredWarmFreeSpace, kWarmLabel,
                                                              kWarmUnits));
        AddNotifiedField(warm, kUpdateMask);
        m_valueMark.Take(warm);
        warm->AddCommitHandler(this, &Editor_::OnValueCommitted, kWarmEdit);
        m_types->EnableWhenSelected(warm, kEnteredButton);
    }
    CVXField* cold = nullptr;
    if (IsOffsetLayout()) {
        // Judged by size regardless of sign: 28.5 becomes 0, while -3 stays. It is done before the
        // field is made, so the field starts with a value inside its own limits.
        if (std::fabs(m_block.EnteredColdFreeSpace.GetValue()) > kOffsetLimit)
            m_block.EnteredColdFreeSpace.SetRawValue(0.0);
        cold = AddField(std::make_unique<CBareNumberField>(kColdEdit, m_block.EnteredColdFreeSpace, 9, 4,
                                                           -kOffsetLimit, kOffsetLimit, kColdUnits));
    } else {
        cold = AddField(
            std::make_unique<QuantityField>(kColdEdit, m_block.EnteredColdFreeSpace, kColdLabel, kColdUnits));
    }
    if (!cold)
        return;
    AddNotifiedField(cold, kUpdateMask);
    // The mark takes the cold field in either layout; OnValueCommitted later tells it whether the
    // typed value stood.
    m_valueMark.Take(cold);
    cold->AddCommitHandler(this, &Editor_::OnValueCommitted, kColdEdit);
    m_types->EnableWhenSelected(cold, kEnteredButton);
}

void CGasCollFreespaceEditor::CreateNonidealityFields()
{
    if (m_data.IsRefpropData()) {
        SetControlText(GetDlgItem(kColdLabel), CStr(kAnalysisLabelText));
        SetControlText(GetDlgItem(kWarmLabel), CStr(kAmbientLabelText));
    }
    // Value 0 is the property table and belongs to the first button; UpdatePropertyFileDisplay
    // relies on that. The correction, the file name and the file buttons hang on it, the factor
    // field on the other button.
    m_switch = AddField(std::make_unique<CVXRadioField>(kTableButton, kFactorButton, &m_block.NonidealitySwitch));
    m_switch->AddClickHandler(this, &Editor_::OnSwitchClicked, kTableButton);

    // The check box writes into the container of the collected data, not into the block. The
    // container therefore has a copy of its own for cancelling, m_savedCompressibility.
    auto* correction =
        AddField(std::make_unique<CVXCheckField>(kCorrectionCheck, &m_data.GetCompressibilityContainer().useFSCorrection));
    correction->AddClickHandler(this, &Editor_::OnCorrectionClicked, kCorrectionCheck);
    m_switch->EnableWhenSelected(correction, kTableButton);

    auto* load = AddField(std::make_unique<CVXButtonField>(kLoadButton));
    load->AddClickHandler(this, &Editor_::OnLoadPropertyFile, kLoadButton);
    m_switch->EnableWhenSelected(load, kTableButton);
    auto* save = AddField(std::make_unique<CVXButtonField>(kSaveButton));
    save->AddClickHandler(this, &Editor_::OnSavePropertyFile, kSaveButton);
    m_switch->EnableWhenSelected(save, kTableButton);
    m_switch->EnableWhenSelected(AddField(std::make_unique<CVXStaticField>(kFileNameText)), kTableButton);

    auto* factor = AddField(std::make_unique<QuantityField>(kFactorEdit, m_block.NonidealityFactor, kFactorLabel, 0));
    AddNotifiedField(factor, kUpdateMask);
    factor->AddCommitHandler(this, &Editor_::OnValueCommitted, kFactorEdit);
    m_switch->EnableWhenSelected(factor, kFactorButton);
}

// The program that made the file decides which corrections the user may choose between.
void CGasCollFreespaceEditor::HideByProgramOptions()
{
    const CSubsetOptions& options = m_data.GetFlags();
    const bool table = options.GetFlag(kOptionPropertyTable);
    const bool factor = options.GetFlag(kOptionNonidealityFactor);
    // Only with both options is there a choice to make. With one, the two buttons go and that
    // option's own controls remain; with neither, both blocks below run and the controls of both
    // are hidden.
    if (table && factor)
        return;
    ShowField(kTableButton, false);
    ShowField(kFactorButton, false);
    if (!table) {
        for (int id : {kCorrectionCheck, kFileNameText, kLoadButton, kSaveButton, kFileLabel})
            ShowField(id, false);
    }
    if (!factor)
        ShowField(kFactorEdit, false);
}

// ---- Showing the values ----------------------------------------------------------------------

bool CGasCollFreespaceEditor::InitFields()
{
    ShowMeasuredTexts();
    const bool result = CVXIEditor::InitFields();
    UpdatePropertyFileDisplay();
    // Set after the base class has loaded the fields, whose switch group would otherwise decide on
    // the factor by itself.
    if (m_block.FreeSpaceType == EnumFreeSpaceType::Entered && FindField(kFactorEdit))
        EnableField(kFactorEdit, true);
    WidenForRefpropData();
    // Last, so that the greying before a run overrides the states set above.
    GreyUntilARun();
    return result;
}

void CGasCollFreespaceEditor::LoadFields()
{
    ShowMeasuredTexts();
    // The file display and the greying are brought up to date after the reload, so that they rest
    // on the loaded values and have the last word on the states.
    CVXIEditor::LoadFields();
    UpdatePropertyFileDisplay();
    GreyUntilARun();
}

void CGasCollFreespaceEditor::ShowMeasuredTexts()
{
    const bool offset = IsOffsetLayout();
    // A measured type the run did not measure reduces with another pair: the page says
    // which, once the values are the user's (until a run they follow the conditions).
    const bool inPlace = m_block.LacksRunMeasurement() && !ValuesFollowConditions();
    // Gives the measured text alone when the run's values are the ones in use. Otherwise the
    // format joins it, or three dashes when nothing was measured, with the value used in its
    // place.
    const auto shown = [&](const DFreespaceVolume& value, std::uint16_t state, const DFreespaceVolume& used) {
        const CStr text = MeasuredText(value, state);
        if (!inPlace)
            return text;
        // Without the blanks that align the bare dashes, so that the line holds the pair.
        if (state == 0)
            return CStr(LoadFormat(kUsedInPlaceFormat) % L"---" % used.FormatWithUnits().ToWide());
        return CStr(LoadFormat(kUsedInPlaceFormat) % text.ToWide() % used.FormatWithUnits().ToWide());
    };
    CStr cold = shown(m_block.MeasuredColdFreeSpace, m_block.ColdMeasuredState, m_block.ColdUsedUntilMeasured());
    // The offset layout shows the bare value and has no warm text, so it leaves after the cold
    // one.
    if (!offset)
        cold = CStr(LoadFormat(kMeasuredColdFormat) % cold.ToWide());
    SetControlText(GetDlgItem(kMeasuredColdText), cold);
    if (offset)
        return;
    const CStr warm =
        shown(m_block.MeasuredWarmFreeSpace, m_block.WarmMeasuredState, m_block.WarmUsedUntilMeasured());
    SetControlText(GetDlgItem(kMeasuredWarmText), CStr(LoadFormat(kMeasuredWarmFormat) % warm.ToWide()));
}

void CGasCollFreespaceEditor::ShowPortVolume()
{
    if (HasControl(kPortVolumeText))
        SetControlText(GetDlgItem(kPortVolumeText), m_block.PortVolume.FormatWithUnits());
}

void CGasCollFreespaceEditor::UpdatePropertyFileDisplay()
{
    if (IsOffsetLayout())
        return;
    const bool refpropModel = m_data.IsModelText8620();
    CStr name;
    bool empty = false;
    if (refpropModel) {
        name = m_data.GetCompressibilitySourceText();
        empty = name.IsEmpty();
    } else {
        // Only the file's name is shown, without its directory. Whether there is anything to show
        // is judged by the table, so a name kept beside an empty table does not appear.
        name = CFileSpec(m_data.GetPropertyFileName()).GetFileName();
        empty = m_data.GetCompressibilityTable().IsEmpty();
    }
    SetControlText(GetDlgItem(kFileNameText), empty ? CStr() : name);
    // With the factor chosen, the buttons are left to the switch group's own rule; enabling them
    // here would offer files for a table that is not selected.
    if (m_block.NonidealitySwitch == 0) {
        EnableField(kSaveButton, !empty && !refpropModel);
        EnableField(kLoadButton, !refpropModel);
    }
}

// The labels of REFPROP data are longer: the value controls make room for them, once.
void CGasCollFreespaceEditor::WidenForRefpropData()
{
    // The shifts are added to the present geometry, so a second pass would move the controls
    // again; InitFields may run more than once.
    if (m_widened || !m_data.IsRefpropData())
        return;
    m_widened = true;
    for (const SShift& shift : kRefpropShifts) {
        QWidget* control = GetDlgItem(shift.control);
        if (!control || control->geometry().isEmpty())
            continue;
        int left = shift.left;
        int right = shift.right;
        // The form converts the dialog units to pixels. Without one the numbers are taken as
        // pixels as they stand.
        if (auto* form = platform::DialogTemplateInstance::FromHost(control->parentWidget())) {
            left = form->MapDialogRect(res::Rect{0, 0, shift.left, 0}).width();
            right = form->MapDialogRect(res::Rect{0, 0, shift.right, 0}).width();
        }
        QRect moved = control->geometry();
        // setLeft and setRight each move one edge and leave the other, so both are needed to move
        // a control without changing its width.
        moved.setLeft(moved.left() + left);
        moved.setRight(moved.right() + right);
        control->setGeometry(moved);
    }
}

void CGasCollFreespaceEditor::RestrictTypeButtons()
{
    if (!m_types)
        return;
    // These states replace the ones from ApplyTypeButtonRules and last until GreyUntilARun lifts a
    // greying and applies those rules again. The measured type stays open for model data only.
    m_types->EnableButton(kMeasuredButton, m_data.IsModelText8620());
    for (int id : {kPresetButton, kQuasiButton, kSecondFormButton})
        m_types->EnableButton(id, false);
    for (int id : {kEnteredButton, kCalculatedButton, kBlankButton, kNoneButton})
        m_types->EnableButton(id, true);
}

// ---- Changes -------------------------------------------------------------------------------

bool CGasCollFreespaceEditor::NotifyChange()
{
    // The callback puts the former values back when the change is not to stand. A false result
    // leaves before the baseline moves and before anyone is told of a change.
    if (!RecalculateOrKeepQuantities([this] { RestoreAcceptedValues(); }))
        return false;
    // The baseline moves with each change that stood. If the type is switched and accepted and a
    // value typed next is refused, the page returns to the new type with its former value, not to
    // the state at opening.
    TakeAcceptedValues();
    AnnounceEditorChange(*this);
    OnFreeSpaceChanged();
    return true;
}

void CGasCollFreespaceEditor::RecalculateQuantities()
{
    // Notifications are held back while the correction is worked out. Each suspension needs its
    // matching resume.
    m_data.SuspendNotify();
    m_data.UpdateThermTransCorrection();
    m_data.ResumeNotify();
}

std::optional<CStr> CGasCollFreespaceEditor::RecalculateAndDescribe()
{
    // The recalculation runs through the callback, so the helper can compare the quantities around
    // it; an empty text means that there is nothing to ask.
    CStr question = RecalculateAndDescribeEnteredChange(m_data, [this] { RecalculateQuantities(); });
    if (question.IsEmpty())
        return std::nullopt;
    return question;
}

bool CGasCollFreespaceEditor::AskRecomputeQuantities(const CStr& question)
{
    // Any answer other than Yes counts as a no.
    return AskYesNoDefaultNo(question) == CLogMessage::Yes;
}

void CGasCollFreespaceEditor::SetModified(bool modified)
{
    // Read before the base class sets the new state, which would otherwise overwrite the one to be
    // remembered.
    m_modifiedBeforeChange = IsModified();
    CVXIEditor::SetModified(modified);
}

void CGasCollFreespaceEditor::TakeAcceptedValues()
{
    // The values are matched to the members by position. Warm and cold have the same type, so
    // swapping them would still compile and would exchange the two on the next restore.
    m_accepted = std::make_unique<SAcceptedValues>(SAcceptedValues{
        m_block.FreeSpaceType, m_block.EnteredWarmFreeSpace, m_block.EnteredColdFreeSpace,
        m_block.NonidealitySwitch, m_block.NonidealityFactor, m_data.GetCompressibilityContainer(),
        m_data.GetPropertyFileName()});
}

void CGasCollFreespaceEditor::RestoreAcceptedValues()
{
    // Nothing has been accepted until the constructor reaches TakeAcceptedValues; before that
    // there is nothing to put back.
    if (!m_accepted)
        return;
    m_block.FreeSpaceType = m_accepted->type;
    m_block.EnteredWarmFreeSpace = m_accepted->warm;
    m_block.EnteredColdFreeSpace = m_accepted->cold;
    m_block.NonidealitySwitch = m_accepted->nonidealitySwitch;
    m_block.NonidealityFactor = m_accepted->factor;
    // Assigned through the reference, so the container stays the same object and the check box's
    // pointer to useFSCorrection remains valid.
    m_data.GetCompressibilityContainer() = m_accepted->compressibility;
    m_data.SetPropertyFileName(m_accepted->propertyFileName);
}

int CGasCollFreespaceEditor::OnTypeClicked(zEvent*)
{
    ShowMeasuredTexts();
    // The result is not needed here: a refused type has already been put back by the time this
    // returns.
    NotifyChange();
    return 1;
}

int CGasCollFreespaceEditor::OnValueCommitted(zEvent*)
{
    ShowMeasuredTexts();
    // A typed value, unlike a click, has a mark to settle: it is told whether the value stood or
    // the former one was kept.
    if (NotifyChange())
        m_valueMark.Stood();
    else
        m_valueMark.Kept();
    return 1;
}

int CGasCollFreespaceEditor::OnSwitchClicked(zEvent*)
{
    const CAdsorptiveDataSubset* adsorptive = m_data.GetAdsorptive();
    // Warns when the table is chosen for an adsorptive that works with the nonideality factor. It
    // is advice only: the choice goes on to NotifyChange all the same.
    if (adsorptive && adsorptive->UsesNonidealityFactor() && m_block.NonidealitySwitch == 0)
        CLogMessage().Warning(kAdsorptiveUsesFactorWarning);
    UpdatePropertyFileDisplay();
    NotifyChange();
    return 1;
}

int CGasCollFreespaceEditor::OnCorrectionClicked(zEvent*)
{
    UpdatePropertyFileDisplay();
    NotifyChange();
    return 1;
}

// ---- Gas property files --------------------------------------------------------------------

bool CGasCollFreespaceEditor::ChoosePropertyFile(bool save, CStr& path)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, save ? kSaveFileKind : kOpenFileKind);
    type.LoadTitle(save ? kSaveTitle : kLoadTitle);
    // Opening takes one existing file. For saving neither limit is set, so a new name can be
    // given.
    if (!save) {
        type.SetMultiSelect(0);
        type.SetMustExist(1);
    }
    CFileSelector selector(type, CStr(u"*.FPI"), files ? &files->GetSelectorInfo(kParameterDirectoryCategory) : nullptr,
                           0, CStr(), this);
    // A cancelled or empty selection leaves path untouched, and the callers then do nothing.
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    path = selector.GetFirstSelection();
    return true;
}

bool CGasCollFreespaceEditor::AcceptPropertyFile(int status, const CStr& path)
{
    if (status == NGasFileStatus::Ok)
        return true;
    // A status outside the known range is refused without a message, since no warning text belongs
    // to it.
    if (status < NGasFileStatus::MissingGridValues || status > NGasFileStatus::TooLarge)
        return false;
    // The texts start at status 1, hence the minus 1: status 3 gives 3300 + 3 - 1 = 3302.
    CLogMessage().Warning(CStr(LoadFormat(kFirstStatusWarning + static_cast<unsigned int>(status) - 1) % path.ToWide()));
    // Statuses up to LastReadable come with a warning but the table is still taken; those above it
    // refuse the file.
    return status <= NGasFileStatus::LastReadable;
}

// The file is read aside: only a table that was read whole replaces the collected data's,
// and only then does the collected data name the file it came from.
int CGasCollFreespaceEditor::OnLoadPropertyFile(zEvent*)
{
    CStr path;
    if (!ChoosePropertyFile(false, path))
        return 1;
    CGasCompressibilityTable loaded;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int status = loaded.Load(path);
    // Restored before the status is judged, so that a warning does not appear under the wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!AcceptPropertyFile(status, path))
        return 1;
    m_data.GetCompressibilityTable() = loaded;
    m_data.SetPropertyFileName(path);
    UpdatePropertyFileDisplay();
    // A loaded table does not come in through a value field, so the page is marked as modified
    // here.
    SetModified(true);
    NotifyChange();
    return 1;
}

// A table that could not be written is said so: the user must not take it for saved.
int CGasCollFreespaceEditor::OnSavePropertyFile(zEvent*)
{
    CGasCompressibilityTable& table = m_data.GetCompressibilityTable();
    // An empty table has nothing to write, so the user is not even asked for a name.
    if (table.IsEmpty())
        return 1;
    CStr path;
    if (!ChoosePropertyFile(true, path))
        return 1;
    const int status = table.Save(path);
    // The lower statuses, which on loading still leave a usable table, bring no warning when
    // saving.
    if (status > NGasFileStatus::LastReadable && status <= NGasFileStatus::TooLarge)
        CLogMessage().Warning(CStr(LoadFormat(kFirstStatusWarning + static_cast<unsigned int>(status) - 1) %
                                   path.ToWide()));
    return 1;
}

// ---- Cancelling ------------------------------------------------------------------------------

void CGasCollFreespaceEditor::ClearSnapshots()
{
    CVXIEditor::ClearSnapshots();
    // The copy goes together with the snapshots. RevertChanges tests the pointer and then leaves
    // the container as it is.
    m_savedCompressibility.reset();
}

void CGasCollFreespaceEditor::RevertChanges()
{
    // Asked before the base class reverts, because the answer is needed again afterwards, when the
    // snapshot may have been used up.
    const bool restoring = CanRevert();
    if (restoring && m_savedCompressibility) {
        m_data.GetCompressibilityContainer() = *m_savedCompressibility;
        m_data.SetPropertyFileName(m_savedPropertyFileName);
    }
    CVXIEditor::RevertChanges();
    // Recalculated only after the container and the base class's part have both been reverted; any
    // earlier, the quantities would mix restored and cancelled values. A page that was not fully
    // constructed has changed no quantities and skips this.
    if (restoring && m_constructed) {
        m_data.SuspendNotify();
        m_data.UpdateThermTransCorrection();
        m_data.ResumeNotify();
    }
}
