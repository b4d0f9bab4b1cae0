/*
 * Edits degas conditions in a window whose fields depend on two layout flags, and offers a short
 * form with just a file combo. The value fields are bound to members of the conditions, except
 * that the vacuum level goes through a scaled copy under one flag; the description has a copy too.
 * Code that replaces the conditions, from a file, a station port or a snapshot, must therefore
 * call LoadFields to bring copies and fields up to date. The window adds its fields first, then
 * initialises them, and last applies the hub's answer about locks.
 */
#include "sample/degas/gui/DegasCondEditor.h"

#include <QWidget>
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasStationUnits.h"
#include "sample/degas/gui/DegasTableEditor.h"
#include "sample/info/gui/TemplateControls.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace {

constexpr std::int32_t kDegasFileType = 2;
constexpr std::int32_t kFlagLayouts = 3072;
constexpr std::int32_t kFlagThousandfoldVacuum = 3073;
constexpr std::int32_t kFlagPlainControl = 3074;
constexpr std::int32_t kFlagHeatingStepsOnly = 3076;
constexpr char16_t kHeatingStepsProgram[] = u"V740";
constexpr unsigned kNoStationText = 2841;
constexpr int kPorts = 6;
constexpr double kThousand = 1000.0;

// Hub answers under which the heating steps may not be edited.
constexpr std::uint16_t kStepsLockedStates[] = {1, 2, 32};

// The caller owns the new field until AddField accepts it. The bound text is passed by pointer, so
// it should be a member that lives as long as the editor.
CFileSelectComboField* NewDegasFileCombo(int controlId, CStr* boundText, const CStr& identity = CStr())
{
    CFileSubsystem* files = GetFileSubsystem();
    // Without a file subsystem the combo is still built, on an empty category.
    CFileSelectorInfo& category = files ? files->GetSelectorInfoForType(kDegasFileType) : GetEmptySelectorInfo();
    return new CFileSelectComboField(controlId, category, boundText, CStr(u"*.DEG"), true, identity);
}

// The type name of the document holding the conditions: its identity, or the identity it
// was converted from when it has none of its own.
CStr DocumentTypeName(const CDegasCond& cond)
{
    const CSubsetFile* file = cond.GetFile();
    if (!file)
        return CStr();
    const CStr identity = file->GetAttribute(FileAttrId::Identity);
    return identity.IsEmpty() ? file->GetAttribute(FileAttrId::OriginalIdentity) : identity;
}

CStr Number(int n)
{
    return CStr::FromUtf8(std::to_string(n));
}

}  // namespace

// Shared by the window and the short form. A failure is logged here with its file, so callers only
// decide what to refresh.
bool LoadDegasCondFile(CDegasCond& cond, const CFileSpec& file)
{
    if (cond.Load(file, Hub::kReadMode))
        return true;
    CLogMessage().FileError(cond.GetLastError(), file);
    return false;
}

// ---- The editor window ---------------------------------------------------------------------------

CDegasCondEditor::CDegasCondEditor(unsigned int templateId, CDegasCond& cond, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &cond, cond.GetHub(), cond.GetFileSpec()), m_cond(cond),
      m_descriptionText(cond.GetDescription())
{
    // Fields are added only for controls that the template has, so templates may leave some out
    // and the pointers may stay null.
    if (ViewTemplateHasControl(this, kDescriptionCombo)) {
        m_description = AddField(std::unique_ptr<CFileSelectComboField>(
            NewDegasFileCombo(kDescriptionCombo, &m_descriptionText, DocumentTypeName(cond))));
        if (m_description) {
            AddNotifiedField(m_description, kDescriptionMask);
            m_description->AddSelChangeHandler(this, &CDegasCondEditor::OnDescriptionFileChosen, kDescriptionCombo);
        }
    }

    const CSubsetOptions& flags = m_cond.GetFlags();
    const bool f3072 = flags.GetFlag(kFlagLayouts);
    const bool f3073 = flags.GetFlag(kFlagThousandfoldVacuum);
    const CSubsetFile* file = m_cond.GetFile();
    // At most one of a, b and c holds: flag 3073 alone gives a, both flags give b, 3072 alone
    // gives c. With neither flag no value fields are added. The case d narrows c to files that
    // have heating steps only.
    const bool a = f3073 && !f3072;
    const bool b = f3072 && f3073;
    const bool c = f3072 && !f3073;
    const bool d = c && (flags.GetFlag(kFlagHeatingStepsOnly) ||
                         (file && file->GetAttribute(FileAttrId::OriginalIdentity) == CStr(kHeatingStepsProgram)));

    if ((b || c) && ViewTemplateHasControl(this, kStepsGrid)) {
        m_steps = new CDegasTableEditor(this, kStepsGrid, m_cond.GetDegasTable());
        m_steps->SetButtons(new CVXButtonField(2162), new CVXButtonField(2164), new CVXButtonField(2163),
                            new CVXButtonField(2160));
    }
    if (c && !flags.GetFlag(kFlagPlainControl))
        if (QWidget* control = GetDlgItem(kPlainControl))
            control->hide();
    // This layout has one ramp and soak, edited as three plain fields; b and c use the steps' grid
    // instead.
    if (a) {
        AddValue(new CVXNumericEditField<double>(219, m_cond.heatRampRate, 218, 220));
        AddValue(new CVXNumericEditField<double>(222, m_cond.heatTemp, 221, 223));
        AddValue(new CVXNumericEditField<unsigned short>(225, m_cond.soakTime, 224, 226));
    }
    if (c)
        AddStationCombos();
    // Case a gets the scaled vacuum level without a backfill type, b gets both, and c gets the
    // plain level with the type. Case d is left out altogether.
    if (a || (c && !d) || b)
        AddEvacuationFields(f3073, (b || c) && !d);

    // Comes after all fields have been added. The station combos have no member behind them, so
    // their first item is selected by hand afterwards.
    InitFields();
    for (CVXComboBoxField* combo : {m_stationUnit, m_stationPort})
        if (combo)
            combo->SetCurSel(0);
    ApplyHubState();
}

CDegasCondEditor::~CDegasCondEditor() = default;

void CDegasCondEditor::ApplyHubState()
{
    // Asks the holders of the conditions for their lock mask. Unless they agree, the mask is not
    // used and the fields stay as they were set up.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    const bool answered = RequestHolders(request) == CBaseVXI::kAgree;
    if (answered)
        NotifySubEditors(request.GetMask(), true);
    // The type follows its switch whatever the hub said.
    if (m_backfillType && m_cond.backfill == 0)
        m_backfillType->Disable();
    if (!answered)
        return;
    // The whole mask is compared, not its single bits: 2 makes the grid read-only, 3 does not.
    const std::uint16_t state = request.GetMask();
    if (m_steps && std::find(std::begin(kStepsLockedStates), std::end(kStepsLockedStates), state) !=
                       std::end(kStepsLockedStates))
        m_steps->SetReadOnly(true);
}

// Takes ownership of the field. If the template lacks its control or the window refuses it, the
// field is deleted and null is returned, so callers must test the result before using it. An
// accepted field is registered under the values' mask and follows their lock.
CVXField* CDegasCondEditor::AddValue(CVXField* field)
{
    if (!ViewTemplateHasControl(this, field->GetControlId()) || !AddField(field)) {
        delete field;
        return nullptr;
    }
    AddNotifiedField(field, kValueMask);
    return field;
}

void CDegasCondEditor::AddEvacuationFields(bool flag3073, bool withBackfillType)
{
    AddValue(new CVXNumericEditField<double>(201, m_cond.rampRate, 200, 202));
    AddValue(new CVXNumericEditField<double>(204, m_cond.tempTarget, 203, 205));
    AddValue(new CVXNumericEditField<double>(207, m_cond.evacRate, 206, 208));
    AddValue(new CVXNumericEditField<double>(210, m_cond.unrestrictedEvac, 209, 211));
    if (flag3073) {
        // These files keep the level a thousandfold smaller than it is entered.
        m_vacuumCopied = true;
        // A level held as 0.01 is edited as 10, and committing 10 stores 0.01 again through
        // OnVacuumCopyCommitted.
        m_vacuumCopy.SetRawValue(m_cond.vacuumLevel.GetValue() * kThousand);
        if (CVXField* field = AddValue(new CVXNumericEditField<double>(kVacuumLevel, m_vacuumCopy, 212, 214)))
            field->AddCommitHandler(this, &CDegasCondEditor::OnVacuumCopyCommitted, kVacuumLevel);
    } else {
        AddValue(new CVXNumericEditField<double>(kVacuumLevel, m_cond.vacuumLevel, 212, 214));
    }
    AddValue(new CVXNumericEditField<double>(216, m_cond.evacTime, 215, 217));
    AddValue(new CVXNumericEditField<double>(228, m_cond.holdPressure, 227, 229));
    // The cast is sound because AddValue returns either the very pointer it was given or null.
    m_backfill = static_cast<CVXCheckField*>(AddValue(new CVXCheckField(kBackfill, &m_cond.backfill)));
    if (!withBackfillType)
        return;
    m_backfillType = static_cast<CVXRadioField*>(
        AddValue(new CVXRadioField(kBackfillTypeFirst, kBackfillTypeLast, &m_cond.backfillType)));
    // Links the radio buttons to the check box, so the type can be chosen only while backfill is
    // on. ApplyHubState sets the matching state at the start.
    if (m_backfillType && m_backfill)
        m_backfill->EnableWhenChecked(m_backfillType, true);
}

void CDegasCondEditor::AddStationCombos()
{
    // The combos work only as a pair, so a template with just one of them gets neither.
    if (!ViewTemplateHasControl(this, kStationUnitCombo) || !ViewTemplateHasControl(this, kStationPortCombo))
        return;
    m_stationUnit = AddField(std::make_unique<CVXComboBoxField>(kStationUnitCombo));
    m_stationPort = AddField(std::make_unique<CVXComboBoxField>(kStationPortCombo));
    if (!m_stationUnit || !m_stationPort)
        return;
    // The first port item means no station and carries 0. Ports 1 to 6 follow it, so item 0 is the
    // way back to the own conditions.
    m_stationPort->AddItemData(CStr(kNoStationText), 0);
    const int units = DegasStationUnitCount();
    if (units > 0) {
        // Units are shown from 1 but carried from 0: the item "1" has data 0.
        for (int unit = 0; unit < units; ++unit)
            m_stationUnit->AddItemData(Number(unit + 1), static_cast<std::uint32_t>(unit));
        for (int port = 1; port <= kPorts; ++port)
            m_stationPort->AddItemData(Number(port), static_cast<std::uint32_t>(port));
        m_stationUnit->AddSelChangeHandler(this, &CDegasCondEditor::OnStationChosen, kStationUnitCombo);
        m_stationPort->AddSelChangeHandler(this, &CDegasCondEditor::OnStationChosen, kStationPortCombo);
        // A port's conditions replace the values: they follow the values' lock (an analysed
        // or running sample's conditions take no port's).
        AddNotifiedField(m_stationUnit, kValueMask);
        AddNotifiedField(m_stationPort, kValueMask);
        return;
    }
    // With no units the combos stay visible with the no-station text, but they and their labels
    // are disabled and no handler is attached.
    m_stationUnit->AddItemData(CStr(kNoStationText), 0);
    for (int id : {kStationUnitCombo, kStationPortCombo, kStationLabel1, kStationLabel2})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(false);
    m_stationUnit->Disable();
    m_stationPort->Disable();
}

void CDegasCondEditor::LoadFields()
{
    // Both copies are renewed before the base class loads the fields, which would otherwise show
    // the old texts and level.
    m_descriptionText = m_cond.GetDescription();
    if (m_vacuumCopied)
        m_vacuumCopy.SetRawValue(m_cond.vacuumLevel.GetValue() * kThousand);
    CVXIEditor::LoadFields();
}

int CDegasCondEditor::OnVacuumCopyCommitted(zEvent*)
{
    // The inverse of the scaling in LoadFields; both must use the same factor. The raw value is
    // set, as the field has already dealt with the entry.
    m_cond.vacuumLevel.SetRawValue(m_vacuumCopy.GetValue() / kThousand);
    return 0;
}

int CDegasCondEditor::OnDescriptionFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_description || !m_description->GetSelectedFile(file))
        return 1;
    if (LoadDegasCondFile(m_cond, file)) {
        LoadFields();
        SetModified(true);
    } else {
        // After a failed load the fields are refreshed as well, so the combo shows the description
        // the conditions hold and not the file just picked. The document is not marked modified.
        LoadFields();
    }
    return 1;
}

// Serves both combos, so a change of unit fetches the chosen port again from the new unit.
// Choosing port 2, then 5, then the first item takes one snapshot, before port 2, and returns to
// the values from that time.
int CDegasCondEditor::OnStationChosen(zEvent*)
{
    if (!m_stationUnit || !m_stationPort)
        return 1;
    const int unitItem = m_stationUnit->GetSelectedIndex();
    const int unit = unitItem >= 0 ? static_cast<int>(m_stationUnit->GetItemData(unitItem)) : -1;
    const int portItem = m_stationPort->GetSelectedIndex();
    // Item 0 and no selection (-1) both count as port 0, which means no station.
    const int port = portItem > 0 ? static_cast<int>(m_stationPort->GetItemData(portItem)) : 0;
    if (port == 0) {
        if (m_cond.HasSnapshot()) {
            m_cond.RestoreSnapshot();
            // Cleared after use, so that the next port chosen takes a fresh snapshot of the values
            // as they are then.
            m_cond.ClearSnapshots();
            LoadFields();
        }
        m_shownPort = 0;
        return 1;
    }
    const SDegasStationUnits& units = GetDegasStationUnits();
    if (unit < 0 || unit >= DegasStationUnitCount() || !units.portConditions)
        return 1;
    // Fetched into a separate object, so a port that gives no conditions leaves the edited ones
    // and the snapshot untouched.
    CDegasCond fetched(static_cast<CCoordSubset*>(nullptr));
    // The station side counts ports from 0: port 3 in the list is asked for as 2.
    if (!units.portConditions(unit, port - 1, fetched))
        return 1;
    // The conditions shown before the first port came in: the first item brings them back.
    if (!m_cond.HasSnapshot())
        m_cond.PushSnapshot();
    m_cond.CopyFrom(fetched);
    LoadFields();
    SetModified(true);
    m_shownPort = port;
    return 1;
}

// ---- The short form ---------------------------------------------------------------------------

CNoviceDegasCondEditor::CNoviceDegasCondEditor(CVXBaseView* owner, CDegasCond& cond, int comboId, int labelId)
    : CSubEditor(owner), m_cond(cond), m_descriptionText(cond.GetDescription())
{
    auto* combo = NewDegasFileCombo(comboId, &m_descriptionText);
    // A refused combo still belongs to this code and is deleted. Reload and OnFileChosen test
    // m_combo for that case.
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    // The owner need not be a CVXIEditor. If it is not, the combo still works but is not
    // registered for lock notices.
    auto* editor = dynamic_cast<CVXIEditor*>(owner);
    // Here the combo follows the values' lock, since picking a file replaces all values; the label
    // goes with the description.
    if (editor)
        editor->AddNotifiedField(m_combo, CDegasCondEditor::kValueMask);
    // A label id of 0 means that the form has no label.
    if (labelId != 0 && ViewTemplateHasControl(owner, labelId)) {
        auto* label = new CVXStaticField(labelId);
        if (AddField(label) && editor)
            editor->AddNotifiedField(label, CDegasCondEditor::kDescriptionMask);
    }
    m_combo->AddSelChangeHandler(this, &CNoviceDegasCondEditor::OnFileChosen, static_cast<std::uint32_t>(comboId));
    m_combo->Load();
}

CNoviceDegasCondEditor::~CNoviceDegasCondEditor() = default;

// For owners whose conditions changed elsewhere: the text copy is renewed first, because the combo
// loads from it.
void CNoviceDegasCondEditor::Reload()
{
    m_descriptionText = m_cond.GetDescription();
    if (m_combo)
        m_combo->Load();
}

int CNoviceDegasCondEditor::OnFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 1;
    // The file replaces all the conditions, so the whole owner is reloaded, not just this combo.
    // After a failed load nothing is refreshed or marked modified; the error has been logged by
    // then.
    if (LoadDegasCondFile(m_cond, file) && m_owner) {
        m_owner->LoadFields();
        m_owner->SetModified(true);
    }
    return 1;
}
