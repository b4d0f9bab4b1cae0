#pragma once
// CControlGraphEdit: one graph of the control chart (template 1142), over a working copy
// of the graph: the variable (a combo box over the report's list, committed as it is
// chosen), the value axis, the centre line (none, the mean, or the value of field 1240)
// and the control limits (none, N-sigma with field 1249, or the entered limits 1252 and
// 1253). Each number can be edited only while its choice is selected. OK takes the
// chosen variable and writes the copy back into the report's graph.

#include <cstdint>

#include "spc/report/ControlGraph.h"
#include "ui/dialogs/MessageFormDlg.h"

class CBaseSPCVarList;

class CControlGraphEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1142;
    static constexpr unsigned int kCaption = 2285;  // %1% the graph number
    enum : int {
        kVariableId = 1223,
        kAxisFirstId = 1225,
        kNoCentreId = 1234,
        kMeanCentreId = 1235,
        kValueCentreId = 1236,
        kCentreValueId = 1240,
        kCentreValuePrompt = 1342,
        kNoLimitsId = 1246,
        kSigmaLimitsId = 1247,
        kEnteredLimitsId = 1248,
        kNSigmaId = 1249,
        kNSigmaPrompt = 1256,
        kUpperLimitId = 1252,
        kUpperLimitPrompt = 1254,
        kLowerLimitId = 1253,
        kLowerLimitPrompt = 1255,
    };

    // index: the graph's place in the chart (0 to 2).
    CControlGraphEdit(QWidget* parent, CControlGraph& graph, int index, const CBaseSPCVarList& list);
    ~CControlGraphEdit() override;

    // Runs the editor; on OK the graph takes the copy. True for OK.
    bool Edit();

    const CControlGraph& GetCopy() const { return m_copy; }
    std::int32_t GetSelectedIndex() const { return m_selected; }

protected:
    bool OnInitDialog() override;

private:
    const CBaseSPCVarList& m_list;
    CControlGraph& m_graph;
    CControlGraph m_copy;
    std::int32_t m_selected = 0;
    int m_index;
};
