#pragma once
// String ids that several service-test reports, items and their editors show: row names
// of the settings descriptions, the time axes, and what a table or column lacks.

namespace NScrRptTextIds {

// Row names (taken by the tables' row calls as int).
inline constexpr int kNameRow = 2096;      // "Name"
inline constexpr int kIncludedRow = 2098;  // "Included"
inline constexpr int kXRow = 2121;         // "X"
inline constexpr int kYRow = 2122;         // "Y"

inline constexpr unsigned int kNone = 2155;          // "(none)"
inline constexpr unsigned int kRecordedTime = 2156;  // "Time"
inline constexpr unsigned int kElapsedTime = 2157;   // "Elapsed time"
inline constexpr unsigned int kMinutes = 1452;       // "min"
inline constexpr unsigned int kTableEmpty = 2210;
inline constexpr unsigned int kColumnNotRecorded = 2211;
inline constexpr unsigned int kTableNotInScript = 34455;

}  // namespace NScrRptTextIds
