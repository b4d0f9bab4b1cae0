#include "instrument/gui/StartupDialogs.h"

#include <QWidget>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/gui/ConfigBoardID.h"
#include "instrument/startup/InstInitStartup.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {

CStr DialogTitle(CCommInstInitBase& reporter) {
    CStr title;
    reporter.GetTitle(title);
    return CStr(LoadFormat(CCommInstInitDialog::kTitleId) % title);
}

QWidget* MainWidget() {
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

// The progress dialog as the start-up sees it; the window goes with the last reference.
class ProgressView : public CStartupProgressView {
public:
    explicit ProgressView(CCommInstInitBase& reporter) : m_dialog(nullptr, reporter) {
        if (m_dialog.CreateModeless(MainWidget())) m_dialog.SetModeless(false);
    }
    ~ProgressView() override { m_dialog.DestroyWindow(); }
    void SetStatusText(const CStr& text) override { m_dialog.SetText(CCommInstInitDialog::kStatusText, text); }
    void SetBootVersionText(const CStr& text) override { m_dialog.SetText(CCommInstInitDialog::kBootText, text); }
    void SetFirmwareVersionText(const CStr& text) override {
        m_dialog.SetText(CCommInstInitDialog::kFirmwareText, text);
    }
    CWnd* GetWindow() const override { return nullptr; }

private:
    CCommInstInitDialog m_dialog;
};

// A button of the configuration dialog that runs its action with the start-up.
class StartupButton : public CVXButtonField {
public:
    StartupButton(int controlId, CInstInitStartup& startup, void (*action)(CInstInitStartup&))
        : CVXButtonField(controlId), m_startup(startup), m_action(action) {}
    void OnClicked() override { m_action(m_startup); }

private:
    CInstInitStartup& m_startup;
    void (*m_action)(CInstInitStartup&);
};

void RunBoardDialog(CInstInitStartup& startup) {
    CMessageFormDlg* owner = startup.GetConfigDialog();
    CConfigBoardID dialog(owner ? owner->GetWnd() : MainWidget(), startup);
}

// The template hides the start-up's buttons: they are there only with a start-up.
void ShowControl(CMessageFormDlg* dialog, int id) {
    if (QWidget* control = dialog->GetDlgItem(id)) control->show();
}

void AddConfigDialogParts(CInstInitStartup& startup, CMessageFormDlg* dialog) {
    if (dialog == nullptr) return;
    const CInstConfigBase& config = startup.GetConfig();
    if (const int id = startup.GetAddressTextId()) {
        if (auto* text = dialog->AddField(std::make_unique<CVXStaticField>(id))) text->SetText(startup.GetAddressText());
    }
    if (const int id = startup.GetAddressButtonId()) {
        ShowControl(dialog, id);
        if (auto* button = dialog->AddField(std::make_unique<StartupButton>(id, startup, &EditAnalyserAddresses)))
            button->Enable(!config.IsBusy() && !config.IsDemo());
    }
    if (const int id = startup.GetBoardButtonId()) {
        ShowControl(dialog, id);
        if (auto* button = dialog->AddField(std::make_unique<StartupButton>(id, startup, &RunBoardDialog)))
            button->Enable(!config.IsDemo());
    }
}

} // namespace

CCommInstInitDialog::CCommInstInitDialog(QWidget* parent, CCommInstInitBase& reporter)
    : CMessageFormDlg(parent, kTemplateId, false, DialogTitle(reporter)), m_reporter(reporter) {
    for (int id : {kBootText, kFirmwareText, kStatusText}) AddField(std::make_unique<CVXStaticField>(id));
}

void CCommInstInitDialog::SetText(int controlId, const CStr& text) {
    if (CVXField* field = FindField(controlId)) field->SetText(text);
}

bool CCommInstInitDialog::OnInitDialog() {
    // The progress comes up by itself while the user may already be at work in the main
    // window. As a tool window over it, it leaves a menu open there open (any other window
    // shown closes it), and shown without taking the keyboard, the keys typed meanwhile (an
    // Esc meant for that menu) go where the user typed them instead of cancelling the
    // start-up; its Cancel is a click away.
    if (QWidget* window = GetWnd()) {
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    return CMessageFormDlg::OnInitDialog();
}

void CCommInstInitDialog::OnCancel() {
    m_reporter.Abort();
    CMessageFormDlg::OnCancel();
}

CInstAddressDialog::CInstAddressDialog(QWidget* parent, CInstInitStartup& startup)
    : CMessageFormDlg(parent, kTemplateId), m_startup(startup) {
    const std::uint8_t* addresses = startup.GetAddresses();
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        m_bytes[i] = addresses[i];
        if (auto* field = AddField(std::make_unique<CVXNumericEditField<short>>(kByteFields[i], &m_bytes[i], 3, 0)))
            field->SetRange(0, 255);
    }
    m_unit = static_cast<short>(startup.GetConfig().GetUnitNumber());
    if (auto* unit = AddField(std::make_unique<CVXNumericEditField<short>>(kUnitField, &m_unit, 1, 0)))
        unit->SetRange(1, 4);
}

bool CInstAddressDialog::CanCloseOnOK() {
    if (!CMessageFormDlg::CanCloseOnOK()) return false;
    const CStr first = MakeFormat(u"%d.%d.%d.%d") % m_bytes[0] % m_bytes[1] % m_bytes[2] % m_bytes[3];
    const CStr second = MakeFormat(u"%d.%d.%d.%d") % m_bytes[4] % m_bytes[5] % m_bytes[6] % m_bytes[7];
    m_startup.GetConfig().WriteSetting(u"TCPAddr", first);
    m_startup.SendAddresses(first, second);
    CLogMessage().Warning(kWarningId, nullptr);
    return true;
}

void EditAnalyserAddresses(CInstInitStartup& startup) {
    CMessageFormDlg* owner = startup.GetConfigDialog();
    CInstAddressDialog dialog(owner ? owner->GetWnd() : MainWidget(), startup);
    dialog.RunModal();
}

std::shared_ptr<CStartupProgressView> OpenStartupProgressDialog(CCommInstInitBase& reporter) {
    return std::make_shared<ProgressView>(reporter);
}

void InstallStartupDialogs() {
    CInstInitStartup::SetConfigDialogParts(&AddConfigDialogParts);
}
