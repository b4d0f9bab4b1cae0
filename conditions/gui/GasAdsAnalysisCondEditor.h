#pragma once
// CGasAdsAnalysisCondEditor: the form of a sample's analysis conditions for the program's
// own analyser models (capability 1028). It holds the top of the conditions -- the library
// file they came from, the collection type, the absolute-pressure and model switches and
// the analysis gas -- and opens every option block as a page of its own in a child window
// of the document window (a second press shows the open page). It follows the sample's
// lock, keeps the open pages in step with the collection type and the absolute-pressure
// switch, and freezes the measured options to entered values under lock code 4.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CAnalysisCondPages;
class CFileSelectComboField;
class CGasAdsAnalysisCond;
class CLocalAdsorptiveCombo;
class CSubsetOptions;
class CVXCheckField;
class CVXRadioField;
class CWnd;
struct zEvent;

class CGasAdsAnalysisCondEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    // Control ids of the form's templates.
    static constexpr int kPressureTableCollection = 11503;
    static constexpr int kDosingCollection = 11504;
    static constexpr int kAbsoluteSwitch = 11515;
    static constexpr int kModelSwitch = 11500;
    static constexpr int kPressureTableButton = 11505;
    static constexpr int kPressureOptionsButton = 11506;
    static constexpr int kDosingButton = 11507;
    static constexpr int kPreparationButton = 11510;
    static constexpr int kFreeSpaceButton = 11511;
    static constexpr int kPoAndTButton = 11512;
    static constexpr int kEquilibrationButton = 11513;
    static constexpr int kBackfillButton = 11514;
    static constexpr int kFileCombo = 11502;
    static constexpr int kAdsorptiveCombo = 130;
    static constexpr int kAdsorptiveButton = 12672;
    // Masks with which the fields follow the sample's lock.
    static constexpr std::uint16_t kDataMask = 7;
    static constexpr std::uint16_t kButtonMask = 4;
    static constexpr std::uint16_t kFileMask = 3;
    static constexpr unsigned int kDefaultTemplate = 5180;
    static constexpr unsigned int kPressureTableTemplate = 5182;
    static constexpr unsigned int kSwitchQuestion = 6806;
    static constexpr unsigned int kPoButtonCaption = 6803;
    static constexpr unsigned int kAdsorptiveEditorTitle = 8248;

    // Builds the form on the template over the record (which must outlive it) in the frame.
    CGasAdsAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record, CVXViewFrame* frame);
    ~CGasAdsAnalysisCondEditor() override;

    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;

    // The page operations, one per button; a derived form may change a page.
    virtual void OpenPreparationPage();
    virtual void OpenFreeSpacePage();
    virtual void OpenEquilibrationPage();
    virtual void OpenBackfillPage();
    virtual void OpenPressureOptionsPage();
    virtual void OpenPressureTablePage();
    virtual void OpenDosingPage();
    virtual void OpenPoAndTPage();

    // Handlers.
    int OnCollectionTypeChanged(zEvent* event);
    int OnAbsoluteClicked(zEvent* event);
    int OnFileSelected(zEvent* event);
    void LoadFields() override;
    int OnAdsorptiveButton(zEvent* event);

    CGasAdsAnalysisCond& GetRecord() const { return m_record; }
    CVXRadioField* GetCollectionGroup() const { return m_collection; }
    CFileSelectComboField* GetFileCombo() const { return m_fileCombo; }
    CLocalAdsorptiveCombo* GetAdsorptiveCombo() const { return m_adsorptiveCombo; }
    CAnalysisCondPages& GetPages() const { return *m_pages; }
    CWnd* GetAdsorptiveEditor() const;
    unsigned int GetPressureOptionsTemplate() const { return m_pressureOptionsTemplate; }
    unsigned int GetDosingTemplate() const { return m_dosingTemplate; }

    // The templates of the pages by the document's flags.
    static unsigned int EquilibrationTemplate(const CSubsetOptions& flags);
    static unsigned int PoAndTTemplate(const CSubsetOptions& flags);

protected:
    // For the pressure-table form: the same fields are made there in its own order.
    struct SNoFields {};
    CGasAdsAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record, CVXViewFrame* frame, SNoFields);

    // The file choice, the analysis gas and its editor button.
    void AddFileCombo(int controlId);
    void AddAdsorptiveFields();
    CVXField* AddButton(int controlId, void (CGasAdsAnalysisCondEditor::*page)(), std::uint16_t mask);
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);
    void UpdatePoButtonCaption();
    void RememberAdsorptiveComboState();

    CGasAdsAnalysisCond& m_record;
    unsigned int m_pressureOptionsTemplate = 5186;
    unsigned int m_dosingTemplate = 5210;
    CVXRadioField* m_collection = nullptr;
    CVXCheckField* m_absolute = nullptr;
    CVXCheckField* m_model = nullptr;
    std::unique_ptr<CAnalysisCondPages> m_pages;
    CFileSelectComboField* m_fileCombo = nullptr;
    CLocalAdsorptiveCombo* m_adsorptiveCombo = nullptr;
    bool m_adsorptiveComboWasEnabled = true;
    // The conditions' name the form last showed (OnFileSelected).
    CStr m_heldDescription;

private:
    void BuildFields();
    void StartUp();
    void CloseOrRevert(std::initializer_list<unsigned int> templates, std::uint16_t returnValue);
};
