#include "operation/analysis/gui/AnalysisStatePromptBase.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/AnalysisStateInterface.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/Wnd.h"
#include "sample/base/SampleBase.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/frames/WindowKeyboard.h"

namespace {

constexpr int kBoxes = 6;
// Port run states: no run and finished take no command; 2 is suspended.
constexpr std::uint16_t kStateNone = 0;
constexpr std::uint16_t kStateSuspended = 2;
constexpr std::uint16_t kStateFinished = 5;
// A cancel that came after the analyser had ended the port's run.
constexpr unsigned kLateCancelText = 36212;
// The prompt asks a question ("Cancel the analysis on ...?"): its buttons answer it. OK and
// Cancel would not, and Cancel would read as the command itself.
constexpr unsigned kYesCaption = 30191;
constexpr unsigned kNoCaption = 30192;

bool OffersPortsFor(int kind, const CAnalysisSamplesData* samples, CAnalysisStateInterface* target) {
    if (!samples || samples->IsSinglePortMode() || !target) return false;
    switch (kind) {
        case 0:
            return target->IsCancelOffered();
        case 1:
        case 2:
            return target->IsSuspendResumeOffered();
        case 3:
            return target->IsContinueOffered();
        default:
            return true;
    }
}

}  // namespace

unsigned CAnalysisStatePromptBase::LogTextId(int kind) {
    switch (kind) {
        case 0:
            return 2635;
        case 1:
            return 2525;
        case 2:
            return 2527;
        default:
            return 2523;
    }
}

unsigned CAnalysisStatePromptBase::TitleId(int kind) {
    switch (kind) {
        case 0:
            return 39510;
        case 1:
            return 39511;
        case 2:
            return 39512;
        default:
            return 39513;
    }
}

CAnalysisStatePromptBase::CAnalysisStatePromptBase(QWidget* parent, int kind, const CStr& question,
                                                   CWizardHeader* owner, CAnalysisStateInterface* target,
                                                   std::shared_ptr<CAnalysisSamplesData> list)
    : CVXFormDialog(parent, OffersPortsFor(kind, list.get(), target) ? kPortsTemplate : kPlainTemplate,
                    CStr(TitleId(kind))),
      header(owner),
      commandTarget(target),
      samples(std::move(list)),
      commandKind(kind),
      m_question(question) {
    m_keyboardBefore = window_keyboard::KeyboardIn(parent);
    if (!m_keyboardBefore) m_keyboardBefore = parent;
    m_offersPorts = OffersPortsFor(kind, samples.get(), target);
    if (samples && commandTarget)
        for (int port = 0; port < samples->GetPortCount(); ++port)
            m_applicableAtOpen.push_back(commandTarget->IsCommandApplicable(commandKind, port));
    if (samples)
        for (int port = 0; port < samples->GetPortCount(); ++port) samples->SetPortFlag(port, 0);
    if (m_offersPorts) {
        for (int g = 0; g < kBoxes; ++g) {
            if (g < samples->GetPortCount())
                AddField(std::make_unique<CVXCheckField>(kFirstPortBox + g, &samples->PortFlagRef(g)));
            else
                AddField(std::make_unique<CVXCheckField>(kFirstPortBox + g, &spare));
        }
        for (int g = 0; g < samples->GetPortCount() && g < kBoxes; ++g)
            if (PortChoosable(g) && commandTarget)
                samples->SetPortFlag(g, commandTarget->IsCommandApplicable(commandKind, g) ? 1 : 0);
    }
    if (auto* text = AddField(std::make_unique<CVXStaticField>(kCaptionText))) text->SetText(m_question);
}

CAnalysisStatePromptBase::~CAnalysisStatePromptBase() { samples.reset(); }

bool CAnalysisStatePromptBase::PortChoosable(int port) const {
    if (!samples || samples->GetSample(port).expired()) return false;
    const std::uint16_t state = samples->GetPortResult(port);
    if (state == kStateNone || state == kStateFinished) return false;
    if (commandKind == 2 && state != kStateSuspended) return false;
    if (commandKind == 1 && state == kStateSuspended) return false;
    return true;
}

bool CAnalysisStatePromptBase::OnInitDialog() {
    const bool result = CVXFormDialog::OnInitDialog();
    if (m_offersPorts) {
        for (int g = 0; g < kBoxes; ++g) {
            CVXField* box = FindField(kFirstPortBox + g);
            if (!box) continue;
            if (g >= samples->GetPortCount())
                box->Hide();
            else
                box->Enable(PortChoosable(g));
        }
    }
    if (CVXField* text = FindField(kCaptionText)) text->SetText(m_question);
    if (QWidget* ok = GetDlgItem(IDOK)) platform::SetWindowText(ok, ToQString(CStr(kYesCaption)));
    if (QWidget* no = GetDlgItem(IDCANCEL)) platform::SetWindowText(no, ToQString(CStr(kNoCaption)));
    // OK of the cancel prompt abandons the running analysis: Enter keeps it.
    if (commandKind == kCancelCommand) {
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK));
        auto* cancel = qobject_cast<QPushButton*>(GetDlgItem(IDCANCEL));
        if (ok && cancel) {
            ok->setDefault(false);
            ok->setAutoDefault(false);
            cancel->setDefault(true);
        }
    }
    return result;
}

bool CAnalysisStatePromptBase::CanCloseOnOK() {
    if (CVXField* ok = GetOkButtonField()) ok->Disable();
    if (CVXField* cancel = GetCancelButtonField()) cancel->Disable();
    RunCommand();
    GiveKeyboardBack();
    return true;
}

bool CAnalysisStatePromptBase::CanCancel() {
    GiveKeyboardBack();
    return true;
}

void CAnalysisStatePromptBase::GiveKeyboardBack() {
    const QPointer<QWidget> control = m_keyboardBefore;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [control] {
            if (!control) return;
            window_keyboard::ReturnKeyboardTo(control);
            // A control greyed meanwhile (a command the run no longer offers) passed the
            // keyboard on, maybe into another window: the run's window takes it itself, so
            // that its letters reach its commands.
            QMdiSubWindow* sub = nullptr;
            for (QWidget* up = control; up && !sub; up = up->parentWidget()) sub = qobject_cast<QMdiSubWindow*>(up);
            QWidget* remembered = sub ? sub->window()->focusWidget() : nullptr;
            if (sub && sub->isVisible() && !sub->isMinimized() && sub->widget() &&
                !(remembered && sub->isAncestorOf(remembered)))
                sub->widget()->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void CAnalysisStatePromptBase::RunCommand() {
    if (!commandTarget || !samples) return;
    std::vector<int> ports;
    if (samples->IsSinglePortMode()) {
        const int port = samples->GetSinglePort();
        samples->SetPortFlag(port, commandTarget->IsCommandApplicable(commandKind, port) ? 1 : 0);
        ports.push_back(port);
    } else if (!m_offersPorts) {
        // A command without a choice of ports (a krypton run's suspend and resume) goes to
        // the run as a whole: every port it applies to takes it, and every such sample's
        // log says so.
        for (int port = 0; port < samples->GetPortCount(); ++port) {
            const bool applies = !samples->GetSample(port).expired() &&
                                 commandTarget->IsCommandApplicable(commandKind, port);
            samples->SetPortFlag(port, applies ? 1 : 0);
            if (applies) ports.push_back(port);
        }
    } else {
        for (int port = 0; port < samples->GetPortCount(); ++port)
            if (samples->PortFlagRef(port) != 0) ports.push_back(port);
        if (ports.empty()) return;
    }
    // A cancel confirmed as the run ends finds ports the analyser has already ended: they
    // are not cancelled, and the operator and the sample's log are told so.
    // (A port counts as ended when the cancel applied to it as the prompt opened and no
    // longer does; a target that never tells applicability takes the cancel as before.)
    std::vector<int> ended;
    if (commandKind == kCancelCommand) {
        std::vector<int> cancelled;
        for (int port : ports) {
            const bool wasRunning = port >= 0 && port < static_cast<int>(m_applicableAtOpen.size()) &&
                                    m_applicableAtOpen[static_cast<std::size_t>(port)];
            (wasRunning && !commandTarget->IsCommandApplicable(commandKind, port) ? ended : cancelled).push_back(port);
        }
        ports = cancelled;
        for (int port : ended) samples->SetPortFlag(port, 0);
    }
    switch (commandKind) {
        case 0:
            if (ports.empty() && !ended.empty()) break;
            commandTarget->CancelPorts();
            samples->SetListOption(1);
            break;
        case 1:
            commandTarget->SuspendPorts();
            break;
        case 2:
            commandTarget->ResumePorts();
            break;
        default:
            commandTarget->ContinuePorts();
            break;
    }
    // The target may have widened the command to the whole run (a krypton run's continue).
    if (commandKind != kCancelCommand && !samples->IsSinglePortMode()) {
        ports.clear();
        for (int port = 0; port < samples->GetPortCount(); ++port)
            if (samples->PortFlagRef(port) != 0) ports.push_back(port);
    }
    for (int port : ports) LogCommand(port);
    for (int port : ended) LogLateCancel(port);
}

void CAnalysisStatePromptBase::LogLateCancel(int port) {
    const std::shared_ptr<CSampleBase> sample = samples->GetSample(port).lock();
    const CStr path = sample ? sample->GetFileSpec().GetFullPath() : samples->GetPortFileSpec(port).GetFullPath();
    const CStr text = LoadFormat(kLateCancelText) % path % (port + 1);
    const CTimeStamp now;
    if (sample) {
        // The run has stored its last: this entry is the sample's last word on the run.
        sample->AddLogEntry(now, text);
        sample->Save(CFileSpec::Empty());
        sample->Flush();
    }
    if (header)
        if (const auto log = header->GetInstrumentLog()) log->LogAnalysisEvent(now, text, false);
    ShowLateCancel(header, text);
}

void CAnalysisStatePromptBase::ShowLateCancel(CWizardHeader* header, const CStr& text) {
    // Told once the prompt's own OK, or the state change that closed it, has returned.
    QPointer<QWidget> owner = header ? header->GetWnd() : nullptr;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, text] {
            CWnd window(owner ? owner->window() : nullptr);
            CLogMessage().Warning(text, owner ? &window : nullptr);
        },
        Qt::QueuedConnection);
}

void CAnalysisStatePromptBase::LogCommand(int port) {
    const std::shared_ptr<CSampleBase> sample = samples->GetSample(port).lock();
    if (!sample) return;
    const CTimeStamp now;
    const CStr text = LoadFormat(LogTextId(commandKind)) % sample->GetFileSpec().GetFullPath() % (port + 1);
    sample->AddLogEntry(now, text);
    if (header)
        if (const auto log = header->GetInstrumentLog()) log->LogAnalysisEvent(now, text, false);
}
