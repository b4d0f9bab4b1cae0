#pragma once
// Two program-wide tables through which a version-1 report list reaches the summary's
// item switches. For each of nine report types: the show-in-summary flag of the options
// record that type read last (its body reader leaves it here), and the mark a version-1
// report list left on it (its SetLegacySelected). The summary shows a type's items only
// where both hold a non-zero flag. Every flag starts at 0.
//
// The report types of the higher report folders (BJH, HK, Dubinin, MP) fill their own
// entries, so the tables sit with the summary that reads them.

#include <cstdint>

// The entry of each report type in both tables.
enum class ELegacySummaryType : int {
    BET = 0,
    Langmuir = 1,
    TPlot = 2,
    BJHAdsorption = 3,
    BJHDesorption = 4,
    HK = 5,
    Dubinin1 = 6,  // the section whose items the summary numbers 1
    Dubinin2 = 7,
    MP = 8,
};
inline constexpr int kLegacySummaryTypeCount = 9;

void SetLastReadSummaryFlag(ELegacySummaryType type, std::uint16_t flag);
void SetLegacySelectedFlag(ELegacySummaryType type, std::uint16_t flag);
// 0 for an entry outside the tables.
std::uint16_t GetLastReadSummaryFlag(ELegacySummaryType type);
std::uint16_t GetLegacySelectedFlag(ELegacySummaryType type);
// Both flags of the type are non-zero.
bool IsLegacySummaryShown(ELegacySummaryType type);
