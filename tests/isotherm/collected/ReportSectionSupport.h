#pragma once
// A collected-data section as this program's own files ("4850") hold it, for the tests
// of the reports, the text import and the XML export: creating-program option 7181 set
// (flag 1031 clear), sample mass 0.5 g, Po entered as 760 mmHg at 77.35 K, entered
// free space warm 16.0 and cold 45.0 cm3 STP, nonideality factor 6.2e-5 with its
// switch on, free-space factor 0.0075, nonideality correction 0.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/tables/TableReportList.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/options/SubsetOptions.h"

namespace collected_test {

// Registers a creating program with exactly these options and gives its name.
inline CStr ProgramWithOptions(const std::vector<std::int32_t>& flags)
{
    auto record = std::make_shared<CSubsetOptions>();
    for (const std::int32_t flag : flags)
        record->SetFlag(flag, true);
    static int program = 0;
    const CStr name = CStr(u"Collected report test ") + CStr(std::to_wstring(++program).c_str());
    RegisterSubsetOptions(name, record);
    return name;
}

struct S4850Section {
    // The points table takes its exclusion bits from the report types of the list.
    explicit S4850Section(CTableReportList reportTypes = {}) : reports(std::move(reportTypes))
    {
        data.SetOptionsFor(ProgramWithOptions({CGasAdsCollectedData::kOptionNonidealityFactor}));
        info.m_mass.m_sampleMass.SetRawValue(0.5);
        data.SetSampleInformation(&info);
        CGasCollPoAndT& po = data.GetPoAndT();
        po.PoType = 0;  // entered
        po.enteredPo.SetRawValue(760.0);
        po.temperatureType = 0;  // entered
        po.enteredTemperature.SetRawValue(77.35);
        CGasCollFreespace& freeSpace = data.GetFreeSpaceBlock();
        freeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        freeSpace.EnteredWarmFreeSpace.SetRawValue(16.0);
        freeSpace.EnteredColdFreeSpace.SetRawValue(45.0);
        freeSpace.NonidealityFactor.SetRawValue(6.2e-5);
        freeSpace.NonidealitySwitch = 1;
        freeSpace.PortVolume.SetRawValue(0.0);
        data.SetFreeSpaceFactor(0.0075);
        data.SetNonidealityCorrection(0.0);
    }

    // Rows with the pressures (mmHg) and quantities dosed, the first `adsorption` of
    // them the adsorption branch.
    void SetPoints(const std::vector<double>& pressures, const std::vector<double>& dosed, std::uint16_t adsorption)
    {
        std::vector<double> none(pressures.size(), 0.0);
        data.GetPressTable().ReplacePoints(pressures, none, none, dosed, static_cast<std::uint16_t>(adsorption - 1));
    }

    double Column(std::uint16_t row, std::uint16_t column) const
    {
        return *data.GetPressTable().GetPoints().GetRow(row).GetColumn(column);
    }

    CTableReportList reports;
    CGasAdsSmpInfo info{static_cast<CCoordSubset*>(nullptr)};
    CGasAdsCollectedData data{static_cast<CCoordSubset*>(nullptr), reports};
};

}  // namespace collected_test
