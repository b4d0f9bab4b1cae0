#pragma once
// The instrument a service-test file belongs to: it picks the block ids of the document
// and of its conditions and report-options sections, and the file patterns.

#include <cstdint>

enum class CScrServiceTestKind : std::int32_t { kAnalyser = 0, kDegasStation = 1 };

namespace NScrBlocks {

inline constexpr std::uint16_t kSampleInfo = 1051;
inline constexpr std::uint16_t kCollectedData = 1054;
// The service-test sections keep their sequential segments from 3100 on (2000 + 1100),
// above the row blocks 2000-2999.
inline constexpr std::uint16_t kFirstSegmentId = 3100;
inline constexpr std::uint16_t kSegmentStart = 1100;

// Document 1050 or 1620, conditions 1052 or 1621, report options 1053 or 1622.
inline std::uint16_t DocumentBlock(CScrServiceTestKind kind)
{
    return kind == CScrServiceTestKind::kDegasStation ? 1620 : 1050;
}
inline std::uint16_t ConditionsBlock(CScrServiceTestKind kind)
{
    return kind == CScrServiceTestKind::kDegasStation ? 1621 : 1052;
}
inline std::uint16_t ReportOptionsBlock(CScrServiceTestKind kind)
{
    return kind == CScrServiceTestKind::kDegasStation ? 1622 : 1053;
}
inline std::int32_t KindNumber(CScrServiceTestKind kind) { return static_cast<std::int32_t>(kind); }

}  // namespace NScrBlocks
