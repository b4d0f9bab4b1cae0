// The per-port sample list: its stored form, its refusals, the ready flag and the
// single-port rule.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "core/text/Format.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/files/ProgramFileKinds.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/ports/PortSampleTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace port_sample_test;
using sample_base_test::CMessageCatcher;
using namespace std::string_literals;

namespace {

constexpr std::uint16_t kType = sample_base_test::kTestSampleType;

// The expected wording comes from the same message table the list uses, with one argument filled
// in, so rewording a message does not break these tests; a different message id or argument does.
std::string Text(unsigned id, const CStr& argument) { return CStr(LoadFormat(id) % argument.ToWide()).ToUtf8(); }

// The stored form of a file specification: marker, form 1, then the path as a stored text
// (marker, form 1, byte count with the closing zero, UTF-16LE units, zero unit).
std::string StoredSpec(const std::string& path)
{
    // The s suffix matters: it builds the string with its full length of six bytes, where a plain
    // character pointer would end at the first zero byte.
    std::string bytes = "\xE0\x01\x00\xE0\x01\x00"s;
    // An empty path stores a byte count of 0 and no closing zero unit, so an empty port takes 6 +
    // 4 = 10 bytes.
    if (path.empty())
        return bytes + std::string(4, '\0');
    // The count is in bytes, not characters: two for each character and two for the closing zero
    // unit. A path of 5 characters gives 12, stored low byte first as 0C 00 00 00.
    const std::uint32_t count = static_cast<std::uint32_t>(2 * path.size() + 2);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    // Each byte of the path becomes one UTF-16LE unit by adding a zero high byte. That holds for
    // ASCII only; a character of several UTF-8 bytes would be split into wrong units and would
    // also make the count wrong.
    for (char c : path) {  // the test paths are ASCII
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes + std::string(2, '\0');
}

// Adds nothing to the port fixture, which supplies the folder, the file manager and the fake shell
// used below; the class only gives these tests a suite name of their own.
class CAnalysisSamplesDataTest : public CPortSampleFixture {};

}  // namespace

// Writing and reading are each checked against bytes built by hand, not against each other, so a
// change made to both sides alike still shows up.
TEST_F(CAnalysisSamplesDataTest, StoredFormIsVersionsReadyFlagAndOneSpecificationAPort)
{
    const CFileSpec first = MakeSampleFile("first.smp");
    const std::string path = first.GetFullPath().ToUtf8();
    // Version 1, body version 1, then the ready flag 1 in two bytes, low byte first. With a path
    // of n characters the whole is 4 + (12 + 2n) + 10 = 26 + 2n bytes, which GetStoredSize must
    // also report.
    const std::string expected = "\x01\x01\x01\x00"s + StoredSpec(path) + StoredSpec("");

    CAnalysisSamplesData list(kType, 2, 5, 0x48);
    list.SetFileManager(&manager);
    list.OpenPortSample(0, first, 4, true, 0);
    ASSERT_EQ(list.CountSamples(), 1);
    std::ostringstream out;
    ASSERT_NE(list.Write(out), 0);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(list.GetStoredSize(), expected.size());

    // The reading list gets no file manager: restoring the flag and the file specifications does
    // not need one, since no sample is opened here.
    CAnalysisSamplesData read(kType, 2, 5, 0x48);
    std::istringstream in(expected);
    ASSERT_NE(read.Read(in), 0);
    EXPECT_EQ(read.GetReadyFlag(), 1);
    EXPECT_EQ(read.GetPortFileSpec(0), first);
    EXPECT_TRUE(read.GetPortFileSpec(1).IsEmpty());
}

TEST_F(CAnalysisSamplesDataTest, StoredFileThatIsGoneGivesMessageAndEmptyPort)
{
    const CFileSpec kept = MakeSampleFile("kept.smp");
    // Only a path; no file is made under it, so the second stored port points at nothing.
    const std::string gone = (folder / "gone.smp").string();
    const std::string bytes = "\x01\x01\x00\x00"s + StoredSpec(kept.GetFullPath().ToUtf8()) + StoredSpec(gone);

    CMessageCatcher messages;
    CAnalysisSamplesData list(kType, 2, 5, 0x48);
    std::istringstream in(bytes);
    // A missing file is no read error: Read still succeeds, the port that has its file keeps it,
    // and the loss is told by one message that quotes the path in its compact form.
    EXPECT_NE(list.Read(in), 0);
    EXPECT_EQ(list.GetPortFileSpec(0), kept);
    EXPECT_TRUE(list.GetPortFileSpec(1).IsEmpty());
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), Text(CAnalysisSamplesData::kStoredFileMissingMessage,
                                            CFileSpec(CStr::FromUtf8(gone)).GetCompactPath(54)));
}

TEST_F(CAnalysisSamplesDataTest, OtherBodyVersionOrShortBodyFailsTheRead)
{
    // The first stream is complete for one port, so only its body version 2 can fail it. The
    // second ends after three bytes, in the middle of the two-byte ready flag.
    for (const std::string& bytes : {"\x01\x02\x00\x00"s + StoredSpec(""), "\x01\x01\x00"s}) {
        CAnalysisSamplesData list(kType, 1, 5, 0x48);
        std::istringstream in(bytes);
        EXPECT_EQ(list.Read(in), 0);
    }
}

TEST_F(CAnalysisSamplesDataTest, EveryRefusalGivesItsMessage)
{
    const CFileSpec missingFolder = File("nowhere/s.smp");
    const CFileSpec held = MakeSampleFile("held.smp");
    const CFileSpec readOnly = MakeSampleFile("readonly.smp");
    const CFileSpec shared = MakeSampleFile("shared.smp");
    // State 2 shares no bit with the state mask 8 that the lists below are built with (2 & 8 = 0),
    // which makes this file not selectable.
    const CFileSpec running = MakeSampleFile("running.smp", CStr(u"2"));
    // False when the file stays writable in spite of the attempt, as for a super-user; the case
    // that depends on it is then skipped below.
    const bool canLock = MakeUnwritable(readOnly);
    manager.SetKeyedFile(held, 1);  // the file manager holds it as a keyed file

    // One refusal: act provokes it on a fresh list, and message is the text it must show. The name
    // also serves to pick out the case that may be skipped, so the two spellings have to agree.
    struct Case {
        const char* name;
        std::function<void(CAnalysisSamplesData&)> act;
        std::string message;
    };
    // The expected messages are built here, before any act runs. The actions capture the test's
    // locals by reference and so may run only within this test.
    const std::vector<Case> cases = {
        {"missing folder", [&](CAnalysisSamplesData& l) { l.OpenPortSample(0, missingFolder, 4, false, 0); },
         Text(2646, missingFolder.GetFullPath())},
        {"already open", [&](CAnalysisSamplesData& l) { l.OpenPortSample(0, held, 4, true, 0); },
         Text(1773, held.GetFileName())},
        {"not writable", [&](CAnalysisSamplesData& l) { l.OpenPortSample(0, readOnly, 4, true, 0); },
         Text(2647, readOnly.GetFullPath())},
        {"used by another port",
         [&](CAnalysisSamplesData& l) {
             // The first call must succeed silently, since exactly one message is allowed; the
             // refusal comes from giving the same file to port 1 while port 0 has it.
             l.OpenPortSample(0, shared, 4, true, 0);
             l.AssignFileToPort(1, shared);
         },
         Text(2604, shared.GetFileName())},
        {"too many files",
         [&](CAnalysisSamplesData& l) {
             // Browsing starts at port 1 of three, which leaves room for two files, so three are
             // too many. The files are only named and not created here, yet the single message is
             // about their number.
             shell.browseAnswer = {File("a.smp"), File("b.smp"), File("c.smp")};
             l.BrowsePortSamples(1, true);
         },
         CStr(LoadFormat(2605) % 3).ToUtf8()},
        {"not selectable", [&](CAnalysisSamplesData& l) { l.AssignFileToPort(0, running); },
         Text(1518, running.GetFullPath())},
    };
    for (const Case& c : cases) {
        if (std::string(c.name) == "not writable" && !canLock)
            continue;  // the file system lets the super-user write anything here
        // A fresh catcher for each case, so that the count of one message covers that case alone
        // and nothing left from the one before.
        CMessageCatcher messages;
        CAnalysisSamplesData list(kType, 3, 5, 8);
        list.SetFileManager(&manager);
        c.act(list);
        // On a wrong count the failure text shows the first and last messages. The size checks
        // keep front() and back() from being called on an empty vector.
        ASSERT_EQ(messages.shown->size(), 1u) << c.name << ": " << (messages.shown->empty() ? "" : messages.shown->front()) << " / " << (messages.shown->size() > 1 ? messages.shown->back() : "");
        EXPECT_EQ(messages.shown->front(), c.message) << c.name;
        // Port 1 is the target in the cases of the shared file and of too many files; the refused
        // file must not leave a sample there.
        EXPECT_EQ(list.GetSample(1).lock(), nullptr) << c.name;
    }
}

// States 1 and 4 clear the ready flag and state 8 leaves it at 1. The mask 0xFF lets all three
// files in, so what is tested is the flag and not the refusal by state.
TEST_F(CAnalysisSamplesDataTest, ReadyFlagFollowsTheStaleStates)
{
    const CFileSpec stateOne = MakeSampleFile("one.smp", CStr(u"1"));
    const CFileSpec stateEight = MakeSampleFile("eight.smp", CStr(u"8"));
    const CFileSpec stateFour = MakeSampleFile("four.smp", CStr(u"4"));
    {
        CAnalysisSamplesData list(kType, 3, 5, 0xFF);
        list.SetFileManager(&manager);
        list.OpenPortSample(0, stateOne, 4, true, 0);
        EXPECT_EQ(list.GetReadyFlag(), 0) << "a first sample in a stale state";
    }
    {
        CAnalysisSamplesData list(kType, 3, 5, 0xFF);
        list.SetFileManager(&manager);
        list.OpenPortSample(0, stateEight, 4, true, 0);
        EXPECT_EQ(list.GetReadyFlag(), 1);
        list.OpenPortSample(1, stateFour, 4, true, 0);
        EXPECT_EQ(list.GetReadyFlag(), 0) << "a second sample in a stale state";
        // The flag is not worked out again on release: it stays 0 although the stale sample that
        // cleared it has gone.
        list.ReleaseSample(1);
        EXPECT_EQ(list.GetReadyFlag(), 0) << "releasing keeps the flag";
        // The flag is set to 0 explicitly so that the 1 found afterwards can only come from
        // OpenSamples.
        list.SetReadyFlag(0);
        EXPECT_TRUE(list.OpenSamples(4));
        EXPECT_EQ(list.GetReadyFlag(), 1) << "opening the stored samples";
        list.ReleaseAll();
        // After ReleaseAll, opening may fail or may bring samples back; what must not happen is
        // success with no sample. The && runs left to right, so the samples are counted after the
        // opening.
        EXPECT_FALSE(list.OpenSamples(4) && list.CountSamples() == 0);
    }
}

TEST_F(CAnalysisSamplesDataTest, SinglePortModeIgnoresEveryOtherPort)
{
    const CFileSpec spec = MakeSampleFile("s.smp");
    // A list built for one port is in single-port mode, where port 0 is the only valid index.
    CAnalysisSamplesData list(kType, 1, 5, 8);
    list.SetFileManager(&manager);
    ASSERT_TRUE(list.IsSinglePortMode());
    CMessageCatcher messages;
    // Calls for port 1 fail or do nothing, and do so silently: the catcher must still be empty at
    // the end of them, unlike the refusals above, which each show a message.
    EXPECT_FALSE(list.AssignFileToPort(1, spec));
    EXPECT_FALSE(list.CheckUniqueFile(1, spec));
    list.SetPortFlag(1, 7);
    // The 7 set just before is dropped, so reading the flag of the ignored port gives 0.
    EXPECT_EQ(list.GetPortFlag(1), 0);
    list.SetPortResult(1, 1);
    EXPECT_FALSE(list.HasPortResult1());
    EXPECT_TRUE(list.GetPortFileSpec(1).IsEmpty());
    EXPECT_TRUE(messages.shown->empty());
    EXPECT_TRUE(list.AssignFileToPort(0, spec));
    EXPECT_EQ(list.GetPortFileSpec(0), spec);
    EXPECT_TRUE(list.IsNewlyAssigned(0));
}

TEST_F(CAnalysisSamplesDataTest, BrowsingFillsPortsFromTheChosenOne)
{
    const CFileSpec a = MakeSampleFile("a.smp"), b = MakeSampleFile("b.smp"), c = MakeSampleFile("c.smp");
    {
        CAnalysisSamplesData list(kType, 3, 5, 8);
        list.SetFileManager(&manager);
        shell.browseAnswer = {a, b};
        // The chosen files go to consecutive ports from the given one: a to port 1, b to port 2,
        // and port 0 stays empty. The request offers a single file, but an answer with two is
        // still spread over the ports.
        EXPECT_TRUE(list.BrowsePortSamples(1, true));
        EXPECT_FALSE(shell.lastRequest.allowSeveral) << "several files only from the first port";
        // The dialog gets the list's own state mask, the 8 passed to the constructor, so it
        // filters by the same states that the list accepts.
        EXPECT_EQ(shell.lastRequest.stateFilter, 8u);
        EXPECT_TRUE(list.GetPortFileSpec(0).IsEmpty());
        EXPECT_EQ(list.GetPortFileSpec(1), a);
        EXPECT_EQ(list.GetPortFileSpec(2), b);
    }
    {
        CAnalysisSamplesData list(kType, 3, 5, 8);
        list.SetFileManager(&manager);
        shell.browseAnswer = {a, b, c};
        // From port 0 the three files just fit the three ports, and each port is marked as newly
        // assigned.
        EXPECT_TRUE(list.BrowsePortSamples(0, true));
        EXPECT_TRUE(shell.lastRequest.allowSeveral);
        EXPECT_EQ(list.CountSamples(), 3);
        for (int port = 0; port < 3; ++port)
            EXPECT_TRUE(list.IsNewlyAssigned(port)) << port;
    }
}

// Choosing a file for a port reads it: nothing reaches the file before its run is
// accepted, and letting it go again (Cancel) leaves it byte for byte.
TEST_F(CAnalysisSamplesDataTest, ChoosingAFileAndLettingItGoLeavesItsBytes)
{
    const CFileSpec spec = MakeSampleFile("chosen.smp");
    // Reads the file anew from disk on each call, in binary mode so that line-end translation
    // cannot hide a changed byte.
    const auto bytes = [&] {
        std::ifstream in(spec.GetFullPath().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    // A file that cannot be opened reads as an empty string. Without this check, two failed reads
    // would compare as equal and the test would pass.
    ASSERT_FALSE(before.empty());
    CAnalysisSamplesData list(kType, 2, 5, 8);
    list.SetFileManager(&manager);
    ASSERT_TRUE(list.AssignFileToPort(0, spec));
    EXPECT_EQ(bytes(), before) << "chosen";
    // Letting go takes both steps: the sample is released first, then the port's entry is set to
    // null. Neither may write to the file.
    list.ReleaseSample(0);
    list.SetSample(0, nullptr);
    EXPECT_EQ(bytes(), before) << "let go";
}

TEST_F(CAnalysisSamplesDataTest, ReleasingClosesTheWindowThatShowsTheSample)
{
    const CFileSpec spec = MakeSampleFile("s.smp");
    CAnalysisSamplesData list(kType, 2, 5, 8);
    list.SetFileManager(&manager);
    list.OpenPortSample(0, spec, 4, true, 0);
    auto sample = list.GetSample(0).lock();
    ASSERT_NE(sample, nullptr);
    CFakeWindow window(sample.get());
    // The fake shell finds a window by the full path of its file, so the key must be spelled
    // exactly as the list's file specification gives it.
    shell.windows[spec.GetFullPath().ToUtf8()] = &window;
    // Drops the test's own shared reference. If it were kept, the document would outlive the
    // release and the weak pointer checked below would not be empty.
    sample.reset();
    list.ReleaseSample(0);
    EXPECT_EQ(window.mode, 0);
    EXPECT_EQ(window.closeAsked, 1);
    EXPECT_EQ(list.GetSample(0).lock(), nullptr);
    EXPECT_EQ(list.GetPortFileSpec(0), spec) << "the port keeps its file";
}

TEST_F(CAnalysisSamplesDataTest, WindowThatRefusesToCloseKeepsTheSampleItShows)
{
    const CFileSpec spec = MakeSampleFile("s.smp");
    CAnalysisSamplesData list(kType, 2, 5, 8);
    list.SetFileManager(&manager);
    list.OpenPortSample(0, spec, 4, true, 0);
    // Only the raw address is kept, so the test does not prolong the sample's life. The list still
    // owns the sample here, which keeps the pointer valid until the release.
    CSampleBase* shown = list.GetSample(0).lock().get();
    ASSERT_NE(shown, nullptr);
    CFakeWindow window(shown);
    window.refuseClose = true;
    shell.windows[spec.GetFullPath().ToUtf8()] = &window;
    // The list lets go of its sample even when the window refuses to close. From then on the
    // window's kept pointer is what keeps the document alive, and it must be the same object, not
    // a copy.
    list.ReleaseSample(0);
    EXPECT_EQ(list.GetSample(0).lock(), nullptr);
    EXPECT_EQ(window.kept.get(), shown) << "the document lives on while its window shows it";
}

TEST_F(CAnalysisSamplesDataTest, ServiceTestListTakesOnlySamplesWithoutDataAndKeepsItsOption)
{
    // The three states seen through the mask 8: state 8 matches, state 4 does not (4 & 8 = 0), and
    // state 9 matches because 9 = 8 + 1.
    const CFileSpec noData = MakeSampleFile("empty.smp", CStr(u"8"));
    const CFileSpec measured = MakeSampleFile("measured.smp", CStr(u"4"));
    const CFileSpec stale = MakeSampleFile("stale.smp", CStr(u"9"));
    CServiceTestSamplesData list(kType, 2);
    list.SetFileManager(&manager);
    list.SetListOption(0x1234);
    EXPECT_EQ(list.GetListOption(), 0x1234);
    {
        CMessageCatcher messages;
        EXPECT_FALSE(list.AssignFileToPort(0, measured));
        ASSERT_EQ(messages.shown->size(), 1u);
        EXPECT_EQ(messages.shown->front(), Text(1518, measured.GetFullPath())) << "state 4 shares no bit with 8";
    }
    EXPECT_TRUE(list.AssignFileToPort(0, noData));
    EXPECT_EQ(list.GetReadyFlag(), 1);
    // State 9 is accepted for its bit 8, but its bit 1 marks it stale. The file is therefore taken
    // and the ready flag, 1 after the first file, falls to 0.
    EXPECT_TRUE(list.AssignFileToPort(1, stale));
    EXPECT_EQ(list.GetReadyFlag(), 0) << "state 9 shares bit 1 with the stale mask";
}

namespace {

// The root of a method file: a file that holds it is a method, whatever its name says.
constexpr std::uint16_t kMethodType = 338;
// The smallest root that makes a file count as a method: the block id 338 and a four-byte body.
// The size from GetStoredSize must match what WriteBody writes, so the two change together.
struct CMethodRoot : CCoordSubset {
    CMethodRoot() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return kMethodType; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 4; }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write("MTH1", 4);
        return StreamOk(out);
    }
};

// Gives the whole file as raw bytes, for comparing before and after. A file that cannot be opened
// gives an empty string, so check the first result for being non-empty where that matters.
std::string BytesOf(const CFileSpec& spec)
{
    std::ifstream in(spec.GetFullPath().ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// A method file named as a sample is refused wherever a list takes a file (chosen, read
// back from a stored list, or taken by a service-test list), in words that say what it is;
// no byte of it changes and a port's sample stays where it was.
TEST_F(CAnalysisSamplesDataTest, AFileOfAnotherKindIsRefusedAndLeftAsItIs)
{
    // The refusal names both the kind that was found and the kind that was wanted, so both are
    // registered first. The method kind's factory returns null, so no document can come from
    // opening the file as a method.
    ReplaceDocumentType(
        kType,
        [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CTestSample>(m, spec, mode);
        },
        3, 38552);
    RegisterDocumentType(kMethodType, [](CFileManager&, const CFileSpec&, int) { return std::unique_ptr<CCoordSubset>(); },
                         4, 38553);
    // The name ends as a sample's does while the root inside is a method's, so a check by name
    // alone would let it through.
    const CFileSpec method = File("x.smp");
    {
        // The inner block destroys the file object before the bytes are read for comparison and
        // before the lists try the file.
        CSubsetFile file(nullptr, method, SHubCode(), CSubsetFile::kModeCreate);
        CMethodRoot root;
        ASSERT_TRUE(file.WriteItem(root));
        // State 8 passes the mask of the lists below, so the file's state cannot be the reason for
        // the refusal.
        file.SetAttribute(FileAttrId::Status, CStr(u"8"));
        ASSERT_TRUE(file.Commit());
    }
    const CFileSpec sample = MakeSampleFile("held.smp");
    const std::string before = BytesOf(method);
    ASSERT_FALSE(before.empty());
    // Spelled out in full instead of being taken from the message table: here the wording itself
    // is under test.
    const std::string refusal =
        "x.smp is a method file, not a sample file: it cannot be chosen for a port, and nothing was written into it.";

    // One way for a file to reach a port; take returns whether the list accepted it. The browsing
    // and opening cases judge that by whether port 0 holds a sample afterwards, the first by the
    // result of the call.
    struct Case {
        const char* name;
        std::function<bool(CAnalysisSamplesData&)> take;
    };
    const Case cases[] = {
        {"chosen", [&](CAnalysisSamplesData& l) { return l.AssignFileToPort(0, method); }},
        {"browsed",
         [&](CAnalysisSamplesData& l) {
             shell.browseAnswer = {method};
             l.BrowsePortSamples(0, false);
             return l.GetSample(0).lock() != nullptr;
         }},
        {"stored list", [&](CAnalysisSamplesData& l) {
             l.OpenPortSample(0, method, 4, true, 0);
             return l.GetSample(0).lock() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        CAnalysisSamplesData list(kType, 2, 5, 8);
        list.SetFileManager(&manager);
        // Port 1 gets a good sample before the catcher is created, so only messages of the refusal
        // are counted, and the checks can show that port 1 is left alone.
        ASSERT_TRUE(list.AssignFileToPort(1, sample));
        CMessageCatcher messages;
        EXPECT_FALSE(c.take(list)) << c.name;
        ASSERT_EQ(messages.shown->size(), 1u) << c.name;
        EXPECT_EQ(messages.shown->front(), refusal) << c.name;
        // The port must not remember the refused file. This differs from releasing a sample, after
        // which the port keeps its file specification.
        EXPECT_EQ(list.GetPortFileSpec(0), CFileSpec()) << c.name;
        EXPECT_NE(list.GetSample(1).lock(), nullptr) << c.name << ": the other port keeps its sample";
        EXPECT_EQ(BytesOf(method), before) << c.name;
    }

    // The service-test wizard's own opening names the service-test kind it wanted.
    RegisterDocumentType(1050, [](CFileManager&, const CFileSpec&, int) { return std::unique_ptr<CCoordSubset>(); }, 3,
                         38559);
    // The list is built with the sample type, yet the refusal must speak of a service test file:
    // the wanted kind comes from this way of opening and not from the constructor's type.
    CServiceTestSamplesData serviceList(kType, 1);
    serviceList.SetFileManager(&manager);
    CMessageCatcher messages;
    EXPECT_FALSE(serviceList.AssignFileToPort(0, method, 4, true));
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), "x.smp is a method file, not a service test file: it cannot be chosen for a "
                                       "port, and nothing was written into it.");
    EXPECT_EQ(BytesOf(method), before);
}

// One of the program's own files that is no data file (a stand-in kind here, whose files
// begin "CALB") found under a sample's name is refused by what it is, as a file of another
// document kind is, on a port and on a service-test list; no byte of it changes.
TEST_F(CAnalysisSamplesDataTest, AProgramFileOfAnotherKindIsRefusedByItsKind)
{
    ReplaceDocumentType(
        kType,
        [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CTestSample>(m, spec, mode);
        },
        3, 38552);
    ReplaceDocumentType(1050, [](CFileManager&, const CFileSpec&, int) { return std::unique_ptr<CCoordSubset>(); }, 3,
                        38559);
    SProgramFileKind kind;
    kind.kindName = 39200;
    kind.listMark = 39204;
    // Goes by the first four bytes and not by the name. A file that cannot be opened or is shorter
    // than four bytes fails the read and is not of this kind.
    kind.holds = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string start(4, '\0');
        return in.read(start.data(), 4) && start == "CALB";
    };
    RegisterProgramFileKind("test calibration", kind);
    const CFileSpec calibration = File("k-cal.smp");
    // The temporary stream is closed at the end of the statement, so all 4 + 636 = 640 bytes are
    // on disk before the file is read back.
    std::ofstream(calibration.GetFullPath().ToUtf8(), std::ios::binary) << "CALB" << std::string(636, '\x01');
    const std::string before = BytesOf(calibration);

    CAnalysisSamplesData list(kType, 2, 5, 8);
    list.SetFileManager(&manager);
    CServiceTestSamplesData serviceList(kType, 1);
    serviceList.SetFileManager(&manager);
    {
        // One catcher spans both calls, so comparing the whole vector checks the number of
        // messages and their order as well as the text.
        CMessageCatcher messages;
        EXPECT_FALSE(list.AssignFileToPort(0, calibration));
        EXPECT_FALSE(serviceList.AssignFileToPort(0, calibration, 4, true));
        EXPECT_EQ(*messages.shown,
                  (std::vector<std::string>{"k-cal.smp is a calibration file, not a sample file: it cannot be chosen "
                                            "for a port, and nothing was written into it.",
                                            "k-cal.smp is a calibration file, not a service test file: it cannot be "
                                            "chosen for a port, and nothing was written into it."}));
    }
    EXPECT_EQ(BytesOf(calibration), before);
    // The registered kinds outlive the test, so they are removed here to keep later tests from
    // meeting this one. The checks above are EXPECTs, which do not leave the test early, so a
    // failed one still reaches this line.
    ClearProgramFileKinds();
}

// A file of random bytes that a service-test list takes is said to be damaged, once: the
// document that could not open it says why, and no second message says that the document
// could not be made.
TEST_F(CAnalysisSamplesDataTest, AServiceTestListSaysOnceThatAFileOfRandomBytesIsDamaged)
{
    // Unlike the null factories above, this one builds a real document over the file, so the
    // damage is found by the document's own opening.
    ReplaceDocumentType(
        1050,
        [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CTestSample>(m, spec, mode);
        },
        3, 38559);
    const CFileSpec junk = File("k-rand.svt");
    std::string bytes(30000, '\0');
    // A fixed seed gives the same bytes on every run. The unsigned 32-bit product wraps by
    // definition, and the byte is taken from bits 16 to 23 because the low bits of such a
    // generator repeat quickly. The first step gives 3429651764, whose byte is 0x6C.
    std::uint32_t seed = 7;
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    std::ofstream(junk.GetFullPath().ToUtf8(), std::ios::binary) << bytes;
    CServiceTestSamplesData list(kType, 1);
    list.SetFileManager(&manager);
    CMessageCatcher messages;
    EXPECT_FALSE(list.AssignFileToPort(0, junk, 4, false));
    EXPECT_EQ(list.GetSample(0).lock(), nullptr);
    // Comparing the whole vector fails on a second message too. The path fills the format's first
    // place and the text of the reason its second.
    EXPECT_EQ(*messages.shown, std::vector<std::string>{CStr(LoadFormat(36502) % junk.GetFullPath().ToWide() %
                                                             CStr(36503u).ToWide())
                                                            .ToUtf8()});
    EXPECT_EQ(BytesOf(junk), bytes);
}

// The base follows the C prefixes: 0x is hexadecimal, a leading 0 octal, so "010" is 8 and not 10.
// An empty text counts as state 8.
TEST(ParseHeaderStateTest, ReadsDecimalHexadecimalAndOctal)
{
    EXPECT_EQ(ParseHeaderState(CStr(u"0x40")), 64);
    EXPECT_EQ(ParseHeaderState(CStr(u"010")), 8);
    EXPECT_EQ(ParseHeaderState(CStr(u"4")), 4);
    EXPECT_EQ(ParseHeaderState(CStr()), 8);
}

// Before a run takes the samples, every port's file open in an editor commits as the
// window does on closing; the first window that refuses stops it.
TEST_F(CAnalysisSamplesDataTest, OpenSamplesCommitOnlyWhenEveryWindowShowingOneAccepts)
{
    const CFileSpec first = MakeSampleFile("a.smp");
    const CFileSpec second = MakeSampleFile("b.smp");
    CAnalysisSamplesData list(kType, 3, 5, 8);
    list.SetFileManager(&manager);
    // Ports 0 and 2 are filled and port 1 is left empty, so the walk over the ports has to pass a
    // gap before it reaches the second window.
    list.OpenPortSample(0, first, 4, true, 0);
    list.OpenPortSample(2, second, 4, true, 0);
    EXPECT_TRUE(list.CommitOpenSamples()) << "no editor shows a port's file";
    CFakeWindow firstWindow(list.GetSample(0).lock().get());
    CFakeWindow secondWindow(list.GetSample(2).lock().get());
    shell.windows[first.GetFullPath().ToUtf8()] = &firstWindow;
    shell.windows[second.GetFullPath().ToUtf8()] = &secondWindow;
    // Only the second window refuses. Both counters at 1 show that the first was asked and
    // accepted, and that its consent alone was not enough.
    secondWindow.refuseClose = true;
    EXPECT_FALSE(list.CommitOpenSamples());
    EXPECT_EQ(firstWindow.closeAsked, 1);
    EXPECT_EQ(secondWindow.closeAsked, 1);
    secondWindow.refuseClose = false;
    EXPECT_TRUE(list.CommitOpenSamples());
    // Committing does not release anything: unlike ReleaseSample, it leaves the samples in their
    // ports for the run that follows.
    EXPECT_EQ(list.CountSamples(), 2) << "the list keeps its samples";
    // The windows go before the list, which asks the shell for them as it lets go.
    shell.windows.clear();
}

}  // namespace VESTRA_TEST_FILE
