#pragma once
// CProgramMainFrame: the main frame of this model's program. Beside the shell's own
// commands (CMainFrameBase) it binds the commands that drive documents and report types:
// opening and creating sample files, new sample, save-as, export, converting files, the
// method wizard and the document-window services (close all reports, edit the default
// sample). A sample written to the file of a registered default document makes that
// default take its sample-id sequence again and save itself.

#include <cstdint>

#include "app/mainframe/MainFrameBase.h"
#include "core/hooks/BaseEvtNotify.h"

class CSampleBase;
class CVXViewFrame;

class CProgramMainFrame : public CMainFrameBase, public CBaseEvtNotify<CSampleBase> {
public:
    // Makes a new method wizard frame (its window not yet created); may answer null.
    using MethodWizardFactory = CVXViewFrame* (*)();

    static constexpr unsigned kMethodWizardCommand = 1300;

    // The frame with the gas method wizard.
    CProgramMainFrame();
    // The frame with another method wizard (tests); null: the command opens none.
    explicit CProgramMainFrame(MethodWizardFactory methodWizard);
    ~CProgramMainFrame() override;

    // The shell's set-up, then the document-window services with the reference-file
    // export of the save-as, the report file commands and the conversion command.
    bool InitFrame() override;
    // The shell's menu states; export (1016) is grayed while the report output gave the
    // frame no export handler, so that the command never does nothing without a word.
    void UpdateMenuStates() override;
    // The shell's registration; the first flags bind the sample-report command (1018).
    void SetDocTypeFlags(std::uint16_t typeId, std::uint32_t flags) override;
    // A report window saves its report itself.
    bool IsActiveChildSelfSaving() const override;

    // Command 1300: a new method wizard window, when the frame has a factory. Always true.
    bool RunMethodWizard();
    // Command 1017: converts files of other formats into sample files. Always handled.
    int OnConvertFiles(zEvent* event = nullptr);
    // Stores the export handler the report output makes for the string id under the file
    // kind (replacing a former one) and binds the export command (1016).
    void AddExportHandler(std::int32_t kind, unsigned int stringId);

    // A sample document wrote itself: a registered default document of that file takes
    // its sample-id sequence again and is saved to its own file.
    void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) override;

protected:
    // The shell's document commands, then the method wizard (grayed for a restricted
    // user), the file commands (1035, 1293), list files (1011) and the audit trail (1295).
    void BindDocumentCommands() override;
    // The analyser side's start-up: the data links' retransmission time from
    // "CommTimeout", then the unit type's scheduled start function.
    void RunScheduledInstrumentStartup(UINT message) override;

private:
    int OnMethodWizard(zEvent* event);

    MethodWizardFactory m_methodWizard;
    // Set while the frame saves a default document from inside a sample notification.
    bool m_notificationGuard = false;
};
