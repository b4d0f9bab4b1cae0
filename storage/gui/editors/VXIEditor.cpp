/*
 * Connects an editor to the hub through a participant object it owns, and turns the lock masks
 * that arrive there into enabled or disabled fields. The code taken for the file at construction
 * is the key to this traffic: without it, notifications are neither sent nor acted on. Fields must
 * be registered before a mask arrives, since a mask reaches only those already in the list. The
 * editor also fills its window title with the active unit labels.
 */
#include "storage/gui/editors/VXIEditor.h"

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "ui/fields/VXField.h"

namespace {
constexpr std::int32_t kEditorCodeMode = 1;
}  // namespace

CVXIEditor::CVXIEditor(unsigned int templateId, CVXViewFrame* frame, CDataContainer* defaultData, Hub* hub,
                       const CFileSpec& file, const QRect& rect)
    : Editor(templateId, frame, defaultData, rect), m_hubItem(std::make_unique<NotifyVXI<CVXIEditor>>(*this, hub))
{
    TakeCode(file);
}

CVXIEditor::CVXIEditor(const res::DialogTemplate& dialogTemplate, CVXViewFrame* frame, CDataContainer* defaultData,
                       Hub* hub, const CFileSpec& file, const QRect& rect)
    : Editor(dialogTemplate, frame, defaultData, rect),
      m_hubItem(std::make_unique<NotifyVXI<CVXIEditor>>(*this, hub))
{
    TakeCode(file);
}

CVXIEditor::~CVXIEditor()
{
    // The participant refers back to this editor, so it leaves the hub before the members are
    // destroyed.
    if (Hub* hub = GetHub())
        hub->RemoveHolder(m_hubItem.get());
    m_notifiedFields.clear();
}

Hub* CVXIEditor::GetHub() const
{
    return m_hubItem->GetHub();
}

void CVXIEditor::TakeCode(const CFileSpec& file)
{
    Hub* hub = GetHub();
    // Without a hub or a file m_code stays null, and OnItemChanged then ignores everything.
    if (hub && file != CFileSpec::Empty())
        m_code = hub->AcquireCode(m_hubItem.get(), 0, file.GetFullPath(), kEditorCodeMode);
}

// ---- Lock mask ----------------------------------------------------------------------------

void CVXIEditor::AddNotifiedField(CVXField* field, std::uint16_t mask)
{
    // A field in several groups needs one entry with all its bits, such as 3 for groups 1 and 2.
    // Entries are applied in order, so with separate entries a mask of 1 would disable the field
    // and then enable it again.
    if (field)
        m_notifiedFields.push_back({field, mask});
}

void CVXIEditor::NotifySubEditors(std::uint16_t mask, bool keepOthers)
{
    for (const SNotifiedField& entry : m_notifiedFields) {
        // One shared bit is enough: with mask 2, fields registered with 2 or 3 are disabled, while
        // one with 1 is enabled unless keepOthers is set.
        if ((entry.mask & mask) != 0)
            entry.field->Disable();
        else if (!keepOthers)
            entry.field->Enable(true);
    }
}

void CVXIEditor::RequestLockMask()
{
    Hub* hub = GetHub();
    if (!hub)
        return;
    CodeRequest request(0, CodeRequest::kAskLockMask);
    // Without agreement no field is touched. The others are kept as they are, so fields disabled
    // for other reasons stay so.
    if (hub->RequestIfHeld(m_hubItem.get(), m_code, request) == CBaseVXI::kAgree)
        NotifySubEditors(request.GetMask(), true);
}

void CVXIEditor::NotifyHolders(CBaseRequest* argument)
{
    if (Hub* hub = GetHub(); hub && !m_code.IsNull())
        hub->Notify(m_hubItem.get(), m_code, argument);
}

int CVXIEditor::RequestHolders(CBaseRequest& request)
{
    Hub* hub = GetHub();
    return hub ? hub->RequestIfHeld(m_hubItem.get(), m_code, request) : 0;
}

void CVXIEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    if (m_code.IsNull() || code != m_code)
        return;
    if (const CodeRequest* request = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        NotifySubEditors(request->GetMask(), false);
}

int CVXIEditor::AnswerRequest(const SHubCode&, CBaseRequest&)
{
    return CBaseVXI::kNoOpinion;
}

// ---- Title --------------------------------------------------------------------------------

void CVXIEditor::SetTitleFormat(const CStr& format, const CUnitsTypeList& units)
{
    m_titleFormat = format;
    m_titleUnits = units;
    UpdateTitle();
}

void CVXIEditor::UpdateTitle()
{
    if (m_titleFormat.IsEmpty())
        return;
    const CUnitsType& area = CircleArea_T::Instance();
    const CUnitsType& length = SmallLength_T::Instance();
    const CBaseUnits& units = GetBaseUnits();
    const bool hasArea = m_titleUnits.Contains(area);
    const bool hasLength = m_titleUnits.Contains(length);
    // An empty list must not count as holding only these two, so the loop starts from false for
    // it.
    bool onlyThese = !m_titleUnits.IsEmpty();
    for (const CUnitsType& type : m_titleUnits)
        onlyThese = onlyThese && (type == area || type == length);

    CStr title;
    if (onlyThese || hasArea || hasLength) {
        const CStr areaLabel = units.GetLabel(CUnitsTypeList(area), false);
        const CStr lengthLabel = units.GetLabel(CUnitsTypeList(length), false);
        // The format's placeholders must suit the case. Area alone, or area with length, supplies
        // both labels, area first; area with some other unit supplies only the area label.
        if (onlyThese)
            title = CStr(MakeFormat(m_titleFormat) % areaLabel % lengthLabel);
        else if (hasArea)
            title = CStr(MakeFormat(m_titleFormat) % areaLabel);
        else
            title = CStr(MakeFormat(m_titleFormat) % lengthLabel);
    }
    SetTitle(title);
    if (QWidget* window = GetWnd())
        window->setWindowTitle(ToQString(title));
}
