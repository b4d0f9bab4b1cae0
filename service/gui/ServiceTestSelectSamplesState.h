#pragma once
// CServiceTestSelectSamplesState: the first state of the service-test wizards, in which
// the operator chooses the run's service-test file. Before the wizard moves on to the
// run, the file's script is written once into a trial buffer of the run's size, so that a
// script that would not fit the analyser (or records more than 128 recordings) keeps the
// operator here; a script without steps is refused as well. In user diagnostics the
// operator picks a stored test as a template and the state makes the run's numbered file
// from it; in the service tests a file chosen in the template folder is run on such a copy
// too, so that a run never writes into a template.

#include <cstdint>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "ui/wizard/StateViewList.h"
#include "ui/wizard/WizzardState.h"

class CInstConfigBase;
class CModelessOwner;
class CReportDest;
class CScrSample;
class CServiceTestSamplesData;
class CServiceTestSelectSamplesStateView;

class CServiceTestSelectSamplesState : public CWizzardState {
public:
    static constexpr unsigned kTooLongWarning = 2385;
    static constexpr unsigned kTooManyRecordingsWarning = 0x956;
    static constexpr unsigned kRefusedStepWarning = 36602;
    static constexpr unsigned kNoStepsError = 2640;
    // Modes of the wizards (as the run state's): service test, degassing-station service
    // test, user and scheduled diagnostics.
    static constexpr int kUserDiagnostics = 2;

    CServiceTestSelectSamplesState(CWizzardState* wizard, std::shared_ptr<CServiceTestSamplesData> samples,
                                   std::shared_ptr<CInstConfigBase> config, int mode);
    ~CServiceTestSelectSamplesState() override;

    // Active, with button 0 disabled.
    void Activate() override;
    // Next: the trial of the chosen file's script, then key 1.
    void OnButton1() override;
    // The wizard ends (key 3).
    void OnButton3() override;
    void OnButton0() override {}
    void OnButton2() override {}
    // The page on the template of the mode (1130 in the service tests, 1221 in the
    // diagnostics); in the diagnostics the file choice is evaluated once at once.
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;

    // The text the operator gives the new file of user diagnostics (line 2 of its
    // information, at most 41 characters); emptied whenever a state is built.
    static CStr& NewFileText();

    // ---- User diagnostics ----------------------------------------------------------------
    // The stored test chosen as the template: opened read-only (null when it cannot be).
    std::unique_ptr<CScrSample> ChooseTemplate(const CFileSpec& file);
    // The run file's name from the template's file-name code, the unit's serial number
    // and the file counter, which moves past the names taken; empty without a template.
    const CFileSpec& NameNewFile();
    // A test was chosen: button 1 on and the samples marked loaded.
    void OnTemplateChosen();
    // The run's file at the new name with the template's set-up and lines 2 and 3 of its
    // information empty; null when no document could be made.
    std::shared_ptr<CScrSample> MakeNewFile();

    // The file of port 0, its script tried; true when the run may start (the file saved).
    bool TryRunFile(CScrSample& file);
    // The error post of a script without steps while it is open; null otherwise.
    CModelessOwner* GetErrorPost() const { return m_errorPost.get(); }

    int GetMode() const { return m_mode; }
    // 0 the analyser, 1 the degassing station.
    std::int32_t GetInstrumentKind() const;
    const std::shared_ptr<CServiceTestSamplesData>& GetSamples() const { return m_samples; }
    // The wizard's report destination; null without one.
    CReportDest* GetReportDest() const;
    std::uint16_t GetFileCounter() const { return m_fileCounter; }
    const CFileSpec& GetTemplateFile() const { return m_templateFile; }
    const CFileSpec& GetNewFile() const { return m_newFile; }
    // A view of the state comes and goes with its window; a window's page switch can make a
    // new view before the old one is destroyed, so the state knows all of them and lets each
    // know when it goes first. The newest is the current one.
    void AttachView(CServiceTestSelectSamplesStateView* view) { m_views.Attach(view); }
    void DetachView(CServiceTestSelectSamplesStateView* view) { m_views.Detach(view); }
    CServiceTestSelectSamplesStateView* GetView() const { return m_views.Current(); }

private:
    void Key(int key);
    // Modes 2 and 3: the new file made, saved and put on port 0; false when none was made.
    bool PlaceNewFile();
    // Modes 0 and 1: a file of port 0 that lies in the template folder is replaced there by
    // a numbered copy made in the service tests' folder; false when no copy could be made
    // (the template stays on the port).
    bool PlaceRunCopyOfTemplate();
    std::unique_ptr<CScrSample> OpenTemplate() const;

    std::uint16_t m_fileCounter = 0;
    std::shared_ptr<CInstConfigBase> m_config;
    CStateViewList<CServiceTestSelectSamplesStateView> m_views;
    std::shared_ptr<CServiceTestSamplesData> m_samples;
    CFileSpec m_templateFile;
    CFileSpec m_newFile;
    std::unique_ptr<CModelessOwner> m_errorPost;
    int m_mode;
};
