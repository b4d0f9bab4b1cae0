#include "instrument/gas/InstGasConfig.h"

#include <istream>
#include <ostream>

#include "core/hooks/HookSlot.h"
#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"

namespace {

CInstGasConfig::ConfigDialogFields& DialogFields()
{
    return HookSlot<CInstGasConfig::ConfigDialogFields, CInstGasConfig::SConfigDialogFieldsTag>();
}

}  // namespace

void CInstGasConfig::SetConfigDialogFields(ConfigDialogFields fields) { DialogFields() = std::move(fields); }

CInstGasConfig::CInstGasConfig(Hub* hub, std::shared_ptr<CInstConfig4810> config)
    : CCoordSubset(hub, config ? config->GetConfigFile() : CFileSpec::Empty(), 4, 0), CInstConfigData(config),
      m_unit(config.get()), m_unitShared(std::move(config))
{
    SetDefaults();
    // A new unit has no file yet: saving at once creates it. A first save that fails
    // leaves the file as it was (absent) and the section open, holding the names: the
    // next save (accepting the unit dialog) writes the whole file, and one that fails
    // again is reported as every failed save is.
    Open();
    if (IsOpen()) Save(CFileSpec::Empty());
    PushInletNames();
    Attach();
}

CInstGasConfig::~CInstGasConfig() = default;

void CInstGasConfig::SetDefaults()
{
    for (CStr& name : m_names) name = CStr();
}

std::uint16_t CInstGasConfig::ReadBody(std::istream& in)
{
    std::array<CStr, kInletCount> names;
    for (CStr& name : names) name.Read(in);
    if (in.fail()) {
        SetDefaults();
        return 0;
    }
    m_names = names;
    return 1;
}

std::uint16_t CInstGasConfig::WriteBody(std::ostream& out) const
{
    for (const CStr& name : m_names) name.Write(out);
    return out.fail() ? 0 : 1;
}

std::size_t CInstGasConfig::GetStoredSize() const
{
    std::size_t size = 1;
    for (const CStr& name : m_names) size += static_cast<std::size_t>(name.GetStreamSize());
    return size;
}

void CInstGasConfig::AttachManual(CCommManual* manual)
{
    m_manual = manual;
    PushInletNames();
}

void CInstGasConfig::PushInletNames()
{
    for (int i = 0; i < kInletCount; ++i) {
        if (m_unit != nullptr) m_unit->SetInletName(static_cast<std::uint16_t>(i), m_names[i]);
        if (m_manual != nullptr) m_manual->SetText(i, m_names[i]);
    }
}

const CStr& CInstGasConfig::GetInletName(int inlet) const
{
    static const CStr none;
    return inlet >= 0 && inlet < kInletCount ? m_names[inlet] : none;
}

int CInstGasConfig::OnInletChanged(int controlId, const CStr& text)
{
    const int inlet = controlId - kFirstInletControl;
    if (inlet >= 0 && inlet < kInletCount) m_names[inlet] = text;
    return 0;
}

void CInstGasConfig::AddToConfigDialog(CMessageFormDlg* dialog)
{
    PushSnapshot();
    if (dialog != nullptr && DialogFields()) DialogFields()(*this, dialog);
}

void CInstGasConfig::ApplyConfigDialog()
{
    ClearSnapshots();
    if (IsOpen()) Save(CFileSpec::Empty());
    PushInletNames();
}

void CInstGasConfig::CancelConfigDialog()
{
    RestoreSnapshot();
    ClearSnapshots();
}
