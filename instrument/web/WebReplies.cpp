/*
 * Turns the bytes of a service reply into plain values. ParseObject yields the root object, or a
 * null value for anything else, and the small readers below look a member up and check its kind
 * before converting it, so a bad reply ends in defaults. The upload and query readers share
 * ReadOutcome and read further members only when the reply reports success.
 */
#include "instrument/web/WebReplies.h"

#include <json/json.h>

#include <charconv>
#include <exception>
#include <limits>
#include <memory>

namespace instrument::web {
namespace {

// Parses the reply with comments allowed; a reply that is not a JSON object gives null.
Json::Value ParseObject(std::string_view bytes) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  // Comments in the reply are skipped instead of being stored with the values.
  builder["collectComments"] = false;
  // Deep nesting in outside input must not exhaust the stack.
  builder["stackLimit"] = 200;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  try {
    if (!reader->parse(bytes.data(), bytes.data() + bytes.size(), &root, &errors) || !root.isObject())
      return Json::Value();
  } catch (const std::exception&) {
    return Json::Value();  // the reader throws past its nesting limit
  }
  return root;
}

// The pointer leads into object and is valid only while that object lives and is unchanged. The
// kind is tested first because find raises an error on arrays, strings and numbers.
const Json::Value* Member(const Json::Value& object, const char* name) {
  if (!object.isObject()) return nullptr;
  return object.find(name, name + std::char_traits<char>::length(name));
}

bool ReadBool(const Json::Value& object, const char* name) {
  const Json::Value* v = Member(object, name);
  // Only a real JSON true counts; the text "true" or the number 1 reads as false.
  return v && v->isBool() && v->asBool();
}

template <typename T>
T ReadInteger(const Json::Value& object, const char* name) {
  const Json::Value* v = Member(object, name);
  if (!v) return 0;
  if (v->isInt64()) {
    const Json::Int64 n = v->asInt64();
    // A number that does not fit T gives 0 instead of being cut: 3000000000 read as a 32-bit id is
    // 0.
    if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) return static_cast<T>(n);
  }
  return 0;
}

std::string ReadText(const Json::Value& object, const char* name) {
  const Json::Value* v = Member(object, name);
  if (v && v->isString()) return v->asString();
  return std::string(kNoReplyText);
}

// Reads one signed decimal at pos (leading blanks allowed, as scanf's %d does).
bool ReadNumber(std::string_view text, std::size_t& pos, int& value) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const char* first = text.data() + pos;
  // Takes a minus sign but no plus sign, stops at the first character that is no digit, and
  // reports an overflow as an error.
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec != std::errc()) return false;
  pos += static_cast<std::size_t>(end - first);
  return true;
}

// The outcome both the upload and the query replies carry.
template <class Reply>
Reply ReadOutcome(const Json::Value& root) {
  Reply reply;
  reply.success = ReadBool(root, "Success");
  reply.message = ReadText(root, "ResponseMessage");
  return reply;
}

}  // namespace

std::int32_t ReadAuthenticateReply(std::string_view replyBytes) {
  const Json::Value root = ParseObject(replyBytes);
  // Both flags must be true. An accepted reply without a usable UserId gives 0, not -1.
  if (!ReadBool(root, "IsAuthenticated") || !ReadBool(root, "Success")) return -1;
  return ReadInteger<std::int32_t>(root, "UserId");
}

UploadReply ReadUploadReply(std::string_view replyBytes) {
  const Json::Value root = ParseObject(replyBytes);
  UploadReply reply = ReadOutcome<UploadReply>(root);
  // On failure the sample id stays 0 and the results page stays empty; only the message is of use.
  if (!reply.success) return reply;
  reply.sampleId = ReadInteger<std::int64_t>(root, "SampleId");
  const Json::Value* page = Member(root, "ResultsPage");
  // A page that is present but not a string reads as kNoReplyText, while a null one leaves the
  // optional empty.
  if (page && !page->isNull()) reply.resultsPage = ReadText(root, "ResultsPage");
  return reply;
}

std::optional<ServiceDate> ParseServiceDate(std::string_view text) {
  ServiceDate d;
  int* fields[] = {&d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second};
  const char separators[] = {'-', '-', 'T', ':', ':'};
  std::size_t pos = 0;
  // Six numbers with five separators between them: "2021-03-04T05:06:07" gives 2021, 3, 4, 5, 6,
  // 7. Nothing is checked after the seconds, so a trailing fraction or zone is ignored.
  for (int i = 0; i < 6; ++i) {
    if (!ReadNumber(text, pos, *fields[i])) return std::nullopt;
    if (i < 5) {
      if (pos >= text.size() || text[pos] != separators[i]) return std::nullopt;
      ++pos;
    }
  }
  // The number reader accepts signs, so "2021--3-04T05:06:07" gets this far with month -3 and is
  // refused here.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 ||
      d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 || d.second > 60)
    return std::nullopt;
  return d;
}

QueryReply ReadQueryReply(std::string_view replyBytes) {
  const Json::Value root = ParseObject(replyBytes);
  QueryReply reply = ReadOutcome<QueryReply>(root);
  if (!reply.success) return reply;
  const Json::Value* payload = Member(root, "Payload");
  if (payload && payload->isObject()) {
    const Json::Value* date = Member(*payload, "ModifiedDate");
    // A date that cannot be parsed leaves modified empty; the reply still counts as a success.
    if (date && date->isString()) reply.modified = ParseServiceDate(date->asString());
  }
  return reply;
}

}  // namespace instrument::web
