#pragma once
// The analyser's unit windows that need its live channels, and the view factories behind
// them: the instrument window (its manual-control view), the status window (every port's
// full status over the ports' last-point lines), the log window, the all-readings window
// and the diagnostic window. Each factory gets the unit's system and the window's frame and
// makes no view for a system that is not an analyser's or before its instrument exists.

#include "operation/frames/ManualControlViewMaker.h"

class CInstConfig4810;
class CInstrumentSimpleFrame;
class CInstrumentSystem4810;
class CInstrumentSystemBase;
class QWidget;

// The layout units of the analyser's windows, from the dialog font of the screen: the
// character width (the average and the widest character's width added) and the line
// height (the font's height and its external leading), read once per process.
struct SAnalyserWindowUnits {
    int charWidth = 0;
    int lineHeight = 0;
};
const SAnalyserWindowUnits& GetAnalyserWindowUnits();

// The sizes of the analyser's windows for the layout units and the port count.
struct SAnalyserWindowSizes {
    int instrumentWidth = 0;
    int instrumentHeight = 0;
    int statusWidth = 0;
    int statusHeight = 0;
    int lastPointHeight = 0;
    int allReadingsWidth = 0;
    int allReadingsHeight = 0;
    int degasInstrumentWidth = 0;
};
SAnalyserWindowSizes AnalyserWindowSizes(const SAnalyserWindowUnits& units, int portCount);

// The analysis manifold's and the degas manifold's manual-control schematics.
QWidget* MakeManualControlView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
QWidget* MakeDegasManualView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
QWidget* MakeFullStatusView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
// The last-point lines of every port (status mode 6).
QWidget* MakeLastPointStatusView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
QWidget* MakeAllReadingsView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
// The degas status window has no view yet: none is made.
QWidget* MakeDegasStatusView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);
// The diagnostic panel over the unit's diagnostic data, at its preferred size.
QWidget* MakeDiagView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame);

// Adds the analyser's windows to its system, in the order the system keeps them.
void CreateAnalyserWindows(CInstrumentSystem4810& system);
// The analysis windows' controllers: the standard command with its port windows, the high
// window, and the krypton and micropore windows where the transducers allow them.
void AddAnalysisControllers(CInstrumentSystem4810& system);
// Whether the unit has the analysis windows of the kind (0 standard, 1 high, 2 krypton,
// 3 micropore), as AddAnalysisControllers makes them.
constexpr int kAnalysisWindowKinds = 4;
bool HasAnalysisWindowKind(const CInstConfig4810& config, int kind);

// Adds the analyser's calibration controllers to its system: the analysis manifold's zero,
// match and servo calibrations, then the degas manifold's zero and servo calibrations.
void CreateCalibrationControllers(CInstrumentSystem4810& system);

// The analysis manifold's schematic inside a script window of the unit.
ManualControlViewMaker ScriptWindowManualView(CInstrumentSystem4810& system);
// The analyser's service-test controllers on script channel 4: user diagnostics, the
// service test, the degassing-station service test and scheduled diagnostics, in this order.
constexpr int kServiceTestChannel = 4;
void CreateServiceTestControllers(CInstrumentSystem4810& system);
