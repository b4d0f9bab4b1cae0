/*
 * Pins down how CNumMatrix<double> is stored to a stream, read back, resized, copied and moved.
 * Matrices are built with MatrixOf and compared through Values, so that one comparison covers the
 * row count, the row lengths and the contents. The reading tests take their bytes from Write or
 * put a size made by Header in front of chosen data. Where a matrix holds values before a refused
 * Read, the same values must be there afterwards.
 */
#include "isotherm/numeric/NumMatrix.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/io/BinaryIO.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace numeric_test;

// Copies each row as far as GetColumns, so a row must hold at least that many elements. A matrix
// without rows gives an empty result.
std::vector<std::vector<double>> Values(const CNumMatrix<double>& m)
{
    std::vector<std::vector<double>> values;
    for (unsigned r = 0; r < m.GetRows(); ++r)
        values.emplace_back(m[r].begin(), m[r].begin() + m.GetColumns());
    return values;
}

// Rows come before columns, as in the stored form, so a test can state a size without building a
// matrix of it.
std::string Header(std::uint32_t rows, std::uint32_t columns)
{
    std::ostringstream out;
    WriteLE(out, rows);
    WriteLE(out, columns);
    return out.str();
}

TEST(NumMatrixTest, WritesSizeThenRowsOfLittleEndianDoubles)
{
    std::ostringstream out;
    MatrixOf({{1.0, 2.0}, {-2.5, 0.0}, {0.5, 1.0}}).Write(out);
    // The sign and exponent of a little-endian double come last: 1.0 is 0x3FF0000000000000, which
    // ends in F0 3F.
    const std::string one = Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    const std::string two = Bytes({0, 0, 0, 0, 0, 0, 0x00, 0x40});
    const std::string minusTwoAndHalf = Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0});
    const std::string zero(8, '\0');
    const std::string half = Bytes({0, 0, 0, 0, 0, 0, 0xE0, 0x3F});
    EXPECT_EQ(out.str(), Bytes({3, 0, 0, 0, 2, 0, 0, 0}) + one + two + minusTwoAndHalf + zero + half + one);
}

TEST(NumMatrixTest, ReadsWhatItWrote)
{
    const CNumMatrix<double> written = MatrixOf({{1, 2, 3}, {4, 5, 6}});
    std::stringstream stream;
    written.Write(stream);
    EXPECT_EQ(written.GetStreamSize(), stream.str().size());
    // Starting as 1 x 1 means Read has to replace both dimensions as well as the value.
    CNumMatrix<double> read = MatrixOf({{9}});
    EXPECT_TRUE(read.Read(stream));
    EXPECT_EQ(read.GetRows(), 2u);
    EXPECT_EQ(read.GetColumns(), 3u);
    EXPECT_EQ(Values(read), Values(written));
}

TEST(NumMatrixTest, NoRowsOrNoColumnsReadsAsEmpty)
{
    // A stored size of 5 x 0 must not leave five empty rows behind; the row count becomes 0 too.
    for (const auto& [rows, columns] : {std::pair{0u, 0u}, std::pair{0u, 4u}, std::pair{5u, 0u}}) {
        std::stringstream stream(Header(rows, columns));
        CNumMatrix<double> m = MatrixOf({{1, 2}, {3, 4}});
        EXPECT_TRUE(m.Read(stream)) << rows << "x" << columns;
        EXPECT_EQ(m.GetRows(), 0u);
        EXPECT_TRUE(Values(m).empty());
    }
}

TEST(NumMatrixTest, SizesAboveTheLimitsAreRefusedAndLeaveTheMatrix)
{
    // The first row count is one above the one used in the largest-row-count test. In the second
    // pair, 536,870,912 columns of 8 bytes make 2^32 bytes, which a 32-bit byte count would wrap
    // to 0.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes = {
        {357'913'942u, 1u}, {1u, 536'870'912u}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const auto& [rows, columns] : sizes) {
        std::stringstream stream(Header(rows, columns) + std::string(64, '\0'));
        CNumMatrix<double> m = MatrixOf({{1, 2}});
        EXPECT_FALSE(m.Read(stream));
        EXPECT_TRUE(stream.fail());
        EXPECT_EQ(Values(m), (std::vector<std::vector<double>>{{1, 2}}));
    }
}

TEST(NumMatrixTest, TruncatedStreamIsRefusedAndLeavesTheMatrix)
{
    std::stringstream full;
    MatrixOf({{1, 2}, {3, 4}}).Write(full);
    const std::string bytes = full.str();
    // The whole stream has 8 + 4 * 8 = 40 bytes. The cuts fall before the size, inside the column
    // count, right after the size, inside the second value (bytes 16 to 23) and one byte before
    // the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{6}, std::size_t{8}, std::size_t{20}, bytes.size() - 1}) {
        std::stringstream stream(bytes.substr(0, cut));
        CNumMatrix<double> m = MatrixOf({{7}});
        EXPECT_FALSE(m.Read(stream)) << cut;
        EXPECT_TRUE(stream.fail());
        EXPECT_EQ(Values(m), (std::vector<std::vector<double>>{{7}})) << cut;
    }
}

TEST(NumMatrixTest, LargestRowCountWithoutDataFailsWithoutTakingItsMemory)
{
    std::stringstream stream(Header(357'913'941u, 536'870'911u) + std::string(16, '\0'));
    CNumMatrix<double> m;
    EXPECT_FALSE(m.Read(stream));
    EXPECT_EQ(m.GetRows(), 0u);
    // A capacity above 0 would mean that rows were kept on the word of the size alone, with only
    // two doubles behind it.
    EXPECT_EQ(m.GetRowCapacity(), 0u);
}

TEST(NumMatrixTest, ResizeKeepsRowCapacityWhenShrinking)
{
    CNumMatrix<double> m(4, 3);
    EXPECT_EQ(m.GetRowCapacity(), 4u);
    m.Resize(2, 5);
    EXPECT_EQ(m.GetRows(), 2u);
    EXPECT_EQ(m.GetColumns(), 5u);
    EXPECT_EQ(m.GetRowCapacity(), 4u);
    EXPECT_EQ(m[1].GetCount(), 5u);
    m.Resize(6, 5);
    EXPECT_EQ(m.GetRowCapacity(), 6u);
    // Rows 2 and 3 were dropped from view while the matrix had two rows, and must come back with 5
    // columns, not their earlier 3.
    for (unsigned r = 0; r < 6; ++r)
        EXPECT_EQ(m[r].GetCount(), 5u) << r;
    m.Resize(0, 5);
    EXPECT_EQ(m.GetRowCapacity(), 0u);
}

TEST(NumMatrixTest, ResizeWithoutKeepStartsFresh)
{
    CNumMatrix<double> m(3, 3);
    m.Resize(3, 3, false);
    EXPECT_EQ(m.GetRows(), 3u);
    // Only the size is checked, since this test makes no promise about the values after a resize
    // without keep.
    for (unsigned r = 0; r < 3; ++r)
        EXPECT_EQ(m[r].GetCount(), 3u) << r;
}

TEST(NumMatrixTest, AssignmentCopiesSizeAndValues)
{
    CNumMatrix<double> a = MatrixOf({{1, 2}, {3, 4}, {5, 6}});
    CNumMatrix<double> b = MatrixOf({{9, 9, 9, 9}});
    b = a;
    // Changing the source after the assignment shows that the two matrices share no elements.
    a.At(0, 0) = 100;
    EXPECT_EQ(Values(b), (std::vector<std::vector<double>>{{1, 2}, {3, 4}, {5, 6}}));
}

TEST(NumMatrixTest, MovingLeavesTheSourceEmpty)
{
    CNumMatrix<double> a = MatrixOf({{1, 2}, {3, 4}});
    CNumMatrix<double> b(std::move(a));
    EXPECT_EQ(Values(b), (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(a.GetRows(), 0u);
    EXPECT_EQ(a.GetColumns(), 0u);
    // The emptied matrix must still be usable as the target of a move.
    a = std::move(b);
    EXPECT_EQ(a.At(1, 0), 3);
    EXPECT_EQ(b.GetRows(), 0u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
