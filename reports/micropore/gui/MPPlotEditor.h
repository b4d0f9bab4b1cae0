#pragma once
// CMPPlotEditor: the options of one plot of the MP report: cumulative or distribution of
// volume or area, and what the plot shows beside it (CKindPlotEditor tells the design).
// Its title follows the active units.

#include "core/units/BaseUnitsNotify.h"
#include "reports/micropore/gui/KindPlotEditor.h"

class CMPEditor;
class MPPlotData;

class CMPPlotEditor : public CKindPlotEditor, public CBaseUnitsNotify {
public:
    // The editor id of plot n (1 to 4) is this plus n.
    static constexpr unsigned int kFirstEditorId = 5146;

    CMPPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, MPPlotData& plot, CMPEditor& owner,
                  CVXViewFrame* frame, const CFileSpec& file);
    ~CMPPlotEditor() override;

    // Any unit change refreshes the title with the current units.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;
};
