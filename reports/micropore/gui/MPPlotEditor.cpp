/*
 * Gives the shared plot editor what is particular to this report: the form, references to the
 * plot's own fields, the y units and a callback that rebuilds the owner's part list. Handling the
 * fields is left to the base class; a change of units only refreshes the title.
 */
#include "reports/micropore/gui/MPPlotEditor.h"

#include "reports/micropore/MPPlotData.h"
#include "reports/micropore/gui/MPEditor.h"

namespace {

const CKindPlotEditor::SForm& MPPlotForm()
{
    // The base class keeps a reference to the form, so the form must outlive every editor; a
    // static does.
    static const CKindPlotEditor::SForm form{{MPCumulativeVolume, MPVolumeDistribution, MPCumulativeArea,
                                              MPAreaDistribution},
                                             {0, 1, 6, 2, 3, 4, 5},
                                             MPImportedData,
                                             5980,
                                             5990,
                                             7,
                                             10,
                                             false};
    return form;
}

}  // namespace

// Plot and owner are held by reference, so both must outlive the editor.
CMPPlotEditor::CMPPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, MPPlotData& plot,
                             CMPEditor& owner, CVXViewFrame* frame, const CFileSpec& file)
    : CKindPlotEditor(MPPlotForm(), templateId, editorId, hub,
                      SPlot{plot, plot.graphKind, plot.overlaySelection,
                            [](std::int32_t kind) -> const CUnitsType& { return MPPlotData::GetYUnits(kind); }},
                      &owner, [&owner] { owner.RebuildPartList(); }, frame, file)
{
}

CMPPlotEditor::~CMPPlotEditor() = default;

void CMPPlotEditor::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    UpdateTitle();
}

void CMPPlotEditor::OnUnitsChanged()
{
    UpdateTitle();
}
