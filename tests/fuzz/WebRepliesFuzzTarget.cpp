#include "tests/fuzz/WebRepliesFuzzTarget.h"

#include <cstdlib>
#include <string_view>

#include "instrument/web/WebReplies.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace instrument::web;

namespace {

void CheckDate(const std::optional<ServiceDate>& d) {
    if (!d) return;
    Check(d->year >= 1 && d->year <= 9999 && d->month >= 1 && d->month <= 12 && d->day >= 1 && d->day <= 31);
    Check(d->hour >= 0 && d->hour <= 23 && d->minute >= 0 && d->minute <= 59 && d->second >= 0 && d->second <= 60);
}
}  // namespace

int FuzzWebReplies(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::int32_t id = ReadAuthenticateReply(bytes);
    Check(id == ReadAuthenticateReply(bytes));

    const UploadReply upload = ReadUploadReply(bytes);
    Check(upload.success || (!upload.resultsPage && upload.sampleId == 0));

    const QueryReply query = ReadQueryReply(bytes);
    Check(query.success || !query.modified);
    CheckDate(query.modified);
    CheckDate(ParseServiceDate(bytes));
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeWebRepliesSeeds() {
    return {
        {"seed-authenticated", R"({"IsAuthenticated": true, "Success": true, "UserId": 42})"},
        {"seed-refused", R"({"IsAuthenticated": true, "Success": false})"},
        {"seed-comments", "// note\n{\"IsAuthenticated\": true, /* c */ \"Success\": true}"},
        {"seed-upload", R"({"Success": true, "SampleId": 2147483653, "ResultsPage": "https://x.invalid/r"})"},
        {"seed-upload-null-page", R"({"Success": true, "SampleId": 5, "ResultsPage": null})"},
        {"seed-upload-failed", R"({"Success": false, "ResponseMessage": "Quota exceeded"})"},
        {"seed-query", R"({"Success": true, "Payload": {"ModifiedDate": "2021-03-04T05:06:07"}})"},
        {"seed-date", "2021-03-04T05:06:07"},
        {"seed-deep", std::string(300, '[') + std::string(300, ']')},
    };
}
