#pragma once
// CDiagData4810: the analyser's diagnostic data. Its four items (analyses started and
// completed; days to the roughing pump's service; the manifold outgas rate against the
// threshold T; the nitrogen Po statistic) live in block 1616 of the unit's schedule file;
// the operation channel's status item 128 feeds the outgas rate, and the analysis calls the
// three record operations. Until it is loaded and attached (ready) nothing it is told
// changes anything.

#include <cstdint>
#include <map>
#include <memory>

#include "instrument/channels/CommOperationNotify.h"
#include "instrument/unit/InstrumentDiagData.h"
#include "service/diagnostics/DiagData.h"

class CInstConfigBase;
class CInstrument;

class CDiagData4810 : public CDiagData, public CCommOperationNotify, public CInstrumentDiagData {
public:
    enum : int { kCountItem = 0, kServiceItem = 1, kOutgasItem = 2, kNitrogenPoItem = 3 };
    static constexpr unsigned kCountLabelId = 2930;
    static constexpr unsigned kServiceCaptionId = 2931;
    static constexpr unsigned kServiceOverdueId = 2932;
    static constexpr unsigned kOutgasLabelId = 2933;
    static constexpr std::int32_t kServiceCycleDays = 365;

    // Over the unit's schedule file in the hub; the instrument's operation channel feeds
    // the outgas rate (no instrument: nothing does).
    // partNames: how the start's question names the unit's other records in the file
    // (see SetPartNames); recordChecks: how those records read their blocks (see
    // SetRecordChecks).
    CDiagData4810(Hub* hub, std::shared_ptr<CInstConfigBase> config, CInstrument* instrument,
                  std::map<std::uint16_t, CStr> partNames = {}, std::map<std::uint16_t, RecordCheck> recordChecks = {});
    ~CDiagData4810() override;

    // The threshold of the outgas item, the same on every unit.
    static float Threshold();
    bool IsReady() const { return m_ready != 0; }

    // CInstrumentDiagData
    void RecordAnalysisStart() override;
    void RecordAnalysisEnd() override;
    void RecordNitrogenPo(float value) override;

    // Status item 128: the manifold outgas rate; 0 is not passed on.
    void OnGeneralValue(float value) override;

private:
    std::uint8_t m_ready = 0;
};

// The items of the analyser's diagnostics, added to data in their order.
void AddAnalyserDiagItems(CDiagData& data, std::shared_ptr<CInstConfigBase> config);
