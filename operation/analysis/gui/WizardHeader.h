#pragma once
// CWizardHeader: the header of the analysis and service-test windows. Besides the view
// selector it carries one button per sample port (the sample's reports), the three
// operator-command buttons (continue 500, suspend 501, resume 502), each opening a command
// prompt, and the button of the live graph's options.

#include <memory>
#include <vector>

#include "operation/analysis/gui/WizardHeaderViewBase.h"

class CAnalysisSamplesData;
class CAnalysisStateInterface;
class CInstConfig4810;
class CLiveGraphBase;
class CModelessOwner;
class CStr;
class CVXButtonField;
class QWidget;
namespace NInstLog {
class CInstLogBase;
}

class CWizardHeader : public CWizardHeaderViewBase {
public:
    static constexpr int kCommandButtonA = 500;
    static constexpr int kCommandButtonB = 501;
    static constexpr int kCommandButtonC = 502;
    static constexpr int kCommandLabel = 503;
    // Cancel, beside the three commands: enabled while any of them is.
    static constexpr int kCommandButtonCancel = 504;
    static constexpr unsigned kCancelIcon = 36220;
    static constexpr unsigned kCancelCaption = 39603;
    static constexpr int kFirstSampleButton = 520;
    static constexpr int kSampleLabel = 550;
    static constexpr int kGraphButton = 551;

    CWizardHeader(CWizardFrameBase* frame, std::shared_ptr<CInstConfig4810> config,
                  std::shared_ptr<NInstLog::CInstLogBase> instrumentLog);
    ~CWizardHeader() override;

    void ShowCommands(CAnalysisStateInterface* target, std::shared_ptr<CAnalysisSamplesData> samples);
    void SetSamples(std::shared_ptr<CAnalysisSamplesData> samples);
    void ClearSamples();
    void Reset();
    void EnableCommandButtonA(bool on);
    void EnableCommandButtonB(bool on);
    void EnableCommandButtonC(bool on);
    // The three commands at once (continue, suspend, resume), as a port's state changes. The
    // keyboard follows them: once the run's commands are first offered it lands on the first
    // enabled one (Suspend), and a command it sat on that goes grey hands it to the one that
    // takes its place (Resume after Suspend, and back); never out of a field the user types
    // in, nor into this window while another one is in front.
    void SetCommandsEnabled(bool continueOn, bool suspendOn, bool resumeOn);
    std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const { return instrumentLog; }
    void SetLiveGraph(CLiveGraphBase* graph);
    int OpenCommandPrompt(int kind, unsigned captionId);
    int OpenCommandPromptZero();
    void OpenSampleReports(int buttonId);

    // The open prompt; null when none.
    CModelessOwner* GetPromptOwner() const { return promptOwner.get(); }
    // Closes an open prompt without its command: the run it was for has ended.
    void CloseCommandPrompt();
    CVXButtonField* GetSampleButton(int port) const;
    int GetSampleButtonCount() const { return static_cast<int>(sampleButtons.size()); }

private:
    CVXButtonField* CreateButton(const CStr& caption, int controlId, int (CWizardHeader::*handler)(zEvent*),
                                 unsigned iconId, double widthFactor);
    void CreateCommandButtons(unsigned iconA, unsigned iconB, unsigned iconC, unsigned captionD, unsigned captionE,
                              unsigned captionF);
    void BuildSampleButtons(const CAnalysisSamplesData& list);
    void ClosePrompt();
    int OnCommandA(zEvent* event);
    int OnCommandB(zEvent* event);
    int OnCommandC(zEvent* event);
    int OnCommandCancel(zEvent* event);
    void UpdateCancelButton();
    void HandKeyboardToCommand(QWidget* before);
    int OnGraph(zEvent* event);
    int OnSampleButton(zEvent* event);

    CAnalysisStateInterface* commandTarget = nullptr;
    std::shared_ptr<CAnalysisSamplesData> samples;
    CLiveGraphBase* liveGraph = nullptr;
    bool useIcons = true;
    std::shared_ptr<CInstConfig4810> config;
    std::unique_ptr<CModelessOwner> promptOwner;
    CVXButtonField* commandButtonA = nullptr;
    CVXButtonField* commandButtonB = nullptr;
    CVXButtonField* commandButtonC = nullptr;
    CVXButtonField* commandButtonCancel = nullptr;
    CVXButtonField* graphButton = nullptr;
    std::vector<CVXButtonField*> sampleButtons;
    CVXButtonField* commandLabel = nullptr;
    CVXButtonField* sampleLabel = nullptr;
    std::shared_ptr<NInstLog::CInstLogBase> instrumentLog;
    bool graphButtonAllowed = true;
    // The run's commands were offered and the keyboard has not been to one of them yet.
    bool keyboardToCommandPending = false;
};
