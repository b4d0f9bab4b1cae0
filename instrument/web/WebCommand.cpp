/*
 * Builds the argument vectors that start curl for the service calls, and the strings that go into
 * them. Each of the three argument builders begins with Head for method, time limit and URL, adds
 * its own fields, and ends with Tail, which names the header and output files. Nothing here
 * touches the disk: the files named in a vector must be written before curl is started with it.
 */
#include "instrument/web/WebCommand.h"

#include <string>

namespace instrument::web {
namespace {

// curl's time limit in whole seconds, at least one.
std::string MaxTimeSeconds(int limitMs) { return std::to_string(limitMs <= 1000 ? 1 : (limitMs + 999) / 1000); }

// The base and the path are joined as they stand, so the path brings its own leading slash. A
// limit of 60000 ms gives "60", and 1500 ms is rounded up to "2", so curl's own limit is not
// shorter than the caller's.
std::vector<std::string> Head(std::string_view method, std::string_view base, std::string_view path, int limitMs) {
  return {"curl", "-s", "--max-time", MaxTimeSeconds(limitMs), "--request", std::string(method),
          std::string(base) + std::string(path)};
}

void Tail(std::vector<std::string>& args, const WebCallFiles& files) {
  args.insert(args.end(), {"-H", "@" + files.header, "-o", files.output});
}

}  // namespace

std::string ServiceBaseAddress(std::string_view setting) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!setting.empty() && blank(setting.front())) setting.remove_prefix(1);
  while (!setting.empty() && blank(setting.back())) setting.remove_suffix(1);
  if (setting.empty()) return std::string(kDefaultServiceAddress);
  return std::string(setting);
}

std::string TokenHeaderLine(std::string_view token) {
  // The closing line feed ends the one header line in the file that curl reads; a break inside the
  // token would start a second one, hence the empty result.
  if (token.find_first_of("\r\n") != std::string_view::npos) return {};
  return "X-API-Token: " + std::string(token) + "\n";
}

std::string QuotedFormPath(std::string_view path) {
  std::string quoted = "\"";
  for (const char c : path) {
    // The escape goes in front of the character, so a"b\c becomes "a\"b\\c" with the outer quotes.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::vector<std::string> AuthenticateArguments(std::string_view base, std::string_view userName,
                                               std::string_view serial, const WebCallFiles& files,
                                               int limitMs) {
  auto args = Head("POST", base, "/api/v1/Instrument/UserAuthenticate", limitMs);
  // With name=text curl encodes only the part after the first '=', so an '&' in the user name
  // stays inside its field. With name@file it reads the value from the file and encodes that.
  args.insert(args.end(), {"--data-urlencode", "Username=" + std::string(userName),
                           "--data-urlencode", "Password@" + files.password,
                           "--data-urlencode", "InstrumentSerial=" + std::string(serial),
                           "-H", "Content-Type: application/x-www-form-urlencoded"});
  Tail(args, files);
  return args;
}

std::vector<std::string> UploadArguments(std::string_view base, std::int32_t userId,
                                         std::string_view sampleXmlPath, const WebCallFiles& files,
                                         int limitMs) {
  auto args = Head("POST", base, "/api/v1/Instrument/SampleUpload", limitMs);
  // Each -F makes one part of a multipart form, for which curl sets the content type itself. The
  // '@' sends the content of the file, not its path.
  args.insert(args.end(), {"-F", "UserId=" + std::to_string(userId), "-F", "FileComment=Results",
                           "-F", "SampleXml=@" + QuotedFormPath(sampleXmlPath)});
  Tail(args, files);
  return args;
}

std::string SampleQueryPath(std::int64_t sampleId) {
  // The id is written as unsigned: -1 becomes 18446744073709551615, so the path never holds a
  // minus sign.
  return "/api/v1/Instrument/getsample/" + std::to_string(static_cast<std::uint64_t>(sampleId));
}

std::vector<std::string> QueryArguments(std::string_view base, std::int64_t sampleId,
                                        const WebCallFiles& files, int limitMs) {
  auto args = Head("GET", base, SampleQueryPath(sampleId), limitMs);
  Tail(args, files);
  return args;
}

}  // namespace instrument::web
