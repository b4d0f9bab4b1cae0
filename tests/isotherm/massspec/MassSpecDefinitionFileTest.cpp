/*
 * Feeds definition text from strings to ReadMassSpecDefinition and checks both the returned
 * status, gas count and bad line and what ends up in the list. GasLines builds a well-formed gas,
 * so a case needs to spell out just the part it changes. Names turns the list into plain texts,
 * which makes the order part of each comparison. The last test goes through
 * ReadMassSpecDefinitionFile with a path instead of a stream.
 */
#include "isotherm/massspec/MassSpecDefinitionFile.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "isotherm/massspec/MassSpecList.h"

namespace VESTRA_TEST_FILE {

namespace {

// A gas's two lines: name and ten masses, then ten intensities.
std::string GasLines(const std::string& name, const std::string& masses = "28\t14\t29\t0\t0\t0\t0\t0\t0\t0",
                     const std::string& intensities = "100\t12.5\t7.5E-1\t0\t0\t0\t0\t0\t0\t0")
{
    return name + "\t" + masses + "\n" + intensities + "\n";
}

std::vector<std::u16string> Names(const CMassSpecList& list)
{
    std::vector<std::u16string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetAt(i).name.Text());
    return names;
}

SMassSpecDefinitionResult Read(const std::string& text, CMassSpecList& list)
{
    std::istringstream in(text, std::ios::binary);
    return ReadMassSpecDefinition(in, list);
}

TEST(MassSpecDefinitionTest, ReadsGasesWithCommentsAndWindowsLineEnds)
{
    std::string text = "# mass\tnumbers\r\n" + GasLines("N2") + GasLines("Ar", "40\t20\t0\t0\t0\t0\t0\t0\t0\t0",
                                                                              "1e2\t+10\t0\t0\t0\t0\t0\t0\t0\t0");
    // The carriage return lands right before the line feed that ends N2's intensities, so the
    // tenth number there is followed by "\r\n" while the other gas lines end in a bare "\n".
    text.insert(text.find("\nAr") , "\r");
    CMassSpecList list;
    const SMassSpecDefinitionResult result = Read(text, list);
    EXPECT_EQ(result.status, EMassSpecDefinitionStatus::Complete);
    EXPECT_EQ(result.gases, 2);
    // The gases come out in reverse of the text, because a gas read later is put in front of the
    // earlier ones.
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Ar", u"N2"}));
    const SMassSpecTableEntry& n2 = list.GetAt(1);
    EXPECT_EQ(n2.masses[2], 29);
    // 7.5E-1 is 0.75; like "1e2" and "+10" below, it shows that exponents and a leading plus are
    // accepted.
    EXPECT_EQ(n2.intensities[2], 0.75);
    EXPECT_EQ(list.GetAt(0).intensities[1], 10);
}

TEST(MassSpecDefinitionTest, DamagedRecordsEndTheImportKeepingTheGasesBefore)
{
    struct SCase {
        const char* name;
        std::string text;
        int badLine;
        std::vector<std::u16string> kept;
    };
    const std::string tooLong = "X\t" + std::string(260, '1') + "\n0\n";
    const std::vector<SCase> cases = {
        {"nine masses", GasLines("N2") + GasLines("Ar", "40\t0\t0\t0\t0\t0\t0\t0\t0") + GasLines("He"), 3, {u"N2"}},
        {"a word for a mass", GasLines("N2") + GasLines("Ar", "40\tx\t0\t0\t0\t0\t0\t0\t0\t0"), 3, {u"N2"}},
        {"decimal comma", GasLines("N2", "28,0\t0\t0\t0\t0\t0\t0\t0\t0\t0"), 1, {}},
        {"bad intensity", GasLines("N2") + GasLines("Ar", "40\t0\t0\t0\t0\t0\t0\t0\t0\t0", "1e\t0\t0\t0\t0\t0\t0\t0\t0\t0"),
         4, {u"N2"}},
        {"no intensity line", GasLines("N2") + "Ar\t40\t0\t0\t0\t0\t0\t0\t0\t0\t0\n", 3, {u"N2"}},
        {"line too long", GasLines("N2") + tooLong, 3, {u"N2"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMassSpecList list;
        const SMassSpecDefinitionResult result = Read(c.text, list);
        EXPECT_EQ(result.status, EMassSpecDefinitionStatus::Damaged);
        EXPECT_EQ(result.badLine, c.badLine);
        EXPECT_EQ(Names(list), c.kept);
    }
}

TEST(MassSpecDefinitionTest, AnEmptyLineEndsTheDefinitionAndInvalidGasesAreSkipped)
{
    CMassSpecList list;
    EXPECT_EQ(Read("\n" + GasLines("N2"), list).status, EMassSpecDefinitionStatus::Complete);
    EXPECT_EQ(list.GetCount(), 0);

    // Ten numbers in both lines make this readable text, but intensity 5 at mass 0 makes the gas
    // invalid. It is passed over without being counted, and reading goes on to N2.
    const std::string invalid = GasLines("Bad", "0\t0\t0\t0\t0\t0\t0\t0\t0\t0", "5\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    const SMassSpecDefinitionResult result = Read(invalid + GasLines("N2"), list);
    EXPECT_EQ(result.status, EMassSpecDefinitionStatus::Complete);
    EXPECT_EQ(result.gases, 1);
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"N2"}));
}

TEST(MassSpecDefinitionTest, NumbersAreReadTheSameInACommaLocale)
{
    std::locale comma;
    try {
        comma = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German locale installed";
    }
    // Set before Read, since a stream takes the global locale when it is constructed.
    const std::locale previous = std::locale::global(comma);
    CMassSpecList list;
    const SMassSpecDefinitionResult result = Read(GasLines("N2"), list);
    // Put back before the checks, so that later tests in this process run under the former locale.
    std::locale::global(previous);
    EXPECT_EQ(result.status, EMassSpecDefinitionStatus::Complete);
    EXPECT_EQ(list.GetAt(0).intensities[1], 12.5);
}

TEST(MassSpecDefinitionTest, AZeroByteEndsAName)
{
    // The library stores names as texts that end at their first zero.
    CMassSpecList list;
    // The lengths 7 and 2 are needed because a string built from a plain literal would stop at the
    // zero byte.
    Read(GasLines(std::string("He\0lium", 7)) + GasLines(std::string("\0X", 2)), list);
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"He"}));  // an empty name is no gas
}

TEST(MassSpecDefinitionTest, AMissingFileLeavesTheListEmpty)
{
    CMassSpecList list;
    const SMassSpecDefinitionResult result = ReadMassSpecDefinitionFile("/nonexistent/MS-GAS.DEF", list);
    EXPECT_EQ(result.status, EMassSpecDefinitionStatus::Missing);
    EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
