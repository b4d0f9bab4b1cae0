// Loading a high-pressure sample: its companion's free spaces, the doses turned into
// pressures and quantities, and the status of each way it can fail.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>

#include "core/files/FileSpec.h"
#include "isotherm/gas/NISTRefProp.h"
#include "sample/highpressure/KelvraSample.h"
#include "tests/sample/highpressure/KelvraTestFiles.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using kelvra_image::CImage;
using kelvra_image::Companion;
using kelvra_image::IdealGas;
using kelvra_image::SampleFile;
using kelvra_image::WriteImage;

namespace {

// Writes byte images of sample files to a temporary folder, loads them and checks the results and
// the status. A load needs the sample file, a companion with the same base name beside it for the
// free spaces, and a gas model delivered by a callback. The importer does its work while it is
// constructed, so a test must write its files first and build a new importer after each change to
// them. The failure cases mostly spoil one part of an otherwise good set.
class KelvraSampleLoad : public ::testing::Test {
protected:
    CFileSpec Write(const char* name, const CImage& image) { return WriteImage(folder / name, image); }
    CFileSpec SamplePath() const { return CFileSpec(CStr::FromUtf8((folder / "run1.HIsh").string())); }

    TempFolder folder;
};

TEST_F(KelvraSampleLoad, ConvertsTheDoses)
{
    Write("run1.HiHe", Companion());
    const CFileSpec sample = Write("run1.HIsh", SampleFile());
    CStr gasName;
    // The callback records the gas name it is asked for, which shows that the importer passed on
    // the name from the file.
    const CKelvraSample importer(sample, IdealGas(&gasName));

    ASSERT_EQ(importer.GetStatus(), 0);
    EXPECT_TRUE(importer.GetStatusMessage(sample).IsEmpty());
    EXPECT_EQ(gasName, CStr(u"N2"));
    EXPECT_DOUBLE_EQ(importer.GetFirstFreeSpace(), 9.10499979654948);
    EXPECT_DOUBLE_EQ(importer.GetSecondFreeSpace(), 18.20999959309896);
    // The last three pressures are equal on purpose, while their quantities still differ; the
    // check of the highest-pressure index below relies on that tie.
    const double pressures[] = {375.03187770960534, 750.0637554192107, 750.0637554192107, 750.0637554192107};
    const double quantities[] = {4.492980487165165, 8.980960960454151, 8.970960932701793, 26.9328828536101};
    ASSERT_EQ(importer.GetPressures().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(importer.GetPressures()[i], pressures[i]) << i;
        EXPECT_DOUBLE_EQ(importer.GetQuantities()[i], quantities[i]) << i;
    }
    // Three equal highest pressures: the last of them.
    EXPECT_EQ(importer.GetMaxPressureIndex(), 3u);
    EXPECT_DOUBLE_EQ(importer.GetMaxPressure(), 750.0637554192107);
    EXPECT_DOUBLE_EQ(importer.GetAnalysisTemperature(), 78.5);
    EXPECT_DOUBLE_EQ(importer.GetAmbientTemperature(), 300.0);
    EXPECT_DOUBLE_EQ(importer.GetPo(), 785.0);
    EXPECT_TRUE(importer.IsPoFromGasModel());
    EXPECT_EQ(importer.GetMolecularWeight(), 28.0134);
}

TEST_F(KelvraSampleLoad, NonPositiveFreeSpacesFallBackToTheSampleDefaults)
{
    CImage companion = Companion();
    // Only group 1 is changed, yet both free spaces are expected to come from the defaults: they
    // are not replaced one at a time.
    companion.Value(1, 0, 10, 0.0);  // no final pressure: free space B is 0
    Write("run1.HiHe", companion);
    const CKelvraSample importer(Write("run1.HIsh", SampleFile()), IdealGas());
    ASSERT_TRUE(importer.IsOk());
    EXPECT_EQ(importer.GetFirstFreeSpace(), 1.5);
    EXPECT_EQ(importer.GetSecondFreeSpace(), 2.5);
}

TEST_F(KelvraSampleLoad, CompanionWhoseExtensionDiffersInCase)
{
    // On a file system that distinguishes case, this name is found only if the extension is
    // matched without regard to case.
    Write("run1.hihe", Companion());
    const CKelvraSample importer(Write("run1.HIsh", SampleFile()), IdealGas());
    EXPECT_TRUE(importer.IsOk());
}

// The steps build on each other in one folder: first no files, then the sample alone, then faulty
// companions, and after that a good companion with faulty samples. Reordering them changes which
// fault is met first.
TEST_F(KelvraSampleLoad, StatusOfEachFailure)
{
    const CFileSpec sample = SamplePath();
    EXPECT_EQ(CKelvraSample(sample, IdealGas()).GetStatus(), CKelvraSample::eSampleFileMissing);

    Write("run1.HIsh", SampleFile());
    const CKelvraSample noCompanion(sample, IdealGas());
    EXPECT_EQ(noCompanion.GetStatus(), CKelvraSample::eFreeSpaceFileMissing);
    const CStr message = noCompanion.GetStatusMessage(sample);
    EXPECT_NE(message.Find(u"run1.HIHe"), -1) << message;

    // A companion with fewer than two groups gives no free spaces: unreadable, and
    // status 6 when its program was older than version 6.
    CImage oneGroup(1);
    oneGroup.Version("5.1").Dose(0, 2.0, 0.0, 1.0, 300.0);
    Write("run1.HiHe", oneGroup);
    EXPECT_EQ(CKelvraSample(sample, IdealGas()).GetStatus(), CKelvraSample::eOldFreeSpaceFileUnreadable);
    oneGroup.Version("6.1");
    Write("run1.HiHe", oneGroup);
    EXPECT_EQ(CKelvraSample(sample, IdealGas()).GetStatus(), CKelvraSample::eFreeSpaceFileUnreadable);
    CImage cutCompanion = Companion("7");
    // The cut falls inside the first group, which runs from 1962 to 2394. The group count at 1958
    // is still intact, so the count alone does not reveal the loss.
    cutCompanion.Bytes().resize(2000);
    Write("run1.HiHe", cutCompanion);
    EXPECT_EQ(CKelvraSample(sample, IdealGas()).GetStatus(), CKelvraSample::eFreeSpaceFileUnreadable);

    Write("run1.HiHe", Companion());
    CImage cutSample = SampleFile();
    // One missing byte at the end is enough to make the whole sample unreadable.
    cutSample.Bytes().resize(cutSample.Bytes().size() - 1);
    Write("run1.HIsh", cutSample);
    EXPECT_EQ(CKelvraSample(sample, IdealGas()).GetStatus(), CKelvraSample::eSampleFileUnreadable);

    // A dose whose values give no finite pressure.
    CImage infinite = SampleFile();
    // The difference of the two values is 2e308, above the largest double of about 1.8e308, so it
    // overflows to infinity.
    infinite.Value(2, 0, 10, 1e308).Value(2, 0, 4, -1e308);
    Write("run1.HIsh", infinite);
    const CKelvraSample notFinite(sample, IdealGas());
    EXPECT_EQ(notFinite.GetStatus(), CKelvraSample::eSampleFileUnreadable);
    // Even after the failure no infinite pressure may be left in the list; an empty list passes as
    // well.
    for (double p : notFinite.GetPressures())
        EXPECT_TRUE(std::isfinite(p));

    // The good sample is restored first, so the gas callback, which returns null, is the only
    // thing left to fail.
    Write("run1.HIsh", SampleFile());
    const auto noGas = [](const CStr&) { return std::unique_ptr<CGasCompressibilityBase>(); };
    EXPECT_EQ(CKelvraSample(sample, noGas).GetStatus(), CKelvraSample::eRefPropUnavailable);
}

TEST_F(KelvraSampleLoad, WithoutTheRefPropLibrary)
{
    Write("run1.HiHe", Companion());
    const CFileSpec sample = Write("run1.HIsh", SampleFile());
    // The folder is empty, so the gas library cannot be found in it.
    TempFolder programFolder;
    CNISTRefProp refProp(programFolder.Path());
    const CKelvraSample importer(sample, refProp);
    EXPECT_EQ(importer.GetStatus(), CKelvraSample::eRefPropUnavailable);
    EXPECT_EQ(importer.GetStatusMessage(sample), CStr(6637u));
    // Without this check, a missing text resource would let the comparison above succeed with two
    // empty strings.
    EXPECT_FALSE(CStr(6637u).IsEmpty());
}

TEST(KelvraSampleMessages, NameTheFileThatFailed)
{
    const CFileSpec sample(L"/data/run1.HIsh");
    const CKelvraSample missing(sample, IdealGas());
    EXPECT_EQ(missing.GetStatusMessage(sample), CStr(L"The file /data/run1.HIsh is missing or cannot be read."));
    // A long path is shortened to 54 characters.
    const CFileSpec deep(L"/data/a-rather-long-folder-name/another-long-folder-name/run1.HIsh");
    const CStr shortened = CKelvraSample(deep, IdealGas()).GetStatusMessage(deep);
    // The path has 66 characters. Its expected short form comes from the same function with the
    // same limit, so the test does not fix where the path is cut.
    const CStr path = deep.GetCompactPath(54);
    EXPECT_LE(path.GetLength(), 54);
    EXPECT_EQ(shortened, CStr(L"The file ") + path + L" is missing or cannot be read.");
}

TEST(KelvraSampleHeaderBlock, MissingOrShortFileMarksTheBuffer)
{
    std::array<std::uint8_t, CKelvraSample::kHeaderBlockSize> buffer{};
    CKelvraSample::ReadHeaderBlock(CStr(L"/nonexistent/file.smp"), buffer);
    // A file that cannot be opened is reported only through the buffer, by the value 127 in its
    // first byte.
    EXPECT_EQ(buffer[0], 127);

    TempFolder folder;
    const std::string bytes(4000, 'a');
    std::ofstream(folder / "old.smp", std::ios::binary).write(bytes.data(), 4000);
    CKelvraSample::ReadHeaderBlock(CStr::FromUtf8((folder / "old.smp").string()), buffer);
    EXPECT_EQ(buffer[0], 'a');
    // The buffer is used a second time, so the letters also show that the earlier mark was
    // overwritten. Index 3071 needs 3072 bytes, which the 4000 in the file cover.
    EXPECT_EQ(buffer[3071], 'a');
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
