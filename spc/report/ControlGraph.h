#pragma once
// CControlGraph: one graph of the SPC control chart: the variable it draws (id 0: the
// graph draws nothing), its value-axis options, a centre line (none, the mean or the
// user's value) and control limits (none, N-sigma around the mean or entered values).
//
// Stored form (raw, no version byte): the variable's 18 bytes, the axis options' record,
// centre kind (u16), limit kind (u16), N-sigma, centre value, upper limit, lower limit
// (four f64). Its size: 18 + the options' record + 36.

#include <cstdint>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/model/options/GraphAxisOptions.h"

class CBaseSPCVarList;
class CBaseSPCVariable;
class CVXFormDialog;

class CControlGraph : public CBaseDataContainer {
public:
    enum ECenter : std::uint16_t { kNoCenter = 0, kMeanCenter = 1, kValueCenter = 2 };
    enum ELimit : std::uint16_t { kNoLimits = 0, kSigmaLimits = 1, kEnteredLimits = 2 };
    static constexpr std::size_t kFixedSize = 2 + 2 + 4 * 8;

    // The graph's variable is made as the given family's empty variable (a plain one
    // without).
    explicit CControlGraph(std::unique_ptr<CBaseSPCVariable> variable = nullptr);
    // The variable cloned; axis options, kinds and the four values copied.
    CControlGraph(const CControlGraph& other);
    CControlGraph& operator=(const CControlGraph& other);
    ~CControlGraph() override;

    // Variable reset to id 0, axis options reset, no centre line, no limits, N-sigma 3,
    // the centre value and both limits 0.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The graph's editor (a window of spc/gui, which defines this) over a copy, modal over
    // the chart's editor; index is the graph's place (0 to 2), list the report's. On OK
    // the graph takes the copy; true for OK.
    bool Edit(CVXFormDialog* parent, int index, const CBaseSPCVarList& list);

    CBaseSPCVariable& GetVariable() const { return *m_variable; }
    // Takes a clone of the variable.
    void SetVariable(const CBaseSPCVariable& variable);

    CGraphAxisOptions axisOptions{DGeneric()};
    ELimit limitKind = kNoLimits;
    DGeneric centreValue;
    ECenter centreKind = kNoCenter;
    DNSigma nSigma;
    DGeneric upperLimit;
    DGeneric lowerLimit;

private:
    std::unique_ptr<CBaseSPCVariable> m_variable;
};
