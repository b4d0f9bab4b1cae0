#pragma once
// What the heat-of-adsorption report editor collects, without its windows: the quantities
// adsorbed ("volumes") at which isosteres are formed, the sample files with their bath
// temperatures and per-volume ticks, and the report's header, logo, pages and destination
// kind. The settings files (sample/hoa/HOASettingsFile.h) hold exactly this.
//
// The samples stay sorted by bath temperature, a new one after every sample of equal or
// lower temperature; a path (compared as written, case included) is held once. A sample's
// selection holds '1' or '0' per volume; only its first (volume count) characters count.

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/Str.h"

struct SHOASample {
    CStr path;
    double temperature = 77.3;  // DBathTemp, K
    std::string selection;
};

struct SHOASettings {
    static constexpr double kDefaultVolume = 0.0001;  // DVolumeAds' default
    static constexpr std::size_t kMaxVolumes = 1000;
    // The sample list shows at most this many, and the report reads what it shows.
    static constexpr std::size_t kMaxSamples = 100;
    static constexpr double kDefaultLogoWidth = 2.0;    // DBitmapWidth
    static constexpr double kDefaultLogoHeight = 0.25;  // DBitmapHeight

    std::vector<double> volumes{kDefaultVolume};
    std::vector<SHOASample> samples;
    std::uint16_t headerFlag = 1;
    CStr headerText;
    std::uint16_t logoFlag = 1;
    double logoWidth = kDefaultLogoWidth;
    double logoHeight = kDefaultLogoHeight;
    CStr logoFile;
    std::uint16_t parts[3] = {1, 1, 1};
    std::uint16_t destinationFileType = 1;
    std::uint16_t destinationKind = 0;
};

// Inserts the sample in temperature order; false (nothing changed) when its path is held.
bool AddHOASample(std::vector<SHOASample>& samples, SHOASample sample);
// Keeps the first SHOASettings::kMaxSamples samples; returns those taken off, in list order.
std::vector<SHOASample> TrimHOASamples(std::vector<SHOASample>& samples);
// Whether sample i ticks volume k (a character past its selection: not ticked).
bool IsHOAVolumeTicked(const std::vector<SHOASample>& samples, std::size_t sample, std::size_t volume);
// A volume takes part in the report once two samples tick it.
bool IsHOAVolumeUsable(const std::vector<SHOASample>& samples, std::size_t volume);
// Every selection at least `count` characters long, the added ones '1': volumes added to the
// list are ticked for every sample, while characters kept from a longer list stay as they were.
void GrowHOASelections(std::vector<SHOASample>& samples, std::size_t count);
// The name part of the path as the sample list shows it: beyond 40 characters, the first 30
// and "...".
CStr HOASampleDisplayName(const CStr& path);
