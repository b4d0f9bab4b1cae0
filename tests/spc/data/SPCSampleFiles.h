#pragma once
// Analysed sample files for the SPC charts' tests and benches: a BET-shaped isotherm
// (monolayer capacity vm in cm3/g STP, BET constant c) of eight adsorption points from
// 0.05 to 0.30 of Po on 1 g (see SetDirectDoseConditions), finished (state 1) at the
// given time. The sample's report list is the program's default one, so its SPC values
// can be worked out as they are for a real sample.
#include <cstdint>

#include "storage/manager/FileManager.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "sample/document/GasAdsDocumentTypes.h"

namespace spc_test {

// True when the file was written.
inline bool WriteBETSampleFile(CFileManager& files, const CFileSpec& spec, double vm, double c, std::int64_t end)
{
    auto sample = CreateGasAdsSample(files, spec, 4);
    if (!sample || !sample->IsOpen())
        return false;
    CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
    std::uint16_t row = 0;
    for (double x : {0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30}) {
        const double q = vm * c * x / ((1.0 - x) * (1.0 - x + c * x));
        data.SetPoint(row, x * 760.0, q, static_cast<std::uint16_t>(row + 1), true);
        ++row;
    }
    data.SetEndTime(end);
    sample->SetState(1);
    return sample->Save(CFileSpec::Empty()) != 0;
}

}  // namespace spc_test
