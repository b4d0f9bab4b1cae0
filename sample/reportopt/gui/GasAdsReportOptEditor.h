#pragma once
// CGasAdsReportOptEditor: the editor window of a gas-adsorption document's report options:
// the report selection of its base and the two thermal-transpiration settings (the switch
// and the tube's inside diameter, 1 to 12, entered as stored). Files whose program does not
// list the thermal-transpiration settings show both disabled; otherwise the diameter is
// enabled while the switch is on. A change of either that would recompute points the user
// imported or typed is asked first; No puts both back as they were. So is a report-options
// file chosen in its combo whose pressure correction or smoothing would: No keeps those two
// settings as they were (the file's other options stand).
//
// CNoviceReportsSubEditor: the short form inside another view (the simple sample editors):
// the combo of report-options files; choosing a file loads its options into the section,
// asked first as above. A file that cannot be read shows the file error and the options
// stay as they were.

#include <cstdint>

#include "core/text/Str.h"
#include "storage/gui/editors/ROBaseEditor.h"
#include "ui/fields/RefusableChangeMark.h"
#include "ui/views/SubEditor.h"

class CGasAdsReportOpt;
class CVXCheckField;
template <class T>
class CVXNumericEditField;

class CGasAdsReportOptEditor : public CROBaseEditor {
public:
    static constexpr unsigned kTemplateId = 5110;
    enum : int {
        kThermTransCheck = 11160,
        kDiameterPrompt = 11161,
        kDiameterUnits = 11162,
        kDiameter = 11163,
    };

    CGasAdsReportOptEditor(unsigned int templateId, CGasAdsReportOpt& section, CVXViewFrame* frame);
    ~CGasAdsReportOptEditor() override;

    void LoadFields() override;

    CVXCheckField* GetThermTransField() const { return m_thermTrans; }
    CVXNumericEditField<double>* GetDiameterField() const { return m_diameter; }

protected:
    bool LoadReportFile(const CFileSpec& file) override;

private:
    int OnThermTransCommitted(zEvent* event);
    int OnDiameterCommitted(zEvent* event);
    void TakeFromSection();
    // The switch and the diameter as the section holds them, shown again.
    void ShowThermTransSettings();

    CGasAdsReportOpt& m_options;
    std::int16_t m_useThermTrans = 0;
    double m_insideDiameter = 0.0;
    bool m_thermTransListed = false;
    CVXCheckField* m_thermTrans = nullptr;
    CVXNumericEditField<double>* m_diameter = nullptr;
    // The correction's switch and diameter mark the form once a change stands: one the
    // user refuses leaves it as modified as it was.
    CRefusableChangeMark m_thermTransMark{this};
};

class CFileSelectComboField;

class CNoviceReportsSubEditor : public CSubEditor {
public:
    CNoviceReportsSubEditor(CVXBaseView* owner, CGasAdsReportOpt& section, int comboId);
    ~CNoviceReportsSubEditor() override;

    void Reload() override;
    // Not handled: later handlers of the same selection still run.
    int OnReportOptionsFileChosen(zEvent* event);

    CFileSelectComboField* GetCombo() const { return m_combo; }

private:
    CGasAdsReportOpt& m_options;
    CStr m_descriptionText;
    CFileSelectComboField* m_combo = nullptr;
};

// The short form on the owner's control; null when it cannot be made.
CNoviceReportsSubEditor* CreateNoviceReportsEditor(CVXBaseView* owner, CGasAdsReportOpt& section, int comboId);
