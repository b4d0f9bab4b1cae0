// The adsorptive side's view of a loaded high-pressure sample.
#include <gtest/gtest.h>

#include "conditions/adsorptive/KelvraGasSource.h"
#include "tests/sample/highpressure/KelvraTestFiles.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

TEST(KelvraGasSource, AnswersFromTheImporter)
{
    TempFolder folder;
    // The companion image is written first, so both files are in the folder when the importer
    // opens the sample.
    kelvra_image::WriteImage(folder / "gas.HiHe", kelvra_image::Companion());
    kelvra_image::CImage sample = kelvra_image::SampleFile();
    sample.Put<std::uint8_t>(kelvra_image::kParameters + 480, 1);
    const CKelvraSample importer(kelvra_image::WriteImage(folder / "gas.HIsh", sample), kelvra_image::IdealGas());
    // Checked before the source is built, so a failed import is reported as such and not as wrong
    // gas data. The source takes its answers from this importer, which is declared earlier and so
    // outlives it.
    ASSERT_TRUE(importer.IsOk());

    const CKelvraGasSource source(importer);
    EXPECT_EQ(source.GetAdsorptiveName(), CStr(u"N2"));
    EXPECT_EQ(source.GetMolecularWeight(), 28.0134);
    EXPECT_EQ(source.GetRealGasFlag(), 1);
}

}  // namespace VESTRA_TEST_FILE
