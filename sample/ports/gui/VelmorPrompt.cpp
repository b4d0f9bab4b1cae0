#include "sample/ports/gui/VelmorPrompt.h"

#include <string>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/gui/WindowText.h"

CVelmorPrompt::CVelmorPrompt(QWidget* parent, IVelmorPrompt* owner, const CStr& caption, const CPortSet& ports)
    : CVXFormDialog(parent, kTemplateId), m_owner(owner), m_ports(ports)
{
    CreateModeless(parent);
    UpdateText();
    SetTitle(caption);
    if (QWidget* window = GetWnd())
        platform::SetWindowText(window, ToQString(caption));
}

CStr CVelmorPrompt::MakeMessage() const
{
    std::wstring pattern = CStr(kMessageStart).ToWide();
    pattern += CStr(m_ports.Count() == 1 ? kOnePort : kSeveralPorts).ToWide();
    std::wstring list;
    for (int bit = 0; bit < m_ports.GetBitCount(); ++bit) {
        if (!m_ports.Test(bit))
            continue;
        list += (list.empty() ? L"" : L", ") + std::to_wstring(bit + 1);
    }
    return CStr(MakeFormat(CStr(pattern.c_str())) % list);
}

void CVelmorPrompt::UpdateText()
{
    if (QWidget* control = GetDlgItem(kMessageControl))
        platform::SetWindowText(control, ToQString(MakeMessage()));
}

void CVelmorPrompt::RemovePorts(const CPortSet& done)
{
    bool anyLeft = false;
    for (int bit = 0; bit < done.GetBitCount(); ++bit) {
        if (done.Test(bit))
            m_ports.Set(bit, false);
    }
    for (int bit = 0; bit < done.GetBitCount(); ++bit)
        anyLeft = anyLeft || m_ports.Test(bit);
    if (anyLeft) {
        UpdateText();
        return;
    }
    CanCloseOnOK();
    DestroyWindow();
}

bool CVelmorPrompt::CanCloseOnOK()
{
    if (m_owner)
        m_owner->Confirm(m_ports);
    return true;
}

bool CVelmorPrompt::CanCancel()
{
    if (m_owner)
        m_owner->Cancel();
    return false;
}
