/*
 * Checks CVXPoint both as a pair of coordinates and as a stored value. The stored image is 18
 * bytes: a two-byte tag and then x and y as eight-byte doubles. A read that runs out of bytes
 * returns 0 and leaves both coordinates at zero.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "storage/reflection/VXPoint.h"

namespace VESTRA_TEST_FILE {

namespace {

// Built from a byte range, so the zero bytes inside the doubles are kept.
std::string Image(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// 1.5 and -2.0 as little-endian doubles.
const std::string kX = Image({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
const std::string kY = Image({0, 0, 0, 0, 0, 0, 0x00, 0xC0});

TEST(VXPointTest, CoordinatesAndDifference)
{
    CVXPoint point(1.5, -2.0);
    EXPECT_EQ(*point.At(0), 1.5);
    EXPECT_EQ(*point.At(1), -2.0);
    EXPECT_EQ(point.At(2), point.At(0));  // the index counts modulo 2
    EXPECT_EQ(point.At(3), point.At(1));
    *point.At(1) = 4;
    // At(1) was overwritten with 4 above, so the result is 1.5 - 0.5 = 1 and 4 - 1 = 3.
    const CVXPoint difference = point - CVXPoint(0.5, 1);
    EXPECT_EQ(difference.X(), 1.0);
    EXPECT_EQ(difference.Y(), 3.0);
    const CVXPoint origin;
    EXPECT_EQ(origin.X(), 0.0);
    EXPECT_EQ(origin.Y(), 0.0);
}

TEST(VXPointTest, StoredForm)
{
    const CVXPoint point(1.5, -2.0);
    std::ostringstream out;
    EXPECT_NE(point.Write(out), 0);
    EXPECT_EQ(out.str(), Image({2, 0}) + kX + kY);
    EXPECT_EQ(point.GetStoredSize(), out.str().size());

    // The tag is not checked on read.
    std::istringstream in(Image({7, 9}) + kX + kY);
    // The read starts from 8, 8 so that a coordinate left untouched would show.
    CVXPoint read(8, 8);
    EXPECT_NE(read.Read(in), 0);
    EXPECT_EQ(read.X(), 1.5);
    EXPECT_EQ(read.Y(), -2.0);
}

TEST(VXPointTest, ShortImageGivesTheDefaults)
{
    // Lengths 0 and 1 cut the tag, 2 ends right after it, 10 ends after a whole x and 17 is one
    // byte short. At 10 the complete x is dropped too.
    for (std::size_t length : {0u, 1u, 2u, 10u, 17u}) {
        const std::string image = (Image({2, 0}) + kX + kY).substr(0, length);
        std::istringstream in(image);
        CVXPoint read(8, 8);
        EXPECT_EQ(read.Read(in), 0) << length;
        EXPECT_EQ(read.X(), 0.0) << length;
        EXPECT_EQ(read.Y(), 0.0) << length;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
