/*
 * Hands literal replies to the readers for login, upload and query and checks the plain values
 * they return. A malformed reply comes back as a failed result, -1 or success false, and not as an
 * exception. Optional fields keep a missing value apart from one that was sent, and the date
 * pattern is tested both alone and through a query reply.
 */
#include "instrument/web/WebReplies.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

using namespace instrument::web;

TEST(WebReplies, AuthenticationGivesTheUserIdOnlyWhenBothFlagsAreTrue) {
    // Both flags must be JSON true; "yes" and 1 do not count. Once they are, an unusable id gives
    // 0 and not -1: a text, or 4294967296, which is 2^32 and too large for 32 bits. Comments in
    // the JSON are accepted, but the missing closing brace of the last case refuses the whole
    // reply, although its values are all there.
    const struct {
        const char* reply;
        std::int32_t id;
    } cases[] = {
        {R"({"IsAuthenticated": true, "Success": false, "UserId": 42})", -1},
        {R"({"IsAuthenticated": false, "Success": true, "UserId": 42})", -1},
        {R"({"IsAuthenticated": true, "Success": true})", 0},
        {R"({"IsAuthenticated": true, "Success": true, "UserId": 42})", 42},
        {"// the service's comment\n{\"IsAuthenticated\": true, /* here */ \"Success\": true, \"UserId\": 7}", 7},
        {"", -1},
        {"<html>Bad gateway</html>", -1},
        {"[true, true]", -1},
        {R"({"IsAuthenticated": "yes", "Success": 1, "UserId": 42})", -1},
        {R"({"IsAuthenticated": true, "Success": true, "UserId": "42"})", 0},
        {R"({"IsAuthenticated": true, "Success": true, "UserId": 4294967296})", 0},
        {R"({"IsAuthenticated": true, "Success": true, "UserId": 42)", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAuthenticateReply(c.reply), c.id) << c.reply;
}

TEST(WebReplies, UploadKeepsSixtyFourBitsAndReadsTheResultsPageOnlyWhenPresent) {
    // A missing ResultsPage and a null one both mean no page, whereas the number 12 counts as
    // present and reads as the placeholder "<None>". A failed upload drops its SampleId, so 9
    // becomes 0. 2147483653 is above the signed 32-bit range and must come through whole.
    const struct {
        const char* reply;
        bool success;
        std::int64_t id;
        const char* page;  // null: none
        const char* message;
    } cases[] = {
        {R"({"Success": true, "SampleId": 2147483653})", true, 2147483653LL, nullptr, "<None>"},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": null})", true, 5, nullptr, "<None>"},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "https://x.invalid/r/5"})", true, 5, "https://x.invalid/r/5", "<None>"},
        {R"({"Success": true, "ResultsPage": 12})", true, 0, "<None>", "<None>"},
        {R"({"Success": false, "ResponseMessage": "Quota exceeded", "SampleId": 9})", false, 0, nullptr, "Quota exceeded"},
        {R"({"Success": false})", false, 0, nullptr, "<None>"},
        {"not json", false, 0, nullptr, "<None>"},
    };
    for (const auto& c : cases) {
        const UploadReply r = ReadUploadReply(c.reply);
        EXPECT_EQ(r.success, c.success) << c.reply;
        EXPECT_EQ(r.sampleId, c.id) << c.reply;
        EXPECT_EQ(r.resultsPage.has_value(), c.page != nullptr) << c.reply;
        // The EXPECT above does not stop the test, so both sides are checked again before the
        // optional is read.
        if (c.page && r.resultsPage) {
            EXPECT_EQ(*r.resultsPage, c.page);
        }
        EXPECT_EQ(r.message, c.message) << c.reply;
    }
}

TEST(WebReplies, ServiceDatePattern) {
    // Single digits are accepted, and what follows the seconds, such as ".123Z", is ignored. The T
    // and the seconds are required. Month 13, hour 25 and a year of eleven digits are refused, not
    // wrapped or clamped.
    const struct {
        const char* text;
        bool ok;
        ServiceDate d;
    } cases[] = {
        {"2021-03-04T05:06:07", true, {2021, 3, 4, 5, 6, 7}},
        {"2021-03-04T05:06:07.123Z", true, {2021, 3, 4, 5, 6, 7}},
        {"2021-3-4T5:6:7", true, {2021, 3, 4, 5, 6, 7}},
        {"2021-03-04 05:06:07", false, {}},
        {"2021-13-04T05:06:07", false, {}},
        {"2021-03-04T25:06:07", false, {}},
        {"2021-03-04T05:06", false, {}},
        {"99999999999-03-04T05:06:07", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        const auto d = ParseServiceDate(c.text);
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        // A refused text has no date to compare; reading the empty optional would be undefined.
        if (!d) continue;
        EXPECT_EQ(d->year, c.d.year);
        EXPECT_EQ(d->month, c.d.month);
        EXPECT_EQ(d->day, c.d.day);
        EXPECT_EQ(d->hour, c.d.hour);
        EXPECT_EQ(d->minute, c.d.minute);
        EXPECT_EQ(d->second, c.d.second);
    }
}

TEST(WebReplies, QueryReadsTheModifiedDateOfThePayload) {
    const QueryReply good = ReadQueryReply(R"({"Success": true, "Payload": {"ModifiedDate": "2021-03-04T05:06:07"}})");
    ASSERT_TRUE(good.success);
    ASSERT_TRUE(good.modified.has_value());
    EXPECT_EQ(good.modified->year, 2021);
    EXPECT_EQ(good.modified->day, 4);

    // Success does not depend on the date. A missing payload, a payload that is a text and a date
    // given as a number all leave the call successful with modified empty.
    const char* withoutDate[] = {
        R"({"Success": true})",
        R"({"Success": true, "Payload": "2021-03-04T05:06:07"})",
        R"({"Success": true, "Payload": {"ModifiedDate": 20210304}})",
    };
    for (const char* reply : withoutDate) {
        const QueryReply r = ReadQueryReply(reply);
        EXPECT_TRUE(r.success) << reply;
        EXPECT_FALSE(r.modified.has_value()) << reply;
    }
    const QueryReply refused = ReadQueryReply(R"({"Success": false, "ResponseMessage": "No such sample"})");
    EXPECT_FALSE(refused.success);
    // The service's own message survives a refusal, so a caller can show the reason.
    EXPECT_EQ(refused.message, "No such sample");
}

TEST(WebReplies, DeepNestingIsRefusedNotACrash) {
    // The brackets balance, so the parser meets sheer depth and not a syntax error. Recursing once
    // per level without a limit could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ReadAuthenticateReply(deep), -1);
    EXPECT_FALSE(ReadUploadReply(deep).success);
}

}  // namespace VESTRA_TEST_FILE
