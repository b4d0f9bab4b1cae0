#pragma once
// A high-pressure sample and its companion as files in a test folder, with an ideal
// test gas in place of REFPROP, for the tests of the importer and of its users.

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/files/FileSpec.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "sample/highpressure/KelvraSample.h"
#include "tests/sample/highpressure/KelvraFileImage.h"

namespace kelvra_image {

// An ideal gas (molecular weight 28.0134) with a saturation pressure of 10 mmHg per
// kelvin below its critical temperature of 126.2 K.
class CIdealTestGas : public CGasCompressibilityBase {
public:
    double Compressibility(double, double) const override { return 1.0; }
    bool SaturationPressure(double& pressure, double t, bool) const override
    {
        pressure = 10.0 * t;
        return t > 0;
    }
    bool SaturationTemperature(double&, double, bool) const override { return false; }
    double LiquidMolarVolume(double) const override { return 0.0; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28.0134; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25000.0; }
    double GetTriplePointTemperature() const override { return 63.15; }
};

inline CKelvraSample::GasModelFactory IdealGas(CStr* askedFor = nullptr)
{
    return [askedFor](const CStr& name) {
        if (askedFor)
            *askedFor = name;
        return std::make_unique<CIdealTestGas>();
    };
}

// Free spaces 9.105 and 18.21 cm3 from expansions into volume B = 10 cm3 at 300 K.
inline CImage Companion(const char* version = "6.0")
{
    CImage image(2);
    image.Version(version).Volumes(5.0f, 10.0f);
    return image.Dose(0, 2.0, 0.0, 1.0, 300.0).Dose(1, 3.0, 0.0, 1.0, 300.0);
}

// Four doses of N2 (bar): 1 -> 0.5 into volume B; 2.1 - 0.1 -> 1.1 - 0.1 into volume
// A (value 1 is 0); then twice to 1.0 again. Values 11 are 77, 78, 79 and 80 K, so
// the analysis temperature is 78.5 K and the ideal gas's Po 785 mmHg.
inline CImage SampleFile()
{
    CImage image(4);
    image.Version("6.0").Volumes(5.0f, 10.0f).Adsorptive("N2").DefaultFreeSpaces(1.5f, 2.5f);
    image.Dose(0, 1.0, 0.0, 0.5, 300.0, 300.0, 77.0);
    image.Dose(1, 0.0, 0.0, 0.0, 300.0, 300.0, 78.0).Value(1, 0, 2, 0.1).Value(1, 0, 6, 2.1).Value(1, 0, 8, 1.1);
    image.Dose(2, 1.5, 0.5, 1.5, 300.0, 300.0, 79.0);
    return image.Dose(3, 3.0, 0.0, 1.0, 300.0, 300.0, 80.0);
}

inline CFileSpec WriteImage(const std::filesystem::path& path, const CImage& image)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(image.Bytes().data(), static_cast<std::streamsize>(image.Bytes().size()));
    return CFileSpec(CStr::FromUtf8(path.string()));
}

}  // namespace kelvra_image
