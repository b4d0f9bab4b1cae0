// Damaged property files and stored forms, made by changing, cutting and
// repeating bytes of good ones: every one is either read whole and consistent
// or refused, never a crash.
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/gas/GasPropertyFile.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/isotherm/gas/GasTableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;

// Makes one to four random edits on its own copy of the text, stopping early once nothing is left.
// The callers' fixed seeds repeat the same damage on each run, though uniform_int_distribution may
// give other results with another standard library.
std::string Damaged(std::string text, std::mt19937& random)
{
    const char replacements[] = {'\t', ' ', '\r', '\n', '#', '-', '.', 'e', '0', '9', 'x', '\0'};
    std::uniform_int_distribution<int> kind(0, 3);
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        switch (kind(random)) {
        // The array is a list of characters without an added terminator, so sizeof gives exactly
        // the number of choices, the listed zero byte included.
        case 0: text[at] = replacements[random() % sizeof replacements]; break;
        case 1: text.erase(at, 1 + random() % 8); break;
        case 2: text.resize(at); break;
        // Repeats up to 40 bytes in front of themselves, which can double a row or lengthen a
        // number.
        default: text.insert(at, text.substr(at, 1 + random() % 40)); break;
        }
    }
    return text;
}

void ExpectConsistent(const SGasPropertyData& d)
{
    // The temperature axis sets the length of the four rows and the grid's columns; the pressures
    // set its rows. Both axes must rise strictly, so equal neighbours fail.
    const unsigned nT = d.temperatures.GetCount();
    EXPECT_EQ(d.psat.GetCount(), nT);
    EXPECT_EQ(d.psub.GetCount(), nT);
    EXPECT_EQ(d.gamma.GetCount(), nT);
    EXPECT_EQ(d.vliquid.GetCount(), nT);
    EXPECT_EQ(d.z.GetRows(), d.pressures.GetCount());
    EXPECT_EQ(d.z.GetColumns(), nT);
    for (unsigned i = 1; i < nT; ++i)
        EXPECT_LT(d.temperatures[i - 1], d.temperatures[i]);
    for (unsigned i = 1; i < d.pressures.GetCount(); ++i)
        EXPECT_LT(d.pressures[i - 1], d.pressures[i]);
}

TEST(GasPropertyFileMutationTest, DamagedFilesAreReadWholeOrRefused)
{
    const std::optional<std::string> good = NGasPropertyFile::Format(Nitrogen());
    ASSERT_TRUE(good);
    std::mt19937 random(4850);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = Damaged(*good, random);
        SGasPropertyData data;
        const int status = NGasPropertyFile::Parse(text, data);
        ASSERT_GE(status, NGasFileStatus::Ok);
        ASSERT_LE(status, NGasFileStatus::TooLarge);
        // Relies on the order of the status values: those up to LastReadable come with data, the
        // later ones mean refusal.
        if (status <= NGasFileStatus::LastReadable) {
            // Prints the damaged text if a check fails, so the case can be repeated without the
            // random generator.
            SCOPED_TRACE(text);
            ExpectConsistent(data);
            // What was read answers queries without reading past its ends.
            const CGasCompressibilityTable table = TableOf(data);
            table.CompressibilityAt(150, 80);
            table.LiquidMolarVolume(80);
        }
    }
}

TEST(GasPropertyFileMutationTest, DamagedStoredFormsAreReadOrRefused)
{
    std::ostringstream out;
    TableOf(Nitrogen()).WriteBinary(out);
    std::mt19937 random(48);
    for (int round = 0; round < 3000; ++round) {
        std::istringstream in(Damaged(out.str(), random));
        // Filled beforehand, so that a refused read can be seen to leave the earlier contents
        // alone.
        CGasCompressibilityTable table = TableOf(Nitrogen());
        if (!table.ReadBinary(in)) {
            ExpectSameData(table.GetData(), Nitrogen());
            continue;
        }
        // A stored form need not be consistent; the answers must stay in bounds.
        double value = 0;
        table.CompressibilityAt(150, 80);
        // The results are not checked, because damaged numbers may give any answer. The calls are
        // there to run the lookups over axes and rows whose lengths may disagree.
        table.SaturationPressure(value, 80, true);
        table.SaturationTemperature(value, 500, true);
        table.LiquidMolarVolume(80);
        std::vector<std::uint8_t> image(CGasCompressibilityTable::SetupImageSize);
        table.FillSetupImage(image);
        NGasPropertyFile::Format(table.GetData());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
