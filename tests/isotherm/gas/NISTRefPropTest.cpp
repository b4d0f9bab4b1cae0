#include "isotherm/gas/NISTRefProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "tests/isotherm/gas/RefPropTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace refprop_test;

// Every operation of a binding without library fails without calling anything.
void ExpectNothingAnswered(CNISTRefProp& refProp)
{
    EXPECT_FALSE(refProp.IsAvailable());
    EXPECT_TRUE(refProp.GetFluids().empty());
    EXPECT_TRUE(refProp.FindFluidFile(CStr(L"N2")).IsEmpty());
    double weight = 1, triple = 1, critical = 1, pressure = 1;
    refProp.GetFluidInfo(CStr(L"nitrogen"), weight, triple, critical, pressure);
    // GetFluidInfo overwrites its outputs with zero when it has no answer, unlike the saturation
    // calls below, which keep the caller's values.
    EXPECT_EQ(weight, 0.0);
    EXPECT_EQ(triple, 0.0);
    EXPECT_EQ(critical, 0.0);
    EXPECT_EQ(pressure, 0.0);
    double temperature = 5, volume = 7;
    pressure = 3;
    EXPECT_FALSE(refProp.SaturationAtPressure(CStr(L"nitrogen"), temperature, 760, false));
    EXPECT_FALSE(refProp.SaturationAtTemperature(CStr(L"nitrogen"), 77, pressure, volume, false));
    // The start values 5, 3 and 7 differ from each other and from zero, so both clearing and
    // mixing up the outputs would show.
    EXPECT_EQ(temperature, 5.0);
    EXPECT_EQ(pressure, 3.0);
    EXPECT_EQ(volume, 7.0);
    // Minus one marks "no answer", a value that no real compressibility factor takes.
    EXPECT_EQ(refProp.Compressibility(CStr(L"nitrogen"), 760, 77), -1.0);
}

TEST(NISTRefPropTest, WithoutTheLibraryOrItsFluidsFolderNothingIsAvailable)
{
    struct SCase {
        const char* name;
        bool library;
        bool fluids;
    };
    // Each part is left out in turn. In the "library only" case the file could be loaded, so the
    // absent fluids folder alone has to make the binding unavailable.
    for (const SCase& c : {SCase{"empty folder", false, false}, SCase{"fluids only", false, true},
                           SCase{"library only", true, false}}) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder(c.library, c.fluids);
        if (c.fluids)
            folder.AddFluid("nitrogen.fld", FluidText("N2"));
        CNISTRefProp refProp(folder.Path());
        ExpectNothingAnswered(refProp);
        EXPECT_EQ(folder.Log(), nullptr);  // never loaded
    }
}

TEST(NISTRefPropTest, ALibraryFileThatCannotBeLoadedIsUnavailable)
{
    ProgramFolder folder(false, true);
    // The file exists under the right name but loading it fails, so finding the file is not enough
    // to make the binding available.
    folder.Write(folder.LibraryPath(), "not a shared library");
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    ExpectNothingAnswered(refProp);
}

TEST(NISTRefPropTest, TheProgramsBindingIsOneObjectOverTheProgramFolder)
{
    // The program folder is a process-wide setting, so it is put back at the end for the tests
    // that run later. The checks in between are EXPECTs, which do not return early and skip that.
    const fs::path saved = platform::ProgramFolder();
    {
        ProgramFolder folder(false, false);
        platform::SetProgramFolder(folder.Path());
        CNISTRefProp& first = CNISTRefProp::Instance();
        EXPECT_EQ(&first, &CNISTRefProp::Instance());
        EXPECT_FALSE(first.IsAvailable());
        EXPECT_EQ(first.Compressibility(CStr(L"N2"), 760, 77), -1.0);
    }
    platform::SetProgramFolder(saved);
}

TEST(NISTRefPropTest, LoadingSetsTheModelAndNitrogenUp)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    ASSERT_TRUE(refProp.IsAvailable());
    SFakeRefPropLog* log = folder.Log();
    ASSERT_NE(log, nullptr);

    EXPECT_EQ(log->setModCalls, 1);
    EXPECT_EQ(log->setModComponents, 1);
    EXPECT_STREQ(log->setModTexts[0], "EOS");
    EXPECT_STREQ(log->setModTexts[1], "NBS");
    EXPECT_STREQ(log->setModTexts[2], "NBS");
    // The text lengths arrive as four separate arguments after the others: 4 for each three-letter
    // word with its closing zero, and 256 for the error message.
    EXPECT_EQ(std::vector<std::size_t>(log->setModLengths, log->setModLengths + 4),
              (std::vector<std::size_t>{4, 4, 4, 256}));

    // "N2" is a formula, not a file name: the set-up names a file that is not there.
    EXPECT_EQ(log->setUpCalls, 1);
    EXPECT_EQ(log->setUpComponents, 1);
    EXPECT_EQ(std::string(log->fluidPath), (folder.Fluids() / "N2.fld").string());
    EXPECT_EQ(std::string(log->mixturePath), (folder.Fluids() / "HMX.BNC").string());
    EXPECT_STREQ(log->reference, "DEF");
    EXPECT_EQ(std::vector<std::size_t>(log->setUpLengths, log->setUpLengths + 4),
              (std::vector<std::size_t>{256, 256, 4, 256}));
    EXPECT_EQ(refProp.GetCurrentFluid(), CStr(L"N2"));
}

TEST(NISTRefPropTest, AFluidsFolderInCapitalsIsFoundAndPathsCrossInTheNativeEncoding)
{
    // A copy from Windows: "FLUIDS" in capitals, below a folder whose name is not ASCII.
    ProgramFolder folder(true, false, "Me\xC3\x9F" "platz");
    const fs::path fluids = folder.Path() / "FLUIDS";
    fs::create_directory(fluids);
    folder.Write(fluids / "NITROGEN.FLD", FluidText("N2"));
    folder.Write(fluids / "HMX.BNC", "mixing rules");
    CNISTRefProp refProp(folder.Path());
    ASSERT_TRUE(refProp.IsAvailable());
    // The formula matches whatever its case, and the result is the file's name as spelled on disk,
    // without its extension.
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"n2")), CStr(L"NITROGEN"));
    // The lower-case name has to lead to NITROGEN.FLD, since the path handed over must name the
    // real file on a case-sensitive file system.
    refProp.SetFluid(CStr(L"nitrogen"));
    SFakeRefPropLog* log = folder.Log();
    ASSERT_NE(log, nullptr);
    // The file system's own bytes (UTF-8 here), not the Windows code page.
    EXPECT_EQ(std::string(log->fluidPath), (fluids / "NITROGEN.FLD").string());
    EXPECT_NE(std::string(log->fluidPath).find("Me\xC3\x9Fplatz"), std::string::npos);
    EXPECT_EQ(std::string(log->mixturePath), (fluids / "HMX.BNC").string());
}

TEST(NISTRefPropTest, TheFluidListTakesTheFormulaFromTheFirstMarkedLine)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    // Blanks and tabs around the formula are trimmed; the list below has plain "Ar".
    folder.AddFluid("ARGON.FLD", FluidText("  Ar\t"));
    // A line that begins with the marker does not count; the next one does.
    folder.AddFluid("co2.Fld", "!chemical formula of the next line\nCO2   !chemical formula\nFAKE 44 216 304 7377 0.9 -1\n");
    // With a null formula FluidText leaves out the marked line, so this file has no formula and is
    // not listed.
    folder.AddFluid("nomarker.fld", FluidText(nullptr));
    folder.AddFluid("notes.txt", FluidText("XX"));
    // Only the last extension counts, so this .bak file is passed over although its name contains
    // .fld.
    folder.AddFluid("butane.fld.bak", FluidText("C4H10"));
    CNISTRefProp refProp(folder.Path());

    std::vector<std::string> listed;
    for (const CNISTRefProp::SFluid& fluid : refProp.GetFluids())
        listed.push_back(fluid.formula.ToUtf8() + "=" + fluid.name.ToUtf8() + "=" + fluid.fileName.ToUtf8());
    // Directory order is unspecified, so the entries are sorted before they are compared.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Ar=ARGON=ARGON.FLD", "CO2=co2=co2.Fld", "N2=nitrogen=nitrogen.fld"}));

    EXPECT_EQ(refProp.FindFluidFile(CStr(L"n2")), CStr(L"nitrogen"));
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"NITROGEN")), CStr(L"nitrogen"));
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"ar")), CStr(L"ARGON"));
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"co2")), CStr(L"co2"));
    // A file left out of the list cannot be found by its file name either.
    EXPECT_TRUE(refProp.FindFluidFile(CStr(L"nomarker")).IsEmpty());
    EXPECT_TRUE(refProp.FindFluidFile(CStr(L"XX")).IsEmpty());
    EXPECT_TRUE(refProp.FindFluidFile(CStr()).IsEmpty());
}

TEST(NISTRefPropTest, OfTwoFluidsWithOneFormulaTheFirstEnumeratedWins)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    folder.AddFluid("nitrogen2.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    std::string first;
    // The file system decides which file comes first, so the test reads the first entry itself
    // instead of assuming a name. This works only while the folder holds nothing but the two
    // nitrogen files.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Fluids())) {
        first = entry.path().stem().string();
        break;
    }
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"N2")).ToUtf8(), first);
    // The file name still reaches a fluid whose formula is shared with another one.
    EXPECT_EQ(refProp.FindFluidFile(CStr(L"nitrogen2")), CStr(L"nitrogen2"));
}

TEST(NISTRefPropTest, TheLibraryIsSetUpOnlyWhenTheFluidChanges)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    folder.AddFluid("ARGON.FLD", FluidText("Ar", "FAKE 39.948 83.806 150.687 4863 0.98 -1"));
    folder.Write(folder.Fluids() / "hmx.bnc", "mixing rules");
    CNISTRefProp refProp(folder.Path());
    SFakeRefPropLog* log = folder.Log();
    ASSERT_NE(log, nullptr);
    // Loading already made a set-up call, so the counts below are relative to this one.
    const int atStart = log->setUpCalls;

    refProp.Compressibility(CStr(L"nitrogen"), 100, 77);
    refProp.Compressibility(CStr(L"nitrogen"), 200, 77);
    refProp.Compressibility(CStr(L"NITROGEN"), 300, 77);
    // Three queries cost one set-up: the first selects nitrogen, the second repeats it, and the
    // third differs only in case, which does not count as a change.
    EXPECT_EQ(log->setUpCalls, atStart + 1);
    EXPECT_EQ(std::string(log->fluidPath), (folder.Fluids() / "nitrogen.fld").string());
    // The mixture file is found whatever its case.
    EXPECT_EQ(std::string(log->mixturePath), (folder.Fluids() / "hmx.bnc").string());

    for (int i = 0; i < 3; ++i) {
        refProp.Compressibility(CStr(L"ARGON"), 100, 87);
        refProp.Compressibility(CStr(L"nitrogen"), 100, 77);
    }
    // One set-up from before the loop plus two switches in each of three rounds gives 1 + 3 x 2 =
    // 7.
    EXPECT_EQ(log->setUpCalls, atStart + 7);
    // A fluid file named in capitals is set up from its own name.
    refProp.SetFluid(CStr(L"argon"));
    EXPECT_EQ(std::string(log->fluidPath), (folder.Fluids() / "ARGON.FLD").string());
    // The current fluid keeps the spelling of the request, while the path above uses the spelling
    // on disk.
    EXPECT_EQ(refProp.GetCurrentFluid(), CStr(L"argon"));
}

TEST(NISTRefPropTest, ValuesCrossTheBoundaryInKiloPascalAndKelvin)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    SFakeRefPropLog* log = folder.Log();
    ASSERT_NE(log, nullptr);
    const CStr nitrogen(L"nitrogen");

    double weight = 0, triple = 0, critical = 0, criticalPressure = 0;
    refProp.GetFluidInfo(nitrogen, weight, triple, critical, criticalPressure);
    EXPECT_EQ(weight, NitrogenWeight);
    EXPECT_EQ(triple, NitrogenTriplePoint);
    EXPECT_EQ(critical, NitrogenCriticalT);
    EXPECT_DOUBLE_EQ(criticalPressure, NitrogenCriticalKPa / KPaPerMmHg);

    double pressure = 0, volume = 0;
    ASSERT_TRUE(refProp.SaturationAtTemperature(nitrogen, 77.0, pressure, volume, false));
    EXPECT_DOUBLE_EQ(pressure, 770.0 / KPaPerMmHg);
    EXPECT_DOUBLE_EQ(volume, 1000.0 / 20.0);
    EXPECT_EQ(log->lastPhase, 2);
    EXPECT_EQ(log->lastComposition, 1.0);
    EXPECT_EQ(log->lastMessageLength, 256u);
    ASSERT_TRUE(refProp.SaturationAtTemperature(nitrogen, 60.0, pressure, volume, true));
    EXPECT_DOUBLE_EQ(pressure, 60.0 / KPaPerMmHg);
    // On the sublimation line the density is 25 mol/L, hence 1000 / 25 = 40 cm3/mol.
    EXPECT_DOUBLE_EQ(volume, 40.0);
    EXPECT_EQ(log->lastPhase, 3);

    double temperature = 0;
    ASSERT_TRUE(refProp.SaturationAtPressure(nitrogen, temperature, 760.0, false));
    // The log holds the pressure as the library received it, so this checks the conversion on the
    // way in and the next line the result on the way out.
    EXPECT_DOUBLE_EQ(log->lastPressure, 760.0 * KPaPerMmHg);
    EXPECT_DOUBLE_EQ(temperature, 760.0 * KPaPerMmHg / 10.0);
    EXPECT_EQ(log->lastPhase, 2);

    // The stand-in's density gives back its Z through the gas constant 8.31441.
    EXPECT_NEAR(refProp.Compressibility(nitrogen, 700.0, 77.0), NitrogenZ, 1e-12);
    EXPECT_EQ(log->lastPhase, 2);
    // The log starts with -1 here, so 0 shows that the flag was really passed.
    EXPECT_EQ(log->lastGuessFlag, 0);
    EXPECT_DOUBLE_EQ(log->lastPressure, 700.0 * KPaPerMmHg);
    EXPECT_EQ(log->lastTemperature, 77.0);
}

TEST(NISTRefPropTest, LibraryErrorsLeaveTheOutputsAlone)
{
    ProgramFolder folder;
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    CNISTRefProp refProp(folder.Path());
    const CStr nitrogen(L"nitrogen");
    // Three different start values, so an output that was overwritten or swapped can be told
    // apart.
    double pressure = 11, volume = 13, temperature = 17;
    // Above the stand-in's critical temperature and pressure.
    EXPECT_FALSE(refProp.SaturationAtTemperature(nitrogen, 130.0, pressure, volume, false));
    // 30000 mmHg is about 3999.7 kPa, above the critical 3395.8 kPa, and 130 K above is past
    // 126.192 K, so the library reports an error for both.
    EXPECT_FALSE(refProp.SaturationAtPressure(nitrogen, temperature, 30000.0, false));
    EXPECT_EQ(pressure, 11.0);
    EXPECT_EQ(volume, 13.0);
    EXPECT_EQ(temperature, 17.0);
    // A fluid without a file.
    EXPECT_EQ(refProp.Compressibility(CStr(L"unknown"), 700.0, 77.0), -1.0);
    EXPECT_FALSE(refProp.SaturationAtTemperature(CStr(L"unknown"), 77.0, pressure, volume, false));
    EXPECT_EQ(pressure, 11.0);
}

TEST(NISTRefPropTest, AVapourDensityOfAtMostOneNanomolePerLitreGivesNoCompressibility)
{
    struct SCase {
        const char* density;
        bool answered;
    };
    // The limit itself is refused: 1e-9 mol/L gives no answer and a value just above it does. Zero
    // is covered as well, since the density is a divisor.
    for (const SCase& c : {SCase{"0", false}, SCase{"1e-9", false}, SCase{"1.0000001e-9", true}}) {
        SCOPED_TRACE(c.density);
        ProgramFolder folder;
        folder.AddFluid("thin.fld", FluidText("Th", std::string("FAKE 4 2 5 227 1 ") + c.density));
        CNISTRefProp refProp(folder.Path());
        // For the answered case Z is about 5.3 million: 13.332 kPa / (300 x 8.31441) /
        // 1.0000001e-9. The binding passes it on, so it sets no upper limit at that size.
        const double z = refProp.Compressibility(CStr(L"thin"), 100.0, 300.0);
        if (c.answered)
            EXPECT_DOUBLE_EQ(z, 100.0 * KPaPerMmHg / (300.0 * 8.31441) / std::stod(c.density));
        else
            EXPECT_EQ(z, -1.0);
    }
}

TEST(NISTRefPropTest, AFluidWhosePathDoesNotFitTheLibrarysBufferIsNeverSetUp)
{
    // Folder names long enough that the fluid's path passes 255 bytes.
    const std::string deep = std::string(120, 'a') + "/" + std::string(120, 'b');
    // The length is split over two folders because file systems commonly limit a single name to
    // 255 bytes.
    ProgramFolder folder(true, true, deep);
    folder.AddFluid("nitrogen.fld", FluidText("N2"));
    ASSERT_GE((folder.Fluids() / "nitrogen.fld").string().size(), 256u);
    CNISTRefProp refProp(folder.Path());
    SFakeRefPropLog* log = folder.Log();
    ASSERT_NE(log, nullptr);
    // Loading also tries to select N2, whose path is six bytes shorter than nitrogen's. A count of
    // zero means that this path was too long as well and was held back before the library saw it.
    EXPECT_EQ(log->setUpCalls, 0);
    EXPECT_EQ(refProp.Compressibility(CStr(L"nitrogen"), 700.0, 77.0), -1.0);
    // The query ends before the density call; otherwise the library would answer for whatever
    // fluid it had selected, or for none.
    EXPECT_EQ(log->tpRhoCalls, 0);
    double pressure = 3, volume = 5;
    EXPECT_FALSE(refProp.SaturationAtTemperature(CStr(L"nitrogen"), 77.0, pressure, volume, false));
    EXPECT_EQ(log->satTCalls, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
