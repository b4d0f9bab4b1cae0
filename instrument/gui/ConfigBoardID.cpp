#include "instrument/gui/ConfigBoardID.h"

#include <memory>

#include "core/text/Format.h"
#include "instrument/startup/BoardRecords.h"
#include "instrument/startup/InstInitStartup.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace {

constexpr unsigned kModelLabelId = 2340;
constexpr unsigned kSerialLabelId = 2341;
constexpr unsigned kAddressLabelId = 2342;
constexpr unsigned kSizeLabelId = 2343;
constexpr unsigned kSlotEntryId = 2344;
constexpr unsigned kBackplaneEntryId = 2345;

// The static fields in their order: version, date, part, revision, fifth label and field,
// sixth label and field, application information.
constexpr int kVersion = 1300, kDate = 1304, kPart = 1307, kRevision = 1311, kFifthLabel = 1213, kFifth = 1312,
              kSixthLabel = 1315, kSixth = 1314, kAppInfo = 1316;

CStr Text(const std::string& narrow) { return CStr::FromUtf8(narrow); }

} // namespace

CConfigBoardID::CConfigBoardID(QWidget* parent, CInstInitStartup& startup, bool run)
    : CMessageFormDlg(parent, kTemplateId), m_startup(startup) {
    m_list = AddField(std::make_unique<CVXComboBoxField>(kListId));
    for (int id : {kVersion, kDate, kPart, kRevision, kFifthLabel, kFifth, kSixthLabel, kSixth, kAppInfo})
        AddField(std::make_unique<CVXStaticField>(id));
    if (m_list) m_list->AddSelChangeHandler(this, &CConfigBoardID::OnSelChange, 0);
    if (run) RunModal();
}

bool CConfigBoardID::InitFields() {
    const bool ok = CMessageFormDlg::InitFields();
    if (m_list) {
        m_list->AddString(CStr(kBackplaneEntryId));
        for (int slot = 1; slot <= kBoardSlots; ++slot) m_list->AddString(CStr(LoadFormat(kSlotEntryId) % slot));
        m_list->SetCurSel(0);
    }
    ShowEntry(0);
    return ok;
}

void CConfigBoardID::SetField(int controlId, const CStr& text) {
    if (CVXField* field = FindField(controlId)) field->SetText(text);
}

void CConfigBoardID::ShowEntry(int entry) {
    if (entry < 0 || entry > kBoardSlots) return;
    m_selected = entry;
    const std::uint8_t* block = m_startup.GetConfigBlock();
    const SBoardRecord record = entry == 0 ? ReadBackplaneRecord(block) : ReadSlotRecord(block, entry);
    SetField(kVersion, CStr(MakeFormat(u"%d") % record.version));
    SetField(kDate, Text(record.date));
    SetField(kPart, Text(record.part));
    SetField(kRevision, Text(record.revision));
    if (entry == 0) {
        SetField(kFifthLabel, CStr(kModelLabelId));
        SetField(kFifth, Text(record.model));
        SetField(kSixthLabel, CStr(kSerialLabelId));
        SetField(kSixth, Text(record.serial));
    } else {
        SetField(kFifthLabel, CStr(kAddressLabelId));
        SetField(kFifth, CStr(FormatBaseAddress(record.baseAddress).c_str()));
        SetField(kSixthLabel, CStr(kSizeLabelId));
        SetField(kSixth, CStr(FormatBlockSize(record.blockSize).c_str()));
    }
    SetField(kAppInfo, Text(record.appInfo));
}

int CConfigBoardID::OnSelChange(zEvent* event) {
    ShowEntry(event != nullptr ? event->param : -1);
    return 1;
}
