/*
 * Two shared steps for plot editors: one puts a display flag back when both are off, the other
 * reverts with list notifications switched off.
 */
#include "reports/framework/gui/PlotEditorSteps.h"

#include "reports/model/plot/PlotData.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/VXField.h"

void KeepOneDisplayFlag(CPlotData& plot, int clickedFlag, CVXField* otherField)
{
    const int other = clickedFlag == kPlotFirstCurves ? kPlotSecondCurves : kPlotFirstCurves;
    if (plot.GetFlag(kPlotFirstCurves) || plot.GetFlag(kPlotSecondCurves))
        return;
    plot.SetFlag(other, true);
    if (otherField != nullptr)
        otherField->Load();
}

void RevertWithQuietLists(CVXIEditor& editor, std::initializer_list<CVXField*> lists,
                          const std::function<void()>& refresh)
{
    for (CVXField* list : lists)
        if (list != nullptr)
            list->SetNotifyOwner(false);
    // The qualified call skips any override, so an editor's own RevertChanges can use this helper
    // without recursing.
    editor.CVXIEditor::RevertChanges();
    refresh();
    for (CVXField* list : lists)
        if (list != nullptr)
            list->SetNotifyOwner(true);
}
