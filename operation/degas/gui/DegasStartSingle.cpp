/*
 * Prepares one degas run: a free port, a sample file and the conditions to use. The conditions and
 * the sample belong to the caller and are changed in place, so their state after the dialog is its
 * result. Choosing a file loads its conditions into the caller's object, on which the editor
 * works. A successful choice enables OK and the conditions controls, and a clear disables them.
 */
#include "operation/degas/gui/DegasStartSingle.h"

#include "core/files/FileSpec.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/DegasSample.h"
#include "operation/degas/gui/DegasDialogSupport.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasCondEditor.h"
#include "storage/cache/CachedListing.h"
#include "storage/cache/DeclinedBuilds.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXStaticField.h"

CDegasStartSingle::CDegasStartSingle(QWidget* parent, CDegasCond& conditions, CDegasSample& sample,
                                     CInstrument& instrument)
    : CMessageFormDlg(parent, kTemplateId, false, degas_dialogs::Caption(kCaptionFormatId, instrument)),
      CPortNotify(*instrument.GetConfig()),
      m_setUpScope(std::make_unique<CDeclinedBuildScope>()),
      m_instrument(instrument),
      m_sample(sample),
      m_conditions(conditions)
{
    const CInstConfig4810& config = GetConfig();
    // Takes the lowest free port: with 0 and 1 in use it is 2. The loop relies on m_port being
    // kNoPort at the start, and it stays so when all ports are in use.
    for (std::uint16_t port = 0; port < kNoPort && m_port == kNoPort; ++port)
        if (!config.IsDegasPortInUse(port))
            m_port = port;
    AddField(std::make_unique<CVXStaticField>(kFileText));
    m_portRadio = AddField(std::make_unique<CVXRadioField>(kFirstPortButton, kLastPortButton, &m_port));
    if (auto* choose = AddField(std::make_unique<CVXButtonField>(kChooseButton)))
        choose->AddClickHandler(this, &CDegasStartSingle::OnChoose, kChooseButton);
    if (auto* clear = AddField(std::make_unique<CVXButtonField>(kClearButton)))
        clear->AddClickHandler(this, &CDegasStartSingle::OnClear, kClearButton);
    m_editor = new CNoviceDegasCondEditor(this, m_conditions, kConditionsCombo, kConditionsLabel);
    // OnPortChanged needs the radio field, so the ports are attached after it is made.
    AttachDegasPorts();
}

CDegasStartSingle::~CDegasStartSingle() = default;

bool CDegasStartSingle::InitFields()
{
    const bool result = CMessageFormDlg::InitFields();
    const CInstConfig4810& config = GetConfig();
    for (int port = 0; port < kNoPort; ++port)
        if (config.IsDegasPortInUse(port))
            m_portRadio->EnableButton(kFirstPortButton + port, false);
    m_portRadio->Load();
    // The caller's sample may already hold a document; the conditions and OK are then usable from
    // the start.
    EnableConditions(m_sample.GetDocument() != nullptr);
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(m_sample.GetDocument() != nullptr);
    // Set-up ends here: a No given since the constructor holds up to this line and not for later
    // actions.
    m_setUpScope.reset();
    return result;
}

void CDegasStartSingle::SetFileText(const CStr& text)
{
    if (CVXField* field = FindField(kFileText))
        field->SetText(text);
}

void CDegasStartSingle::EnableConditions(bool enable)
{
    degas_dialogs::EnableControl(*this, kConditionsLabel, enable);
    degas_dialogs::EnableControl(*this, kConditionsCombo, enable);
}

// Each action lists the conditions folder twice (as a field of the dialog, then of the
// conditions editor): a No to building its cache holds for the whole action.
int CDegasStartSingle::OnChoose(zEvent*)
{
    const CDeclinedBuildScope declined;
    // A cancelled selector counts as success while a document is held, so the conditions are then
    // loaded from that file again.
    if (!m_sample.ChooseFile(GetWnd()))
        return 1;
    const CFileSpec file = m_sample.GetFileSpec();
    SetFileText(file.GetCompactPath(kCompactPathLength));
    // Loaded before LoadFields, so that the fields show the conditions of the new file.
    m_conditions.Load(file, CDegasSample::kReadConditionsMode);
    LoadFields();
    EnableConditions(true);
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(true);
    return 1;
}

int CDegasStartSingle::OnClear(zEvent*)
{
    const CDeclinedBuildScope declined;
    if (m_sample.GetDocument() != nullptr) {
        m_sample.Release();
        SetFileText(CStr());
        LoadFields();
        EnableConditions(false);
    }
    // Outside the test above, so OK is disabled even when there was no document to release.
    if (CVXField* ok = GetOkButtonField())
        ok->Enable(false);
    return 1;
}

void CDegasStartSingle::OnCancel()
{
    const CDeclinedBuildScope declined;
    // No run follows a cancel, so a held file is let go here and not left to the caller.
    if (m_sample.GetDocument() != nullptr) {
        m_sample.Release();
        SetFileText(CStr());
    }
    LoadFields();
    CMessageFormDlg::OnCancel();
}

void CDegasStartSingle::OnPortChanged(int port)
{
    // A notice that comes before the radio field has its window, or for a port out of range,
    // changes nothing.
    if (m_portRadio == nullptr || m_portRadio->GetWindow() == nullptr || port < 0 || port >= kNoPort)
        return;
    m_portRadio->EnableButton(kFirstPortButton + port, !GetConfig().IsDegasPortInUse(port));
    // A port changes as the analyser's status comes in, whenever that is (also while a
    // question is up): the conditions list takes what their folder's cache holds and asks
    // nothing; the user's next action here reads the folder afresh.
    const CCachedListingScope cachedOnly;
    LoadFields();
}
