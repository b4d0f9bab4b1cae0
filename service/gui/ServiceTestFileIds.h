#pragma once
// The file categories the service-test windows choose their files in, and the modes
// they open them with.

#include <cstdint>

inline constexpr std::int32_t kScrServiceTestCategory = 3;
inline constexpr std::int32_t kScrTemplateCategory = 5;
inline constexpr int kScrReadOnlyMode = 3;
inline constexpr int kScrWritingMode = 4;
