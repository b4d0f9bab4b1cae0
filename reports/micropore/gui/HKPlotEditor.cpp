/*
 * Configures the shared CKindPlotEditor with the form and data of one Horvath-Kawazoe plot. The
 * lambdas hold plot and owner by reference, so both must outlive the editor. The callback rebuilds
 * the owner's part list, whose items depend on each plot's kind.
 */
#include "reports/micropore/gui/HKPlotEditor.h"

#include "reports/micropore/HKPlotData.h"
#include "reports/micropore/gui/HKEditor.h"

namespace {

const CKindPlotEditor::SForm& HKPlotForm()
{
    static const CKindPlotEditor::SForm form{
        {HKCumulativeVolume, HKDerivative}, {0, 1, 7, 2, 3, 4, 5, 6}, HKOverlayImported, 5820, 5830, 5, 9, true};
    return form;
}

}  // namespace

HKPlotEditor::HKPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, HKPlotData& plot,
                           CHKEditor& owner, CVXViewFrame* frame, const CFileSpec& file)
    : CKindPlotEditor(HKPlotForm(), templateId, editorId, hub,
                      SPlot{plot, plot.graphKind, plot.overlaySelection,
                            [&plot](std::int32_t) -> const CUnitsType& { return plot.GetYUnits(); }},
                      &owner, [&owner] { owner.RebuildPartList(); }, frame, file)
{
}

HKPlotEditor::~HKPlotEditor() = default;
