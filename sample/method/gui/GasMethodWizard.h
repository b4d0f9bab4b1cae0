#pragma once
// CGasMethodWizard: the gas-adsorption method wizard. Page 1 asks for the kind of
// material and its morphology, page 2 for the degas temperature, the adsorptive and the
// reports; Finish makes a new method file from fixed recipes keyed by the answers and
// opens it as an untitled document.

#include <bitset>
#include <cstdint>

#include "core/files/FileSpec.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "sample/method/MethodWizardAnswers.h"
#include "sample/method/gui/MethodWizard.h"

class CMethodAdsorptiveCombo;
class CMethodView;
class CVXCheckListBoxField;
class CVXFormView;
class CVXListBoxField;
class CVXField;
class CVXStaticField;
struct zEvent;

class CGasMethodWizard : public CMethodWizard {
public:
    enum EMorphology : int { kMorphology0 = 0, kMorphology1 = 1, kMorphology2 = 2 };

    static constexpr std::uint16_t kMethodFileType = 300;
    static constexpr std::uint16_t kMethodDocumentType = 338;
    static constexpr unsigned kTitleText = 3083;
    static constexpr unsigned kPage1Template = 5581;
    static constexpr unsigned kPage2Template = 5582;
    // Page 1.
    static constexpr int kFirstMorphologyId = 16700;
    static constexpr int kLastMorphologyId = 16702;
    static constexpr int kMaterialListId = 16800;
    static constexpr unsigned kFirstMaterialText = 8270;
    static constexpr int kMaterialCount = 7;
    // Page 2.
    static constexpr int kDegasTemperatureId = 16810;
    static constexpr int kDegasUnitLabelId = 16811;
    static constexpr int kDegasPromptLabelId = 16812;
    static constexpr int kDescriptionId = 16813;
    static constexpr int kAdsorptiveComboId = 16820;
    static constexpr int kReportListId = 16830;
    static constexpr unsigned kFirstDescriptionText = 8279;
    static constexpr unsigned kFirstReportText = 8287;
    // Warnings.
    static constexpr unsigned kNoReportChosenWarning = 8294;
    static constexpr unsigned kAdsorptiveMissingInLibraryWarning = 8297;
    static constexpr unsigned kAdsorptiveMissingInFolderWarning = 8298;
    static constexpr unsigned kCannotCreateMethod = 1397;

    explicit CGasMethodWizard(std::uint16_t typeId = kMethodFileType);
    ~CGasMethodWizard() override;

    // Builds both pages and shows page 1; no page (the frame stays hidden and goes)
    // without a method folder or a nitrogen adsorptive; false when a page template is
    // missing.
    bool CreateViews() override;
    bool Finish() override;
    // True when a listed report is checked; else warning 8294.
    bool CanFinish() override;

    // The new method's file: the method folder, "*.MTH", the next unused name of the
    // method file type. False (after warning 3084) when no folder for methods is known.
    bool GetMethodFileSpec(CFileSpec& spec) const;
    // The frame shows exactly the page and cannot be resized or maximised; it moves to
    // the top-left corner of the window area.
    void FitToPage(CVXFormView* page);

    std::uint16_t GetTypeId() const { return m_typeId; }

    // ---- The answers ------------------------------------------------------------------
    // The selected material 0..6; 7 without a list or a selection.
    int GetMaterial() const;
    EMorphology GetMorphology() const { return m_morphology; }
    double GetDegasTemperature() const { return m_degasTemperature.GetValue(); }
    // Whether the report list has the item and it is checked.
    bool IsReportChosen(int item) const;
    // The kind of the adsorptive selected in the combo.
    EMethodAdsorptiveKind GetAdsorptiveKind() const;
    SMethodWizardAnswers GetAnswers() const;

    CVXListBoxField* GetMaterialList() const { return m_materialList; }
    CVXCheckListBoxField* GetReportList() const { return m_reportList; }
    CMethodAdsorptiveCombo* GetAdsorptiveCombo() const { return m_adsorptiveCombo; }
    CVXStaticField* GetDescription() const { return m_description; }
    CVXField* GetDegasTemperatureField() const { return m_degasTemperatureField; }

    // ---- Event handlers --------------------------------------------------------------
    int OnMaterialChanged(zEvent* event);
    int OnAdsorptiveChanged(zEvent* event);

private:
    CMethodView* MakeFirstPage();
    CMethodView* MakeSecondPage();
    void RebuildReportList();
    // The combo's file, else the default nitrogen file; empty (after warning 8297 or
    // 8298) when that file is not on disk.
    CFileSpec ResolveAdsorptiveFile() const;
    // Makes the document and opens its window; false keeps the wizard open.
    bool CreateMethod(const CFileSpec& spec, const SMethodWizardAnswers& answers);

    std::uint16_t m_typeId;
    CVXListBoxField* m_materialList = nullptr;
    CVXField* m_degasTemperatureField = nullptr;
    CVXStaticField* m_description = nullptr;
    CMethodAdsorptiveCombo* m_adsorptiveCombo = nullptr;
    CVXCheckListBoxField* m_reportList = nullptr;
    EMorphology m_morphology = kMorphology0;
    DSoakTemp m_degasTemperature;
    CStr m_adsorptiveName;
    CFileSpec m_nitrogenFile;
    // The user's checks, kept while the report list is rebuilt.
    std::bitset<kReportItemCount> m_reportMemory;
};

// The factory the main frame opens the method wizard with.
CVXViewFrame* NewGasMethodWizard();
