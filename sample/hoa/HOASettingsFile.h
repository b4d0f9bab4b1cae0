#pragma once
// The heat-of-adsorption editor's settings file: the state file "hoastate" in the program
// folder and the user's "*.HOA" files share it. Text lines, numbers in the classic locale,
// doubles in general format with 12 significant digits, in base units:
//   N                  the number of volumes, then one volume per line
//   M                  the number of samples, then per sample its full path on one line and
//                      its bath temperature followed by " 1" or " 0" per volume
//   header flag, header text, "logo flag width height", logo file name,
//   the three page flags, "destination file type and kind", and "0 0 0".
// Paths and texts are written as UTF-8: the program's folders may hold names outside the
// legacy code page, and a path must read back as it was written. A line that is not valid
// UTF-8 (a file of the earlier program) is read as Windows-1252.

#include <string>
#include <string_view>

struct SHOASettings;

enum class EHOASettingsRead {
    Complete,
    // Not even the volume count could be read: nothing was taken.
    Unreadable,
    // Cut short, an overlong line or text where a number belongs: what came before is kept.
    Damaged,
};

// The longest path line and text line taken; a longer one marks the file damaged.
constexpr int kHOAPathLineLength = 255;
constexpr int kHOATextLineLength = 1999;

// The file's text. An empty header text is written as defaultHeader, an empty logo file name
// as "orxlogo.emf".
std::string FormatHOASettings(const SHOASettings& settings, const std::u16string& defaultHeader);

// Replaces the volumes and samples of the settings by the file's, then takes the header,
// logo, pages and destination as far as the file holds them. A volume count of 0 gives the
// single default volume; the volume list is never left empty. Samples go in temperature
// order, a path held once, each temperature held to the bath-temperature range when it
// shows inside it. Whatever counts the file claims, reading ends with its text.
EHOASettingsRead ReadHOASettings(std::string_view text, SHOASettings& settings);
