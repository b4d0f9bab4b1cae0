#pragma once
// The five plot-options pages of the isotherm report: each edits one plot's CPlotData
// (two display switches, automatic x and y, and the axis ranges shown while their
// automatic switch is off). They differ only in template, control ids, the x and y
// quantities and which range pairs are tied; the isotherm report's options page opens
// them as child pages of the sample's window. The snapshot taken when a page is made
// puts the plot's options back when its edits are discarded.

#include "storage/gui/editors/VXIEditor.h"

class CFileSpec;
class CPlotData;
class Hub;

// What tells the five pages apart.
struct SPlotOptionsLayout {
    unsigned int templateId;
    int firstCurves, secondCurves, xAutomatic, yAutomatic;
    int xMinimum, xMaximum, xPrompt, xUnits;
    int yMinimum, yMaximum, yPrompt, yUnits;
    // 0 relative pressure, 1 absolute pressure, 2 no unit (weight percent); y is the
    // quantity adsorbed except on the pressure-composition page (absolute pressure).
    int xKind;
    int xWidth, xDecimals;
    double xLow, xHigh;
    bool yIsPressure;
    bool xTied;
};

class CPlotOptionsEditorBase : public CVXIEditor {
public:
    CPlotData& GetPlotData() const { return m_plot; }

protected:
    CPlotOptionsEditorBase(const SPlotOptionsLayout& layout, CPlotData& plot, CVXViewFrame* frame, Hub* hub,
                           const CFileSpec& file);

private:
    CPlotData& m_plot;
};

class CLinearPlotOptionsEditor : public CPlotOptionsEditorBase {
public:
    static constexpr unsigned int kTemplate = 5160;
    CLinearPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
};

class CLogPlotOptionsEditor : public CPlotOptionsEditorBase {
public:
    static constexpr unsigned int kTemplate = 5161;
    CLogPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
};

class CAbsLinearPlotOptionsEditor : public CPlotOptionsEditorBase {
public:
    static constexpr unsigned int kTemplate = 5162;
    CAbsLinearPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
};

class CAbsLogPlotOptionsEditor : public CPlotOptionsEditorBase {
public:
    static constexpr unsigned int kTemplate = 5163;
    CAbsLogPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
};

class CPressCompPlotOptionsEditor : public CPlotOptionsEditorBase {
public:
    static constexpr unsigned int kTemplate = 5164;
    CPressCompPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
};
