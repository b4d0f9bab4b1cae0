/*
 * Follows a kernel from its bytes through mapping to the combination of two kernels. A loaded
 * CDFTModel is valid at once; MapIsotherm then picks the rows that the measured pressures cover,
 * the pore sizes to solve and the range to report, and can make the kernel invalid. CDFTDualModel
 * joins the used rows of two kernels, so the tests map both before they combine them. KernelOf,
 * MapRows and KernelWithSizes supply the inputs.
 */
#include "calc/dft/DFTDualModel.h"
#include "calc/dft/DFTModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

CDFTModel KernelOf(const std::string& bytes)
{
    std::istringstream in(bytes);
    return CDFTModel(in);
}

CNumVector<double> Vector(const std::vector<double>& values)
{
    CNumVector<double> v(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < v.GetCount(); ++i)
        v[i] = values[i];
    return v;
}

// Maps the pressures of the test kernel's rows first .. last (quantities do not matter here).
std::int32_t MapRows(CDFTModel& kernel, unsigned first, unsigned last)
{
    std::vector<double> p, q;
    for (unsigned i = first; i <= last; ++i) {
        // The same formula as in TestKernel, so each point lies exactly on a kernel row.
        p.push_back(std::pow(10.0, -6 + 0.5 * i));
        // The quantity is the row number, which lets a test see that row i of the mapped isotherm
        // holds i.
        q.push_back(i);
    }
    return kernel.MapIsotherm(Vector(p), Vector(q));
}

TEST(DFTModelTest, TheTestKernelLoadsWithItsHeader)
{
    CDFTModel kernel = KernelOf(KernelFileBytes(TestKernel()));
    ASSERT_TRUE(kernel.IsValid());
    EXPECT_FALSE(kernel.IsDualModel());
    EXPECT_EQ(kernel.GetRowCount(), 12u);
    EXPECT_EQ(kernel.GetColumnCount(), 6u);
    EXPECT_EQ(kernel.GetFillingThreshold(), 0.5);
    EXPECT_EQ(kernel.GetHeader().GetGas(), CStr(u"N2"));
    EXPECT_EQ(kernel.GetHeader().GetTemperature(), 77.35);
    EXPECT_TRUE(kernel.GetHeader().IsValidHeader());
    // The filling is the fraction the kernel was built with: 1 / (1 + (e^(-40/W) / P)^2).
    const double ratio = std::exp(-40.0 / 10) / std::pow(10.0, -6 + 0.5 * 7);
    // Row 7 is P = 10^-2.5 = 0.00316 and column 2 is W = 10: the ratio is 0.0183 / 0.00316 = 5.79,
    // so the filling is about 0.029. GetFilling has to undo the factor W 22414 1e4 / (1e8 2) held
    // in the kernel value.
    EXPECT_NEAR(kernel.GetFilling(7, 2), 1 / (1 + ratio * ratio), 1e-15);
    // Rows run from 0 to 11 and columns from 0 to 5; the first index past either end gives 0.
    EXPECT_EQ(kernel.GetFilling(12, 0), 0.0);
    EXPECT_EQ(kernel.GetFilling(0, 6), 0.0);
}

TEST(DFTModelTest, AVersionOneHeaderReadsItsFixedTextFields)
{
    SKernelFile kernel = TestKernel();
    // The version changes only how the header texts are stored; threshold, P, W and K follow in
    // the same form.
    kernel.version = 1;
    kernel.geometry = 1;
    kernel.description = "A description";
    CDFTModel model = KernelOf(KernelFileBytes(kernel));
    ASSERT_TRUE(model.IsValid());
    EXPECT_EQ(model.GetHeader().GetIdentifier(), CStr(u"N2 slit test"));
    EXPECT_EQ(model.GetHeader().GetDescription(), CStr(u"A description"));
    EXPECT_EQ(model.GetGeometry(3), DFTGeometryCylinder);
    // Cylinders: the filling counts four over the size instead of two.
    EXPECT_NEAR(model.GetFilling(7, 2), 2 * KernelOf(KernelFileBytes(TestKernel())).GetFilling(7, 2), 1e-15);
}

TEST(DFTModelTest, UnreadableAndInconsistentKernels)
{
    const SKernelFile good = TestKernel();
    const std::string whole = KernelFileBytes(good);
    std::vector<std::pair<std::string, std::string>> cases;
    // The cuts leave nothing, the version byte alone, part of the header, half the file, and all
    // but the last byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{20}, whole.size() / 2, whole.size() - 1})
        cases.emplace_back("cut at " + std::to_string(cut), whole.substr(0, cut));
    SKernelFile k = good;
    // Gives 13 rows for 12 pressures, while the file itself is complete and readable.
    k.k.push_back(k.k.back());
    cases.emplace_back("one row more than P", KernelFileBytes(k));
    k = good;
    for (auto& row : k.k)
        row.pop_back();
    cases.emplace_back("one column fewer than W", KernelFileBytes(k));
    k = good;
    // Makes the sizes 5, 10, 7, 14 and so on; they must strictly increase, which the next case
    // checks with two equal ones.
    std::swap(k.w[1], k.w[2]);
    cases.emplace_back("sizes not increasing", KernelFileBytes(k));
    k = good;
    k.w[1] = k.w[0];
    cases.emplace_back("two equal sizes", KernelFileBytes(k));
    k = good;
    // The filling divides by the pore size, so 0 cannot be accepted.
    k.w[0] = 0;
    cases.emplace_back("size 0", KernelFileBytes(k));
    k = good;
    // One bad value among the 72 is enough to refuse the kernel.
    k.k[3][2] = std::numeric_limits<double>::quiet_NaN();
    cases.emplace_back("a kernel value that is no number", KernelFileBytes(k));
    k = good;
    k.p[4] = std::numeric_limits<double>::infinity();
    cases.emplace_back("an infinite pressure", KernelFileBytes(k));
    k = good;
    k.threshold = std::numeric_limits<double>::infinity();
    cases.emplace_back("an infinite threshold", KernelFileBytes(k));
    for (const auto& [name, bytes] : cases) {
        CDFTModel kernel = KernelOf(bytes);
        EXPECT_FALSE(kernel.IsValid()) << name;
        EXPECT_EQ(kernel.GetLoadState(), CDFTModel::Unreadable) << name;
        // Mapping does not test the load: it reports it.
        EXPECT_NE(MapRows(kernel, 2, 11), CDFTModel::Loaded) << name;
    }
    EXPECT_FALSE(CDFTModel(CStr(u"/nonexistent/x.DF3")).IsValid());
}

TEST(DFTModelTest, ShortFilesClaimingHugeCountsAreRefusedAtOnce)
{
    // The header with four empty texts (a leading word that is no text marker), the
    // threshold, then counts that the few bytes after them cannot back.
    auto header = [] {
        CLittleEndianBytes bytes;
        bytes.U8(2).U16(0).U16(0).U16(0).F64(77).U32(0).U32(0).U32(0).U32(0).F64(0.5);
        return bytes;
    };
    CLittleEndianBytes manyPressures = header();
    // Ten million pressures would take 80 MB, but only 30 bytes follow.
    manyPressures.U32(10'000'000).Zeros(30);
    CLittleEndianBytes hugeMatrix = header();
    // P and W are empty, so reading gets as far as the matrix counts. Their product is about
    // 1.9e17 values, far beyond 32 bits, so the check against the bytes left must not wrap around.
    hugeMatrix.U32(0).U32(0).U32(357'913'941).U32(536'870'911).Zeros(30);
    for (const std::string& bytes : {manyPressures.Str(), hugeMatrix.Str()}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(KernelOf(bytes).IsValid());
        // Allocating or reading for the claimed counts before refusing them would show up as time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    }
}

TEST(DFTModelTest, MappingChoosesTheResolvedPoreSizes)
{
    struct SCase {
        unsigned first, last;  // kernel rows of the isotherm
        std::int32_t reportedFirst, reportedLast;
        std::vector<unsigned char> solved;
    };
    // A size counts as filled once its filling passes the threshold 0.5, which is where P exceeds
    // e^(-40/W): 0.00034, 0.0033, 0.018, 0.057, 0.135 and 0.24 for the six sizes. With rows 2 to
    // 11 nothing is filled at P_2 = 1e-5 and everything at P_11 = 0.316, so all are reported. P_6
    // = 0.001 fills only size 5, and P_8 = 0.01 already fills 5 and 7.
    const SCase cases[] = {
        {2, 11, 0, 5, {1, 1, 1, 1, 1, 1}},
        // Up to P_6 only the smallest sizes fill; the range of one size is widened upwards.
        {2, 6, 0, 1, {1, 1, 1, 1, 0, 1}},
        // From P_8 on, the two smallest sizes are filled at the lowest pressure.
        {8, 11, 2, 5, {1, 1, 1, 1, 1, 1}},
    };
    for (const SCase& c : cases) {
        // Loaded anew for each case, because mapping changes the kernel.
        CDFTModel kernel = KernelOf(KernelFileBytes(TestKernel()));
        ASSERT_EQ(MapRows(kernel, c.first, c.last), CDFTModel::Loaded) << c.first << ' ' << c.last;
        EXPECT_EQ(kernel.GetFirstUsedRow(), c.first);
        EXPECT_EQ(kernel.GetLastUsedRow(), c.last);
        EXPECT_EQ(kernel.GetUsedRowCount(), c.last - c.first + 1);
        EXPECT_EQ(kernel.GetFirstReportedColumn(), c.reportedFirst) << c.first << ' ' << c.last;
        EXPECT_EQ(kernel.GetLastReportedColumn(), c.reportedLast) << c.first << ' ' << c.last;
        // The mask is wider than the reported range: in the second case columns 2, 3 and 5 are
        // solved but not reported.
        EXPECT_EQ(kernel.GetColumnMask(), c.solved) << c.first << ' ' << c.last;
        // Rows below the used range hold 0. Each case starts at row 2 or later, so the index stays
        // in range.
        EXPECT_EQ(kernel.GetIsotherm()[c.first - 1], 0.0);
        EXPECT_NEAR(kernel.GetIsotherm()[c.first], c.first, 1e-12);
    }
}

TEST(DFTModelTest, IsothermsThatCannotBeMapped)
{
    struct SCase {
        const char* name;
        std::vector<double> p;
    };
    const SCase cases[] = {
        {"no points", {}},
        {"below the kernel", {1e-9, 1e-8}},
        {"above the kernel", {0.5, 0.9}},
        // Every size is filled at P_11 while the first used row is not 0.
        {"only the last pressure", {0.3162277660168379, 0.3162277660168379}},
    };
    for (const SCase& c : cases) {
        CDFTModel kernel = KernelOf(KernelFileBytes(TestKernel()));
        EXPECT_EQ(kernel.MapIsotherm(Vector(c.p), Vector(c.p)), CDFTModel::NotMapped) << c.name;
        // The kernel loaded without error; the failed mapping alone makes it invalid.
        EXPECT_FALSE(kernel.IsValid()) << c.name;
    }
}

TEST(DFTModelTest, ASurfaceEnergyKernelSolvesAndReportsEverySize)
{
    SKernelFile surface = TestKernel();
    surface.category = DFTCategorySurfaceEnergy;
    CDFTModel kernel = KernelOf(KernelFileBytes(surface));
    // For a porosity kernel these rows leave out the two smallest sizes; here the reported range
    // stays 0 to 5.
    ASSERT_EQ(MapRows(kernel, 8, 11), CDFTModel::Loaded);
    EXPECT_EQ(kernel.GetFirstReportedColumn(), 0);
    EXPECT_EQ(kernel.GetLastReportedColumn(), 5);
    EXPECT_EQ(kernel.GetSolvedColumnCount(), 6u);
    // The same cell of the slit porosity kernel would be about 0.999; a surface energy kernel
    // reports no filling.
    EXPECT_EQ(kernel.GetFilling(8, 0), 0.0);
}

// Makes a kernel with m sizes 4 + shift, 5 + shift and so on, in which each value equals the size
// of its column, so a cell of a combined kernel shows where it came from.
SKernelFile KernelWithSizes(unsigned m, double shift)
{
    SKernelFile kernel = TestKernel();
    kernel.w.clear();
    for (unsigned j = 0; j < m; ++j)
        kernel.w.push_back(4 + j + shift);
    for (auto& row : kernel.k) {
        row.clear();
        for (double w : kernel.w)
            row.push_back(w);
    }
    kernel.category = DFTCategorySurfaceEnergy;  // every size reported, whatever its filling
    return kernel;
}

TEST(DFTDualModelTest, TwoKernelsWithAgreeingSizesCombine)
{
    CDFTModel first = KernelOf(KernelFileBytes(KernelWithSizes(50, 0)));
    CDFTModel second = KernelOf(KernelFileBytes(KernelWithSizes(60, 0.2)));
    ASSERT_EQ(MapRows(first, 2, 5), CDFTModel::Loaded);
    ASSERT_EQ(MapRows(second, 6, 11), CDFTModel::Loaded);
    // Rows 2 to 5 and 6 to 11 are joined, 4 + 6 = 10, the first kernel's in front. Sizes 0.2 apart
    // still count as agreeing, and the longer grid gives the column count.
    const CDFTDualModel dual(&first, &second);
    ASSERT_TRUE(dual.IsValid());
    EXPECT_TRUE(dual.IsDualModel());
    ASSERT_EQ(dual.GetColumnCount(), 60u);
    // Where both kernels have a size the mean is taken, (53 + 53.2) / 2 = 53.1; from column 50 on
    // only the second has one, so 54.2 stays as it is.
    EXPECT_DOUBLE_EQ(dual.GetPoreSizes()[49], 53.1);
    EXPECT_DOUBLE_EQ(dual.GetPoreSizes()[50], 54.2);
    EXPECT_EQ(dual.GetRowCount(), 10u);
    EXPECT_EQ(dual.GetFirstModelRows(), 4u);
    EXPECT_EQ(dual.GetUsedRowCount(), 10u);
    EXPECT_EQ(dual.GetPressures()[4], std::pow(10.0, -6 + 0.5 * 6));
    // Rows of the first kernel have nothing in the sizes it does not have.
    EXPECT_EQ(dual.GetKernel()[0][50], 0.0);
    // Row 4 is the first row of the second kernel, P_6, with its own value in column 50.
    EXPECT_EQ(dual.GetKernel()[4][50], 54.2);
    EXPECT_EQ(dual.GetFirstReportedColumn(), 0);
    EXPECT_EQ(dual.GetLastReportedColumn(), 59);
}

TEST(DFTDualModelTest, KernelsThatCannotCombine)
{
    CDFTModel first = KernelOf(KernelFileBytes(KernelWithSizes(6, 0)));
    // A shift of 0.7 is too much for the grids to agree, unlike the 0.2 above.
    CDFTModel shifted = KernelOf(KernelFileBytes(KernelWithSizes(6, 0.7)));
    ASSERT_EQ(MapRows(first, 2, 11), CDFTModel::Loaded);
    ASSERT_EQ(MapRows(shifted, 2, 11), CDFTModel::Loaded);
    EXPECT_EQ(CDFTDualModel(&first, &shifted).GetState(), CDFTDualModel::GridsDisagree);
    EXPECT_EQ(CDFTDualModel(&first, nullptr).GetState(), CDFTDualModel::KernelMissing);
    EXPECT_FALSE(CDFTDualModel(nullptr, &first).IsValid());
}

TEST(DFTDualModelTest, AssigningACombinedKernelKeepsTheHeader)
{
    CDFTModel first = KernelOf(KernelFileBytes(TestKernel()));
    CDFTModel second = KernelOf(KernelFileBytes(TestKernel()));
    ASSERT_EQ(MapRows(first, 2, 11), CDFTModel::Loaded);
    ASSERT_EQ(MapRows(second, 4, 11), CDFTModel::Loaded);
    const CDFTDualModel dual(&first, &second);
    // The target is itself one of the two combined kernels. It takes over the joined rows, 10 + 8
    // = 18, while the gas and the threshold still read as they did in the loaded file.
    first = dual;
    EXPECT_EQ(first.GetRowCount(), 18u);
    EXPECT_EQ(first.GetFirstModelRows(), 10u);
    EXPECT_EQ(first.GetFillingThreshold(), 0.5);
    EXPECT_EQ(first.GetHeader().GetGas(), CStr(u"N2"));
    EXPECT_TRUE(first.IsValid());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
