/*
 * Fixes the binary stored form of a linear model and of the fit line built on it. The byte arrays
 * serve in both directions: writing an object must give them, and reading them must give the
 * object back. A fit line is stored as its own version byte, a complete model, and then the mode
 * and bound of each end; its reader also takes a bare model. The refusal tests feed in unsuitable
 * bytes and expect Read to return false and the stream to be failed, and most of them also check
 * that the target keeps its old content.
 */
#include "calc/numeric/NumLeastSquares.h"
#include "calc/numeric/NumLinearModel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = std::vector<unsigned char>;

// Joins the parts in order. kLineFit is built with it at start-up from kLineModel, which must stay
// defined above it, because the objects of one source file are initialised from top to bottom.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The line 2 + 3x as a stored model, byte by byte.
const Bytes kLineModel = {
    0x01,                                            // version
    0x02, 0x00, 0x00, 0x00,                          // power count
    0x00, 0x00, 0x01, 0x00,                          // powers 0, 1
    0x02, 0x00, 0x00, 0x00,                          // coefficient count
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // 2.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40,  // 3.0
};

// The same line as a fit line: constant below 0.1, tangent from 0.5 on.
const Bytes kLineFit = Concat({
    {0x02},  // version
    kLineModel,
    {0x01, 0x00},                                            // lower mode
    {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},        // 0.1
    {0x02, 0x00},                                            // upper mode
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F},        // 0.5
});

// Built from a range, not from a C string, because the stored bytes contain zeros that would end
// the text early.
std::string AsString(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

template <class T>
std::string Stored(const T& object)
{
    std::ostringstream out(std::ios::binary);
    object.Write(out);
    return out.str();
}

// The object that kLineFit describes. The refusal tests also use it as the earlier content that a
// failed Read must leave alone.
CNumLeastSquares LineFit()
{
    CNumLeastSquares fit(CNumLinearModel(2, 3));
    fit.SetLowerEnd(CNumLeastSquares::Constant, 0.1);
    fit.SetUpperEnd(CNumLeastSquares::Tangent, 0.5);
    return fit;
}

TEST(LineFitStoredFormTest, ModelIsWrittenByteForByte)
{
    EXPECT_EQ(Stored(CNumLinearModel(2, 3)), AsString(kLineModel));
}

TEST(LineFitStoredFormTest, FitLineIsWrittenByteForByte)
{
    // 1 version byte, 29 for the model (1 + 4 + 4 + 4 + 16) and 2 + 8 for each of the two ends.
    ASSERT_EQ(kLineFit.size(), 50u);
    EXPECT_EQ(Stored(LineFit()), AsString(kLineFit));
}

TEST(LineFitStoredFormTest, FitLineReadsBackWithItsEndLines)
{
    std::istringstream in(AsString(kLineFit) + "X", std::ios::binary);
    CNumLeastSquares fit;
    ASSERT_TRUE(fit.Read(in));
    EXPECT_EQ(in.get(), 'X');  // nothing more was taken
    EXPECT_EQ(fit.GetLowerMode(), CNumLeastSquares::Constant);
    EXPECT_EQ(fit.GetLowerBound(), 0.1);
    EXPECT_EQ(fit.GetUpperMode(), CNumLeastSquares::Tangent);
    EXPECT_EQ(fit.GetUpperBound(), 0.5);
    EXPECT_DOUBLE_EQ(fit.Evaluate(-1), 2.3);  // constant at the lower bound
    EXPECT_DOUBLE_EQ(fit.Evaluate(4), 14.0);  // the tangent of a line is the line
    EXPECT_EQ(Stored(fit), AsString(kLineFit));
}

TEST(LineFitStoredFormTest, StoredModelReadsAsFitLineWithoutEnds)
{
    std::istringstream in(AsString(kLineModel), std::ios::binary);
    // Starts with both ends set, so the test shows that reading a bare model resets them.
    CNumLeastSquares fit = LineFit();
    ASSERT_TRUE(fit.Read(in));
    EXPECT_EQ(fit.GetLowerMode(), 0);
    EXPECT_EQ(fit.GetUpperMode(), 0);
    EXPECT_EQ(fit.GetDegree(), 1u);
    // The model itself gives 2 - 3 = -1 here; a constant end left over from before would give 2.3.
    EXPECT_DOUBLE_EQ(fit.Evaluate(-1), -1.0);
    EXPECT_DOUBLE_EQ(fit.Evaluate(4), 14.0);
}

TEST(LineFitStoredFormTest, ModelReaderRefusesAFitLine)
{
    std::istringstream in(AsString(kLineFit), std::ios::binary);
    CNumLinearModel model;
    EXPECT_FALSE(model.Read(in));
    EXPECT_TRUE(in.fail());
}

TEST(LineFitStoredFormTest, UnknownVersionsAreRefused)
{
    // 1 is left out because it marks a bare model, which this reader accepts.
    for (unsigned char version : {0x00, 0x03, 0xFF}) {
        Bytes bytes = kLineFit;
        bytes[0] = version;
        std::istringstream in(AsString(bytes), std::ios::binary);
        CNumLeastSquares fit = LineFit();
        EXPECT_FALSE(fit.Read(in)) << int(version);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Stored(fit), AsString(kLineFit));
    }
}

TEST(LineFitStoredFormTest, FitLineWithAWrongModelVersionIsRefused)
{
    Bytes bytes = kLineFit;
    // 2 is valid as the version of a fit line in byte 0, but not for the model that starts at byte
    // 1.
    bytes[1] = 0x02;  // the embedded model's own version
    std::istringstream in(AsString(bytes), std::ios::binary);
    CNumLeastSquares fit = LineFit();
    EXPECT_FALSE(fit.Read(in));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(Stored(fit), AsString(kLineFit));
}

TEST(LineFitStoredFormTest, PowerCountAboveTheLimitIsRefused)
{
    // 10,000,001 powers announced by a few bytes of file.
    const Bytes bytes = {0x01, 0x81, 0x96, 0x98, 0x00, 0x00, 0x00};
    // The count is stored with its low byte first: 81 96 98 00 is 0x00989681, that is 10,000,001.
    std::istringstream in(AsString(bytes), std::ios::binary);
    CNumLinearModel model(2, 3);
    EXPECT_FALSE(model.Read(in));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(Stored(model), AsString(kLineModel));
}

// Every cut of a stored fit line, the empty input included, fails and leaves
// the fit line as it was.
TEST(LineFitStoredFormTest, TruncatedInputIsRefused)
{
    for (std::size_t length = 0; length < kLineFit.size(); ++length) {
        std::istringstream in(AsString(Bytes(kLineFit.begin(), kLineFit.begin() + length)), std::ios::binary);
        // 7 + x gives 8 at 1 and the stored line gives 5, so a partly taken over model would show
        // in the value.
        CNumLeastSquares fit(CNumLinearModel(7, 1));
        EXPECT_FALSE(fit.Read(in)) << length;
        EXPECT_TRUE(in.fail()) << length;
        EXPECT_EQ(fit.GetLowerMode(), 0) << length;
        EXPECT_DOUBLE_EQ(fit.Evaluate(1), 8.0) << length;
    }
    for (std::size_t length = 0; length < kLineModel.size(); ++length) {
        std::istringstream in(AsString(Bytes(kLineModel.begin(), kLineModel.begin() + length)), std::ios::binary);
        CNumLinearModel model(7, 1);
        EXPECT_FALSE(model.Read(in)) << length;
        EXPECT_DOUBLE_EQ(model.Evaluate(1), 8.0) << length;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
