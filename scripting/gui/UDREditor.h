#pragma once
// CUDREditor: the options page of the user-defined report: five configuration rows (script
// combo 2565 + i, pressure-range button 2570 + i, overlay box 2580 + i, title 2550 + i),
// each made only when the form has its control, and the script list below them
// (CUDRScriptsSubEditor). The page changes the report type's state in place; its snapshot
// puts the state back on Cancel.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scripting/udr/UDRScriptsChangeNotify.h"
#include "scripting/udr/UDRState.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/lists/VXComboBoxField.h"

class CUDRScripts;
class CUDRScriptsSubEditor;
class CVXButtonField;
class CVXCheckField;
class CVXTextEditField;
struct zEvent;

namespace NGasAds {
class CUDRType;
}

// The script combo of one configuration row: string 2841 (no script), then the names.
class CUDRScriptsCombo : public CVXComboBoxField {
public:
    CUDRScriptsCombo(int controlId, std::shared_ptr<SUDRConfigBase> config, std::shared_ptr<CUDRScripts> scripts);

    // Fills the combo and selects the configuration's script. A configuration whose
    // enabled flag disagrees with the list (enabled without its script, or disabled with
    // one) is reset first: flag and script id 0.
    void Fill();
    // The user's choice: the configuration takes the chosen script (enabled) or none.
    // More items than the list can hold, or none, count as no choice.
    void TakeChoice();

    const std::shared_ptr<SUDRConfigBase>& GetConfig() const { return m_config; }

private:
    std::shared_ptr<SUDRConfigBase> m_config;
    std::shared_ptr<CUDRScripts> m_scripts;
};

class CUDREditor : public CVXIEditor, public CUDRScriptsChangeNotify {
public:
    static constexpr int kComboBase = 2565;
    static constexpr int kPressureBase = 2570;
    static constexpr int kOverlayBase = 2580;
    static constexpr int kTitleBase = 2550;

    CUDREditor(unsigned int templateId, NGasAds::CUDRType& report, CVXViewFrame* frame);
    ~CUDREditor() override;

    void ScriptsChanged(std::int32_t id) override;
    // Loads the fields, then fills every combo and enables every row; the combos do not
    // mark the page modified while they are loaded again.
    void LoadFields() override;

    CUDRScriptsCombo* GetCombo(int row) const { return m_combos[row]; }
    CVXButtonField* GetPressureButton(int row) const { return m_buttons[row]; }
    CVXCheckField* GetOverlayBox(int row) const { return m_overlays[row]; }
    CVXTextEditField* GetTitleField(int row) const { return m_titles[row]; }
    CUDRScriptsSubEditor* GetScriptsEditor() const { return m_scriptsEditor; }

private:
    int OnScriptChosen(zEvent* event);
    int OnPressures(zEvent* event);
    int OnTitleCommitted(zEvent* event);
    void EnableRow(int row);
    // Refills the sample window's view list, which the configurations' titles name.
    void ShowPageTitles();

    NGasAds::CUDRType& m_report;
    std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount> m_configs;
    std::shared_ptr<CUDRScripts> m_scripts;
    std::array<CUDRScriptsCombo*, kUDRConfigCount> m_combos{};
    std::array<CVXButtonField*, kUDRConfigCount> m_buttons{};
    std::array<CVXCheckField*, kUDRConfigCount> m_overlays{};
    std::array<CVXTextEditField*, kUDRConfigCount> m_titles{};
    CUDRScriptsSubEditor* m_scriptsEditor = nullptr;
};
