#pragma once
// CServiceTestSelectSamplesStateView: the page of the service-test wizards' first state.
// In the service tests (template 1130) the operator picks the run's file with the port's
// sample editor and may set the reports at the end of the run (button 1460, a dialog on a
// copy of the wizard's destination). In user diagnostics (template 1221) the operator
// picks a stored diagnostic test of the template folder (combo 1668); the page shows the
// name of the new file made from it (1141), takes the text the new file gets (1043) and
// edits the wizard's report destination in place.

#include <memory>

#include "core/text/Str.h"
#include "ui/frames/VXFormView.h"

class CAnalysisSamplesSubEditor;
class CFileSelectComboField;
class CReportDestSubEditor;
class CServiceTestSamplesData;
class CServiceTestSelectSamplesState;
class CVXButtonField;
class CVXTextEditField;
struct zEvent;

class CServiceTestSelectSamplesStateView : public CVXFormView {
public:
    static constexpr unsigned kSamplesTemplate = 1130;
    static constexpr unsigned kTemplateFileTemplate = 1221;
    static constexpr int kReportsButton = 1460;
    static constexpr int kFileCombo = 1668;
    static constexpr int kNewFileName = 1141;
    static constexpr int kNewFileText = 1043;
    static constexpr int kNewFileLabel = 1031;
    static constexpr int kCommentControl = 1117;
    static constexpr int kNumberControl = 1670;
    static constexpr int kNewFileTextLength = 41;

    // In the frame's view rectangle, on the template of the state's mode; links itself to
    // the state and, on template 1221, evaluates the file choice once.
    CServiceTestSelectSamplesStateView(CVXViewFrame* frame, CServiceTestSelectSamplesState* state);
    ~CServiceTestSelectSamplesStateView() override;

    // The state goes before the view: nothing of it is used any more.
    void ForgetState() { m_state = nullptr; }

    // The fields, the file list again, then wizard button 1.
    void LoadFields() override;
    // The view's data changed (also after Next): the message line cleared, the port
    // editor reloaded, and the text the operator gave written into the file of port 0.
    void Refresh();
    // Button 1 on exactly when no field shows an error and (1130) port 0 holds a file or
    // (1221) a test was chosen.
    void UpdateNextButton();
    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;

    // The test chosen in the combo (also the first evaluation of the page).
    void OnFileChosen();
    // Button 1460: the report-destination dialog on a copy of the wizard's destination,
    // taken back only on OK.
    int OnReportsClicked(zEvent* event);

    unsigned GetTemplateId() const { return m_templateId; }
    CAnalysisSamplesSubEditor* GetSamplesEditor() const { return m_samplesEditor; }
    CFileSelectComboField* GetFileCombo() const { return m_fileCombo; }
    CVXTextEditField* GetNewFileTextField() const { return m_newFileTextField; }
    CReportDestSubEditor* GetDestinationEditor() const { return m_destinationEditor; }
    const CStr& GetChosenFileName() const { return m_chosenFileName; }

protected:
    void OnViewDestroy() override;

private:
    int OnFileComboChanged(zEvent* event);
    // Empties the file list's choice after it was filled.
    void RefillFileList();
    void AddSamplesFields();
    void AddTemplateFileFields();

    CStr m_chosenFileName;
    CServiceTestSelectSamplesState* m_state;
    std::shared_ptr<CServiceTestSamplesData> m_samples;
    unsigned m_templateId;
    CAnalysisSamplesSubEditor* m_samplesEditor = nullptr;
    CVXButtonField* m_reportsButton = nullptr;
    CFileSelectComboField* m_fileCombo = nullptr;
    CVXTextEditField* m_newFileTextField = nullptr;
    CReportDestSubEditor* m_destinationEditor = nullptr;
};
