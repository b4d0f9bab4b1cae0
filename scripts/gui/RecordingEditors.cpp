/*
 * Edits a recording's name and channel flags while keeping the script's registry in step with
 * them. The shared base takes an existing recording out of the registry on construction, and puts
 * it back in CanCloseOnOK once the checks have passed, or in OnCancelled. The derived constructors
 * add their own boxes, exclusive pair and extra fields, and their InitFields choose between
 * disabling and hiding the degas channels. The boxes must be added before the pair is set up,
 * because its members are looked up by control id.
 */
#include "scripts/gui/RecordingEditors.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "platform/gui/Wnd.h"
#include "scripts/gui/RecordDataFields.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr unsigned int kStrNoChannel = 30097;
constexpr unsigned int kStrNameClash = 30098;
// The channels of the degas side, which this build's analyser lacks (option flag 17).
constexpr int kFirstDegasChannel = 19;
constexpr int kLastDegasChannel = 32;
constexpr int kDegasChannel38 = 38;
constexpr int kTextLength = 128;

int ChannelControl(int channel) { return CScrRecordingEditorBase::kFirstChannelId + channel; }

// Applies the action to the check boxes of the degas channels.
template <class Action>
void ForDegasChannels(Action action)
{
    // Channels 19 to 32 are the controls 15024 to 15037; channel 38, on 15043, lies apart and is
    // handled after the loop.
    for (int channel = kFirstDegasChannel; channel <= kLastDegasChannel; ++channel)
        action(ChannelControl(channel));
    action(ChannelControl(kDegasChannel38));
}

}  // namespace

CScrRecordingEditorBase::CScrRecordingEditorBase(QWidget* parent, unsigned int templateId,
                                                 CScrAnlRecordingStep& step, CRecordingRegistry* registry,
                                                 bool isNew, bool editable)
    : CScrStepDialog(parent, templateId, step, editable), m_recording(step), m_registry(registry), m_isNew(isNew)
{
    // OnCancelled tests the same two members, so a step that is not released here is not put back
    // there either. A new step enters the registry only on OK.
    if (!m_isNew && m_registry)
        m_recording.ReleaseRecording(*m_registry);
}

bool CScrRecordingEditorBase::CanCloseOnOK()
{
    if (!CScrStepDialog::CanCloseOnOK())
        return false;
    CWnd window(GetWnd());
    if (!m_recording.data.HasAnyChannel()) {
        CLogMessage().Warning(kStrNoChannel, &window);
        return false;
    }
    if (m_registry && !m_recording.CanImport(*m_registry)) {
        CLogMessage().Warning(kStrNameClash, &window);
        return false;
    }
    // Registering comes last, so a refusal above leaves the registry untouched and the user can
    // correct the entries and press OK again. Without a registry the name check is skipped as
    // well.
    if (m_registry)
        m_recording.RegisterRecording(*m_registry);
    return true;
}

void CScrRecordingEditorBase::OnCancelled()
{
    // Run restores the step before it calls this, so the name and channels registered here are
    // those from before the edit.
    if (!m_isNew && m_registry && m_recording.CanImport(*m_registry))
        m_recording.RegisterRecording(*m_registry);
}

bool CScrRecordingEditorBase::InitWithDegasChannels(bool hide)
{
    const bool noDegasSide = IsOptionSet(kNoDegasSideOption);
    // Added before the base initialises the fields, so that the note is set up with the others.
    // The look-up keeps a repeated call from adding it again.
    if (noDegasSide && FindField(kNoDegasNoteId) == nullptr)
        AddField(std::make_unique<CVXStaticField>(kNoDegasNoteId));
    const bool result = CScrStepDialog::InitFields();
    if (noDegasSide) {
        const auto apply = [this, hide](int controlId) {
            if (hide)
                ShowField(controlId, false);
            else
                EnableField(controlId, false);
        };
        // Applied after the base's initialisation, so that the hidden or disabled state is set
        // last.
        ForDegasChannels(apply);
        apply(kNoDegasNoteId);
    }
    return result;
}

// Remembers both flags as they stand, so that OnPairClicked can tell from the difference which box
// was just checked. If either box is missing no handler is added, and the other box works on its
// own.
void CScrRecordingEditorBase::PairExclusive(CVXCheckField* first, CVXCheckField* second)
{
    m_first = first;
    m_second = second;
    if (!first || !second)
        return;
    const auto& flags = m_recording.data.flags;
    // The flag's index is worked back from the control id, 15022 - 15005 = 17 for example, so both
    // boxes must be numbered from kFirstChannelId.
    m_firstWas = flags[static_cast<std::size_t>(first->GetControlId() - kFirstChannelId)];
    m_secondWas = flags[static_cast<std::size_t>(second->GetControlId() - kFirstChannelId)];
    const auto id = [](CVXCheckField* box) { return static_cast<std::uint32_t>(box->GetControlId()); };
    first->AddClickHandler(this, &CScrRecordingEditorBase::OnPairClicked, id(first), id(first));
    second->AddClickHandler(this, &CScrRecordingEditorBase::OnPairClicked, id(second), id(second));
}

// Compares the flags with their values after the last click. If the first was 1 and the second 0,
// checking the second commits 1 and 1; the first is unchanged and the second has risen from 0, so
// the first is cleared and its box reloaded. Unchecking the set box matches neither case and
// leaves both clear, so a pair may be empty.
int CScrRecordingEditorBase::OnPairClicked(zEvent*)
{
    auto& flags = m_recording.data.flags;
    std::int16_t& first = flags[static_cast<std::size_t>(m_first->GetControlId() - kFirstChannelId)];
    std::int16_t& second = flags[static_cast<std::size_t>(m_second->GetControlId() - kFirstChannelId)];
    // The references look into the flags array, so the comparisons below see the new values only
    // after both commits.
    m_first->Commit();
    m_second->Commit();
    if (first != 0 && m_firstWas == 0) {
        second = 0;
        m_second->Load();
    } else if (first == m_firstWas && second != 0 && m_secondWas == 0) {
        first = 0;
        m_first->Load();
    }
    // Taken after the clearing, so that the next click is compared with what the boxes now show.
    m_firstWas = first;
    m_secondWas = second;
    return 0;
}

// ---------------------------------------------------------------- record start

namespace {
constexpr int kRecordStartBoxes = 33;   // channels 0 to 32 on 15005 + channel
constexpr int kFirstLateChannel = 36;   // channels 36 to 44 on 15041 to 15049
constexpr int kLastLateChannel = 44;
// Agrees with ChannelControl, as 15005 + 36 = 15041, so the degas loop finds channel 38 among
// these boxes too.
constexpr int kFirstLateControl = 15041;
constexpr int kExclusiveA = 17;
constexpr int kExclusiveB = 18;
}  // namespace

CScrAnlRecordStartEdit::CScrAnlRecordStartEdit(QWidget* parent, CScrAnlRecordStart& step,
                                               CRecordingRegistry* registry, bool isNew, bool editable)
    : CScrRecordingEditorBase(parent, kTemplateId, step, registry, isNew, editable)
{
    // Covers channels 0 to 32. Channels 33 to 35 get no box in this dialog.
    AddRecordDataFields(*this, step.data, kNameId, kFirstChannelId, kRecordStartBoxes);
    for (int channel = kFirstLateChannel; channel <= kLastLateChannel; ++channel)
        AddChannelCheckField(*this, step.data, kFirstLateControl + channel - kFirstLateChannel, channel);
    auto interval = std::make_unique<CVXNumericEditField<double>>(kIntervalId, &step.intervalSeconds, 6, 2);
    // The top value 999.99 fills the width of 6, counting the point, so a higher limit needs a
    // wider field too. The lower limit keeps an interval of zero out.
    interval->SetRange(0.01, 999.99);
    AddField(std::move(interval));
    // A channel that the step cannot record has no field; the cast passes the null on and
    // PairExclusive accepts it.
    PairExclusive(dynamic_cast<CVXCheckField*>(FindField(ChannelControl(kExclusiveA))),
                  dynamic_cast<CVXCheckField*>(FindField(ChannelControl(kExclusiveB))));
}

bool CScrAnlRecordStartEdit::InitFields() { return InitWithDegasChannels(false); }

// ---------------------------------------------------------------- store recording

namespace {
constexpr int kStoreFirstBoxes = 17;  // channels 0 to 16
constexpr int kStoreFirstLate = 19;   // channels 19 to 38
constexpr int kStoreLastLate = 38;
constexpr int kStoreExclusiveA = 33;
constexpr int kStoreExclusiveB = 34;
}  // namespace

CScrAnlStoreRecordingEdit::CScrAnlStoreRecordingEdit(QWidget* parent, CScrAnlStoreRecording& step,
                                                     CRecordingRegistry* registry, bool isNew, bool editable)
    : CScrRecordingEditorBase(parent, kTemplateId, step, registry, isNew, editable)
{
    // Channels 17 and 18, the exclusive pair of the record start, get no box here. This dialog's
    // pair is 33 and 34, on 15038 and 15039.
    AddRecordDataFields(*this, step.data, kNameId, kFirstChannelId, kStoreFirstBoxes);
    for (int channel = kStoreFirstLate; channel <= kStoreLastLate; ++channel)
        AddChannelCheckField(*this, step.data, ChannelControl(channel), channel);
    PairExclusive(dynamic_cast<CVXCheckField*>(FindField(ChannelControl(kStoreExclusiveA))),
                  dynamic_cast<CVXCheckField*>(FindField(ChannelControl(kStoreExclusiveB))));
    for (std::size_t i = 0; i < step.texts.size(); ++i) {
        // Each text takes two consecutive ids: text 3 has its field on 1056 and passes 1057 along
        // with it.
        const int id = 1050 + 2 * static_cast<int>(i);
        AddField(std::make_unique<CVXTextEditField>(id, &step.texts[i], kTextLength, id + 1, 0));
    }
}

bool CScrAnlStoreRecordingEdit::InitFields() { return InitWithDegasChannels(true); }
