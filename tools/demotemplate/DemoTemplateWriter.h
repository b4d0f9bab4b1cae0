#pragma once
// The demo's service-test template "Demo store.SVT": written through the program's own
// service-test document so that demo mode finds a test in its template folder. Its
// script stores 70 rows of three channels into the recording "Continuous" (the
// simulated analyser records only store-recording steps); its reports show the sample
// log, the rows as a table, a graph and statistics, and a summary with one result.

#include <cstdint>
#include <filesystem>
#include <string>

namespace demotemplate {

inline constexpr const char* kTemplateFileName = "Demo store.SVT";
inline constexpr const char16_t* kRecordingName = u"Continuous";
inline constexpr const char16_t* kFileNameCode = u"DS";
inline constexpr int kStoreSteps = 70;
// The recorded channels (entries of the analyser's channel table): the manifold
// pressure, the manifold temperature and the vacuum level.
inline constexpr std::uint16_t kChannels[3] = {0, 15, 16};

// Writes the template into the folder (created when missing); an empty text on success,
// else what failed. An existing template is replaced.
std::string WriteDemoTemplate(const std::filesystem::path& folder);

}  // namespace demotemplate
