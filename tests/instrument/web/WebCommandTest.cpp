/*
 * Pins the curl argument vectors and the token header text that the instrument service calls use,
 * by plain comparison and without starting a process. The login and upload vectors are compared
 * whole, so a changed order or an added option fails the test. Password and token appear there as
 * references to files whose paths come from kFiles.
 */
#include "instrument/web/WebCommand.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace VESTRA_TEST_FILE {

using namespace instrument::web;

namespace {
// The order is output, password, header: the first path ends up after -o, the second after
// "Password@", the third after "-H @".
const WebCallFiles kFiles{"/tmp/out", "/tmp/out.pw", "/tmp/out.hdr"};

bool Holds(const std::vector<std::string>& args, const std::string& text) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a.find(text) != std::string::npos; });
}
}  // namespace

TEST(WebCommand, BaseAddressIsTrimmedAndBlankGivesTheReservedDefault) {
    const struct {
        const char* setting;
        const char* base;
    } cases[] = {
        {"", "https://quenlo.invalid"},
        {"    ", "https://quenlo.invalid"},
        {" \t http://127.0.0.1:8080  ", "http://127.0.0.1:8080"},
        {"https://service.example", "https://service.example"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServiceBaseAddress(c.setting), c.base) << '"' << c.setting << '"';
}

TEST(WebCommand, AuthenticationVectorCarriesNeitherPasswordNorToken) {
    // The limit goes in as milliseconds and reaches curl as seconds, 60000 becoming "60". The
    // quote in the user name stays raw, because curl does the encoding for --data-urlencode and no
    // shell splits the vector.
    const auto args = AuthenticateArguments("http://h", "a\"b", "SN-1", kFiles, 60000);
    const std::vector<std::string> expected = {
        "curl", "-s", "--max-time", "60", "--request", "POST", "http://h/api/v1/Instrument/UserAuthenticate",
        "--data-urlencode", "Username=a\"b", "--data-urlencode", "Password@/tmp/out.pw",
        "--data-urlencode", "InstrumentSerial=SN-1", "-H", "Content-Type: application/x-www-form-urlencoded",
        "-H", "@/tmp/out.hdr", "-o", "/tmp/out"};
    EXPECT_EQ(args, expected);
}

TEST(WebCommand, UploadQuotesTheSamplePathForTheFormSyntax) {
    const struct {
        const char* path;
        const char* field;
    } cases[] = {
        {"/data/s1.xml", "SampleXml=@\"/data/s1.xml\""},
        {"/data/a;type=text/html.xml", "SampleXml=@\"/data/a;type=text/html.xml\""},
        {"/data/q\"u\\o.xml", "SampleXml=@\"/data/q\\\"u\\\\o.xml\""},
    };
    for (const auto& c : cases) {
        const auto args = UploadArguments("http://h", -1, c.path, kFiles, 60000);
        const std::vector<std::string> expected = {
            "curl", "-s", "--max-time", "60", "--request", "POST", "http://h/api/v1/Instrument/SampleUpload",
            "-F", "UserId=-1", "-F", "FileComment=Results", "-F", c.field, "-H", "@/tmp/out.hdr", "-o", "/tmp/out"};
        EXPECT_EQ(args, expected) << c.path;
    }
}

TEST(WebCommand, QueryPathShowsTheWholeSampleId) {
    EXPECT_EQ(SampleQueryPath(2147483653LL), "/api/v1/Instrument/getsample/2147483653");
    // 2147483653 is 2^31 + 5, so a cut to 32 bits would show. -1 is printed as its unsigned 64-bit
    // pattern, 2^64 - 1.
    EXPECT_EQ(SampleQueryPath(-1), "/api/v1/Instrument/getsample/18446744073709551615");
    const auto args = QueryArguments("http://h", 2147483653LL, kFiles, 1500);
    // 1500 ms must not shrink to one second, so a part of a second is not simply cut off.
    EXPECT_EQ(args[3], "2");
    EXPECT_EQ(args[5], "GET");
    EXPECT_EQ(args[6], "http://h/api/v1/Instrument/getsample/2147483653");
    EXPECT_FALSE(Holds(args, "X-API-Token"));
}

TEST(WebCommand, TokenWithALineBreakIsRefused) {
    EXPECT_EQ(TokenHeaderLine("abc\"def"), "X-API-Token: abc\"def\n");
    // A line break would end the header and turn the rest into a header of its own. The whole
    // token is refused with an empty text, not shortened to its first line.
    EXPECT_EQ(TokenHeaderLine("abc\r\nX-Other: 1"), "");
    EXPECT_EQ(TokenHeaderLine("abc\n"), "");
}

}  // namespace VESTRA_TEST_FILE
