#pragma once
// CUDRScriptsSubEditor: the script list of a user-defined report's options page: the list
// box 2597 and the buttons import (2591), replace (2593), edit (2596, also a double click)
// and remove (2594). It changes the list in place and keeps the configurations that name
// a script in step; the observer hears of every change. A script the user imports,
// replaces or edits here is approved to run on this computer.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scripting/gui/UDRScriptFiles.h"
#include "scripting/udr/UDRState.h"
#include "ui/views/SubEditor.h"

class CUDRScripts;
class CUDRScriptsChangeNotify;
class CVXButtonField;
class CVXListBoxField;
struct zEvent;

class CUDRScriptsSubEditor : public CSubEditor {
public:
    static constexpr int kList = 2597;
    static constexpr int kImport = 2591;
    static constexpr int kReplace = 2593;
    static constexpr int kEdit = 2596;
    static constexpr int kRemove = 2594;
    static constexpr unsigned int kImportTitle = 3055;
    static constexpr unsigned int kReplaceTitle = 3056;

    using Configs = std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount>;

    CUDRScriptsSubEditor(CVXBaseView* owner, std::shared_ptr<CUDRScripts> scripts, Configs configs,
                         CUDRScriptsChangeNotify* notify);
    ~CUDRScriptsSubEditor() override;

    // Rebuilds the list box, keeps the selection's place and enables the buttons.
    void Reload() override;
    // Reads files through the dialog and adds them; with replacedId that script goes first.
    // The new ids in file order; none after a warning that stops the import.
    std::vector<std::int32_t> ImportScripts(const CStr& title, std::int32_t replacedId, bool single);

    // The dialog that chooses the files (tests); the program's file dialog when empty.
    void SetFileChooser(ScriptFileChooser chooser) { m_chooser = std::move(chooser); }
    // The script edit dialog's run (tests): edits name and text, true on OK.
    using ScriptEditRunner = std::function<bool(CStr& name, CStr& text)>;
    void SetEditRunner(ScriptEditRunner runner) { m_editRunner = std::move(runner); }

    CVXListBoxField* GetList() const { return m_list; }
    CVXButtonField* GetButton(int controlId) const;

    int OnImport(zEvent* event);
    int OnReplace(zEvent* event);
    int OnEdit(zEvent* event);
    int OnRemove(zEvent* event);

private:
    // The id of the selected script; 0 when the selection is not valid.
    std::int32_t SelectedId() const;
    void Changed(std::int32_t id);

    std::shared_ptr<CUDRScripts> m_scripts;
    Configs m_configs;
    CUDRScriptsChangeNotify* m_notify;
    CVXListBoxField* m_list = nullptr;
    std::vector<CVXButtonField*> m_buttons;
    ScriptFileChooser m_chooser;
    ScriptEditRunner m_editRunner;
};
