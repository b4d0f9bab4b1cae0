#pragma once
// HKPlotEditor: the options of one plot of the Horvath-Kawazoe report: cumulative volume
// or dV/dw, and what the plot shows beside it (CKindPlotEditor tells the design).

#include "reports/micropore/gui/KindPlotEditor.h"

class CHKEditor;
class HKPlotData;

class HKPlotEditor : public CKindPlotEditor {
public:
    // The editor id of plot n (1 or 2) is this plus n.
    static constexpr unsigned int kFirstEditorId = 5143;

    HKPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, HKPlotData& plot, CHKEditor& owner,
                 CVXViewFrame* frame, const CFileSpec& file);
    ~HKPlotEditor() override;
};
