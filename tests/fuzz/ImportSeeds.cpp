// Seed inputs of the import fuzz targets: the sound files and images the tests build,
// and each with one field made hostile.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "tests/fuzz/ImportFuzzTargets.h"
#include "tests/sample/highpressure/KelvraTestFiles.h"

namespace {

using kelvra_image::CImage;

// Builds the layout FuzzKelvraSample splits: four length bytes, the companion, the sample. The
// length is copied in the machine's own byte order, as it is read there.
std::string Pair(const CImage& companion, const CImage& sample)
{
    const auto size = static_cast<std::uint32_t>(companion.Bytes().size());
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &size, sizeof size);
    return bytes + companion.Bytes() + sample.Bytes();
}

// The caller must keep at + sizeof(T) within the string, as nothing is checked here. T sets the
// width written, so calls with a plain literal name it; memcpy lets the offset be unaligned.
template <class T> void Put(std::string& bytes, std::size_t at, T value)
{
    std::memcpy(&bytes[at], &value, sizeof(T));
}

void Floats(std::string& bytes, std::size_t at, std::initializer_list<float> values)
{
    for (float v : values) {
        Put(bytes, at, v);
        at += 4;
    }
}

// The choice byte, then the image.
std::string Image(std::uint8_t choice, std::size_t size)
{
    // The choice byte moves the image up by one, which is why the offsets below are written as 1 +
    // the place in the image.
    std::string bytes(size + 1, '\0');
    bytes[0] = static_cast<char>(choice);
    return bytes;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeKelvraSampleSeeds()
{
    using namespace kelvra_image;
    // Each changed file starts from its own SampleFile(), so one change never reaches another
    // seed.
    CImage celsius = SampleFile();
    celsius.Value(0, 0, 3, 20.0).Value(0, 0, 11, -196.0);
    CImage hugeCount = SampleFile();
    // The count claims 4294967295 groups while the file keeps its length.
    hugeCount.U32(kGroupCount, 0xFFFFFFFFu);
    CImage nan = SampleFile();
    nan.Value(2, 0, 10, std::nan(""));
    CImage oneGroup(1);
    oneGroup.Version("5").Dose(0, 2.0, 0.0, 1.0, 300.0);
    CImage cut = SampleFile();
    // The file must hold at least 7 bytes, or the unsigned subtraction would wrap.
    cut.Bytes().resize(cut.Bytes().size() - 7);
    return {
        {"seed-sound", Pair(Companion(), SampleFile())},
        {"seed-celsius", Pair(Companion(), celsius)},
        {"mutant-huge-group-count", Pair(Companion(), hugeCount)},
        {"mutant-nan-pressure", Pair(Companion(), nan)},
        {"mutant-companion-one-group", Pair(oneGroup, SampleFile())},
        {"mutant-sample-cut", Pair(Companion(), cut)},
        {"mutant-empty-sample", Pair(Companion(), CImage(0))},
    };
}

std::vector<std::pair<std::string, std::string>> MakeAnalysisCondImportSeeds()
{
    std::string mgd = Image(0, 8528);
    Put<float>(mgd, 1 + 256, 2.5f);
    Put<std::uint16_t>(mgd, 1 + 8282, 30);
    // This float ends at 8524 + 4 = 8528, the exact size of the image.
    Put<float>(mgd, 1 + 8524, 750.0f);
    Put<std::int16_t>(mgd, 1 + 274, 3);
    Floats(mgd, 1 + 278, {0.1f, 0.2f, 0.3f});
    Put<std::int16_t>(mgd, 1 + 4278, 3);
    Floats(mgd, 1 + 4280, {0.99f, 0.25f, 0.15f});

    // "SK", "SM" and "SI": Po 800 and the pressures 80, 400, 160.
    const auto points = [](std::uint8_t choice, std::size_t poAt, std::size_t countAt) {
        // The zero fill also ends the 11 characters copied without a terminator. With the count at
        // 88, the pressures go to 90, 94 and 98.
        std::string image = Image(choice, 1024);
        std::memcpy(&image[1], "Seed sample", 11);
        Put<float>(image, 1 + poAt, 800.0f);
        Put<std::int16_t>(image, 1 + countAt, 3);
        Floats(image, 1 + countAt + 2, {80.0f, 400.0f, 160.0f});
        return image;
    };
    // Choice 9 is "SK" with bit 3, so the target passes a measured Po of 400 beside the 800 in the
    // image.
    std::string skMeasured = points(1 | 8, 42, 88);
    skMeasured[1 + 39] = 1;
    skMeasured[1 + 62] = 1;
    std::string siKind4 = points(3 | 16 | 32, 42, 87);
    siKind4[1 + 39] = 1;
    std::string skZeroPo = points(1, 42, 88);
    Put<float>(skZeroPo, 1 + 42, 0.0f);
    std::string smCount = points(2 | 4, 51, 115);
    // As many as 32767 floats would take 131068 bytes, far more than the 1024 of the image.
    Put<std::int16_t>(smCount, 1 + 115, 32767);
    std::string mgdCount = mgd;
    // From 4280, 1000 floats end at 8280; one more would end at 8284 and run over the field at
    // 8282.
    Put<std::int16_t>(mgdCount, 1 + 4278, 1001);
    // The short "SI" seed keeps the choice byte and 299 image bytes. Its pressures end at 87 + 2 +
    // 12 = 101, so they survive the cut.
    return {
        {"seed-mgd", mgd},
        {"seed-sk", points(1, 42, 88)},
        {"seed-sk-measured", skMeasured},
        {"seed-sm", points(2, 51, 115)},
        {"seed-si", points(3, 42, 87)},
        {"seed-si-kind4", siKind4},
        {"mutant-sk-po-0", skZeroPo},
        {"mutant-sm-count", smCount},
        {"mutant-mgd-count", mgdCount},
        {"mutant-si-short", points(3, 42, 87).substr(0, 300)},
    };
}
