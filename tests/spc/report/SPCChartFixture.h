#pragma once
// Sample results for the SPC chart tests without sample files: a factory that answers
// each sample path with a section holding the given time and values.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "spc/data/BaseSPCData.h"
#include "spc/manager/MakeSPCData.h"
#include "spc/report/SPCBuildTable.h"
#include "spc/report/SPCReport.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"

namespace spc_chart_test {

// Unit-free variables, so display values are the values: BET C, BET correlation,
// Langmuir b.
inline constexpr std::int16_t kC = 119;
inline constexpr std::int16_t kR = 121;
inline constexpr std::int16_t kB = 122;

inline CGasLibSPCVariable Var(std::int16_t id) { return CGasLibSPCVariable(id, 760.0, 0.0); }

inline std::unique_ptr<CBaseSPCVarList> ListOf(std::initializer_list<std::int16_t> ids)
{
    auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
    for (std::int16_t id : ids)
        list->Append(Var(id));
    return list;
}

class CFakeSPCData : public CBaseSPCData {
public:
    CFakeSPCData() : CBaseSPCData(nullptr, std::make_unique<CGasLibSPCVarTable>(true)) {}
};

struct SFakeSample {
    std::int64_t time = 0;
    std::vector<std::pair<std::int16_t, double>> values;
};

class CFakeMakeSPCData : public CMakeSPCData {
public:
    // Paths without an entry cannot be opened.
    std::map<std::u16string, SFakeSample> samples;

    void MakeData(std::uint16_t& status, const CFileSpec& sample, std::unique_ptr<CBaseSPCData>& section) override
    {
        const auto found = samples.find(sample.GetFullPath().Text());
        if (found == samples.end()) {
            status = spc_status::Make(2, 1);
            return;
        }
        auto data = std::make_unique<CFakeSPCData>();
        data->SetTime(found->second.time);
        for (const auto& [id, value] : found->second.values)
            data->Append(Var(id), value);
        section = std::move(data);
        status = spc_status::Make(5, 0);
    }
    int GetFamily() const override { return 2; }
};

// Adds the sample to the report's list and the factory.
inline void AddSample(CSPCReport& report, CFakeMakeSPCData& factory, const std::u16string& path, SFakeSample sample)
{
    report.samples.GetFiles().Append(CFileSpec(CStr(path)));
    factory.samples[CFileSpec(CStr(path)).GetFullPath().Text()] = std::move(sample);
}

// Runs the report's build to its end.
inline void Build(CSPCReport& report, CFakeMakeSPCData& factory)
{
    report.samples.SetSources(&factory, nullptr);
    CGasLibSPCVarTable variables(true);
    int sortKind = 0;
    report.GetReportVariables(variables, sortKind);
    CInteruptFunc* step = report.samples.PrepareBuild(variables, sortKind, false, false, report.GetVarList()).release();
    while (step)
        step = step->Run();
}

template <class T>
std::vector<T*> ItemsOf(CReportTypeData& page)
{
    std::vector<T*> items;
    for (auto& node : page.GetItems())
        if (auto* item = dynamic_cast<T*>(node.GetObject()))
            items.push_back(item);
    return items;
}

}  // namespace spc_chart_test
