#pragma once
// What the Po and temperature editors of the collected data do alike with their forms
// and windows: asking a form for a control, setting a control's text, hiding a list of
// controls, the title, and opening the Psat table of the Psat gas beside the editor.

#include <span>
#include <vector>

class CFileSpec;
class CPsatVsTDC;
class CStr;
class CVXBaseView;
class CVXField;
class Editor;
class QWidget;
class CVXIEditor;
class PSatTableEditor;

namespace po_editor_gui {

// The Psat table window's title while no Psat gas is chosen.
inline constexpr unsigned int kNoPsatGasTitle = 3202;

bool FormHasControl(unsigned int templateId, int controlId);
// The text of a label or button of the view; nothing for another control or none.
void SetControlText(const CVXBaseView& view, int controlId, const CStr& text);
CStr GetControlText(const CVXBaseView& view, int controlId);
void ShowControls(CVXBaseView& view, std::span<const int> controlIds, bool show);
// The texts of the controls name the active Po symbol (see po_editor::WithActivePoSymbol).
void ShowActivePoSymbol(const CVXBaseView& view, const std::vector<QWidget*>& controls);
// The p° from which the temperature follows (field 12618 with its label 12617 and unit 12619):
// a run whose temperature comes from p° takes it from the p° it measures or calculates at each
// point, so a value typed here is never read: the field and its label are greyed and say why.
void ShowPoForTemperatureUnread(CVXBaseView& view, CVXField* field);
// The editor's title and window text, and its child window's caption.
void ApplyEditorTitle(Editor& editor, const CStr& title);
// Brings the open Psat table editor (form 1379) of the editor's document window forward,
// or opens one on the table in a child window there. Nothing outside a document window.
// The window it opened; null when it brought one forward or opened none.
PSatTableEditor* OpenPsatTableWindow(CVXIEditor& editor, CPsatVsTDC& table, const CStr& title,
                                     const CFileSpec& file);

}  // namespace po_editor_gui
