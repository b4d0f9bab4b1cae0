// The text isotherm import: which headers are accepted, how the data lines are read
// and converted, what is stored and what the user is told.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "isotherm/collected/CollectedDataImport.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

struct SHeaderCase {
    const char* name;
    std::string text;
    bool valid;
    bool relative;
    std::uint16_t pressureChoice;
    std::uint16_t quantityChoice;
};

void PrintTo(const SHeaderCase& c, std::ostream* out) { *out << c.name; }

class HeaderTest : public ::testing::TestWithParam<SHeaderCase> {};

TEST_P(HeaderTest, FollowsTheKeywordRules)
{
    const SHeaderCase& c = GetParam();
    std::istringstream in(c.text + "\n0.1 2.0\n");
    const SIsothermTextHeader header = ReadIsothermTextHeader(in);
    ASSERT_EQ(header.valid, c.valid);
    if (!c.valid)
        return;
    EXPECT_EQ(header.relative, c.relative);
    if (!c.relative) {
        EXPECT_EQ(header.pressureChoice, c.pressureChoice);
    }
    EXPECT_EQ(header.quantityChoice, c.quantityChoice);
    std::string next;
    std::getline(in, next);
    EXPECT_EQ(next, "0.1 2.0");  // the stream stands at the first data line
}

INSTANTIATE_TEST_SUITE_P(
    Import, HeaderTest,
    ::testing::Values(
        SHeaderCase{"RelativeWithoutAbsolute", "Relative Pressure   Quantity Adsorbed (cm3/g STP)", true, true, 0, 27},
        SHeaderCase{"AbsoluteMmHgMmol", "Absolute Pressure (mmHg)   Quantity (mmol/g)", true, false, 34, 26},
        SHeaderCase{"CaseAndSuperscript", "ABSOLUTE PRESSURE (KPA)\tQUANTITY (CM\xB3/G)", true, false, 32, 27},
        SHeaderCase{"Millibar", "Absolute Pressure (mbar) Quantity (cm3/g)", true, false, 33, 27},
        SHeaderCase{"AbsoluteUnitWithoutAbsolute", "Pressure (mmHg)   Quantity (mmol/g)", false, false, 0, 0},
        SHeaderCase{"RelativeWithAbsolute", "Relative Pressure  Absolute Quantity (cm3/g)", false, false, 0, 0},
        SHeaderCase{"TwoPressureUnits", "Absolute Pressure (kPa) Quantity (cm3/g)\nin mbar", false, false, 0, 0},
        SHeaderCase{"BothCubicCentimetreForms", "Absolute Pressure (mmHg) Quantity (cm3/g) cm\xB3/g", false, false, 0, 0},
        SHeaderCase{"UnitsOnTwoLines", "Absolute Pressure (mmHg)\nQuantity (cm3/g)", false, false, 0, 0},
        SHeaderCase{"QuantityFirst", "Quantity (cm3/g)  Absolute Pressure (mmHg)", false, false, 0, 0},
        SHeaderCase{"NoQuantityUnit", "Absolute Pressure (mmHg)  Quantity", false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each import reports through a fresh logger whose display side records what is shown.
class ImportTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit,
                                                                         m_record)));
    }
    void TearDown() override { CLogger::Replace(m_saved); }

    std::uint16_t Import(const std::string& text)
    {
        std::istringstream in(text);
        return m_section.data.ImportText(in, nullptr);
    }
    // The points as the sample file stores them.
    std::string StoredPoints()
    {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(m_section.data.GetPressTable().Write(out));
        return out.str();
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : m_record->shown)
            texts.push_back(message.text);
        return texts;
    }

    TempFolder m_folder;
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    S4850Section m_section;
};

TEST_F(ImportTextTest, ReadsCommaAndTabSeparatedLinesAndSkipsWords)
{
    EXPECT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n0.05, 20\n0.10\t25\nnot numbers\n0.20 30 extra\n"), 3);
    ASSERT_EQ(m_section.data.GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(m_section.Column(1, 1), 0.10);
    EXPECT_DOUBLE_EQ(m_section.Column(1, 4), 25.0);
    EXPECT_DOUBLE_EQ(m_section.Column(2, 1), 0.20);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ImportTextTest, ConvertsKilopascalAndMillimolePerGram)
{
    // 10 kPa = 75.00615 mmHg; 1 mmol/g = 22.4141 cm3 STP/g.
    ASSERT_EQ(Import("Absolute Pressure (kPa)  Quantity (mmol/g)\n10 1.0\n"), 1);
    EXPECT_NEAR(m_section.Column(0, 0), 75.00615, 5e-6);
    EXPECT_NEAR(m_section.Column(0, 3), 75.00615, 5e-6);
    EXPECT_NEAR(m_section.Column(0, 1), 75.00615 / 760.0, 1e-8);
    EXPECT_NEAR(m_section.Column(0, 4), 22.4141, 1e-9);
}

TEST_F(ImportTextTest, StoresDosesThatTheReductionTurnsBackIntoTheQuantities)
{
    ASSERT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n0.05 20\n0.10 25\n0.20 30\n0.30 35\n"), 4);
    const double doses[] = {12.239926479039202, 16.989080491275775, 24.015071115341037, 31.07797187219579};
    const double quantities[] = {20.0, 25.0, 30.0, 35.0};
    const double relative[] = {0.05, 0.10, 0.20, 0.30};
    ASSERT_EQ(m_section.data.GetPointCount(), 4);
    EXPECT_EQ(m_section.data.GetAdsorptionPointCount(), 4);
    for (std::uint16_t row = 0; row < 4; ++row) {
        EXPECT_NEAR(m_section.Column(row, 2), doses[row], 1e-12 * doses[row]) << row;
        EXPECT_NEAR(m_section.Column(row, 0), relative[row] * 760.0, 1e-9) << row;
    }
    EXPECT_EQ(m_section.data.Recalculate(false), 0);
    for (std::uint16_t row = 0; row < 4; ++row)
        EXPECT_NEAR(m_section.Column(row, 4), quantities[row], 1e-12 * quantities[row]) << row;
}

TEST_F(ImportTextTest, WarnsWithTheCountsWhenTwoOrMoreLinesAreNotStored)
{
    // The branch turns at 0.9 and ends at 0.3; 0.6 and 0.8 rise again and are not stored.
    const std::string header = "Relative Pressure  Quantity (cm3/g)\n";
    const std::string eight = "0.1 1\n0.2 2\n0.4 3\n0.6 4\n0.9 5\n0.7 4.5\n0.5 4\n0.3 3\n";
    ASSERT_EQ(Import(header + eight + "0.6 4\n0.8 5\n"), 10);
    EXPECT_EQ(m_section.data.GetPointCount(), 8);
    EXPECT_EQ(m_section.data.GetAdsorptionPointCount(), 5);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], IsothermImportMessage(CStr(39161u), true, 10, 8).ToUtf8());
    EXPECT_NE(Shown()[0].find("Lines read: 10\nPoints stored: 8\nLines not stored: 2"), std::string::npos);

    m_record->shown.clear();
    ASSERT_EQ(Import(header + eight + "0.6 4\n"), 9);
    EXPECT_EQ(m_section.data.GetPointCount(), 8);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ImportTextTest, InvalidHeaderStoresNothingAndExplainsTheFormat)
{
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    EXPECT_EQ(Import("Pressure (mmHg)  Quantity (cm3/g)\n10 1\n"), 0);
    EXPECT_EQ(m_section.data.GetPointCount(), 2);
    ASSERT_EQ(Shown().size(), 1u);
    const std::string text = Shown()[0];
    EXPECT_EQ(text.rfind(CStr(LoadFormat(8129) % CStr(39161u).ToWide()).ToUtf8() + "\n\n", 0), 0u);
    for (unsigned id = 8132; id <= 8140; ++id)
        EXPECT_NE(text.find(CStr(id).ToUtf8()), std::string::npos) << id;
}

TEST_F(ImportTextTest, PoNotAbove0StoresNothingAndSaysSo)
{
    // Completing the pressures needs Po: zeros would replace the sample's isotherm.
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    m_section.data.GetPoAndT().enteredPo.SetRawValue(0.0);
    EXPECT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n0.05 20\n0.10 25\n"), 2);
    ASSERT_EQ(m_section.data.GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(m_section.Column(1, 0), 150.0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Lines read: 2\nPoints stored: 0\nLines not stored: 2"), std::string::npos);
    EXPECT_NE(Shown()[0].find(CStr(8146u).ToUtf8()), std::string::npos);
}

TEST_F(ImportTextTest, NonFiniteNumbersAreNoPoints)
{
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    const std::string before = StoredPoints();
    EXPECT_EQ(Import("Relative Pressure  Quantity (cm3/g)\nnan 20\n0.10 inf\n0.20 30\n"), 0);
    EXPECT_EQ(StoredPoints(), before);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Line 2: 'nan' is not a number."), std::string::npos);
}

TEST_F(ImportTextTest, OverlongLineAndGarbageAreRefused)
{
    // A line too long to read is a fault of the file, not its end: the points are kept.
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    const std::string before = StoredPoints();
    const std::string header = "Relative Pressure  Quantity (cm3/g)\n";
    EXPECT_EQ(Import(header + "0.05 20\n0.10 25\n" + std::string(1000, '7') + "\n0.20 30\n"), 0);
    EXPECT_EQ(StoredPoints(), before);

    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    EXPECT_EQ(Import(garbage), 0);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(Import(std::string()), 0);
    EXPECT_EQ(StoredPoints(), before);
}

// A file with one line that is no point stores nothing, whatever the other lines hold,
// and tells the user which line is wrong and why.
TEST_F(ImportTextTest, ARefusedFileLeavesThePointsByteForByte)
{
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    const std::string before = StoredPoints();
    ASSERT_FALSE(before.empty());
    const std::string header = "Relative Pressure  Quantity (cm3/g)\n";
    struct SCase {
        std::string data;
        std::string shown;  // the line's part of the message
    };
    const SCase cases[] = {
        {"0.05 20\n0.1l0 24.8381\n0.2 30\n", "Line 3: '0.1l0' is not a number."},
        {"0.05 20\n0.10 25\n0.20 30\n-0.050 21.0013\n",
         "Line 5: The relative pressure -0.050 lies outside 0 to 1"},
        {"0.05\n0.10\n", "Line 2: The line has one number; two are needed"},
        {"", "No line after the header holds a pressure and a quantity adsorbed."},
    };
    for (const SCase& c : cases) {
        m_record->shown.clear();
        EXPECT_EQ(Import(header + c.data), 0) << c.shown;
        EXPECT_EQ(StoredPoints(), before) << c.shown;
        ASSERT_EQ(Shown().size(), 1u) << c.shown;
        EXPECT_EQ(Shown()[0].rfind("The isotherm could not be imported from the clipboard.\n\n" + c.shown, 0), 0u)
            << Shown()[0];
        EXPECT_NE(Shown()[0].find("Nothing was imported: the sample keeps its points."), std::string::npos);
    }
}

// 0.9 -> 88.9398 cm3/g, worked out by hand with the section's values: p = 0.9 x 760 =
// 684 mmHg; the cold zone (45 - 16) / (1 - 77.35/298) = 39.16610 cm3; the gas in the free
// space (zone x 6.2e-5 x p + 45 - zone x 0.0075) x p/760 = 41.73049 cm3 STP; the dose the
// reduction turns back into the quantity 88.9398 x 0.5 g + 41.73049 = 86.20039 cm3 STP. A
// free space of 1 and 1 cm3 (zone 0: 1 x p/760 = 0.9 cm3 STP in it) makes that dose
// (86.20039 - 0.9) / 0.5 = 170.60078 cm3/g: what a free-space change does to the quantity.
TEST_F(ImportTextTest, TheDoseOfAnImportedPointIsWorkedOutByHand)
{
    ASSERT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n0.9 88.9398\n"), 1);
    EXPECT_NEAR(m_section.Column(0, 0), 684.0, 1e-9);
    EXPECT_NEAR(m_section.Column(0, 2), 86.20038920190348, 1e-9);
    EXPECT_EQ(m_section.data.Recalculate(false), 0);
    EXPECT_NEAR(m_section.Column(0, 4), 88.9398, 1e-9);

    CGasCollFreespace& freeSpace = m_section.data.GetFreeSpaceBlock();
    freeSpace.EnteredWarmFreeSpace.SetRawValue(1.0);
    freeSpace.EnteredColdFreeSpace.SetRawValue(1.0);
    EXPECT_EQ(m_section.data.Recalculate(false), 0);
    EXPECT_NEAR(m_section.Column(0, 4), 170.60077840380694, 1e-9);
}

// A quantity no sample holds, below 0 or not a number refuses the file by its line and
// value, as a bad pressure does; the sample keeps its points byte for byte.
TEST_F(ImportTextTest, AQuantityNoSampleHoldsIsRefusedByLine)
{
    m_section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    const std::string before = StoredPoints();
    CStr unit;
    GasAmountAdsorbed_T::Instance().GetLabel(unit, 27, false);
    struct SCase {
        std::string data;
        std::string shown;
    };
    const SCase cases[] = {
        {"0.1 20\n0.9 1e300\n", "Line 3: The quantity adsorbed 1e300 is more than any sample holds (at most 10000 " +
                                     unit.ToUtf8() + "): check the column and the unit."},
        {"0.1 20\n0.2 -5\n0.9 40\n", "Line 3: The quantity adsorbed -5 is below 0: a quantity adsorbed is 0 or more."},
        {"0.1 20\n0.9 inf\n", "Line 3: 'inf' is not a number."},
    };
    for (const SCase& c : cases) {
        m_record->shown.clear();
        EXPECT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n" + c.data), 0) << c.shown;
        EXPECT_EQ(StoredPoints(), before) << c.shown;
        ASSERT_EQ(Shown().size(), 1u) << c.shown;
        EXPECT_EQ(Shown()[0], "The isotherm could not be imported from the clipboard.\n\n" + c.shown +
                                  "\n\nNothing was imported: the sample keeps its points.");
    }
    // In mmol/g the most is 10000 / 22.4141 = 446.148 mmol/g.
    m_record->shown.clear();
    GasAmountAdsorbed_T::Instance().GetLabel(unit, 26, false);
    EXPECT_EQ(Import("Absolute Pressure (mmHg)  Quantity (mmol/g)\n75 446.1\n80 446.2\n"), 0);
    EXPECT_EQ(StoredPoints(), before);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Line 3: The quantity adsorbed 446.2 is more than any sample holds (at most 446.148 " +
                              unit.ToUtf8() + ")"),
              std::string::npos)
        << Shown()[0];
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
