#pragma once
// CSPCRegression: the regression chart's settings, block 576 of the SPC store: whether
// the points carry their sample numbers, and four axes (x, then y 1 to 3), each with its
// options and variable. Reading gives each axis the matching variable of the report's
// list; an axis whose variable left the list loses only its variable.
//
// Stored body after the report part: u16 label-points flag, then per axis the
// variable's 18 bytes and the axis options' record.

#include <array>
#include <memory>

#include "reports/model/options/GraphAxisOptions.h"
#include "spc/report/SPCReport.h"

class CSPCRegression : public CSPCReport {
public:
    static constexpr std::uint16_t kBlockId = 576;
    static constexpr unsigned int kName = 2287;
    static constexpr std::size_t kAxisCount = 4;
    static constexpr double kDefaultMaximum = 1000.0;

    struct SAxis {
        CGraphAxisOptions options{DGeneric()};
        std::unique_ptr<CBaseSPCVariable> variable;
    };

    CSPCRegression(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list);
    CSPCRegression(Hub* hub, std::unique_ptr<CBaseSPCVarList> list);
    ~CSPCRegression() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    // Besides the report part: no point labels; every axis without variable, scaling
    // itself, from 0 to 1000 when fixed.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Sort kind 0; nothing without an x variable, else x first, then every y variable
    // that is not the empty one.
    void GetReportVariables(CSPCVarTable& variables, int& sortKind) const override;
    // One graph per report variable, each with its statistics under it.
    // The chart's editor (spc/gui); false without one.
    bool Edit(CWnd* parent) override;
    CInteruptFunc* GenerateReport(CReportTypeData& page, CReportModel& model) override;
    unsigned int GetReportName() const override { return kName; }

    std::uint16_t labelPoints = 0;
    std::array<SAxis, kAxisCount> axes;

protected:
    std::unique_ptr<CSPCReport> MakeUnbound(std::unique_ptr<CBaseSPCVarList> list) const override
    {
        return std::make_unique<CSPCRegression>(nullptr, std::move(list));
    }
};
