#pragma once
// CAnalysisStatePromptBase: the modeless prompt in which the operator confirms an
// operator command (0 cancel, 1 suspend, 2 resume, 3 continue) and, where the command
// allows it, ticks the ports it applies to. OK runs the command on the window's state and
// writes it into each chosen sample's log and the unit's event log.

#include <cstdint>
#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/dialogs/VXFormDialog.h"

class CAnalysisSamplesData;
class CAnalysisStateInterface;
class CWizardHeader;

class CAnalysisStatePromptBase : public CVXFormDialog {
public:
    static constexpr unsigned kPortsTemplate = 1261;
    static constexpr unsigned kPlainTemplate = 1132;
    static constexpr int kFirstPortBox = 100;
    static constexpr int kCaptionText = 2017;
    // The command kinds.
    static constexpr int kCancelCommand = 0;

    // The question ("Cancel the analysis on Unit 1: S/N ...?") stands in the window; its title
    // names the command alone, which a title bar shows whole.
    CAnalysisStatePromptBase(QWidget* parent, int kind, const CStr& question, CWizardHeader* header,
                             CAnalysisStateInterface* target, std::shared_ptr<CAnalysisSamplesData> samples);
    ~CAnalysisStatePromptBase() override;

    bool OffersPorts() const { return m_offersPorts; }
    int GetCommandKind() const { return commandKind; }

    // The log text of a command kind.
    static unsigned LogTextId(int kind);
    // The window title of a command kind.
    static unsigned TitleId(int kind);
    // Tells the operator, over the analysis window and once the call in hand has returned,
    // that a cancel came too late.
    static void ShowLateCancel(CWizardHeader* header, const CStr& text);

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;
    // No (Esc): the run's window is left as it was, the keyboard given back.
    bool CanCancel() override;

private:
    // Whether port g's box can be ticked.
    bool PortChoosable(int port) const;
    void RunCommand();
    void LogCommand(int port);
    void LogLateCancel(int port);
    // Once the prompt has gone (queued), the run's window is in front again with the keyboard
    // where it was as the prompt opened: the workspace would hand it to another window.
    void GiveKeyboardBack();

    CWizardHeader* header;
    CAnalysisStateInterface* commandTarget;
    std::shared_ptr<CAnalysisSamplesData> samples;
    std::uint16_t spare = 0;
    int commandKind;
    CStr m_question;
    bool m_offersPorts = false;
    // Per port: the command applied to it when the prompt opened.
    std::vector<bool> m_applicableAtOpen;
    // The control of the run's window that had the keyboard as the prompt opened (else the
    // prompt's owner in that window).
    QPointer<QWidget> m_keyboardBefore;
};
