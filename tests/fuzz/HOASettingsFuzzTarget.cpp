/*
 * Feeds raw bytes to one of two text readers and checks the promises about what comes out. Both
 * paths read the text, test the result, write it and read that back, so reader and writer are held
 * to each other. No state passes from one call to the next.
 */
#include "tests/fuzz/HOASettingsFuzzTarget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sample/hoa/HOASettings.h"
#include "sample/hoa/HOASettingsFile.h"
#include "sample/hoa/HOAVolumeList.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Only neighbours are compared, and equal ones pass. A pair with a NaN is skipped because a NaN
// has no order: 1, NaN, 2 passes and 2, 1 does not.
bool InOrder(const std::vector<double>& values)
{
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!std::isnan(values[i]) && !std::isnan(values[i - 1]) && values[i] < values[i - 1])
            return false;
    return true;
}

void FuzzSettings(std::string_view text)
{
    SHOASettings read;
    // The answer is not looked at, so the checks below apply to whatever the reader leaves, even
    // after broken text.
    ReadHOASettings(text, read);
    Check(!read.volumes.empty() && read.volumes.size() <= SHOASettings::kMaxVolumes, "1 to 1000 volumes");
    std::vector<double> temperatures;
    for (std::size_t i = 0; i < read.samples.size(); ++i) {
        Check(read.samples[i].path.GetLength() <= kHOAPathLineLength, "a path fits its line");
        for (std::size_t j = 0; j < i; ++j)
            Check(read.samples[j].path.Text() != read.samples[i].path.Text(), "a path is held once");
        temperatures.push_back(read.samples[i].temperature);
    }
    Check(InOrder(temperatures), "the samples rise in temperature");
    Check(read.headerText.GetLength() <= kHOATextLineLength, "the header fits its line");

    // Text the writer made must read as Complete, unlike the raw input. Comparing the two texts
    // shows a written value that drifts in the round trip.
    const std::string first = FormatHOASettings(read, u"Default header");
    SHOASettings again;
    Check(ReadHOASettings(first, again) == EHOASettingsRead::Complete, "a written file reads whole");
    Check(again.samples.size() == read.samples.size(), "a written file keeps every sample");
    Check(FormatHOASettings(again, u"Default header") == first, "a written file writes the same text again");
}

void FuzzQuantityList(std::string_view text)
{
    std::vector<double> numbers;
    hoa_volumes::ReadQuantityList(text, numbers);
    std::vector<double> volumes;
    hoa_volumes::Load(volumes, numbers);
    Check(!volumes.empty() && volumes.size() <= hoa_volumes::kMaxVolumes, "1 to 1000 volumes");
    Check(InOrder(volumes), "the volumes rise");
    std::vector<double> back;
    Check(hoa_volumes::ReadQuantityList(hoa_volumes::FormatQuantityList(volumes), back), "a written list reads whole");
    Check(back.size() == volumes.size(), "a written list keeps every volume");
}

}  // namespace

int FuzzHOASettings(const std::uint8_t* data, std::size_t size)
{
    // Both data[0] and size - 1 need at least one byte; a single byte gives an empty text.
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        FuzzSettings(text);
    else
        FuzzQuantityList(text);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeHOASettingsSeeds()
{
    // The first character picks the reader by its ASCII code: R, T and V (82, 84, 86) are even, a,
    // c and e (97, 99, 101) are odd. The reader gets the text after it.
    return {
        {"seed-settings", "R2\n1\n0.333333333333\n2\n/data/a.SMP\n77.3 1 0\n/data/b.SMP\n87.3 1 1\n1\nMy report\n"
                          "0 2 0.25\n/prog/orxlogo.emf\n1 0 1\n3 2\n0 0 0\n"},
        {"seed-settings-legacy", "T1\r\n5\r\n1\r\n/d/caf\xE9.SMP\r\n77.3 7\r\n1\r\nH\r\n1 2 0.25\r\nlogo.emf\r\n1 1 1\r\n1 0\r\n0 0 0\r\n"},
        {"seed-settings-cut", "V65536\n1\n2\n4000000000\n/a\n77.3 1 0\n"},
        {"seed-quantities", "a2\n1\n0.5e1\n"},
        {"seed-quantities-no-break", "c1\n2"},
        {"seed-quantities-text", "e1\nx\n3\n"},
    };
}
