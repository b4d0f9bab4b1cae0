/*
 * Builds the analyser's four items over its configuration's schedule file and turns instrument
 * events into updates of single items. The constructor adds the items, loads their stored records,
 * attaches to the operation channel and only then sets m_ready. Until that flag is set, the record
 * operations and the channel's value handler drop what they are given.
 */
#include "service/diagnostics/DiagData4810.h"

#include "core/text/Str.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/unit/Instrument.h"
#include "service/diagnostics/DiagItems.h"

namespace {

// Worked out once, when the program starts.
const float g_threshold = AnalyserOutgasLimit();

// Without a configuration the file spec is empty, so the diagnostics work in memory only.
CFileSpec ScheduleFileOf(const std::shared_ptr<CInstConfigBase>& config)
{
    return config ? config->GetScheduleFile() : CFileSpec();
}

CStr TitleOf(const std::shared_ptr<CInstConfigBase>& config) { return config ? config->GetTitle() : CStr(); }

}  // namespace

void AddAnalyserDiagItems(CDiagData& data, std::shared_ptr<CInstConfigBase> config)
{
    // The order must match the item enum and the stored block, which is read in item order;
    // swapping two would send readings and stored bytes to the wrong item.
    data.AddItem(std::make_unique<CAnalysisCountDiag>(data, CStr(CDiagData4810::kCountLabelId)));
    data.AddItem(std::make_unique<CServiceDueDiag>(data, std::move(config), CDiagData4810::kServiceCycleDays,
                                                   CStr(CDiagData4810::kServiceCaptionId),
                                                   CStr(CDiagData4810::kServiceOverdueId),
                                                   CStr(u"RoughingPumpServiceCycle"), CStr(u"PumpServiceResetTime")));
    data.AddItem(std::make_unique<CManifoldOutgasRateDiag>(data, CStr(CDiagData4810::kOutgasLabelId),
                                                           CDiagData4810::Threshold()));
    data.AddItem(std::make_unique<CNitrogenP0Diag>(data));
}

float CDiagData4810::Threshold() { return g_threshold; }

CDiagData4810::CDiagData4810(Hub* hub, std::shared_ptr<CInstConfigBase> config, CInstrument* instrument,
                             std::map<std::uint16_t, CStr> partNames,
                             std::map<std::uint16_t, RecordCheck> recordChecks)
    : CDiagData(hub, ScheduleFileOf(config), TitleOf(config))
{
    SetName(TitleOf(config));
    SetPartNames(std::move(partNames));
    SetRecordChecks(std::move(recordChecks));
    AddAnalyserDiagItems(*this, config);
    // Needs the items, part names and record checks set above: the read fills the items, and the
    // start's question uses the other two.
    LoadAndSaveAtStart();
    if (instrument) Attach(instrument->GetOperation());
    m_ready = 1;
}

CDiagData4810::~CDiagData4810()
{
    // The channel must not tell a half-destroyed observer.
    Detach();
}

void CDiagData4810::RecordAnalysisStart()
{
    // First bit: started; second: completed.
    if (m_ready) UpdateItemMessage(kCountItem, {true, false});
}

void CDiagData4810::RecordAnalysisEnd()
{
    if (m_ready) UpdateItemMessage(kCountItem, {false, true});
}

void CDiagData4810::RecordNitrogenPo(float value)
{
    if (m_ready) UpdateItem(kNitrogenPoItem, {static_cast<double>(value)});
}

void CDiagData4810::OnGeneralValue(float value)
{
    // A zero reading thus causes no save or repaint.
    if (m_ready && value != 0.0f) UpdateItem(kOutgasItem, {static_cast<double>(value)});
}
