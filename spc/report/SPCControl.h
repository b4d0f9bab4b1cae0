#pragma once
// CSPCControl: the control chart's settings, block 577 of the SPC store: the sample
// order (sort kinds 0 to 4) and three graphs. Reading gives each graph the matching
// variable of the report's list; a graph whose variable left the list comes back reset.
//
// Stored body after the report part: u16 sort kind, then the three graphs.

#include <array>
#include <memory>

#include "spc/report/ControlGraph.h"
#include "spc/report/SPCReport.h"

class CSPCControl : public CSPCReport {
public:
    static constexpr std::uint16_t kBlockId = 577;
    static constexpr unsigned int kName = 2288;
    static constexpr std::size_t kGraphCount = 3;

    // Bound to the store; its saved settings read, or the defaults.
    CSPCControl(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list);
    // Bound to no file, with the defaults.
    CSPCControl(Hub* hub, std::unique_ptr<CBaseSPCVarList> list);
    ~CSPCControl() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The sort kind and a clone of every graph's variable that is not the empty one, in
    // graph order.
    void GetReportVariables(CSPCVarTable& variables, int& sortKind) const override;
    // One graph per report variable, each with its statistics under it.
    // The chart's editor (spc/gui); false without one.
    bool Edit(CWnd* parent) override;
    CInteruptFunc* GenerateReport(CReportTypeData& page, CReportModel& model) override;
    unsigned int GetReportName() const override { return kName; }

    std::uint16_t sortKind = 0;
    std::array<CControlGraph, kGraphCount> graphs;

protected:
    std::unique_ptr<CSPCReport> MakeUnbound(std::unique_ptr<CBaseSPCVarList> list) const override
    {
        return std::make_unique<CSPCControl>(nullptr, std::move(list));
    }
};
