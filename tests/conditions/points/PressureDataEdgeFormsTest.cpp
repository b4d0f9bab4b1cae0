// The edges of the stored point forms: where the range test takes a version-1
// header and where it reads the record again without one, headers that are not
// what they seem, report counts at and beyond the 31 slots, and columns that are
// not numbers. One row per edge, each built byte by byte.
#include "conditions/points/PressureData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/conditions/points/PointBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

enum class EReadAs { version1, headerless, versioned, refused };

struct SEdge {
    const char* name;
    std::string bytes;
    EReadAs readAs;
    std::uint16_t reportCount = 0;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A version-1 record whose column 1 is the given value.
std::string Version1(double column1)
{
    return CPointBytes().Byte(0xE0).U16(1).F64(2.0).F64(column1).F64(0.0).U16(7).Byte(0).U16(0).Byte(0).Str();
}

std::string Headerless(std::uint8_t count)
{
    CPointBytes bytes;
    bytes.F64(10.0).F64(0.1).F64(2.0).U16(30).Byte(count).Byte(0);
    for (std::uint8_t index = 0; index < count; ++index)
        bytes.U16(static_cast<std::uint16_t>(200 + index));
    return bytes.Str();
}

std::string Version5(std::uint16_t count, std::uint16_t numbersPresent, double column0 = 1.0)
{
    CPointBytes bytes;
    bytes.NaNHeader(5).F64(column0).F64(0.5).F64(2.0).U16(3).U16(count);
    for (std::uint16_t index = 0; index < numbersPresent; ++index)
        bytes.U16(static_cast<std::uint16_t>(100 + index));
    return bytes.Byte(0).F64(0).F64(0).F64(0).U16(5).Str();
}

// Reading a 0xE0-led record again from its first byte: the first double is the
// record's first eight bytes.
double FirstDouble(const std::string& bytes)
{
    double value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

std::vector<SEdge> Edges()
{
    // After 0xE0 and a NaN the header is no version-1 header either: the record
    // is read without one (its first double begins with the marker).
    std::string nanThenVersion1 = CPointBytes().NaNHeader(1).Str() + std::string(30, '\0');
    std::string nanThenVersion0 = CPointBytes().NaNHeader(0).Str() + std::string(30, '\0');
    return {
        {"version 1, column 1 zero", Version1(0.0), EReadAs::version1},
        {"version 1, column 1 just above 1e-20", Version1(1.0000001e-20), EReadAs::version1},
        {"version 1, column 1 exactly 1e-20", Version1(1e-20), EReadAs::headerless},
        {"version 1, column 1 negative and tiny", Version1(-1e-30), EReadAs::headerless},
        {"version 1, column 1 just below 1e10", Version1(9.999999e9), EReadAs::version1},
        {"version 1, column 1 exactly 1e10", Version1(1e10), EReadAs::headerless},
        {"version 1, column 1 not a number", Version1(kNaN), EReadAs::headerless},
        {"version 1, column 1 infinite", Version1(-kInf), EReadAs::headerless},
        {"0xE0, NaN and version 1", nanThenVersion1, EReadAs::headerless},
        {"0xE0, NaN and version 0", nanThenVersion0, EReadAs::headerless},
        {"headerless with 31 reports", Headerless(31), EReadAs::headerless, 31},
        {"headerless with 32 reports", Headerless(32), EReadAs::refused},
        {"headerless with 255 reports", Headerless(255), EReadAs::refused},
        {"version 5 with 31 reports", Version5(31, 31), EReadAs::versioned, 31},
        {"version 5 with 32 reports", Version5(32, 32), EReadAs::refused},
        // A count the stream cannot back is refused without reading on.
        {"version 5 with 65535 reports and two present", Version5(0xFFFF, 2), EReadAs::refused},
        {"version 5 with a column not a number", Version5(0, 0, kNaN), EReadAs::versioned},
    };
}

TEST(PressureDataEdgeFormsTest, EachEdgeReadsAsItsFormOrIsRefused)
{
    for (const SEdge& edge : Edges()) {
        SCOPED_TRACE(edge.name);
        std::istringstream in(edge.bytes, std::ios::binary);
        CPressureData point(9, 9, 9, 9, 9);
        point.SetReportListed(4711, true);
        point.SetExclusionMask(0x3u);
        const bool read = point.Read(in) != 0;
        EXPECT_EQ(read, edge.readAs != EReadAs::refused);
        switch (edge.readAs) {
        case EReadAs::version1:
            EXPECT_EQ(*point.GetColumn(0), 2.0);
            EXPECT_EQ(point.GetElapsedTime(), 7);
            break;
        case EReadAs::headerless:
            EXPECT_EQ(std::memcmp(point.GetColumn(0), edge.bytes.data(), 8), 0)
                << FirstDouble(edge.bytes) << " read again from the first byte";
            EXPECT_FALSE(point.HasExcludedFlag());
            break;
        case EReadAs::versioned:
            EXPECT_EQ(*point.GetColumn(1), 0.5);
            EXPECT_EQ(point.GetElapsedTime(), 3);
            break;
        case EReadAs::refused:
            // The defaults of the record, nothing of what was read.
            EXPECT_EQ(*point.GetColumn(0), 0.0);
            EXPECT_EQ(point.GetElapsedTime(), 0);
            EXPECT_EQ(point.GetEquilibrationInterval().GetValue(), 5);
            break;
        }
        EXPECT_EQ(point.GetReportCount(), edge.reportCount);
        EXPECT_EQ(point.GetExclusionMask(), 0u);
        for (std::uint16_t column = 3; column <= 10; ++column)
            EXPECT_EQ(*point.GetColumn(column), 0.0) << column;
    }
}

// A point of 31 report numbers writes all of them and reads back whole.
TEST(PressureDataEdgeFormsTest, ThirtyOneReportsRoundTheirWrittenForm)
{
    CPressureData point;
    for (ReportID number = 1; number <= 31; ++number)
        point.SetReportListed(static_cast<ReportID>(number * 3), true);
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(point.Write(out));
    ASSERT_EQ(out.str().size(), 66u + 62u);
    EXPECT_EQ(out.str().substr(37, 4), CPointBytes().U16(31).U16(3).Str());
    std::istringstream in(out.str(), std::ios::binary);
    CPressureData read;
    ASSERT_TRUE(read.Read(in));
    ASSERT_EQ(read.GetReportCount(), 31);
    EXPECT_EQ(read.GetReportNumber(30), 93);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
