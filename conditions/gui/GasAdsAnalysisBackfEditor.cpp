/*
 * Edits the backfill block: the backfill switch, the gas switch and the gas, chosen as a file or
 * by name depending on which control the template has. The constructor attaches the fields, sets
 * up the gas choice, adds the handlers and applies the sample's lock last. The check fields write
 * to the block directly, and the click handlers then react to the value already stored there. The
 * name combo is the exception: OnGasSelected copies its text into the block.
 */
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"

#include <algorithm>
#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "resources/ResourceModule.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/hub/CodeRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {
// The parameter folder, where the adsorptive files the analyser's inlets name are kept.
constexpr std::int32_t kParameterCategory = 7;
// An adsorptive file keeps its adsorptive's name in this attribute.
constexpr std::uint16_t kAdsorptiveNameAttribute = 6;
const CStr kHelium(u"He");

bool ContainsNoCase(const std::vector<CStr>& names, const CStr& name)
{
    return std::any_of(names.begin(), names.end(), [&](const CStr& n) { return n.CompareNoCase(name) == 0; });
}
}  // namespace

CGasAdsAnalysisBackfEditor::CGasAdsAnalysisBackfEditor(unsigned int templateId, CGasAdsAnalysisBackf& block,
                                                       const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                                                       const CFileSpec& file)
    : CVXIEditor(templateId, frame, &block, hub, file), m_block(block)
{
    PushSnapshot();
    // 5 is 7 without the bit of value 2, the bit UpdateGasChoice tests in the lock mask; the file
    // combo below is registered with the full 7 whichever way the flag is set.
    m_updateMask = flags.GetFlag(kFlagNarrowLock) ? 5 : 7;

    CVXCheckField* backfill = nullptr;
    if (HasControl(kBackfillSwitch)) {
        backfill = AddRegistered(new CVXCheckField(kBackfillSwitch, &m_block.BackfillOn), m_updateMask);
        SetCurrentField(backfill);
    }
    auto* gasOn = AddRegistered(new CVXCheckField(kGasSwitch, &m_block.BackfillGasOn), m_updateMask);
    if (auto* label = AddRegistered(new CVXStaticField(kGasLabel), m_updateMask); label && gasOn)
        gasOn->EnableWhenChecked(label);
    if (HasControl(kGasFiles)) {
        m_gasFiles = AddRegistered(new CLocalAdsorptiveCombo(kGasFiles, m_block.BackfillGasData), 7);
    } else {
        m_gasNames = AddRegistered(new CVXComboBoxTypedField<int>(kGasNames, &m_scratch), m_updateMask);
    }
    InitFields();

    if (m_gasNames) {
        FillGasList();
        m_gasNames->SelectString(m_block.BackfillGasName);
        // Added after the stored name is selected, so the setup cannot pass through OnGasSelected
        // and mark the page changed.
        m_gasNames->AddSelChangeHandler(this, &CGasAdsAnalysisBackfEditor::OnGasSelected, kGasNames);
    }
    if (m_gasFiles) {
        UpdateGasChoice(nullptr);
        if (gasOn)
            gasOn->AddClickHandler(this, &CGasAdsAnalysisBackfEditor::UpdateGasChoice, kGasSwitch);
    }
    if (backfill)
        backfill->AddClickHandler(this, &CGasAdsAnalysisBackfEditor::OnBackfillClicked, kBackfillSwitch);

    // Now that the fields are registered the lock can reach them; it comes after the gas switch's
    // effect on the file combo and so has the last word.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) == 1)
        NotifySubEditors(request.GetMask(), true);
}

CGasAdsAnalysisBackfEditor::~CGasAdsAnalysisBackfEditor() = default;

bool CGasAdsAnalysisBackfEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

template <class Field>
Field* CGasAdsAnalysisBackfEditor::AddRegistered(Field* field, std::uint16_t mask)
{
    Field* added = AddField(std::unique_ptr<Field>(field));
    if (added)
        AddNotifiedField(added, mask);
    return added;
}

void CGasAdsAnalysisBackfEditor::RevertChanges()
{
    CVXIEditor::RevertChanges();
    if (m_gasFiles)
        m_gasFiles->Revert();
}

// Without a file subsystem, or when the listing fails, the names gathered so far are still
// returned. With "N2" current and files naming "n2", "Ar" and "HE", the result is He, N2, Ar,
// since case is ignored throughout.
std::vector<CStr> CGasAdsAnalysisBackfEditor::GasNames(const CStr& current)
{
    std::vector<CStr> names{kHelium};
    if (current.CompareNoCase(kHelium) != 0)
        names.push_back(current);
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return names;
    const CFileSpec folder = files->GetSelectorInfo(kParameterCategory).GetLocationSpec();
    FileListing listing;
    CFileManager& manager = files->GetFileManager();
    if (manager.ListEveryFolderFile(folder, listing) != 0)
        return names;
    for (const SFileListingRecord& record : listing) {
        // An empty record folder stands for the listed folder itself.
        CFileSpec spec(record.folder.IsEmpty() ? folder.GetFullPath() : record.folder);
        spec.SetFileName(record.fileName);
        if (spec.GetExtension().CompareNoCase(CStr(u".ADP")) != 0)
            continue;
        CStr name = manager.GetFileAttribute(spec, kAdsorptiveNameAttribute);
        // An adsorptive file the folder's cache does not hold (the user stopped its walk)
        // tells its gas itself: the list offers a name, which a file's name is not.
        CFAttrGroup attributes;
        std::int64_t time = 0;
        if (!record.held && manager.PeekUncachedFile(spec, attributes, time))
            name = attributes.GetValue(kAdsorptiveNameAttribute);
        if (!name.IsEmpty() && !ContainsNoCase(names, name))
            names.push_back(name);
    }
    return names;
}

void CGasAdsAnalysisBackfEditor::FillGasList()
{
    for (const CStr& name : GasNames(m_block.BackfillGasName))
        m_gasNames->AddItem(name);
}

int CGasAdsAnalysisBackfEditor::OnGasSelected(zEvent*)
{
    const int index = m_gasNames ? m_gasNames->GetSelectedIndex() : -1;
    if (index >= 0) {
        // The text is stored because a position in the list depends on which files the folder
        // holds. The combo is bound to m_scratch, so the page has to be marked changed here.
        m_block.BackfillGasName = m_gasNames->GetItemText(index);
        SetModified(true);
    }
    return 0;
}

int CGasAdsAnalysisBackfEditor::OnBackfillClicked(zEvent*)
{
    // The switch is already 0 when the question appears. No writes 1 back and reloads the fields
    // so the tick returns; turning the backfill on asks nothing.
    if (m_block.BackfillOn != 0)
        return 1;
    CLogMessage question;
    question.AskYesNo(kTurnOffQuestion);
    if (question.IsNo()) {
        m_block.BackfillOn = 1;
        LoadFields();
    }
    return 1;
}

int CGasAdsAnalysisBackfEditor::UpdateGasChoice(zEvent*)
{
    if (!m_gasFiles)
        return 1;
    // The gas switch frees or greys the file combo only while the lock lacks the bit of value 2: a
    // mask of 4 lets it through, a mask of 6 leaves the combo untouched. Any answer other than 1
    // also leaves it alone.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) == 1 && (request.GetMask() & 2) == 0)
        m_gasFiles->Enable(m_block.BackfillGasOn != 0);
    return 1;
}
