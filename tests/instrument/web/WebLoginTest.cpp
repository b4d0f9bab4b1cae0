/*
 * Sends logins to a LoopbackResponder and checks both the returned user id and the request that
 * arrived. The remaining tests take the layers beneath separately: the process runner, the command
 * line of a running curl, and the temporary files that carry password and token. They need curl on
 * the path and a /proc file system. A login that fails in these tests returns -1.
 */
#include "instrument/web/WebLogin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "LoopbackResponder.h"
#include "instrument/web/ExecuteAndWait.h"
#include "instrument/web/WebCallFiles.h"
#include "instrument/web/WebCommand.h"

namespace VESTRA_TEST_FILE {

using namespace instrument::web;

namespace {
CStr U(const char* s) { return CStr::FromUtf8(s); }

std::string Body(const std::string& request) {
    // The body starts after the blank line that closes the headers, so the four characters of the
    // separator are skipped. A request without that separator gives an empty body.
    const std::size_t at = request.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : request.substr(at + 4);
}
}  // namespace

TEST(WebLogin, AuthenticationAgainstALoopbackService) {
    // An accepted reply without a UserId gives 0, while a refusal, an empty reply and a text that
    // is not JSON give -1. A caller must therefore not take 0 for a failure.
    const struct {
        const char* reply;
        std::int32_t id;
    } cases[] = {
        {R"({"IsAuthenticated": true, "Success": false})", -1},
        {R"({"IsAuthenticated": true, "Success": true})", 0},
        {R"({"IsAuthenticated": true, "Success": true, "UserId": 42})", 42},
        {"", -1},
        {"Service unavailable", -1},
    };
    for (const auto& c : cases) {
        // Each case gets its own responder, so the request list checked below holds this call
        // alone.
        LoopbackResponder service(c.reply);
        EXPECT_EQ(AuthenticateUser(service.BaseAddress(), U("a\"b"), U("p&ss=w rd"), U("SN 42"), U("tok\"en"), 10000), c.id)
            << c.reply;
        const auto requests = service.Requests();
        // ASSERT rather than EXPECT, because requests[0] is read next.
        ASSERT_EQ(requests.size(), 1u);
        const std::string& r = requests[0];
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(r.rfind("POST /api/v1/Instrument/UserAuthenticate HTTP/1.1\r\n", 0), 0u);
        EXPECT_NE(r.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
        EXPECT_NE(r.find("\r\nX-API-Token: tok\"en\r\n"), std::string::npos);
        // Form encoding turns the quote into %22, & into %26, = into %3D and a blank into +. A raw
        // & in the password would start a new field.
        EXPECT_EQ(Body(r), "Username=a%22b&Password=p%26ss%3Dw+rd&InstrumentSerial=SN+42");
    }
}

TEST(WebLogin, ATokenWithALineBreakIsNotSent) {
    LoopbackResponder service(R"({"IsAuthenticated": true, "Success": true, "UserId": 1})");
    // The responder would have answered with user 1, so -1 together with an empty request list
    // shows that the call stopped before anything was sent.
    EXPECT_EQ(AuthenticateUser(service.BaseAddress(), U("u"), U("p"), U("s"), U("t\r\nX-Evil: 1"), 10000), -1);
    EXPECT_TRUE(service.Requests().empty());
}

TEST(WebLogin, ASilentServiceEndsTheWaitAtItsLimit) {
    LoopbackResponder service("", /*silent=*/true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(AuthenticateUser(service.BaseAddress(), U("u"), U("p"), U("s"), U("t"), 300), -1);
    // The limit is 300 ms; five seconds leave room for a slow machine and still catch a wait that
    // ignores the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(WebLogin, NoCurlOnThePathIsNotAuthenticated) {
    // This checks the runner itself: a program that cannot be found makes it return false, with no
    // login call involved.
    EXPECT_FALSE(CExecuteAndWait::RunAndWait({"vestra-no-such-program-73"}, 1000));
}

TEST(WebLogin, TheStartedCurlShowsNoSecretInItsCommandLine) {
    LoopbackResponder service("", /*silent=*/true);
    // Declared before the runner, so it is destroyed after it. Its destructor deletes the files,
    // which curl may still need while it runs.
    CWebCallFiles files;
    ASSERT_TRUE(files.WritePassword("s3cret-pw"));
    ASSERT_TRUE(files.WriteHeader(TokenHeaderLine("t0ken-xyz")));
    struct stat st {};
    ASSERT_EQ(::stat(files.Paths().password.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(files.Paths().header.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const auto args = AuthenticateArguments(service.BaseAddress(), "u", "s", files.Paths(), 5000);
    for (const std::string& a : args) {
        EXPECT_EQ(a.find("s3cret-pw"), std::string::npos);
        EXPECT_EQ(a.find("t0ken-xyz"), std::string::npos);
    }
    CExecuteAndWait runner(args, 5000, nullptr);
    ASSERT_TRUE(runner.Started());
    // Right after the exec the kernel may show an empty command line for a moment.
    std::string cmdline;
    // Up to 100 tries with 10 ms between them give the exec about a second. The silent service
    // keeps curl waiting for its reply, so the process is still there to be looked at.
    for (int i = 0; i < 100 && cmdline.empty(); ++i) {
        std::ifstream in("/proc/" + std::to_string(runner.GetPid()) + "/cmdline", std::ios::binary);
        cmdline.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (cmdline.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // This check gives the next two their meaning: an empty command line would pass both of them.
    EXPECT_NE(cmdline.find("UserAuthenticate"), std::string::npos);
    EXPECT_EQ(cmdline.find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(cmdline.find("t0ken-xyz"), std::string::npos);
}

TEST(WebLogin, CallFilesAreDeletedWithTheCall) {
    std::string output, password, header;
    {
        // The inner block ends the life of the object. The paths are copied out first, since they
        // are needed after it is gone.
        CWebCallFiles files;
        ASSERT_TRUE(files.Created());
        ASSERT_TRUE(files.WritePassword("x"));
        ASSERT_TRUE(files.WriteHeader("X-API-Token: y\n"));
        output = files.Paths().output;
        password = files.Paths().password;
        header = files.Paths().header;
    }
    struct stat st {};
    EXPECT_NE(::stat(output.c_str(), &st), 0);
    EXPECT_NE(::stat(password.c_str(), &st), 0);
    EXPECT_NE(::stat(header.c_str(), &st), 0);
}

}  // namespace VESTRA_TEST_FILE
