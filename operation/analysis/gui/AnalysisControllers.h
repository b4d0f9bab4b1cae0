#pragma once
// The analysis windows of a unit and their menu commands: one window per analysis port for
// standard analyses (CAnalysisController on rows 0-5 of the analysis table), one each for
// the high, krypton and micropore kinds (rows 6-8), and the one standard command that
// opens the next port's window (CStandardAnalysisController, which owns the six port
// controllers). Each controller owns its port's analysis wizard for the life of the unit's
// system, so a run goes on while its window is closed.

#include <array>
#include <memory>

#include "operation/analysis/AnalysisKind.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/manual/gui/ManualControlViewBase.h"

class CAnalysisWizard;
class CInstConfig4810;
class CInstrument;
class CUnrecordedRunSamples;
class CWizardHeader;
class CWizardFrameBase;
namespace NInstLog {
class CInstLogBase;
}

// One row of the analysis table.
struct SAnalysisTableRow {
    int portIndex = 0;
    EAnalysisKind kind = EAnalysisKind::Standard;
    const SInstrumentWindowDesc* desc = nullptr;
};

inline constexpr int kAnalysisTableRows = 9;
const SAnalysisTableRow& GetAnalysisTableRow(int row);
extern const SInstrumentWindowDesc kStandardAnalysisCommandDesc;

// It hears the focus of its window's manual-control schematic, which is made afresh each
// time its page is chosen.
class CAnalysisController : public CInstrumentControllerBase, public CManualControlObserver {
public:
    // Ids of the window's views and captions.
    static constexpr unsigned kAllPortsInUseMessage = 30149;
    static constexpr int kAllKindsOption = 17;

    // unrecordedRuns: the look for runs the unit's file no longer records that the windows
    // made together share (null: the window looks for itself).
    CAnalysisController(CInstrument* instrument, std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, int row,
                        CUnrecordedRunSamples* unrecordedRuns = nullptr);
    ~CAnalysisController() override;

    void CreateFrame() override;
    void OnUpdateCommand(int id) override;
    void OnFrameOpened(int atStart) override;
    // A standard window (one per port, several may be open) names its analysis port once
    // the analysis has one: "Unit 1 - Analysis, port 3".
    void UpdateTitle() override;
    // The window's header, given to the wizard.
    CWizardHeader* CreateHeader(CWizardFrameBase* frame);

    CAnalysisWizard* GetAnalysisWizard() const;
    CInstrument* GetInstrument() const { return m_instrument; }
    int GetRow() const { return m_row; }
    // The status mode of the row's views: 1 one port, 5 all ports but the last, 6 all ports.
    int GetStatusMode() const;
    // A lost focus (-1) keeps the last widget.
    void OnFocusChanged(int index) override
    {
        if (index >= 0)
            m_manualFocus = index;
    }
    int GetManualFocus() const { return m_manualFocus; }
    NInstLog::CInstLogBase* GetInstrumentLog() const { return m_instrumentLog.get(); }

private:
    CInstConfig4810* Config() const;

    CInstrument* m_instrument;  // not owned
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    int m_row;
    int m_manualFocus = 0;
};

class CStandardAnalysisController : public CInstrumentControllerBase {
public:
    CStandardAnalysisController(CInstrument* instrument, std::shared_ptr<NInstLog::CInstLogBase> instrumentLog);
    ~CStandardAnalysisController() override;

    // No window of its own.
    void CreateFrame() override {}
    // Opens the window of the port in selection; with a run going on asks whether its window
    // is meant (brought forward) or another port's; else the first free port's (30149 when
    // every port is in use).
    int OnCommand(zEvent* event) override;
    void OnUpdateCommand(int id) override;

    CAnalysisController* GetPortController(int port) const;

private:
    // The port controller of a run going on whose window is not in front, the one after the
    // window in front first; null when no other standard analysis runs.
    CAnalysisController* RunningController() const;

    CInstrument* m_instrument;  // not owned
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    std::array<std::unique_ptr<CAnalysisController>, 6> m_portControllers;
};

// Kind 0 the standard controller; 1, 2, 3 the controller of rows 6, 7, 8; else null.
std::unique_ptr<CInstrumentControllerBase> CreateAnalysisController(
    CInstrument* instrument, std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, int kind);
