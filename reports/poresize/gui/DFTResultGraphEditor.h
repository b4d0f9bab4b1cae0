#pragma once
// CDFTResultGraphEditor: the options of one DFT result graph in a window of its own
// beside the report's option editor: lines or points for the graph's own curve, the extra
// curve (from the quantities that suit the graph) and both axes' ranges. The fields write
// straight into the graph; the snapshot taken when the editor is made goes when it
// closes. The key tells the graphs' editors apart in their window.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CDFTResultGraph;
class CVXComboBoxField;
class CVXViewFrame;
class Hub;

class CDFTResultGraphEditor : public CVXIEditor {
public:
    // The order in which the extra curve's choices are offered: the first six for a
    // surface-energy graph, all for a pore-size graph.
    static constexpr std::uint16_t kChoiceOrder[] = {0, 1, 8, 2, 3, 9, 4, 5, 6, 10, 7};

    CDFTResultGraphEditor(unsigned int templateId, CVXIEditor* asking, CDFTResultGraph& graph, int key,
                          CVXViewFrame* frame, Hub* hub);
    ~CDFTResultGraphEditor() override;

    // The editor key of a graph: category + 2 x quantity + the template.
    static int KeyOf(const CDFTResultGraph& graph);

    int GetKey() const { return m_key; }
    CDFTResultGraph& GetGraph() const { return m_graph; }
    CVXComboBoxField* GetSecondPlotList() const { return m_secondPlot; }

private:
    void FillSecondPlotList();

    CDFTResultGraph& m_graph;
    int m_key;
    CVXComboBoxField* m_secondPlot = nullptr;  // the view owns it
};
