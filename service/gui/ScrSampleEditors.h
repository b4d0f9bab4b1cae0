#pragma once
// The editors of a service-test file: the sample editor (template 1120) with the short
// forms of its three sections, and the pages of the information (1121), the conditions
// (1122) and the report options (1124). Each editor follows the sample's state: the
// fields registered with a state mask are disabled while the state is in it.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "scripts/editing/ScriptImportHost.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/views/SubEditor.h"

class CFileSelectComboField;
class CFileSpec;
class CScrAnalysisCond;
class CScrReportOpt;
class CScrSegmentedSection;
class CScrRptListSubEdit;
class CScrSample;
class CScrSampleInfo;
struct zEvent;

// States of a sample with a run: 1 finished, 2 under way, 4 further data.
inline constexpr std::uint16_t kScrRunStates = 1 | 2;
inline constexpr std::uint16_t kScrDataStates = 1 | 2 | 4;

// The information's first two lines and its file-name code, inside the sample editor.
class CScrSmpInfoSubEditor : public CSubEditor {
public:
    CScrSmpInfoSubEditor(CVXBaseView* owner, CScrSampleInfo& info);
    void Reload() override;

private:
    CScrSampleInfo& m_info;
};

// A section's file combo in the sample editor: the kind's files of the section in the
// service-test folder, showing the section's name; a chosen file loads the section.
class CScrSectionFileSubEditor : public CSubEditor {
public:
    CScrSectionFileSubEditor(CVXBaseView* owner, CScrSegmentedSection& section, int comboId, const char16_t* pattern);
    void Reload() override;
    int OnFileChosen(zEvent* event);

private:
    CScrSegmentedSection& m_section;
    CStr m_name;
    CFileSelectComboField* m_combo = nullptr;
};

// The conditions file (combo 1501) and the script's steps, read-only.
class CScrAnalysisCondNoviceSubEditor : public CScrSectionFileSubEditor {
public:
    static constexpr int kComboId = 1501;

    CScrAnalysisCondNoviceSubEditor(CVXBaseView* owner, CScrAnalysisCond& conditions);
};

// The report-options file (combo 1513) and the report list.
class CScrReportOptNoviceSubEditor : public CScrSectionFileSubEditor {
public:
    static constexpr int kComboId = 1513;

    CScrReportOptNoviceSubEditor(CVXBaseView* owner, CScrReportOpt& options);
    void Reload() override;

private:
    CScrRptListSubEdit* m_list = nullptr;
};

class CScrSimpleSampleEditor : public CVXIEditor {
public:
    static constexpr unsigned kTemplateId = 1120;
    static constexpr int kCopySetup = 1661;
    static constexpr int kSaveSetup = 1663;

    CScrSimpleSampleEditor(CScrSample& sample, CVXViewFrame* frame);
    ~CScrSimpleSampleEditor() override;

    int OnCopySetup(zEvent* event);
    int OnSaveSetup(zEvent* event);

private:
    CScrSample& m_sample;
};

class CScrSmpInfoEditor : public SmpInfoEditorBase {
public:
    static constexpr unsigned kTemplateId = 1121;
    static constexpr int kAddComment = 1664;
    static constexpr int kCodeField = 504;
    static constexpr int kFlagField = 1669;
    static constexpr int kNumberField = 1670;

    CScrSmpInfoEditor(CScrSampleInfo& info, CScrSample& sample, CVXViewFrame* frame);
    ~CScrSmpInfoEditor() override;
    void LoadFields() override;

    int OnAddComment(zEvent* event);
    int OnCopySetup(zEvent* event);
    int OnSaveSetup(zEvent* event);

private:
    CScrSampleInfo& m_scrInfo;
    CScrSample& m_sample;
};

class CScrAnalysisCondEditor : public CVXIEditor, public IScrScriptImportHost {
public:
    static constexpr unsigned kTemplateId = 1122;
    static constexpr int kNameField = 1500;
    static constexpr int kLoad = 1661;
    static constexpr int kSave = 1663;

    CScrAnalysisCondEditor(CScrAnalysisCond& conditions, CVXViewFrame* frame);
    ~CScrAnalysisCondEditor() override;

    // A service-test file of the kind opened for its script, or its file error.
    std::unique_ptr<CScrImportFile> OpenServiceTestFile(std::int32_t kind, const CStr& path, CStr& error) override;
    bool IsScriptEditable() const { return m_scriptEditable; }

    int OnLoad(zEvent* event);
    int OnSave(zEvent* event);

private:
    CScrAnalysisCond& m_conditions;
    bool m_scriptEditable = false;
};

class CScrReportOptEditor : public CVXIEditor {
public:
    static constexpr unsigned kTemplateId = 1124;
    static constexpr int kNameField = 1512;
    static constexpr int kLoad = 1661;
    static constexpr int kAddFrom = 1662;
    static constexpr int kSave = 1663;

    CScrReportOptEditor(CScrReportOpt& options, CVXViewFrame* frame);
    ~CScrReportOptEditor() override;

    int OnLoad(zEvent* event);
    int OnAddFrom(zEvent* event);
    int OnSave(zEvent* event);

private:
    CScrReportOpt& m_options;
    CScrRptListSubEdit* m_list = nullptr;
};

// Installs the editors' makers and the report choice of the service-test documents.
void InstallScrDocumentEditors();

// The set-up copy of buttons 1661 (a service-test file chosen in the service-test folder);
// whether it was copied. The view is reloaded and marked modified; a failure shows the
// file error.
bool CopyServiceTestSetup(CVXIEditor& view, CScrSample& sample);
// Button 1663: the document saved as another service-test file; warning 2062 on failure.
void SaveServiceTestSetup(CVXBaseView& view, CScrSample& sample);
