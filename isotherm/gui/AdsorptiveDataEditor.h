#pragma once
// CAdsorptiveDataEditor: the full form of an adsorptive-property record: its names and
// molecular values, the source of its compressibility correction (a gas property file or
// the nonideality factor), its dosing mode with the vapour settings and an optional
// mixture of an active and a balance gas. Which controls it shows depends on the form
// (a control the form lacks gets no field) and on the options of the program that made
// the document (the per-file flags).
//
// Besides editing, the form computes values: a gas property file (*.FPI) loaded into the
// record brings its molecular values with it, and a mixture takes its MFC constant and
// thermal conductivity from its two gases (MixGasProperties).
//
// A form whose record the isotherm's reduction takes can hold back the changes that replace
// several of its values at once (a property file loaded, another adsorptive file chosen)
// and the changes of its Psat table: KeepsRecordChange and OnPsatTableOpened.

#include <cstdint>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/gui/editors/VXIEditor.h"

class CWnd;
class PSatTableEditor;
class CFileSelectComboField;
class CVXButtonField;
class CVXCheckField;
class CVXRadioField;
template <class T>
class CVXNumericEditField;
struct zEvent;

class CAdsorptiveDataEditor : public CVXIEditor {
public:
    // Form ids of its controls.
    static constexpr int kFileCombo = 130;
    static constexpr int kShortName = 114;
    static constexpr int kPsatTableButton = 119;
    static constexpr int kNonCondensing = 116;
    static constexpr int kManifoldPressure = 111;
    static constexpr int kHardSphereDiameter = 122;
    static constexpr int kCrossSectionalArea = 102;
    static constexpr int kMolecularWeight = 132;
    static constexpr int kMfcGasConstant = 107;
    static constexpr int kThermalConductivity = 153;
    static constexpr int kCorrectionFirst = 150;
    static constexpr int kCorrectionLast = 151;
    static constexpr int kVaporRelationFirst = 172;
    static constexpr int kVaporRelationLast = 173;
    static constexpr int kCompressibilitySwitch = 109;
    static constexpr int kPropertyFileLabel = 128;
    static constexpr int kPropertyFileName = 129;
    static constexpr int kLoadPropertyFile = 110;
    static constexpr int kSavePropertyFile = 121;
    static constexpr int kNonidealityFactor = 117;
    static constexpr int kDensityConversionFactor = 105;
    static constexpr int kDosingModeFirst = 140;
    static constexpr int kDosingOptionA = 100;
    static constexpr int kDosingOptionB = 120;
    static constexpr int kVaporOption = 101;
    static constexpr int kVaporTemperature = 125;
    static constexpr int kVaporMode = 169;
    static constexpr int kMixtureLabel = 161;
    static constexpr int kGasMixture = 160;
    static constexpr int kActiveGasPercent = 162;
    static constexpr int kBalanceGasCombo = 165;
    static constexpr int kActiveGasCombo = 167;

    // The form over the subset's record (both must outlive the editor) inside the frame;
    // extendedModes offers the fifth dosing mode.
    CAdsorptiveDataEditor(unsigned int formId, CAdsorptiveDataSubset& subset, CVXViewFrame* frame,
                          bool extendedModes);
    ~CAdsorptiveDataEditor() override;

    // After the base: a lock-mask change for the editor's own code checks the vapour button.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    // After the base reload: the limits, the dosing controls and the property source.
    void LoadFields() override;

    // Sets the record's MFC gas constant and thermal conductivity from the active gas A
    // and the balance gas B at the record's active-gas percentage; a value that cannot be
    // computed stays as it was.
    void MixGasProperties(const CAdsorptiveDataSubset& activeGas, const CAdsorptiveDataSubset& balanceGas);

    // Adds a combo of adsorptive files (library category 0) bound to the text, listing
    // neither mixtures nor vapour-mode adsorptives, without the browse entry, with the
    // handler on its selections. requiredText, when not empty, keeps the files of that
    // identity only; handlerData is 0 for the editor's own combos (the handler needs none).
    CFileSelectComboField* AddAdsorptiveFileCombo(int controlId, CStr* boundText, const CStr& requiredText,
                                                  int (CAdsorptiveDataEditor::*handler)(zEvent*), int handlerData);

    CAdsorptiveDataSubset& GetSubset() const { return m_subset; }
    // The editor as the program passes windows around (the owner of its messages).
    CWnd* GetWindowObject();
    bool IsVaporMode() const { return m_vaporMode; }
    // The open active gas of the mixture, or null.
    const CAdsorptiveDataSubset* GetActiveGas() const { return m_activeGas.get(); }

    // ---- Handlers (each answers 1: handled; the event may be null) ------------------------
    int OnAdsorptiveFileSelected(zEvent* event);
    int OnPsatTable(zEvent* event);
    int OnCorrectionChanged(zEvent* event);
    int OnManifoldPressureChanged(zEvent* event);
    int OnDosingModeChanged(zEvent* event);
    int OnVaporOptionChanged(zEvent* event);
    int OnVaporModeChanged(zEvent* event);
    int OnVaporRelationChanged(zEvent* event);
    int OnMoleculeValueChanged(zEvent* event);
    int OnLoadPropertyFile(zEvent* event);
    int OnSavePropertyFile(zEvent* event);
    int OnActiveGasChanged(zEvent* event);
    int OnBalanceGasChanged(zEvent* event);

protected:
    // The gas property file to load (save: to write); false when the user cancelled.
    // The file selector of parameter files; tests answer in its place.
    virtual bool ChoosePropertyFile(bool save, CStr& path);
    // A change that replaced several of the record's values at once (a gas property file
    // loaded, another adsorptive file chosen) is in the record, kept holding the record as
    // it was: whether the change stands. A form that answers false has put the record back.
    // Here every change stands.
    virtual bool KeepsRecordChange(const CAdsorptiveDataSubset::SData& kept);
    // The Psat table window has just been opened over the record's table.
    virtual void OnPsatTableOpened(PSatTableEditor& window);

private:
    bool Has(int controlId) const;
    bool Flag(std::int32_t id) const;
    void CreateFields(bool extendedModes);
    void CreateCompressibilityFields(std::uint16_t notifyMask);
    void CreateDosingFields(bool extendedModes, std::uint16_t notifyMask);
    void CreateMixtureFields(std::uint16_t notifyMask);
    void ArrangeDosingModeControls();
    void UpdatePropertySourceDisplay();
    // The answer to the lock-mask question: the mask, or 8 when nobody answered.
    std::uint16_t AskUpdateMask();
    // Accepts (true) or refuses a property file's read status, with its warning.
    bool CheckPropertyFileStatus(int status, const CStr& path);
    void ShowText(int controlId, const CStr& text);

    CAdsorptiveDataSubset& m_subset;
    bool m_vaporMode = false;
    std::unique_ptr<CAdsorptiveDataSubset> m_activeGas;
    std::unique_ptr<CWnd> m_messageOwner;

    CFileSelectComboField* m_fileCombo = nullptr;
    CVXButtonField* m_psatButton = nullptr;
    CVXCheckField* m_nonCondensing = nullptr;
    CVXNumericEditField<double>* m_manifoldPressure = nullptr;
    CVXNumericEditField<double>* m_hardSphereDiameter = nullptr;
    CVXNumericEditField<double>* m_crossSectionalArea = nullptr;
    CVXNumericEditField<double>* m_molecularWeight = nullptr;
    CVXNumericEditField<double>* m_mfcGasConstant = nullptr;
    CVXNumericEditField<double>* m_thermalConductivity = nullptr;
    CVXRadioField* m_correction = nullptr;
    CVXRadioField* m_vaporRelation = nullptr;
    CVXCheckField* m_compressibilitySwitch = nullptr;
    CVXButtonField* m_loadPropertyFile = nullptr;
    CVXButtonField* m_savePropertyFile = nullptr;
    CVXNumericEditField<double>* m_nonidealityFactor = nullptr;
    CVXNumericEditField<double>* m_densityConversionFactor = nullptr;
    CVXRadioField* m_dosingMode = nullptr;
    CVXCheckField* m_dosingOptionA = nullptr;
    CVXCheckField* m_dosingOptionB = nullptr;
    CVXCheckField* m_vaporOption = nullptr;
    CVXNumericEditField<double>* m_vaporTemperature = nullptr;
    CVXCheckField* m_vaporModeCheck = nullptr;
    CVXCheckField* m_gasMixture = nullptr;
    CVXNumericEditField<double>* m_activeGasPercent = nullptr;
    CFileSelectComboField* m_balanceGasCombo = nullptr;
    CFileSelectComboField* m_activeGasCombo = nullptr;
};
