#pragma once
// CPTAnalysisCondEditor: the form of a sample's analysis conditions for analyser models
// without the program's own form (capability 1028 clear): the pressure table is edited on
// the form itself, below the library file, the analysis gas and the switches, and the other
// option blocks open as pages as on the main form. The sample's lock governs the combos,
// the switches and (codes 1, 2 and 4) the table; the page buttons stay enabled.

#include <cstdint>
#include <memory>

#include "conditions/gui/GasAdsPressTableEditor.h"
#include "core/text/Str.h"
#include "core/units/BaseUnitsNotify.h"

class CAnalysisCondPages;
class CFileSelectComboField;
class CLocalAdsorptiveCombo;
class CSubsetOptions;
class CWnd;
struct zEvent;

class CPTAnalysisCondEditor : public CGasAdsPressTableEditor, public CBaseUnitsNotify {
public:
    static constexpr int kFileCombo = 11478;
    static constexpr int kAdsorptiveCombo = 130;
    static constexpr int kAdsorptiveButton = 12672;
    static constexpr int kStaticText = 11551;
    static constexpr int kAbsoluteSwitch = 11515;
    static constexpr int kModelSwitch = 11500;
    static constexpr int kPreparationButton = 11510;
    static constexpr int kFreeSpaceButton = 11511;
    static constexpr int kPoAndTButton = 11512;
    static constexpr int kEquilibrationButton = 11513;
    static constexpr int kBackfillButton = 11514;
    static constexpr int kOptionsButton = 11507;
    static constexpr int kPressureLabel = 11770;

    CPTAnalysisCondEditor(unsigned int templateId, CGasAdsAnalysisCond& record, CVXViewFrame* frame);
    ~CPTAnalysisCondEditor() override;

    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;

    virtual void OpenPreparationPage();
    virtual void OpenFreeSpacePage();
    virtual void OpenEquilibrationPage();
    virtual void OpenPoAndTPage();
    virtual void OpenBackfillPage();
    virtual void OpenOptionsPage();

    int OnAbsoluteClicked(zEvent* event);
    int OnFileSelected(zEvent* event);
    void LoadFields() override;
    int OnAdsorptiveButton(zEvent* event);

    // The templates of the pages by the document's flags.
    static unsigned int PoAndTTemplate(const CSubsetOptions& flags);
    static unsigned int OptionsTemplate(const CSubsetOptions& flags, bool& dosing);

    CAnalysisCondPages& GetPages() const { return *m_pages; }
    CFileSelectComboField* GetFileCombo() const { return m_fileCombo; }
    CLocalAdsorptiveCombo* GetAdsorptiveCombo() const { return m_adsorptiveCombo; }

private:
    bool Has(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);
    CVXField* AddButton(int controlId, void (CPTAnalysisCondEditor::*page)());
    void UpdatePoButtonCaption();

    CGasAdsAnalysisCond& m_record;
    CFileSelectComboField* m_fileCombo = nullptr;
    std::unique_ptr<CAnalysisCondPages> m_pages;
    CLocalAdsorptiveCombo* m_adsorptiveCombo = nullptr;
    bool m_adsorptiveComboWasEnabled = true;
    // The conditions' name the form last showed (OnFileSelected).
    CStr m_heldDescription;
};
