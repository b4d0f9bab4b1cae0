/*
 * Drives CAccountInfo through sign-in, password confirmation and the daily check without touching
 * real accounts, except in one test that asks the system's own groups. The fixture hands it
 * services that read and fill the fixture's members: a test sets up groups, environment, passwords
 * and prompt answers, calls the object, then looks at the recorded messages and calls. Two ways
 * lead to a role, SetRole directly and CheckAccount through the environment. The option flag and
 * the signed-in account live outside the fixture, so its destructor resets them.
 */
#include "app/accounts/AccountInfo.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/accounts/AccountFile.h"
#include "core/options/OptionFlags.h"
#include "storage/accounts/SignedInAccount.h"
#include "tests/app/accounts/AccountsTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Shared by the service given to `info` and by the file helpers, so each side can read what the
// other wrote.
constexpr const char* kKey = "test-key-7d1f0c";

}  // namespace

class AccountInfoTest : public ::testing::Test {
protected:
    AccountInfoTest()
    {
        SAccountServices services;
        // Looks the pair up at the time of the call, so a test may change `members` after the
        // services are set.
        services.isMember = [this](const CStr& user, const CStr& group) {
            return members.count({user.ToUtf8(), group.ToUtf8()}) != 0;
        };
        services.authenticator = &authenticator;
        services.prompt = &prompt;
        services.messages = &messages;
        // An unset name gives null, as getenv does. The pointer goes into the map's own string and
        // holds until that entry is changed or erased.
        services.getEnv = [this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        };
        // Nothing waits here: the delay is noted and the latest callback kept, for a test to call
        // as if the time had passed.
        services.startOneShotTimer = [this](unsigned int ms, std::function<void()> callback) {
            timerDelays.push_back(ms);
            timerCallback = std::move(callback);
        };
        services.setUnrestrictedFlag = [this](bool unrestricted) {
            unrestrictedFlags.push_back(unrestricted);
            return true;
        };
        services.accountFileKey = [] { return std::string(kKey); };
        services.secondsUntilPasswordExpiry = [this](const std::string& account) -> std::optional<long long> {
            expiryAsked.push_back(account);
            return expiry;
        };
        services.executableFolder = folder.Path();
        services.applicationName = u"vestra";
        info.SetServices(std::move(services));
    }
    // Without this a later test would start with accounts in force or with somebody signed in, and
    // its checks for the state before a sign-in would fail.
    ~AccountInfoTest() override
    {
        ClearOption(kUserAccountsOption);
        SetSignedInAccount({});
    }

    // Adds memberships but removes none, so a test that changes a user's role clears `members`
    // first. Otherwise ann would be in both groups and have no role.
    void SetRole(const char* user, bool developer, bool analyst)
    {
        if (developer)
            members.insert({user, "devs"});
        if (analyst)
            members.insert({user, "analysts"});
        // The order counts: user, domain, application user, application domain, developer group,
        // analyst group, repository.
        const CStr texts[7] = {CStr::FromUtf8(user), u"LAB", u"app", u"APPDOM", u"devs", u"analysts", u"/repo"};
        info.SetAccount(texts);
    }

    void SetSecondCopyEnvironment(const char* user)
    {
        environment = {{"ORX_LOGGEDIN_USER", user},
                       {"ORX_LOGGEDIN_USERDOMAIN", "LAB"},
                       {"ORX_APPLICATION_USER", "app"},
                       {"ORX_APPLICATION_USERDOMAIN", "APPDOM"},
                       {"ORX_CONFIRM_ANALYST_GROUP", "analysts"},
                       {"ORX_CONFIRM_DEVELOPER_GROUP", "devs"},
                       {"ORX_CUSTOM_REPO_DIR", "/repo"}};
    }

    void WriteFile(const char* password)
    {
        SAccountFileValues values{"app", "APPDOM", "devs", "analysts", "/repo"};
        // ASSERT needs a function returning void, and on failure it leaves this helper but not the
        // calling test. StoredPassword returns a string and therefore uses EXPECT.
        ASSERT_EQ(WriteAccountFile(folder / kAccountFileName, kKey, values, password), EAccountFileStatus::Ok);
    }

    std::string StoredPassword()
    {
        SAccountFileValues values;
        CPasswordBuffer password;
        EXPECT_EQ(ReadAccountFile(folder / kAccountFileName, kKey, values, password), EAccountFileStatus::Ok);
        return password.Get();
    }

    TempFolder folder;
    std::set<std::pair<std::string, std::string>> members;
    std::map<std::string, std::string> environment;
    TableAuthenticator authenticator;
    ScriptedPrompt prompt;
    RecordedMessages messages;
    std::vector<unsigned int> timerDelays;
    std::function<void()> timerCallback;
    std::vector<bool> unrestrictedFlags;
    std::optional<long long> expiry;
    std::vector<std::string> expiryAsked;
    // Declared last, so it is destroyed first, while the fakes it holds pointers to still exist.
    CAccountInfo info;
};

TEST_F(AccountInfoTest, StartsWithoutARole)
{
    EXPECT_EQ(info.GetUserType(), kNoRoleUser);
    EXPECT_FALSE(info.IsAnalyst());
    EXPECT_FALSE(info.IsDeveloper());
}

TEST_F(AccountInfoTest, TheRoleComesFromMembershipOfExactlyOneGroup)
{
    struct Case {
        bool developer, analyst;
        int type;
    };
    const Case cases[] = {{true, false, kDeveloperUser}, {false, true, kAnalystUser}, {true, true, kNoRoleUser},
                          {false, false, kNoRoleUser}};
    for (const Case& c : cases) {
        members.clear();
        SetRole("ann", c.developer, c.analyst);
        EXPECT_EQ(info.GetUserType(), c.type) << c.developer << c.analyst;
    }
    // One timer for each of the four SetAccount calls, also for those that gave no role. The delay
    // is a day: 24 * 60 * 60 * 1000 ms.
    EXPECT_EQ(timerDelays, std::vector<unsigned int>(4, 86400000u));
}

TEST_F(AccountInfoTest, TheRoleFollowsTheSystemsOwnGroups)
{
    // Replaces the fixture's services and leaves isMember unset, so the answer has to come from
    // the system. The user running the test is in their primary group, which serves as the
    // developer group; the analyst group is a name that should not exist, which leaves exactly one
    // match.
    SAccountServices services;
    services.messages = &messages;
    info.SetServices(std::move(services));
    const passwd* self = getpwuid(geteuid());
    ASSERT_NE(self, nullptr);
    const group* primary = getgrgid(self->pw_gid);
    ASSERT_NE(primary, nullptr);
    const CStr texts[7] = {CStr::FromUtf8(self->pw_name), u"LAB", u"app", u"APPDOM",
                           CStr::FromUtf8(primary->gr_name), u"vestra-no-such-group", u"/repo"};
    info.SetAccount(texts);
    EXPECT_TRUE(info.IsDeveloper());
}

TEST_F(AccountInfoTest, AnAnalystMaySaveOnlySamples)
{
    SetRole("ann", false, true);
    // The same type, 338, is refused to the analyst and allowed to the developer, so the role
    // decides and not the number alone.
    EXPECT_TRUE(info.MaySaveType(300));
    EXPECT_FALSE(info.MaySaveType(338));
    EXPECT_FALSE(info.MaySaveType(0));
    members.clear();
    SetRole("ann", true, false);
    EXPECT_TRUE(info.MaySaveType(338));
}

TEST_F(AccountInfoTest, EverybodyIsUnrestrictedWhileAccountsAreNotInForce)
{
    for (bool developer : {false, true}) {
        members.clear();
        SetRole("ann", developer, !developer);
        // With the option clear the role does not matter; once it is set, the result equals
        // `developer`.
        ClearOption(kUserAccountsOption);
        EXPECT_TRUE(info.IsUnrestrictedUser());
        SetOption(kUserAccountsOption);
        EXPECT_EQ(info.IsUnrestrictedUser(), developer);
    }
}

TEST_F(AccountInfoTest, DescribesTheUserByRole)
{
    SetRole("ann", true, false);
    EXPECT_EQ(info.GetUserDescription().ToUtf8(), "ann (developer)");
    members.clear();
    SetRole("ann", false, true);
    EXPECT_EQ(info.GetUserDescription().ToUtf8(), "ann (analyst)");
    members.clear();
    SetRole("ann", false, false);
    EXPECT_EQ(info.GetUserDescription().ToUtf8(), "ann");
    SetRole("", false, false);
    EXPECT_EQ(info.GetUserDescription().ToUtf8(), "Unknown user");
}

TEST_F(AccountInfoTest, TheSecondCopyTakesTheRoleFromItsEnvironment)
{
    SetSecondCopyEnvironment("ann");
    members.insert({"ann", "devs"});
    EXPECT_TRUE(info.CheckAccount());
    EXPECT_TRUE(info.IsDeveloper());
    EXPECT_EQ(info.GetText(kDeveloperGroup).ToUtf8(), "devs");
    EXPECT_EQ(info.GetText(kAnalystGroup).ToUtf8(), "analysts");
    EXPECT_EQ(info.GetRepositoryDir().ToUtf8(), "/repo");
    // The fake reports no log window, so the check has to ask for one before its line can be seen.
    EXPECT_EQ(messages.logWindowMade, 1);
    ASSERT_EQ(messages.logged.size(), 1u);
    EXPECT_EQ(messages.logged[0], "Signed in as LAB\\ann (developer).");
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(AccountInfoTest, TheSecondCopyRefusesAUserWithoutExactlyOneRole)
{
    SetSecondCopyEnvironment("bob");
    // Member of both groups, which counts as no role, just like membership of neither.
    members = {{"bob", "devs"}, {"bob", "analysts"}};
    EXPECT_FALSE(info.CheckAccount());
    ASSERT_EQ(messages.warnings.size(), 1u);
    EXPECT_NE(messages.warnings[0].find("bob"), std::string::npos);
}

TEST_F(AccountInfoTest, TheSecondCopyWithoutRepositoryUsesTheExecutablesFolder)
{
    SetSecondCopyEnvironment("ann");
    environment.erase("ORX_CUSTOM_REPO_DIR");
    members.insert({"ann", "analysts"});
    EXPECT_TRUE(info.CheckAccount());
    EXPECT_EQ(info.GetRepositoryDir().ToUtf8(), folder.Path().string());
}

TEST_F(AccountInfoTest, AFirstStartWhoseLogonIsRefusedEndsWhenTheUserSaysNo)
{
    // None of the ORX_ variables is set, which makes this a first start. There is no account file
    // and the authenticator knows nobody, so the logon fails and the user is asked whether to go
    // on.
    environment = {{"USERNAME", "ann"}, {"USERDOMAIN", "LAB"}};
    messages.answerYes = false;
    EXPECT_FALSE(info.CheckAccount());
    EXPECT_EQ(info.GetExitCode(), 1);
    ASSERT_EQ(messages.questions.size(), 1u);
    // After the no, the credential prompt must not appear.
    EXPECT_TRUE(prompt.shownNames.empty());
    EXPECT_EQ(info.GetSignedInUser().ToUtf8(), "ann");
}

TEST_F(AccountInfoTest, AFirstStartStoresNewCredentialsAndStopsBeforeSwitchingAccounts)
{
    // The file and the authenticator disagree on purpose: the stored password is refused, the user
    // agrees to enter another, and the prompt supplies the one that is accepted.
    WriteFile("old-password");
    authenticator.passwords["app"] = "new-password";
    environment = {{"USERNAME", "ann"}, {"USERDOMAIN", "LAB"}};
    messages.answerYes = true;
    prompt.answers.push_back({true, "APPDOM\\app", "new-password"});
    EXPECT_FALSE(info.CheckAccount());
    EXPECT_EQ(info.GetExitCode(), 1);
    EXPECT_EQ(prompt.shownNames, std::vector<std::string>{"APPDOM\\app"});
    EXPECT_EQ(StoredPassword(), "new-password");
    // The authenticator is asked for "app" although the prompt gave "APPDOM\app": the domain is
    // split off first.
    const std::vector<std::string> asked = {"app:old-password", "app:new-password", "app:new-password"};
    EXPECT_EQ(authenticator.asked, asked);  // the logon, the prompt's check, the logon again
    ASSERT_FALSE(messages.warnings.empty());
    EXPECT_NE(messages.warnings.back().find("privileges"), std::string::npos);
}

TEST_F(AccountInfoTest, ConfirmUserVerifiesAndSetsTheUnrestrictedFlag)
{
    SetRole("ann", true, false);
    authenticator.passwords["ann"] = "right";
    prompt.answers = {{true, "LAB\\ann", "wrong"}, {true, "LAB\\ann", "right"}};
    EXPECT_TRUE(info.ConfirmUser(u"ann", u"LAB"));
    EXPECT_EQ(prompt.shownNames, std::vector<std::string>(2, "LAB\\ann"));
    // The second prompt is told why the first attempt failed, so that the dialog can show it.
    EXPECT_EQ(prompt.previousErrors, (std::vector<int>{kPromptNoError, kPromptWrongPassword}));
    EXPECT_EQ(messages.warnings.size(), 1u);
    EXPECT_EQ(unrestrictedFlags, std::vector<bool>{true});
}

TEST_F(AccountInfoTest, ConfirmUserGivesUpAfterFiveFailedAttempts)
{
    SetRole("ann", false, true);
    authenticator.passwords["ann"] = "right";
    // One answer more than the limit. A missing limit would show as a sixth prompt, where five
    // answers would run out and look like a cancel.
    for (int i = 0; i < 6; ++i)
        prompt.answers.push_back({true, "LAB\\ann", "wrong"});
    EXPECT_FALSE(info.ConfirmUser(u"ann", u"LAB"));
    EXPECT_EQ(prompt.shownNames.size(), 5u);
    // One warning for each of the five attempts, and the closing one.
    ASSERT_EQ(messages.warnings.size(), 6u);
    EXPECT_EQ(messages.warnings.back(), "Too many wrong passwords.");
    EXPECT_TRUE(unrestrictedFlags.empty());
}

TEST_F(AccountInfoTest, ALockedAccountIsReportedAfterTheFailure)
{
    // The forced answer stands for the account whatever password is typed. With a single scripted
    // answer, any further prompt would count as cancelled.
    authenticator.special["ann"] = EAuthResult::Locked;
    prompt.answers = {{true, "LAB\\ann", "x"}};
    EXPECT_FALSE(info.ConfirmUser(u"ann", u"LAB"));
    ASSERT_GE(messages.warnings.size(), 2u);
    EXPECT_NE(messages.warnings[0].find("not correct"), std::string::npos);
    EXPECT_NE(messages.warnings[1].find("locked"), std::string::npos);
}

TEST_F(AccountInfoTest, ACancelledPromptConfirmsNobody)
{
    // No answers are scripted, so the prompt reports a cancel, and no password may reach the
    // authenticator.
    EXPECT_FALSE(info.ConfirmUser(u"ann", u"LAB"));
    EXPECT_TRUE(unrestrictedFlags.empty());
    EXPECT_TRUE(authenticator.asked.empty());
}

TEST_F(AccountInfoTest, WarnsWhenTheSignedInNameOrDomainIsEmpty)
{
    SetRole("ann", true, false);
    info.CheckAccountNames();
    EXPECT_TRUE(messages.warnings.empty());
    SetRole("", true, false);
    info.CheckAccountNames();
    EXPECT_EQ(messages.warnings.size(), 1u);
}

TEST_F(AccountInfoTest, TheDailyCheckWarnsWhenTheAccountFileIsMissing)
{
    SetRole("ann", true, false);
    ASSERT_TRUE(timerCallback);
    // SetRole armed the timer; calling its callback plays the check that is due a day later.
    timerCallback();
    ASSERT_EQ(messages.warnings.size(), 1u);
    EXPECT_NE(messages.warnings[0].find("app"), std::string::npos);
    messages.warnings.clear();
    WriteFile("pw");
    timerCallback();
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(AccountInfoTest, TheDailyCheckReportsAPasswordDueForRenewal)
{
    WriteFile("pw");
    SetRole("ann", true, false);
    struct Case {
        std::optional<long long> seconds;
        bool warned;
    };
    // The limit is two days, 2 * 86400 = 172800 seconds, and belongs to the warning side: 172801
    // is silent, 172800 warns. A negative value, already expired, warns too, while no value at all
    // means there is nothing to report.
    const Case cases[] = {{std::nullopt, false}, {172801, false}, {172800, true}, {-1, true}};
    for (const Case& c : cases) {
        messages.warnings.clear();
        expiry = c.seconds;
        timerCallback();
        EXPECT_EQ(messages.warnings.size(), c.warned ? 1u : 0u) << c.seconds.value_or(-99);
    }
    EXPECT_EQ(expiryAsked.back(), "app");
    EXPECT_NE(messages.warnings.back().find("could not be renewed"), std::string::npos);
}

TEST_F(AccountInfoTest, AFirstStartStopsWhenTheAccountsPasswordIsDue)
{
    WriteFile("pw");
    // The stored password is accepted, so the 100 seconds left are the reason for stopping, and
    // the single warning is about them.
    authenticator.passwords["app"] = "pw";
    expiry = 100;
    EXPECT_FALSE(info.CheckAccount());
    EXPECT_EQ(info.GetExitCode(), 1);
    ASSERT_EQ(messages.warnings.size(), 1u);
    EXPECT_NE(messages.warnings[0].find("could not be renewed"), std::string::npos);
}

TEST_F(AccountInfoTest, TheSignInAnswersTheFileLayersAccountQuestions)
{
    // Before any sign-in the free functions apply the analyst's limit on saving, 300 but not 338,
    // yet do not report an analyst. After SetRole they must follow `info` without being told
    // separately.
    EXPECT_FALSE(IsAccountTypeZero()) << "nobody signed in";
    EXPECT_EQ(GetUserDescription().ToUtf8(), "Unknown user");
    EXPECT_TRUE(IsAuditedSaveAllowed(300));
    EXPECT_FALSE(IsAuditedSaveAllowed(338));
    SetRole("ann", false, true);
    EXPECT_TRUE(IsAccountTypeZero());
    EXPECT_EQ(GetRestrictedDataRoot().ToUtf8(), "/repo");
    EXPECT_EQ(GetUserDescription().ToUtf8(), "ann (analyst)");
    EXPECT_FALSE(IsAuditedSaveAllowed(338));
    members.clear();
    SetRole("ann", true, false);
    EXPECT_FALSE(IsAccountTypeZero());
    EXPECT_EQ(GetUserDescription().ToUtf8(), "ann (developer)");
    EXPECT_TRUE(IsAuditedSaveAllowed(338));
}

}  // namespace VESTRA_TEST_FILE
