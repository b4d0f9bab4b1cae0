/*
 * Runs raw bytes through the imports of older sample data and checks what they leave in a fresh
 * analysis-conditions record. Both entry points write the record out before the import and again
 * after a refusal, and the two texts must be equal. After a success they check that the values
 * taken over are finite. Importers and records are built anew in each call.
 */
#include "tests/fuzz/ImportFuzzTargets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sstream>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "sample/highpressure/KelvraSample.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/sample/highpressure/KelvraTestFiles.h"

namespace {

// Two records count as the same when WriteBody gives the same bytes, so a change in a field it
// does not write would not show. Comparing bytes also lets a NaN equal itself.
std::string Body(const CGasAdsAnalysisCond& record)
{
    std::ostringstream out(std::ios::binary);
    record.WriteBody(out);
    return out.str();
}

bool AllFinite(const std::vector<double>& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A table without rows passes, so this does not ask that an import brought any points.
void CheckTableFinite(const CGasAdsAnalysisCond& record)
{
    for (std::uint16_t i = 0; i < record.PressureTable.GetCount(); ++i)
        Check(std::isfinite(*record.PressureTable.GetRow(i).GetColumn(NPressureData::relativePressure)),
              "an imported pressure is finite");
}

void ReadAsOneFile(const std::string& bytes)
{
    CKelvraSample importer;
    std::istringstream in(bytes, std::ios::binary);
    if (importer.ReadDataFile(in)) {
        std::uint32_t groups = 0;
        std::memcpy(&groups, bytes.data() + kelvra_image::kGroupCount, sizeof groups);
        Check(importer.GetDataList().size() == groups, "one record is kept per group");
        // The product is taken in 64 bits, so a count near 4294967295 cannot wrap round to a small
        // size that the file would seem to reach.
        Check(bytes.size() >= kelvra_image::kGroups + std::uint64_t{groups} * kelvra_image::kGroupSize,
              "a file that reads whole holds its groups");
    }
}

}  // namespace

int FuzzKelvraSample(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadAsOneFile(bytes);
    // Without the four length bytes there is nothing to split, and the input has served only as
    // one file.
    if (size < 4)
        return 0;
    std::uint32_t companionSize = 0;
    std::memcpy(&companionSize, data, sizeof companionSize);
    // The stated length is cut to the bytes that follow it. With size 10 and a stated 100 the
    // companion gets 6 bytes, and substr(10) below gives an empty sample instead of throwing.
    companionSize = static_cast<std::uint32_t>(std::min<std::size_t>(companionSize, size - 4));
    std::istringstream companion(bytes.substr(4, companionSize), std::ios::binary);
    std::istringstream sample(bytes.substr(4 + companionSize), std::ios::binary);

    CKelvraSample importer;
    // The status message and highest pressure are asked for before IsOk is tested, so they run
    // after a failed load too.
    importer.LoadFrom(companion, sample, kelvra_image::IdealGas());
    (void)importer.GetStatusMessage(CFileSpec(L"/data/fuzz.HIsh"));
    (void)importer.GetMaxPressure();
    CGasAdsAnalysisCond record{nullptr};
    const std::string before = Body(record);
    const bool imported = record.ImportHIsh(CStr(), importer);
    // There are three outcomes: a failed load, a load the record takes, and a good load the record
    // still refuses. Only the second may change the record.
    if (!importer.IsOk()) {
        Check(!imported && Body(record) == before, "a failed load imports nothing");
        return 0;
    }
    Check(importer.GetPressures().size() == importer.GetQuantities().size(), "a quantity per pressure");
    Check(importer.GetPressures().size() == importer.GetDataList().size(), "a pressure per dose");
    Check(AllFinite(importer.GetPressures()) && AllFinite(importer.GetQuantities()), "finite points");
    // Without points no index can be valid, so the index is checked only when there are some.
    Check(importer.GetPressures().empty() || importer.GetMaxPressureIndex() < importer.GetPressures().size(),
          "the highest pressure is a point");
    if (imported) {
        Check(std::isfinite(record.PoAndT.GetPo().GetValue()) && std::isfinite(record.FreeSpace.WarmFreeSpace) &&
                  std::isfinite(record.FreeSpace.ColdFreeSpace) && std::isfinite(record.PoAndT.enteredTemperature),
              "the conditions take finite values");
    } else {
        Check(Body(record) == before, "a refused import changes nothing");
    }
    return 0;
}

int FuzzAnalysisCondImports(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::span<const std::uint8_t> image(data + 1, size - 1);
    const std::uint16_t mode = (choice & 4) ? 1 : 0;
    const double measuredPo = (choice & 8) ? 400.0 : 0.0;
    const std::uint16_t sourceKind = (choice & 16) ? 4 : 0;
    const std::uint16_t evacuationFlag = (choice & 32) ? 1 : 0;

    CGasAdsAnalysisCond record{nullptr};
    const std::string before = Body(record);
    CStr message;
    bool imported = false;
    // A choice of 51 (3 + 16 + 32) calls ImportSi with mode 0, no measured Po, source kind 4 and
    // the flag set. ImportMgd takes none of these arguments, so bits 2 to 5 change nothing for it.
    switch (choice & 3) {
    case 0:
        imported = record.ImportMgd(message, image);
        break;
    case 1:
        imported = record.ImportSk(message, mode, image, measuredPo);
        break;
    case 2:
        imported = record.ImportSm(message, mode, image, measuredPo);
        break;
    default:
        imported = record.ImportSi(message, mode, image, measuredPo, sourceKind, evacuationFlag);
        break;
    }
    if (imported)
        CheckTableFinite(record);
    else
        Check(Body(record) == before, "a refused import changes nothing");
    return 0;
}
