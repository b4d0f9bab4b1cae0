/*
 * Lets the user give several degas ports a sample file each and records in the start flags which
 * ports have one. A button's control id leads to its port, and the choice works directly on the
 * caller's sample array. OK is enabled by a successful choice and disabled when a clear leaves no
 * flag set. Changes of port use arrive through OnPortChanged and leave the samples and flags
 * alone.
 */
#include "operation/degas/gui/DegasStart.h"

#include "core/files/FileSpec.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/gui/DegasDialogSupport.h"
#include "sample/degas/DegasCond.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXStaticField.h"

CDegasStart::CDegasStart(QWidget* parent, CDegasSample::Samples& samples, CInstrument& instrument)
    : CMessageFormDlg(parent, kTemplateId, false, degas_dialogs::Caption(kCaptionFormatId, instrument)),
      CPortNotify(*instrument.GetConfig()),
      m_instrument(instrument),
      m_samples(samples),
      m_unit(GetConfig().GetUnitNumber())
{
    for (int port = 0; port < kPorts; ++port) {
        // The controls repeat every 7 ids: port 2 has text 316, choose 317 and clear 318.
        const int step = kControlStep * port;
        AddField(std::make_unique<CVXStaticField>(kFirstText + step));
        m_chooseButton[port] = AddField(std::make_unique<CVXButtonField>(kFirstChoose + step));
        if (m_chooseButton[port])
            m_chooseButton[port]->AddClickHandler(this, &CDegasStart::OnChoose, kFirstChoose + step);
        m_clearButton[port] = AddField(std::make_unique<CVXButtonField>(kFirstClear + step));
        if (m_clearButton[port])
            m_clearButton[port]->AddClickHandler(this, &CDegasStart::OnClear, kFirstClear + step);
        EnablePortButtons(port);
    }
    AttachDegasPorts();
}

CDegasStart::~CDegasStart() = default;

bool CDegasStart::InitFields()
{
    const bool result = CMessageFormDlg::InitFields();
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(false);
    return result;
}

int CDegasStart::PortOfControl(int controlId)
{
    // Id 317 gives 17 / 7 = 2, while 384 gives 12, which is past the last port.
    const int port = (controlId - 300) / kControlStep;
    return port >= 0 && port < kPorts ? port : -1;
}

void CDegasStart::SetFileText(int port, const CStr& text)
{
    if (CVXField* field = FindField(kFirstText + kControlStep * port))
        field->SetText(text);
}

void CDegasStart::EnablePortButtons(int port)
{
    const bool free = !GetConfig().IsDegasPortInUse(port);
    if (m_chooseButton[port])
        m_chooseButton[port]->Enable(free);
    if (m_clearButton[port])
        m_clearButton[port]->Enable(free);
}

int CDegasStart::OnChoose(zEvent* event)
{
    const int port = event ? PortOfControl(static_cast<int>(event->id)) : -1;
    if (port < 0)
        return 1;
    // The former sample goes before the selector runs, so a cancelled choice also leaves the port
    // without a file.
    delete m_samples[port];
    m_samples[port] = new CDegasSample(degas_dialogs::ProgramFileManager());
    CDegasSample& sample = *m_samples[port];
    if (!sample.ChooseFileAmong(GetWnd(), m_samples)) {
        SetFileText(port, CStr());
        // The new sample stays in the array without a document; the start flag, not the pointer,
        // tells that the port has no file.
        m_startFlag[port] = 0;
        return 1;
    }
    const CFileSpec file = sample.GetFileSpec();
    SetFileText(port, file.GetCompactPath(kCompactPathLength));
    if (CDegasCond* conditions = sample.GetDegasCond())
        conditions->Load(file, CDegasSample::kReadConditionsMode);
    m_startFlag[port] = 1;
    LoadFields();
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(true);
    return 1;
}

void CDegasStart::ClearPort(int port)
{
    // Closes the file, but the sample object stays in the array for the caller.
    if (m_samples[port] != nullptr)
        m_samples[port]->Release();
    SetFileText(port, CStr());
    m_startFlag[port] = 0;
}

int CDegasStart::OnClear(zEvent* event)
{
    const int port = event ? PortOfControl(static_cast<int>(event->id)) : -1;
    if (port >= 0 && m_samples[port] != nullptr) {
        ClearPort(port);
        LoadFields();
    }
    bool anyFlag = false;
    for (const std::uint16_t flag : m_startFlag)
        anyFlag = anyFlag || flag != 0;
    // With port 5 still flagged, clearing port 3 leaves OK enabled.
    if (!anyFlag)
        if (CVXField* ok = GetOkButtonField())
            ok->Enable(false);
    return 1;
}

void CDegasStart::OnCancel()
{
    // The files are released before the dialog ends, and the zeroed flags tell the caller that
    // nothing is to start.
    for (int port = 0; port < kPorts; ++port)
        ClearPort(port);
    LoadFields();
    CMessageFormDlg::OnCancel();
}

void CDegasStart::OnPortChanged(int port)
{
    if (port < 0 || port >= kPorts)
        return;
    EnablePortButtons(port);
    // The fields are loaded only when both buttons have windows, as the ports are attached before
    // those exist.
    if (m_chooseButton[port] && m_chooseButton[port]->GetWindow() && m_clearButton[port] &&
        m_clearButton[port]->GetWindow())
        LoadFields();
}
