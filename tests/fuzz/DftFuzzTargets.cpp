/*
 * Feeds arbitrary bytes to the DFT kernel reader and to two stored-record readers, and aborts
 * through Require when the results contradict each other. The kernel path narrows step by step:
 * bytes that do not load, or whose own isotherm does not map, end the run with 0, and only a
 * mapped kernel goes on to the dual model and the fit. The record path is a write and reread round
 * trip. The seed makers supply starting inputs for both paths.
 */
#include "tests/fuzz/DftFuzzTargets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTDualModel.h"
#include "calc/dft/DFTModel.h"
#include "calc/dft/DFTModelSpec.h"
#include "calc/dft/DFTRegularization.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The isotherm of a kernel's own rows: its pressures in increasing order (each once)
// with the row sums of K.
void OwnIsotherm(const CDFTModel& kernel, CNumVector<double>& p, CNumVector<double>& q)
{
    std::vector<std::pair<double, double>> points;
    for (unsigned i = 0; i < kernel.GetRowCount(); ++i) {
        double sum = 0;
        for (double v : kernel.GetKernel()[i])
            sum += v;
        points.emplace_back(kernel.GetPressures()[i], sum);
    }
    // Sorting whole pairs orders equal pressures by their sum, so the erase below keeps the
    // smallest sum. Rows (0.2, 5), (0.1, 3), (0.1, 2) become (0.1, 2), (0.2, 5).
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 points.end());
    p.SetSize(static_cast<unsigned>(points.size()));
    q.SetSize(static_cast<unsigned>(points.size()));
    for (unsigned i = 0; i < points.size(); ++i) {
        p[i] = points[i].first;
        q[i] = points[i].second;
    }
}

// Holds only for a kernel whose MapIsotherm returned Loaded, so the caller tests that first.
// Columns and rows are indexes, hence the strict upper bounds.
void CheckMapped(const CDFTModelBase& kernel)
{
    const unsigned m = kernel.GetColumnCount();
    Require(kernel.GetRowMask().size() == kernel.GetRowCount());
    Require(kernel.GetColumnMask().size() == m);
    Require(kernel.GetFirstReportedColumn() >= 0);
    Require(kernel.GetLastReportedColumn() < static_cast<std::int32_t>(m));
    Require(kernel.GetSolvedColumnCount() >= 2 && kernel.GetSolvedColumnCount() <= m);
    Require(kernel.GetUsedRowCount() > 0 && kernel.GetLastUsedRow() < kernel.GetRowCount());
}

// Takes the kernel as raw bytes because the calculation is given a model by path, so the bytes
// must be on disk before it is constructed. The isotherm, gas and temperature all come from the
// kernel itself.
void CheckFit(const std::string& bytes, const CNumVector<double>& p, const CNumVector<double>& q,
              const CDFTModelSpecBase& header)
{
    // One file per process, rewritten for every input.
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vestra-fuzz-kernel-" + std::to_string(getpid()) + ".DF3");
    {
        // The inner scope closes the stream, which flushes it, before the calculation opens the
        // path. Truncation keeps the tail of a longer earlier input out of this one.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    SDFTCalcInput input;
    input.pressures1 = p;
    input.quantities1 = q;
    input.model1 = CDFTModelSpecBase(CStr::FromUtf8(path.string()));
    input.adsorptive1 = header.GetGas();
    input.temperature1 = header.GetTemperature();
    input.lambda = 0.0316;
    const CDFTCalc calc(input);
    CNumVector<double> v;
    calc.GetCumulativeArea(v);
    // Copied at once, because v is the output of the two getters below as well and loses this
    // count.
    const unsigned reported = v.GetCount();
    if (calc.GetStatus() != CDFTCalc::Fitted)
        Require(reported == 0);
    calc.GetPoreSizes(v);
    Require(v.GetCount() == reported);
    calc.GetLogVolumeDistribution(v);
    // A distribution over pore size needs at least two sizes: one reported column gives 0 values
    // here, five give 5.
    Require(v.GetCount() == (reported >= 2 ? reported : 0));
    Require(calc.GetFitValues().GetCount() == calc.GetFitPressures().GetCount());
    if (calc.GetStatus() != CDFTCalc::Fitted)
        Require(calc.GetFitValues().GetCount() == 0 && calc.GetRoughness() == 0);
}

// Record needs Read and Write that return 0 on failure, and GetStoredSize. The input itself is not
// compared with the output, since it may carry bytes after the record; the first written image is
// the reference instead.
template <class Record>
void CheckRecord(const std::string& bytes)
{
    Record record;
    std::istringstream in(bytes);
    if (!record.Read(in))
        return;
    std::ostringstream image;
    Require(record.Write(image) != 0);
    Require(image.str().size() == record.GetStoredSize());
    // A fresh object, so a field that Write leaves out cannot survive from the first read and hide
    // the loss.
    Record again;
    std::istringstream back(image.str());
    Require(again.Read(back) != 0);
    std::ostringstream second;
    again.Write(second);
    Require(second.str() == image.str());
}

}  // namespace

// Each stage relies on the one before: sizes are compared only for a valid kernel, and the masks,
// dual model and fit are tried only once the isotherm has mapped.
int FuzzDftKernel(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = Bytes(data, size);
    std::istringstream in(bytes);
    CDFTModel kernel(in);
    if (!kernel.IsValid())
        return 0;
    const unsigned m = kernel.GetColumnCount();
    Require(kernel.GetKernel().GetRows() == kernel.GetRowCount() && kernel.GetKernel().GetColumns() == m);
    // Starts at 1 because each size is compared with its left neighbour; equal sizes break the
    // promise too.
    for (unsigned j = 1; j < m; ++j)
        Require(kernel.GetPoreSizes()[j] > kernel.GetPoreSizes()[j - 1]);

    CNumVector<double> p, q;
    OwnIsotherm(kernel, p, q);
    if (kernel.MapIsotherm(p, q) != CDFTModel::Loaded)
        return 0;
    CheckMapped(kernel);
    // The kernel stands in for both halves, so the used rows double while the columns stay: 4 used
    // rows give 8 rows. It has to be mapped by now, as the used row count comes from the mapping.
    const CDFTDualModel dual(&kernel, &kernel);
    Require(dual.IsValid());
    Require(dual.GetRowCount() == 2 * kernel.GetUsedRowCount() && dual.GetColumnCount() == m);
    CheckFit(bytes, p, q, kernel.GetHeader());
    return 0;
}

int FuzzDftRecords(const std::uint8_t* data, std::size_t size)
{
    // Each check opens its own stream on these bytes, so a refusal by one record does not affect
    // the other.
    const std::string bytes = Bytes(data, size);
    CheckRecord<CDFTModelSpec>(bytes);
    CheckRecord<CDFTRegularization>(bytes);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeDftKernelSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    const SKernelFile kernel = TestKernel();
    seeds.emplace_back("slit", KernelFileBytes(kernel));
    // Each variant starts from a new copy of the valid kernel, so it differs only in what is set
    // here.
    SKernelFile old = kernel;
    old.version = 1;
    old.geometry = 1;
    seeds.emplace_back("cylinder-version1", KernelFileBytes(old));
    SKernelFile surface = kernel;
    surface.category = 1;
    seeds.emplace_back("surface-energy", KernelFileBytes(surface));
    const std::string whole = KernelFileBytes(kernel);
    seeds.emplace_back("truncated", whole.substr(0, whole.size() / 2));
    SKernelFile extraRow = kernel;
    // Only k grows; the other fields keep the values they had for the original rows.
    extraRow.k.push_back(extraRow.k.back());
    seeds.emplace_back("extra-row", KernelFileBytes(extraRow));
    SKernelFile decreasing = kernel;
    // Puts one size out of order. The test kernel must have at least four w entries for these
    // indexes.
    std::swap(decreasing.w[2], decreasing.w[3]);
    seeds.emplace_back("decreasing-sizes", KernelFileBytes(decreasing));
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeDftRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CLittleEndianBytes spec;
    spec.U8(2).U16(0).U16(0).U16(0).F64(77.35).Text("N2").Text("Test").Text("").Text("");
    seeds.emplace_back("model-spec", spec.Str());
    CLittleEndianBytes old;
    // Passes a width with each text (4, 40, 40, 128), where the seed above passes none.
    old.U8(1).U16(1).U16(1).U16(1).F64(87.3).Ansi("Ar", 4).Ansi("Test", 40).Ansi("", 40).Ansi("", 128);
    seeds.emplace_back("model-spec-version1", old.Str());
    CLittleEndianBytes setting;
    setting.U8(3).U16(8);
    // Fifteen doubles, 0.00 to 0.14; the version 1 seed below has five and no closing 16-bit
    // value.
    for (int i = 0; i < 15; ++i)
        setting.F64(i * 0.01);
    setting.U16(1);
    seeds.emplace_back("smoothing", setting.Str());
    CLittleEndianBytes setting1;
    setting1.U8(1).U16(3);
    for (int i = 0; i < 5; ++i)
        setting1.F64(1e-4);
    seeds.emplace_back("smoothing-version1", setting1.Str());
    return seeds;
}
