/*
 * Keeps the sample list in order and answers which volumes its samples tick. Ticks are characters
 * matched to volumes by position, so a selection may be shorter or longer than the volume list.
 * The functions work on the caller's vector and hold no state of their own.
 */
#include "sample/hoa/HOASettings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {
constexpr int kLongestWholeName = 40;
constexpr int kShortenedName = 30;
}  // namespace

bool AddHOASample(std::vector<SHOASample>& samples, SHOASample sample)
{
    // Case-sensitive, code unit by code unit: two spellings may be two files here.
    const auto held = std::find_if(samples.begin(), samples.end(),
                                   [&](const SHOASample& s) { return s.path.Text() == sample.path.Text(); });
    if (held != samples.end())
        return false;
    // Relies on the list being sorted already. The strict comparison puts a new sample behind its
    // equals: 87 added to 77, 87, 90 goes in at index 2.
    const auto after = std::find_if(samples.begin(), samples.end(),
                                    [&](const SHOASample& s) { return s.temperature > sample.temperature; });
    samples.insert(after, std::move(sample));
    return true;
}

std::vector<SHOASample> TrimHOASamples(std::vector<SHOASample>& samples)
{
    if (samples.size() <= SHOASettings::kMaxSamples)
        return {};
    const auto cut = samples.begin() + static_cast<std::ptrdiff_t>(SHOASettings::kMaxSamples);
    // The surplus is moved out before the erase, which then only destroys emptied samples.
    std::vector<SHOASample> removed(std::make_move_iterator(cut), std::make_move_iterator(samples.end()));
    samples.erase(cut, samples.end());
    return removed;
}

bool IsHOAVolumeTicked(const std::vector<SHOASample>& samples, std::size_t sample, std::size_t volume)
{
    return sample < samples.size() && volume < samples[sample].selection.size() &&
           samples[sample].selection[volume] == '1';
}

bool IsHOAVolumeUsable(const std::vector<SHOASample>& samples, std::size_t volume)
{
    // Counting stops at the second tick, which already settles the answer.
    int ticked = 0;
    for (std::size_t i = 0; i < samples.size() && ticked < 2; ++i)
        ticked += IsHOAVolumeTicked(samples, i, volume) ? 1 : 0;
    return ticked >= 2;
}

void GrowHOASelections(std::vector<SHOASample>& samples, std::size_t count)
{
    // With a count of 4, "10" becomes "1011"; a longer selection is not cut.
    for (SHOASample& sample : samples)
        if (sample.selection.size() < count)
            sample.selection.append(count - sample.selection.size(), '1');
}

CStr HOASampleDisplayName(const CStr& path)
{
    const int slash = path.ReverseFind(u'/');
    CStr name = slash >= 0 ? path.Mid(slash + 1, path.GetLength() - slash - 1) : path;
    // A name of 40 characters stays whole, while one of 41 becomes 30 plus three dots.
    if (name.GetLength() > kLongestWholeName)
        name = name.Left(kShortenedName) + L"...";
    return name;
}
