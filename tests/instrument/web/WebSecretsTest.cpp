/*
 * Covers the two passwords kept in the settings: the service password, which is compared with a
 * stored hash, and the web password, which is stored sealed and can be read back. Settings writes
 * an INI file into a temporary folder and points the registry there for as long as it lives. The
 * tests then read the file as raw text to see what was really stored.
 */
#include "instrument/web/WebSecrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/text/Str.h"
#include "platform/Registry.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace instrument::web;

namespace {
// The hash of the service password as the shipped settings file carries it.
constexpr const char* kShippedHash = "$argon2id$v=19$m=65536,t=2,p=1$N2/TlIxXVuVbETBWES63nw$g1UZlfWYwhTkefiob58DZn2NBuhtwRULAFF6crbGsoA";

struct Settings {
    TempFolder folder;
    Settings(const std::string& text) {
        platform::SetRegistryFile(folder / "config" / "registry.ini");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before Ini() opens the file.
        std::ofstream(folder / "vestra.INI") << text;
    }
    // The destructor body runs before the folder member is destroyed, so the registry lets go of
    // its path while the folder still exists.
    ~Settings() { platform::SetRegistryFile({}); }
    CIniFile Ini() const { return CIniFile(CFileSpec(CStr::FromUtf8((folder / "vestra.INI").string()))); }
    std::string Text() const {
        std::ifstream in(folder / "vestra.INI");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};
}  // namespace

TEST(WebSecrets, ServicePasswordIsCheckedAgainstTheStoredHashOnly) {
    Settings withHash(std::string("[private]\nServicePassword=") + kShippedHash + "\n");
    const CIniFile ini = withHash.Ini();
    // The match is exact: a change of case, a trailing blank or an empty entry is refused.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"tqv.wzp", true}, {"TQV.WZP", false}, {"Tqv.wzp", false}, {"tqv.wzp ", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsServicePassword(CStr::FromUtf8(c.typed), ini), c.accepted) << c.typed;

    Settings without("[private]\n");
    EXPECT_FALSE(IsServicePassword(CStr::FromUtf8("tqv.wzp"), without.Ini()));
    // A stored value that is no valid hash matches nothing, not even a typed text identical to it.
    EXPECT_FALSE(MatchesPasswordHash("tqv.wzp", "tqv.wzp"));
    EXPECT_FALSE(MatchesPasswordHash("tqv.wzp", "$argon2id$broken"));
}

TEST(WebSecrets, AClearWebPasswordIsSealedInPlaceAtItsFirstRead) {
    Settings s("[private]\nWEBLogin=anna\nWEBPassword=pa\"ss w0rd\n");
    // Not const, because the first read also rewrites the stored value.
    CIniFile ini = s.Ini();
    EXPECT_EQ(ReadWebPassword(ini).ToUtf8(), "pa\"ss w0rd");
    const std::string text = s.Text();
    EXPECT_EQ(text.find("pa\"ss w0rd"), std::string::npos);
    EXPECT_NE(text.find("WEBPassword=sealed:"), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(WebKeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second CIniFile starts from the file, so this proves that the sealed form on disk can be
    // opened again.
    CIniFile again = s.Ini();
    EXPECT_EQ(ReadWebPassword(again).ToUtf8(), "pa\"ss w0rd");
    EXPECT_EQ(s.Text(), text);  // a sealed value is left as it is
}

TEST(WebSecrets, ASealedValueThatCannotBeOpenedReadsEmpty) {
    // Each value carries the "sealed:" prefix. When it cannot be opened the result is empty; the
    // stored text must not be passed on as if it were the password.
    const char* values[] = {"sealed:", "sealed:!!notbase64", "sealed:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
    for (const char* v : values) {
        Settings s(std::string("[private]\nWEBPassword=") + v + "\n");
        CIniFile ini = s.Ini();
        EXPECT_TRUE(ReadWebPassword(ini).IsEmpty()) << v;
    }
}

}  // namespace VESTRA_TEST_FILE
