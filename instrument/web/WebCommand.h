#pragma once
// The curl argument vectors of the three web calls. curl is started with a vector, never
// through a shell, so no value can change the command; the secrets (password, API
// token) never appear in the vector, which every local user can read from the process
// list: they go through files only the program's user can read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace instrument::web {

// Used while "QuenloURL" names no service: the reserved ".invalid" domain, so nothing
// leaves the machine until the service is configured.
inline constexpr std::string_view kDefaultServiceAddress = "https://quenlo.invalid";

// Every call and the synchronous wait end after this long.
inline constexpr int kWebJobLimitMs = 60000;

// The base address from the "QuenloURL" setting: trimmed; blank gives the default.
std::string ServiceBaseAddress(std::string_view setting);

// The header line of the API token, or empty when the token holds a line break (it would
// add headers of its own).
std::string TokenHeaderLine(std::string_view token);

// Quotes a path for curl's form syntax (@"..." with " and \ escaped), so that a ';' or
// a quote in the path cannot add form options.
std::string QuotedFormPath(std::string_view path);

struct WebCallFiles {
  std::string output;    // curl writes the reply here
  std::string password;  // the password, for the authentication only
  std::string header;    // the X-API-Token header line
};

std::vector<std::string> AuthenticateArguments(std::string_view base, std::string_view userName,
                                               std::string_view serial, const WebCallFiles& files,
                                               int limitMs = kWebJobLimitMs);
std::vector<std::string> UploadArguments(std::string_view base, std::int32_t userId,
                                         std::string_view sampleXmlPath, const WebCallFiles& files,
                                         int limitMs = kWebJobLimitMs);
std::string SampleQueryPath(std::int64_t sampleId);
std::vector<std::string> QueryArguments(std::string_view base, std::int64_t sampleId,
                                        const WebCallFiles& files, int limitMs = kWebJobLimitMs);

}  // namespace instrument::web
