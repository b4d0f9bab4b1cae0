#pragma once
// Upward hook: the fields that edit a graph axis's options (CGraphAxisSubEditor) are
// windows of reports/output/gui, above this Qt-free record; the window side installs their
// maker at start-up. Without it the options make no sub-editor.
//
// The maker builds the sub-editor in the parent view from the first control id on, with
// the axis-kind buttons when asked, and answers it (null when none could be made).

#include <functional>

class CGraphAxisOptions;
class CGraphAxisSubEditor;
class CVXBaseView;

using GraphAxisSubEditorMaker = std::function<CGraphAxisSubEditor*(
    CVXBaseView* parent, CGraphAxisOptions& options, int firstControlId, bool withAxisKind)>;
struct SGraphAxisSubEditorMakerTag;

void SetGraphAxisSubEditorMaker(GraphAxisSubEditorMaker maker);
const GraphAxisSubEditorMaker& GetGraphAxisSubEditorMaker();
