#pragma once
// CGasAdsSimpleSampleEditor: the simple layout of a sample document: one form that gathers
// the sample information's lines and mass, the method choice, and the short form of each
// section (tube, degas conditions, analysis conditions, adsorptive, report options), with
// the buttons that load another sample's conditions and add to the sample log. The tube and
// degas short forms appear only where the file's program and the degas switch offer them.
//
// New gas-library data reach the editor in two steps: the hub tells it (code 7 about the
// analysis conditions), it posts the registered message "ORXM_ACONDGASLIB_NEW_DATA" to its own
// window, and reloads its fields when the message arrives - after the notifying code returned.
//
// CGasAdsSimpleMethodEditor and CGasAdsSimpleDefSampleEditor are the same form on the method's
// and the default sample's templates, with the fields that name the samples made from them.

#include <cstdint>
#include <memory>

#include "sample/info/gui/MethodComboReason.h"
#include "storage/gui/editors/NotifyVXI.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/hub/HubCode.h"

class CGasAdsSample;
class CFileSelectComboField;
class CFileSpec;
class CWnd;
struct zEvent;

class CGasAdsSimpleSampleEditor : public CVXIEditor {
public:
    static constexpr unsigned kSampleTemplate = 5431;
    static constexpr unsigned kMethodTemplate = 5541;
    static constexpr unsigned kDefaultSampleTemplate = 5366;
    enum : int {
        kLoadFromSampleButton = 500,
        kViewLogButton = 501,
        kLine1Label = 1000,
        kLine1Field = 1012,
        kLine2Label = 1031,
        kLine2Field = 1043,
        kMethodCombo = 1169,
        kTubeLabel = 10000,
        kTubeCombo = 10001,
        kDegasLabel = 10002,
        kDegasCombo = 10003,
        kAnalysisCombo = 10005,
        kAdsorptiveCombo = 10007,
        kReportsCombo = 10009,
    };
    // The per-file option of files that list the tube.
    static constexpr std::int32_t kTubeOption = 1036;
    static constexpr std::int32_t kGasLibraryChanged = 7;

    CGasAdsSimpleSampleEditor(unsigned int templateId, CGasAdsSample& sample, CVXViewFrame* frame);
    ~CGasAdsSimpleSampleEditor() override;

    int OnViewLog(zEvent* event);
    int OnLoadFromSample(zEvent* event);
    int OnTemplateFileChosen(zEvent* event);
    // The registered message: reloads the fields when it names this editor; 1 then, else 0.
    int OnGasLibraryChanged(std::uintptr_t editor);
    // Hub notifications: code 7 about the analysis conditions posts the registered message.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;

    // Takes another sample file's conditions; refreshes the window or shows the file error.
    bool LoadConditionsFromFile(const CFileSpec& file);

    CGasAdsSample& GetSample() const { return m_sample; }
    const SHubCode& GetAnalysisCondCode() const { return m_analysisCode; }
    static unsigned GasLibraryMessage();

private:
    class CMessageWindow;

    void SetLinePrompts();
    // The method combo, which the sample's state greys, says why while the points are
    // entered by hand (a method would replace the settings they were completed with).
    void ExplainMethodCombo();
    void RefreshWindow();

    CGasAdsSample& m_sample;
    CFileSelectComboField* m_methodCombo = nullptr;
    CMethodComboReason m_methodReason;
    SHubCode m_analysisCode;
    std::unique_ptr<CMessageWindow> m_messageWindow;
    // Holds the analysis conditions' code, through which new gas-library data are told.
    std::unique_ptr<NotifyVXI<CGasAdsSimpleSampleEditor>> m_analysisItem;
};

// The method's form adds how the samples made from the method are named: the next
// identifier (1164), the own-directory box (2400) enabling the directory (2401) and the
// auto-number box (2403), which enables the identifier, and the file-name template (1165).
class CGasAdsSimpleMethodEditor : public CGasAdsSimpleSampleEditor {
public:
    enum : int { kNextIdField = 1164, kFileNameField = 1165, kDirectoryCheck = 2400, kDirectoryField = 2401,
                 kNumberingCheck = 2403 };

    CGasAdsSimpleMethodEditor(CGasAdsSample& method, CVXViewFrame* frame);
};

// The default sample's form adds the next identifier (1164) and the file-name template (1165).
class CGasAdsSimpleDefSampleEditor : public CGasAdsSimpleSampleEditor {
public:
    enum : int { kNextIdField = 1164, kFileNameField = 1165 };

    CGasAdsSimpleDefSampleEditor(CGasAdsSample& sample, CVXViewFrame* frame);
};

// The simple editor of the document's class in the window (sample 5431, method 5541, default
// sample 5366); false, with message 1771, when its template cannot be made.
bool OpenGasAdsSimpleEditor(CGasAdsSample& sample, CVXViewFrame* window);
// Installs the editors of every sample, method and default-sample window: the simple editor
// as the basic view, the sample-information editor as the first tab of the section view.
void InstallGasAdsSampleEditorMakers();
