#include "instrument/system/gui/AnalyserWindows.h"

#include <algorithm>

#include "calibration/gui/CalTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/UnitWindows.h"
#include "instrument/unit/Instrument.h"
#include "instrument/channels/ScrCommTransport.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/analysis/gui/StatusViewPorts.h"
#include "operation/degas/gui/DegasSystem.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "operation/manual/gui/AllReadingsView48xx.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "operation/manual/gui/ManualControlViewDegas.h"
#include "scripts/confmon/gui/WizConfMon.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/gui/DiagView4810.h"
#include "ui/frames/DialogFonts.h"

namespace {

// The last-point lines under the status window show every port.
constexpr int kLastPointStatusMode = 6;

CInstrument* InstrumentOf(CInstrumentSystemBase* system)
{
    auto* analyser = dynamic_cast<CInstrumentSystem4810*>(system);
    return analyser ? analyser->GetInstrument() : nullptr;
}

int PortCount(const CInstrumentSystem4810& system)
{
    const auto config = system.GetConfig4810();
    return config ? config->GetNumPorts() : 0;
}

}  // namespace

const SAnalyserWindowUnits& GetAnalyserWindowUnits()
{
    static const SAnalyserWindowUnits units = [] {
        const SDialogTextMetrics& font = GetCurrentDialogFontInfo();
        return SAnalyserWindowUnits{font.averageCharWidth + font.maxCharWidth, font.height + font.externalLeading};
    }();
    return units;
}

SAnalyserWindowSizes AnalyserWindowSizes(const SAnalyserWindowUnits& units, int portCount)
{
    const int w = units.charWidth;
    const int h = units.lineHeight;
    SAnalyserWindowSizes sizes;
    sizes.instrumentWidth = (165 * w) / 4;
    sizes.instrumentHeight = 129 * h;
    sizes.statusWidth = 8 * w * std::max(1, portCount);
    sizes.statusHeight = 130 * h;
    // The last-point view's own height for its lines (its header and one line per row).
    sizes.lastPointHeight =
        (StatusModeRows(kLastPointStatusMode, portCount) + 1) * CGasAdsStatusView::LineHeight() + 10;
    sizes.allReadingsWidth = CAllReadingsView48xx::DefaultWidth();
    sizes.allReadingsHeight = CAllReadingsView48xx::DefaultHeight();
    sizes.degasInstrumentWidth = (135 * w) / 4;
    return sizes;
}

namespace {

// A manual-control schematic over the unit's manual channel, at its window's size.
template <class View>
QWidget* MakeManualView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame, bool degas)
{
    auto* analyser = dynamic_cast<CInstrumentSystem4810*>(system);
    CInstrument* instrument = analyser ? analyser->GetInstrument() : nullptr;
    const auto config = analyser ? analyser->GetConfig4810() : nullptr;
    if (!instrument || !config || !frame) return nullptr;
    const SAnalyserWindowSizes sizes = AnalyserWindowSizes(GetAnalyserWindowUnits(), config->GetNumPorts());
    const int width = degas ? sizes.degasInstrumentWidth : sizes.instrumentWidth;
    return new View(frame, 0, 0, width, sizes.instrumentHeight, instrument->GetManual(), config);
}

}  // namespace

QWidget* MakeManualControlView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    return MakeManualView<CManualControlView4810>(system, frame, false);
}

QWidget* MakeDegasManualView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    return MakeManualView<CManualControlViewDegas>(system, frame, true);
}

QWidget* MakeFullStatusView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    CInstrument* instrument = InstrumentOf(system);
    if (!instrument || !frame) return nullptr;
    return new CFullStatusView(frame, instrument);
}

QWidget* MakeLastPointStatusView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    CInstrument* instrument = InstrumentOf(system);
    if (!instrument || !frame) return nullptr;
    const auto config = instrument->GetConfig();
    const std::uint8_t ports = config ? config->GetNumPorts() : 0;
    return new CLastPointStatusView(frame, instrument, kLastPointStatusMode, ports);
}

QWidget* MakeAllReadingsView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    auto* analyser = dynamic_cast<CInstrumentSystem4810*>(system);
    CInstrument* instrument = analyser ? analyser->GetInstrument() : nullptr;
    const auto config = analyser ? analyser->GetConfig4810() : nullptr;
    if (!instrument || !instrument->GetManual() || !config || !frame) return nullptr;
    return new CAllReadingsView48xx(frame, instrument->GetManual(), *config);
}

QWidget* MakeDegasStatusView(CInstrumentSystemBase*, CInstrumentSimpleFrame*) { return nullptr; }

QWidget* MakeDiagView(CInstrumentSystemBase* system, CInstrumentSimpleFrame* frame)
{
    auto* analyser = dynamic_cast<CInstrumentSystem4810*>(system);
    if (!analyser || !frame || !analyser->GetDiagData()) return nullptr;
    return new CDiagView4810(analyser->GetDiagData(), frame,
                             QRect(0, 0, CDiagView4810::GetPreferredWidth(), CDiagView4810::GetPreferredHeight()));
}

void CreateAnalyserWindows(CInstrumentSystem4810& system)
{
    const SAnalyserWindowSizes sizes = AnalyserWindowSizes(GetAnalyserWindowUnits(), PortCount(system));

    system.CreateStandardWindows(&MakeManualControlView, sizes.instrumentWidth, sizes.instrumentHeight, &MakeFullStatusView,
                                 sizes.statusWidth, sizes.statusHeight, &MakeLastPointStatusView,
                                 sizes.lastPointHeight);

    // With degas ports: the degas status window, the degas manifold's window, then the
    // degas system that shows the status window.
    const auto config = system.GetConfig4810();
    if (config && config->HasDegasPorts()) {
        SInstrumentSimpleViews degasStatus;
        degasStatus.mainViewFactory = &MakeDegasStatusView;
        degasStatus.clientWidth = sizes.allReadingsWidth;
        degasStatus.clientHeight = sizes.allReadingsHeight;
        const std::size_t before = system.GetControllers().size();
        system.AddSimpleController(kAnalyserDegasStatusWindowDesc, degasStatus);
        CInstrumentControllerBase* statusController =
            system.GetControllers().size() > before ? system.GetControllers()[before].get() : nullptr;

        SInstrumentSimpleViews degas;
        degas.mainViewFactory = &MakeDegasManualView;
        degas.clientWidth = sizes.degasInstrumentWidth;
        degas.clientHeight = sizes.instrumentHeight;
        system.AddSimpleController(kDegasManualWindowDesc, degas);

        if (CInstrument* instrument = system.GetInstrument())
            system.SetDegasSystem(std::make_unique<CDegasSystem>(*instrument, config, statusController));
    }

    SInstrumentSimpleViews readings;
    readings.mainViewFactory = &MakeAllReadingsView;
    readings.clientWidth = sizes.allReadingsWidth;
    readings.clientHeight = sizes.allReadingsHeight;
    system.AddSimpleController(kAllReadingsWindowDesc, readings);

    SInstrumentSimpleViews diagnostics;
    diagnostics.mainViewFactory = &MakeDiagView;
    diagnostics.clientWidth = CDiagView4810::GetPreferredWidth();
    diagnostics.clientHeight = CDiagView4810::GetPreferredHeight();
    system.AddSimpleController(kDiagViewWindowDesc, diagnostics);
}

bool HasAnalysisWindowKind(const CInstConfig4810& config, int kind)
{
    // Standard and high always; krypton with the 10-torr transducer, micropore with a
    // low-pressure gauge (their commands are otherwise answered as not installed).
    switch (kind) {
    case 0:
    case 1: return true;
    case 2: return config.Has10Torr();
    case 3: return config.HasLowPressureGauge();
    default: return false;
    }
}

void AddAnalysisControllers(CInstrumentSystem4810& system)
{
    const std::shared_ptr<CInstConfig4810> config = system.GetConfig4810();
    if (!config || !system.GetInstrument())
        return;
    for (int kind = 0; kind < kAnalysisWindowKinds; ++kind)
        if (HasAnalysisWindowKind(*config, kind))
            system.AddController(CreateAnalysisController(system.GetInstrument(), system.GetInstrumentLog(), kind));
}

void CreateCalibrationControllers(CInstrumentSystem4810& system)
{
    const auto config = system.GetConfig4810();
    if (!config) return;
    CCalData4810* calibration = &system.GetCalibration();
    const auto log = system.GetInstrumentLog();
    const auto add = [&](std::shared_ptr<CWizConfMonType> type) {
        system.AddController(std::make_shared<CWizConfMon>(config, std::move(type)));
    };
    add(std::make_shared<CCalTypeAnalZero>(calibration, config, log, config->Has100mT(), config->Has1Torr()));
    add(std::make_shared<CCalTypeAnalMatch>(calibration, config, log));
    add(std::make_shared<CCalTypeAnalServo>(calibration, config, log));
    add(std::make_shared<CCalTypeDegZero>(calibration, config, log));
    add(std::make_shared<CCalTypeDegServo>(calibration, config, log));
}

ManualControlViewMaker ScriptWindowManualView(CInstrumentSystem4810& system)
{
    return [&system](const std::shared_ptr<CInstConfigBase>&, CVXViewFrame* frame, const QRect& rect) -> QWidget* {
        CInstrument* instrument = system.GetInstrument();
        const auto config = system.GetConfig4810();
        if (!instrument || !instrument->GetManual() || !config || !frame) return nullptr;
        return new CManualControlView4810(frame, rect.left(), rect.top(), rect.left() + rect.width(),
                                          rect.top() + rect.height(), instrument->GetManual(), config);
    };
}

void CreateServiceTestControllers(CInstrumentSystem4810& system)
{
    CInstrument* instrument = system.GetInstrument();
    CScrCommTransport* channel = instrument ? instrument->GetScript(kServiceTestChannel) : nullptr;
    // Scheduled diagnostics (kind 3) have no command of their own: the unit's schedule
    // starts them, and without their controller no schedule would ever run.
    for (const int kind : {2, 0, 1, 3}) system.AddServiceTestController(kind, ScriptWindowManualView(system), channel);
}
