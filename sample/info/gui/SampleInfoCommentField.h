#pragma once
// The comment field of the sample information editors: its template control and the
// character filter of its text.

#include <cstdint>

inline constexpr int kSampleInfoCommentField = 1117;
inline constexpr std::uint32_t kSampleInfoCommentFilter = 65600;
