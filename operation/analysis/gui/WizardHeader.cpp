/*
 * Runs the buttons of a window header through the life of a run: ShowCommands makes or reveals
 * them, SetCommandsEnabled enables and greys the commands as the run's state changes, and Reset
 * hides them when it ends. A click on a command opens a prompt held in promptOwner, which has room
 * for one, so a new prompt replaces the last. Buttons are created once and then shown and hidden,
 * which is why their pointers are tested for null throughout. A sample button finds its port from
 * its control id, and the sample itself through the list given to SetSamples.
 */
#include "operation/analysis/gui/WizardHeader.h"

#include <QFontMetrics>
#include <cmath>
#include <iterator>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "operation/analysis/AnalysisStateInterface.h"
#include "operation/analysis/gui/AnalysisStatePromptBase.h"
#include "reports/output/gui/live/LiveGraphBase.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleReports.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/WindowKeyboard.h"

namespace {

constexpr int kIconHeight = 32 + 3;  // the system's icon height and a margin
// Eight wide letters give the two label buttons their size, as CreateButton measures the caption
// when it gets no icon.
const CStr kSizingCaption(u"HHHHHHHH");
// A run that ended while the prompt of an operator command was open, by the command's kind
// (0 cancel, 1 suspend, 2 resume, 3 continue).
constexpr unsigned kUnconfirmedCommandTexts[] = {36213, 37510, 37511, 37512};
constexpr unsigned kSuspendCaption = 39600;
constexpr unsigned kResumeCaption = 39601;
constexpr unsigned kContinueCaption = 39602;

// The screen destination of the sample buttons' reports, made once.
CReportDest& ScreenDestination() {
    // One object serves all calls, and OpenSampleReports puts the sample's file into it before
    // each use.
    static CReportDest destination = [] {
        CReportDest screen;
        screen.SetDestination(0);
        screen.SetFileSpec(CFileSpec());
        screen.SetCopies(1);
        return screen;
    }();
    return destination;
}

}  // namespace

CWizardHeader::CWizardHeader(CWizardFrameBase* frame, std::shared_ptr<CInstConfig4810> unitConfig,
                             std::shared_ptr<NInstLog::CInstLogBase> log)
    : CWizardHeaderViewBase(frame), config(std::move(unitConfig)), instrumentLog(std::move(log)) {}

CWizardHeader::~CWizardHeader() {
    // The prompt was given a pointer to this header along with the samples, so it is taken down
    // before them.
    promptOwner.reset();
    samples.reset();
    config.reset();
    instrumentLog.reset();
    // These are plain pointers: clearing the list deletes no button, as each was handed over to
    // AddLayoutField.
    sampleButtons.clear();
}

CVXButtonField* CWizardHeader::CreateButton(const CStr& caption, int controlId, int (CWizardHeader::*handler)(zEvent*),
                                            unsigned iconId, double widthFactor) {
    QRect rect;
    if (iconId != 0 && useIcons) {
        rect = QRect(0, 0, static_cast<int>(kIconHeight * widthFactor), kIconHeight);
    } else {
        const QSize size = QFontMetrics(GetDialogFont()).size(Qt::TextSingleLine, ToQString(caption));
        rect = QRect(0, 0, size.width() + 16, size.height() + 16);
    }
    auto* button = AddLayoutField(
        std::make_unique<CVXButtonField>(this, rect, 0, caption, controlId, useIcons ? iconId : 0), kAnchorRight);
    if (button && handler) button->AddClickHandler(this, handler, static_cast<std::uint32_t>(controlId));
    return button;
}

void CWizardHeader::CreateCommandButtons(unsigned iconA, unsigned iconB, unsigned iconC, unsigned captionD,
                                         unsigned captionE, unsigned captionF) {
    // The commands newly offered (a run begun or taken up): the keyboard goes to the first
    // of them that the analyser's report enables.
    if (!commandButtonB || !commandButtonB->IsVisible()) keyboardToCommandPending = true;
    // Each button is made only if an earlier run has not left it behind, hidden by ClosePrompt.
    if (!commandButtonB) commandButtonB = CreateButton(CStr(captionD), kCommandButtonB, &CWizardHeader::OnCommandB, iconA, 1);
    if (!commandButtonC) commandButtonC = CreateButton(CStr(captionE), kCommandButtonC, &CWizardHeader::OnCommandC, iconB, 1);
    if (!commandButtonA) commandButtonA = CreateButton(CStr(captionF), kCommandButtonA, &CWizardHeader::OnCommandA, iconC, 1);
    if (!commandButtonCancel)
        commandButtonCancel =
            CreateButton(CStr(kCancelCaption), kCommandButtonCancel, &CWizardHeader::OnCommandCancel, kCancelIcon, 1);
    // The commands start greyed, also when reused from an earlier run: which of them apply is
    // known only once the enabling calls come in.
    for (CVXButtonField* button : {commandButtonA, commandButtonB, commandButtonC, commandButtonCancel}) {
        if (!button) continue;
        button->Show();
        button->Disable();
    }
    if (!commandLabel) commandLabel = CreateButton(kSizingCaption, kCommandLabel, nullptr, 0, 1);
    if (commandLabel) commandLabel->Hide();
    LayoutFields();
}

void CWizardHeader::BuildSampleButtons(const CAnalysisSamplesData& list) {
    // A port counts as filled while its weak pointer still refers to a living sample.
    auto hasSample = [&](int port) { return !list.GetSample(port).expired(); };
    // The first call fixes the slots, one per port; later calls only show them again and enable
    // them by the samples now present.
    if (sampleButtons.empty()) {
        for (int port = 0; port < list.GetPortCount(); ++port) {
            if (list.IsSinglePortMode() && port != list.GetSinglePort()) {
                // The empty slot keeps the index equal to the port. With three ports and single
                // port 2 the list is null, null, button, and that button's id is 522.
                sampleButtons.push_back(nullptr);
                continue;
            }
            // Ports count from 0 in the code and from 1 on screen, so port 0 reads 1. With one
            // port in all, a fixed caption without a number is used.
            const CStr caption = list.GetPortCount() == 1 ? CStr(34700u) : CStr(LoadFormat(2631) % (port + 1));
            CVXButtonField* button = CreateButton(caption, kFirstSampleButton + port, &CWizardHeader::OnSampleButton,
                                                  static_cast<unsigned>(2061 + port), 1.5);
            if (button) button->Enable(hasSample(port));
            sampleButtons.push_back(button);
        }
    } else {
        for (std::size_t port = 0; port < sampleButtons.size(); ++port) {
            if (!sampleButtons[port]) continue;
            sampleButtons[port]->Show();
            sampleButtons[port]->Enable(hasSample(static_cast<int>(port)));
        }
        if (graphButton) graphButton->Show();
    }
    if (!sampleLabel) sampleLabel = CreateButton(kSizingCaption, kSampleLabel, nullptr, 0, 1);
    if (sampleLabel) sampleLabel->Hide();
    if (!graphButton && graphButtonAllowed)
        graphButton = CreateButton(CStr(2741u), kGraphButton, &CWizardHeader::OnGraph, 2060, 1.5);
}

// Either argument may be null, which leaves its group of buttons as it was. The list only builds
// and enables the sample buttons here; clicks and prompts read the one given to SetSamples, so
// both calls are needed.
void CWizardHeader::ShowCommands(CAnalysisStateInterface* target, std::shared_ptr<CAnalysisSamplesData> list) {
    commandTarget = target;
    // The captions carry the commands' letters (the buttons show their pictures, the tooltips
    // name the letters), so that a run is suspended or resumed by keys as well.
    if (target) CreateCommandButtons(2051, 2052, 2053, kSuspendCaption, kResumeCaption, kContinueCaption);
    if (list) BuildSampleButtons(*list);
    LayoutFields();
}

void CWizardHeader::SetSamples(std::shared_ptr<CAnalysisSamplesData> list) { samples = std::move(list); }

void CWizardHeader::ClearSamples() { SetSamples(nullptr); }

void CWizardHeader::CloseCommandPrompt() { promptOwner.reset(); }

// Hides the command buttons as well as dropping the prompt; CreateCommandButtons brings them back
// for the next run.
void CWizardHeader::ClosePrompt() {
    CloseCommandPrompt();
    for (CVXButtonField* button : {commandButtonA, commandButtonB, commandButtonC, commandButtonCancel})
        if (button) button->Hide();
}

void CWizardHeader::Reset() {
    // A command prompt (cancel, suspend, resume or continue) still open when the run ends was
    // never confirmed: the run ended as it would have without it, and the operator who was
    // about to confirm is told so rather than seeing the question vanish.
    // (An answered prompt is hidden until its window goes.)
    const auto* open = promptOwner ? dynamic_cast<CAnalysisStatePromptBase*>(promptOwner->GetDialog()) : nullptr;
    // The texts are gathered before ClosePrompt destroys the prompt they are read from, and shown
    // only after it has gone.
    std::vector<CStr> unconfirmed;
    const int kind = open ? open->GetCommandKind() : -1;
    // The kind indexes the text table, so it is held to the table's range; -1 stands for no
    // prompt. An open suspend prompt (kind 1) with a file on port 0 gives text 37510 with that
    // file's path and the number 1. Ports without a file give no text. The samples must still be
    // set at this point, so Reset comes before ClearSamples if the operator is to be told.
    if (open && open->GetWnd() && open->GetWnd()->isVisible() && kind >= 0 &&
        kind < static_cast<int>(std::size(kUnconfirmedCommandTexts)) && samples)
        for (int port = 0; port < samples->GetPortCount(); ++port)
            if (const CFileSpec& spec = samples->GetPortFileSpec(port); !spec.IsEmpty())
                unconfirmed.push_back(CStr(LoadFormat(kUnconfirmedCommandTexts[kind]) % spec.GetFullPath() % (port + 1)));
    // From here on OpenCommandPrompt does nothing and Cancel cannot be enabled, until ShowCommands
    // names a new target.
    commandTarget = nullptr;
    ClosePrompt();
    for (const CStr& text : unconfirmed) CAnalysisStatePromptBase::ShowLateCancel(this, text);
    for (CVXButtonField* button : sampleButtons)
        if (button) button->Hide();
    // BuildSampleButtons shows this button again but does not enable it; that takes a call of
    // SetLiveGraph with a graph.
    if (graphButton) {
        graphButton->Hide();
        graphButton->Disable();
    }
}

// Cancel depends on the state of the three commands, so it is worked out again after each change
// to one of them.
void CWizardHeader::EnableCommandButtonA(bool on) {
    if (commandButtonA) commandButtonA->Enable(on);
    UpdateCancelButton();
}
void CWizardHeader::EnableCommandButtonB(bool on) {
    if (commandButtonB) commandButtonB->Enable(on);
    UpdateCancelButton();
}
void CWizardHeader::EnableCommandButtonC(bool on) {
    if (commandButtonC) commandButtonC->Enable(on);
    UpdateCancelButton();
}

void CWizardHeader::SetCommandsEnabled(bool continueOn, bool suspendOn, bool resumeOn) {
    // Where the keyboard was before any of them changed: a greyed one has passed it on by now.
    QWidget* before = window_keyboard::KeyboardIn(GetWnd());
    if (commandButtonA) commandButtonA->Enable(continueOn);
    if (commandButtonB) commandButtonB->Enable(suspendOn);
    if (commandButtonC) commandButtonC->Enable(resumeOn);
    UpdateCancelButton();
    // Only a place that went (a command greyed, or nothing) is replaced: a view the user put
    // the keyboard in (the unit's log, the graph) keeps it through every report of the run.
    const bool gone = !before || !before->isVisible() || !before->isEnabled();
    // While the pending flag is set this is tried at each report, even if the keyboard has a valid
    // place; afterwards only when that place has gone.
    if (keyboardToCommandPending || gone) HandKeyboardToCommand(before);
}

// Moves the keyboard to the first usable command. When no command is enabled yet, or another
// window is in front, it returns with the pending flag still set, so the next SetCommandsEnabled
// tries again.
void CWizardHeader::HandKeyboardToCommand(QWidget* before) {
    CVXButtonField* target = nullptr;
    // The order decides: Suspend, Resume, Continue, then Cancel. With Suspend greyed and Resume
    // enabled, button C is taken.
    for (CVXButtonField* button : {commandButtonB, commandButtonC, commandButtonA, commandButtonCancel})
        if (!target && button && button->IsVisible() && button->IsEnabled()) target = button;
    if (!target) return;
    // The user went into a field of his own before the run's report came: it stays his.
    if (window_keyboard::TakesTyping(before) && !window_keyboard::OnNoCommand(before)) {
        // Clearing the flag ends the waiting, so later reports do not pull the user out of the
        // field.
        keyboardToCommandPending = false;
        return;
    }
    if (!window_keyboard::WindowInFront(GetWnd())) return;
    keyboardToCommandPending = false;
    SetCurrentField(target);
    target->SetFocus();
    window_keyboard::ShowKeyboardPlace(target->GetWindow());
}

// Cancel needs one of the three commands enabled and also a target that offers cancelling; with no
// target it is greyed. It reads the buttons' present state, so it has to run after they are set.
void CWizardHeader::UpdateCancelButton() {
    if (!commandButtonCancel) return;
    bool any = false;
    for (CVXButtonField* button : {commandButtonA, commandButtonB, commandButtonC})
        any = any || (button && button->IsEnabled());
    commandButtonCancel->Enable(any && commandTarget && commandTarget->IsCancelOffered());
}

// The graph is held as a plain pointer that OnGraph uses later, so null must be passed before the
// graph is deleted; that also greys the button.
void CWizardHeader::SetLiveGraph(CLiveGraphBase* graph) {
    liveGraph = graph;
    if (liveGraph && config) liveGraph->SetUnit(config->GetUnitNumber());
    if (graphButton) graphButton->Enable(liveGraph != nullptr);
}

// The prompt works with the target and samples as they are when it opens; a later SetSamples does
// not reach it through this header. Without a target no prompt opens, yet the click still returns
// 1.
int CWizardHeader::OpenCommandPrompt(int kind, unsigned captionId) {
    if (!commandTarget) return 1;
    const CStr question = LoadFormat(captionId) % (config ? config->GetTitle() : CStr());
    // The old prompt is destroyed before the new one is built, so two are not open side by side.
    promptOwner.reset();
    auto* prompt = new CAnalysisStatePromptBase(GetWnd(), kind, question, this, commandTarget, samples);
    promptOwner = CModelessOwner::Create(prompt, GetWnd());
    return 1;
}

int CWizardHeader::OpenCommandPromptZero() { return OpenCommandPrompt(0, 2178); }

// The kinds follow the order of kUnconfirmedCommandTexts and not that of the button ids: button A,
// id 500, passes 3. A changed number here would make Reset pick the wrong text.
int CWizardHeader::OnCommandA(zEvent*) { return OpenCommandPrompt(3, 2179); }
int CWizardHeader::OnCommandB(zEvent*) { return OpenCommandPrompt(1, 2180); }
int CWizardHeader::OnCommandC(zEvent*) { return OpenCommandPrompt(2, 2181); }
int CWizardHeader::OnCommandCancel(zEvent*) { return OpenCommandPromptZero(); }

int CWizardHeader::OnGraph(zEvent*) {
    if (liveGraph) liveGraph->EditOptions();
    return 1;
}

int CWizardHeader::OnSampleButton(zEvent* event) {
    OpenSampleReports(static_cast<int>(event->id));
    return 1;
}

// An open command prompt is closed first, even when the port turns out to have no sample.
void CWizardHeader::OpenSampleReports(int buttonId) {
    promptOwner.reset();
    if (!samples) return;
    // Button id 522 gives port 522 - 520 = 2. Locking keeps the sample alive until its reports are
    // opened; one that has gone since the button was enabled ends the call here.
    const std::shared_ptr<CSampleBase> sample = samples->GetSample(buttonId - kFirstSampleButton).lock();
    if (!sample) return;
    CReportDest& destination = ScreenDestination();
    destination.SetFileSpec(sample->GetFileSpec());
    OpenAndShowSampleReports(sample->GetFileSpec(), &destination, false);
}

// Null has two meanings: a port outside the list, or a port left without a button in single-port
// mode.
CVXButtonField* CWizardHeader::GetSampleButton(int port) const {
    if (port < 0 || static_cast<std::size_t>(port) >= sampleButtons.size()) return nullptr;
    return sampleButtons[static_cast<std::size_t>(port)];
}
