#pragma once
// Readers of the web service's JSON replies. A reply is outside input: anything that is
// not a JSON object, or members of the wrong kind, reads as the member's default, never
// as a failure of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace instrument::web {

// The text shown for a reply member that is absent.
inline constexpr std::string_view kNoReplyText = "<None>";

// The user authentication: the user id, or -1 when the service did not accept the user.
std::int32_t ReadAuthenticateReply(std::string_view replyBytes);

struct UploadReply {
  bool success = false;
  std::int64_t sampleId = 0;
  std::optional<std::string> resultsPage;  // only when present and not null
  std::string message{kNoReplyText};       // "ResponseMessage", shown on failure
};
UploadReply ReadUploadReply(std::string_view replyBytes);

// A local calendar time as the service writes it ("2021-03-04T05:06:07").
struct ServiceDate {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// Reads the "%d-%d-%dT%d:%d:%d" pattern; nothing when it does not match or a field is
// out of its calendar range.
std::optional<ServiceDate> ParseServiceDate(std::string_view text);

struct QueryReply {
  bool success = false;
  std::optional<ServiceDate> modified;  // "ModifiedDate" of "Payload"
  std::string message{kNoReplyText};
};
QueryReply ReadQueryReply(std::string_view replyBytes);

}  // namespace instrument::web
