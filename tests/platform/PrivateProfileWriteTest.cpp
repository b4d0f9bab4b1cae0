/*
 * Pins down what writes to a settings file do to its bytes. Most tests put a known file into a
 * fresh temporary folder, call the write functions and compare the complete file with an expected
 * byte string, so line ends, encoding and spacing outside the changed line count as much as the
 * new value. Reads through the GetPrivateProfile functions show that both directions agree on
 * names and encoding. The last test leaves writing aside and checks number parsing under a locale
 * with a decimal comma.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>

#include "platform/PrivateProfile.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

class ProfileWrite : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialised in order of
    // declaration. This is just a path; a test or the first write creates the file.
    std::filesystem::path file = folder / "vestra.INI";
};

TEST_F(ProfileWrite, CreatesFileSectionAndKey) {
    // A new file has no line-end style to follow and gets plain "\n".
    ASSERT_TRUE(WritePrivateProfileString(u"public", u"LogSize", u"100", file));
    EXPECT_EQ(ReadBytes(file), "[public]\nLogSize=100\n");
    // An empty text is a value and leaves "Serial=" behind; std::nullopt is what deletes a key. A
    // new section is set off by a blank line.
    ASSERT_TRUE(WritePrivateProfileString(u"Unit 1", u"Serial", u"", file));
    EXPECT_EQ(ReadBytes(file), "[public]\nLogSize=100\n\n[Unit 1]\nSerial=\n");
    // The default differs from the expected result, so a stored empty value can be told from a key
    // that was not found.
    EXPECT_EQ(GetPrivateProfileString(u"unit 1", u"serial", u"default", 80, file), u"");
    // Text is stored as given: non-Latin text goes out as UTF-8.
    ASSERT_TRUE(WritePrivateProfileString(u"public", u"Title", u"\u03A9 \u20AC", file));
    EXPECT_EQ(GetPrivateProfileString(u"public", u"title", u"", 80, file), u"\u03A9 \u20AC");
}

TEST_F(ProfileWrite, KeepsEveryOtherLineByteForByte) {
    // Holds what a parse-and-rewrite would lose: a key before the first section, a line without
    // '=', odd spacing, a byte that is not valid UTF-8 and a last line without an end.
    const std::string before =
        "Orphan=1\r\n"
        "; settings of the analyser\r\n"
        "[public]\r\n"
        "  LogSize = 100   ; size\r\n"
        "Unknown line\r\n"
        "ShowSplash=1\r\n"
        "; trailing comment\r\n"
        "\r\n"
        "[private]\r\n"
        "Legacy=caf\xE9\r\n"
        "PCIP=10.0.0.1";  // no line end at the very end
    WriteBytes(file, before);

    // Names match without regard to case, yet the file's own spelling, indent and spaces around
    // '=' stay. The "; size" after the old value goes with that value.
    ASSERT_TRUE(WritePrivateProfileString(u"PUBLIC", u"logsize", u"200", file));
    // A new key goes behind ShowSplash=1, ahead of the trailing comment and the blank line that
    // close the section.
    ASSERT_TRUE(WritePrivateProfileString(u"public", u"NewKey", u"x", file));
    ASSERT_TRUE(WritePrivateProfileString(u"private", u"CommTimeout", u"30", file));
    ASSERT_TRUE(WritePrivateProfileString(u"Unit 1", u"Serial", u"DEM1", file));

    // The lone \xE9 comes back unchanged, which shows that untouched lines are not re-encoded.
    EXPECT_EQ(ReadBytes(file),
              "Orphan=1\r\n"
              "; settings of the analyser\r\n"
              "[public]\r\n"
              "  LogSize = 200\r\n"
              "Unknown line\r\n"
              "ShowSplash=1\r\n"
              "NewKey=x\r\n"
              "; trailing comment\r\n"
              "\r\n"
              "[private]\r\n"
              "Legacy=caf\xE9\r\n"
              "PCIP=10.0.0.1\r\n"
              "CommTimeout=30\r\n"
              "\r\n"
              "[Unit 1]\r\n"
              "Serial=DEM1\r\n");
}

TEST_F(ProfileWrite, KeepsUtf16LittleEndianFiles) {
    WriteBytes(file, "\xFF\xFE" + Utf16Le(u"[S]\r\nName=Gr\u00FC\u00DFe\r\n"));
    ASSERT_TRUE(WritePrivateProfileString(u"S", u"Unit", u"\u00B0C", file));
    ASSERT_TRUE(WritePrivateProfileString(u"T", u"K", u"1", file));
    // Added lines must use the file's encoding too: the degree sign goes in as the bytes B0 00,
    // and the mark appears once, at the start.
    EXPECT_EQ(ReadBytes(file), "\xFF\xFE" + Utf16Le(u"[S]\r\nName=Gr\u00FC\u00DFe\r\nUnit=\u00B0C\r\n\r\n[T]\r\nK=1\r\n"));
    EXPECT_EQ(GetPrivateProfileString(u"S", u"Unit", u"", 80, file), u"\u00B0C");
}

TEST_F(ProfileWrite, KeepsTheUtf8ByteOrderMark) {
    WriteBytes(file, "\xEF\xBB\xBF[S]\nA=1\n");
    ASSERT_TRUE(WritePrivateProfileString(u"S", u"A", u"\u00E9", file));
    // The mark must not count as part of the first line; otherwise "[S]" would not be recognised
    // and a second section would be appended.
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[S]\nA=\xC3\xA9\n");
}

TEST_F(ProfileWrite, DeletesKeysAndSections) {
    // K occurs twice in [A], differing in case, and the section itself occurs twice.
    WriteBytes(file, "[A]\nK=1\nk=2\nOther=3\n[B]\nK=4\n[a]\nK=5\n");
    ASSERT_TRUE(WritePrivateProfileString(u"a", u"K", std::nullopt, file));
    // Both K=1 and k=2 have to go, or the second would surface as the value. Just the first
    // matching section is edited, so K=5 stays.
    EXPECT_EQ(ReadBytes(file), "[A]\nOther=3\n[B]\nK=4\n[a]\nK=5\n");
    // Reading stops at the first [A] as well: the default comes back, not the 5 from [a].
    EXPECT_EQ(GetPrivateProfileString(u"A", u"K", u"gone", 80, file), u"gone");

    // Unlike the key deletion above, this takes out both [A] and [a].
    ASSERT_TRUE(DeletePrivateProfileSection(u"A", file));
    EXPECT_EQ(ReadBytes(file), "[B]\nK=4\n");
    // Deleting what is not there succeeds and leaves the bytes alone.
    ASSERT_TRUE(WritePrivateProfileString(u"Missing", u"K", std::nullopt, file));
    ASSERT_TRUE(DeletePrivateProfileSection(u"Missing", file));
    EXPECT_EQ(ReadBytes(file), "[B]\nK=4\n");

    const auto absent = folder / "absent.INI";
    EXPECT_TRUE(WritePrivateProfileString(u"S", u"K", std::nullopt, absent));
    EXPECT_TRUE(DeletePrivateProfileSection(u"S", absent));
    // With no file at all, a deletion also succeeds but must not create one.
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(ProfileWrite, WriteSectionReplacesTheBodyOnly) {
    WriteBytes(file, "[A]\nK=1\n; note\nJ=2\n\n[B]\nX=1\n");
    // Empty lines are dropped and outer blanks trimmed, while inner ones stay: "  M = 8  " becomes
    // "M = 8". The old comment goes with the body; the header's spelling and the blank line before
    // [B] remain.
    ASSERT_TRUE(WritePrivateProfileSection(u"a", {u"N=9", u"", u"  M = 8  "}, file));
    EXPECT_EQ(ReadBytes(file), "[A]\nN=9\nM = 8\n\n[B]\nX=1\n");
    ASSERT_TRUE(WritePrivateProfileSection(u"B", {}, file));  // cleared, header kept
    EXPECT_EQ(ReadBytes(file), "[A]\nN=9\nM = 8\n\n[B]\n");
    ASSERT_TRUE(WritePrivateProfileSection(u"C", {u"Z=1"}, file));
    EXPECT_EQ(ReadBytes(file), "[A]\nN=9\nM = 8\n\n[B]\n\n[C]\nZ=1\n");
}

TEST_F(ProfileWrite, SwappingTwoSectionsTwiceRestoresTheFile) {
    // The spaces in "Serial = Q2" and the empty value of "Empty=" must survive being read and
    // written back. The first Dravel section is followed by a blank line and the second is not.
    const std::string before =
        "[public]\r\nLogSize=100\r\n\r\n[Dravel 1]\r\nTCPAddr=192.168.77.10\r\nSerial=Q1\r\n\r\n"
        "[Dravel 2]\r\nTCPAddr=192.168.77.11\r\nSerial = Q2\r\nEmpty=\r\n";
    WriteBytes(file, before);
    // Both bodies are read before either is written; otherwise the second read could return text
    // just overwritten. A failed ASSERT inside leaves the lambda, not the test.
    auto swap = [&] {
        auto first = GetPrivateProfileSection(u"Dravel 1", file);
        auto second = GetPrivateProfileSection(u"Dravel 2", file);
        ASSERT_TRUE(WritePrivateProfileSection(u"Dravel 1", second, file));
        ASSERT_TRUE(WritePrivateProfileSection(u"Dravel 2", first, file));
    };
    swap();
    EXPECT_EQ(GetPrivateProfileString(u"Dravel 1", u"Serial", u"", 80, file), u"Q2");
    EXPECT_EQ(GetPrivateProfileString(u"Dravel 2", u"TCPAddr", u"", 80, file), u"192.168.77.10");
    swap();
    // Holds just if the blank line stays in its place in the file instead of travelling with a
    // body.
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(ProfileWrite, RefusesTextThatWouldBreakTheFileApart) {
    WriteBytes(file, "[S]\nK=1\n");
    // The line breaks would turn one value into a new section with a key of its own.
    EXPECT_FALSE(WritePrivateProfileString(u"S", u"K", u"1\n[Injected]\nX=1", file));
    // Would read back as key A with the value "B=1". The next calls try an empty key, a key that
    // looks like a comment, a ']' that ends the header early and a section name of blanks.
    EXPECT_FALSE(WritePrivateProfileString(u"S", u"A=B", u"1", file));
    EXPECT_FALSE(WritePrivateProfileString(u"S", u"", u"1", file));
    EXPECT_FALSE(WritePrivateProfileString(u"S", u";K", u"1", file));
    EXPECT_FALSE(WritePrivateProfileString(u"S]x", u"K", u"1", file));
    EXPECT_FALSE(WritePrivateProfileString(u"  ", u"K", u"1", file));
    // One bad line refuses the complete call: A=1 must not be written either.
    EXPECT_FALSE(WritePrivateProfileSection(u"S", {u"A=1", u"[Other]"}, file));
    EXPECT_FALSE(WritePrivateProfileSection(u"S", {u"A=1\r\nB=2"}, file));
    EXPECT_EQ(ReadBytes(file), "[S]\nK=1\n");
}

TEST_F(ProfileWrite, WritesThroughALinkAndKeepsPermissions) {
    const auto real = folder / "real.INI";
    WriteBytes(real, "[S]\nK=1\n");
    ::chmod(real.c_str(), 0640);
    // file is now the link, so the write below is given the link's path and must change the
    // target's contents.
    std::filesystem::create_symlink(real, file);
    ASSERT_TRUE(WritePrivateProfileString(u"S", u"K", u"2", file));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadBytes(real), "[S]\nK=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file-type bits and keeps the permission bits. A write that swapped in a
    // new file without copying the mode could lose 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The link and its target; a leftover temporary file would make three.
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 2u);
}

TEST_F(ProfileWrite, NumbersIgnoreTheUsersLocale) {
    // A null locale just asks for the current one. The returned text may be overwritten by the
    // next setlocale call, hence the copy.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    WriteBytes(file, "[S]\nBig=1234567\nNeg=-12\nFrac=1,5\n");
    EXPECT_EQ(GetPrivateProfileInt(u"S", u"Big", 0, file), 1234567);
    EXPECT_EQ(GetPrivateProfileInt(u"S", u"Neg", 0, file), -12);
    // Parsing stops at the comma even though this locale uses it as the decimal sign.
    EXPECT_EQ(GetPrivateProfileInt(u"S", u"Frac", 0, file), 1);
    // The locale belongs to the process, so later tests would inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
