// What the report-options section asks of its report types: the enabled walk that goes
// with the enabled count, the version-1 legacy marks, the adsorptive follow-up, the
// prototype list it is built from, and the imported-data dialog's undo.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/options/ReportPrototypes.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report type that records what the section asked of it; option flag 20 + n % 10
// decides whether it is enabled.
class CFakeReportType : public CReportTypeBase {
public:
    // The last digit of the number picks the flag: 103 gives 20 + 3 = 23, and numbers that differ
    // by tens share one. The log is not owned, may be null, and must outlive the type.
    CFakeReportType(CCoordSubset* owner, std::uint16_t number, std::vector<std::u16string>* log)
        : CReportTypeBase(owner, 20u + number % 10u), m_number(number), m_log(log)
    {
    }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Fake"); }
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CFakeReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Fake"); }
    bool CanEdit() const override { return false; }
    // A section built from prototypes gets its entries through this: a new object with the same
    // number and log but the new owner, so the prototype itself stays out of the section's list.
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        return new CFakeReportType(owner, m_number, m_log);
    }

    void SetLegacySelected(bool on) override { Log(on ? u"mark+" : u"mark-"); }
    void DeriveFromLegacyMarks() override { Log(u"derive"); }
    void OnAdsorptiveChanged(const CStr& name) override { Log(u"gas " + std::u16string(name.c_str())); }

private:
    void Log(const std::u16string& what)
    {
        // An entry starts with the last digit of the report number, so 102 logs "2 mark+". With a
        // null log nothing is recorded.
        if (m_log != nullptr)
            m_log->push_back(std::u16string(1, static_cast<char16_t>(u'0' + m_number % 10)) + u" " + what);
    }
    std::uint16_t m_number;
    std::vector<std::u16string>* m_log;
};

// The makers carry the log pointer into each type they make, so a test must keep its log alive as
// long as the section.
std::vector<ReportTypeMaker> FakeCatalogue(std::initializer_list<std::uint16_t> numbers,
                                           std::vector<std::u16string>* log)
{
    std::vector<ReportTypeMaker> makers;
    for (std::uint16_t number : numbers)
        makers.push_back([number, log](CCoordSubset* owner) { return new CFakeReportType(owner, number, log); });
    return makers;
}

// Saves the given option flags and puts them back when it goes out of scope, which also happens
// when a failed ASSERT leaves the test early. The flags are global, so a changed one would
// otherwise reach later tests.
class OptionGuard {
public:
    explicit OptionGuard(std::initializer_list<int> options) : m_options(options)
    {
        for (int option : m_options)
            m_was.push_back(IsOptionSet(option));
    }
    ~OptionGuard()
    {
        // The two vectors run in parallel: m_was[i] is the state that m_options[i] had at
        // construction.
        for (std::size_t i = 0; i < m_options.size(); ++i)
            m_was[i] ? SetOption(m_options[i]) : ClearOption(m_options[i]);
    }

private:
    std::vector<int> m_options;
    std::vector<bool> m_was;
};

}  // namespace

// Counting the enabled selected reports and walking them must agree, or a report run
// would run a disabled report and drop the last enabled one.
TEST(ReportOptionsSection, TheEnabledWalkMatchesTheEnabledCount)
{
    // Reports 101, 102 and 103 depend on flags 21, 22 and 23.
    OptionGuard guard({21, 22, 23});
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), FakeCatalogue({101, 102, 103}, nullptr));
    section.AddSelectedReport(101);
    section.AddSelectedReport(102);
    section.AddSelectedReport(103);
    ClearOption(21);
    SetOption(22);
    SetOption(23);

    ASSERT_EQ(section.CountSelectedEnabled(), 2);
    // The index counts enabled selected reports only. With 101 disabled, index 0 is 102, and index
    // 2 is already past the end.
    EXPECT_EQ(section.GetSelectedEnabledReport(0)->GetReportNumber(), 102);
    EXPECT_EQ(section.GetSelectedEnabledReport(1)->GetReportNumber(), 103);
    EXPECT_EQ(section.GetSelectedEnabledReport(2), nullptr);
    EXPECT_EQ(section.GetSelectedEnabledReport(-1), nullptr);
}

// The legacy marks outlive one read, so every type's mark is cleared before the
// selected ones are set; then the types derive from them.
TEST(ReportOptionsSection, AVersionOneReadClearsEveryMarkThenMarksTheSelected)
{
    std::vector<std::u16string> log;
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), FakeCatalogue({101, 102}, &log));
    CLittleEndianBytes bytes;
    // Record version 1, a selected count of 1, then report 102 in the first slot. The loop below
    // starts at 1 to fill the other 29.
    bytes.U8(1).U16(1).U16(102);
    for (int i = 1; i < 30; ++i)
        bytes.U16(0);
    // The two fixed texts, then the tube's inside diameter 6.0 and the correction switch 1, which
    // are checked at the end of the test.
    bytes.Ansi("Old", 41).Ansi("Title", 51).F64(6.0).U16(1).U16(0).U16(0);
    bytes.U8(5);
    for (int i = 0; i < 25; ++i)
        bytes.Text(u"").Text(u"");
    // The old report-list block in its shortest form: its count 0 is still followed by one text of
    // 80 bytes.
    bytes.U8(0).U16(0).U16(0).Ansi("x", 80);
    std::istringstream in(bytes.Str());
    ASSERT_NE(section.Read(in), 0);

    // Both types are cleared before 102 is marked, and deriving starts only after the marks are
    // complete. If 102 were marked during the clearing pass, the order here would differ.
    EXPECT_EQ(log, (std::vector<std::u16string>{u"1 mark-", u"2 mark-", u"2 mark+", u"1 derive", u"2 derive"}));
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 6.0);
    EXPECT_EQ(section.GetUseThermTransCorrection(), 1);
}

TEST(ReportOptionsSection, AVersionOneCountAboveThirtyIsRefused)
{
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), FakeCatalogue({101}, nullptr));
    // A value other than the default, so that 9.53 at the end proves the refused read reset the
    // section.
    section.SetInsideDiameterOfTube(5.0);
    CLittleEndianBytes bytes;
    bytes.U8(1).U16(31);
    for (int i = 0; i < 30; ++i)
        bytes.U16(101);
    std::istringstream in(bytes.Str());
    EXPECT_EQ(section.Read(in), 0);
    EXPECT_EQ(section.GetSelectedCount(), 0);
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 9.53);
}

TEST(ReportOptionsSection, EveryReportTypeHearsOfTheAdsorptive)
{
    std::vector<std::u16string> log;
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), FakeCatalogue({101, 102}, &log));
    section.OnAdsorptiveChanged(CStr(u"Kr"));
    EXPECT_EQ(log, (std::vector<std::u16string>{u"1 gas Kr", u"2 gas Kr"}));
}

TEST(ReportOptionsSection, TheListIsBuiltFromThePrototypesInTheirOrder)
{
    // Only serves as the owner the prototypes need; its own catalogue is empty.
    CReportOptionsSubset prototypeOwner(static_cast<Hub*>(nullptr), {});
    CFakeReportType first(&prototypeOwner, 107, nullptr);
    CFakeReportType second(&prototypeOwner, 103, nullptr);
    // The registry is global for each document type, so prototypes left there by others would
    // change the count below.
    ClearReportPrototypes(kSampleDocumentType);
    RegisterReportPrototype(kSampleDocumentType, &first);
    RegisterReportPrototype(kSampleDocumentType, &second);

    CReportOptionsSubset section(static_cast<Hub*>(nullptr), ReportPrototypeMakers(kSampleDocumentType));
    // The section already has its own instances, so emptying the registry does not touch them. It
    // must also happen before the two local prototypes end.
    ClearReportPrototypes(kSampleDocumentType);
    ASSERT_EQ(section.GetReportList().GetCount(), 2);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetReportNumber(), 107);
    EXPECT_EQ(section.GetReportList().GetAt(1)->GetReportNumber(), 103);
    EXPECT_NE(section.GetReportList().GetAt(0), &first);
    EXPECT_EQ(section.GetReportList().GetAt(0)->GetParent(), &section);
    EXPECT_TRUE(ReportPrototypeMakers(kSampleDocumentType).empty());
}

// ---- The imported-data dialog's undo ------------------------------------------------------

namespace {

// Gives a set one increment fewer than it has sizes, as in the larger set of the byte test.
CImportedPoreDataSet NamedSet(const char16_t* name)
{
    CImportedPoreDataSet set;
    set.name = CStr(name);
    set.sizes = {100, 50};
    set.increments = {0.1};
    return set;
}

}  // namespace

TEST(ReportOptionsSection, AReportTypeThatEndsIsNoLongerAPrototype)
{
    // The program's prototypes end with the file subsystem that owns them; a sample
    // made after that must not be built from them.
    CReportOptionsSubset prototypeOwner(static_cast<Hub*>(nullptr), {});
    CFakeReportType kept(&prototypeOwner, 107, nullptr);
    ClearReportPrototypes(kSampleDocumentType);
    RegisterReportPrototype(kSampleDocumentType, &kept);
    {
        // Ends at the closing brace while still registered. Its end has to take it out of the
        // registry, or the registry would keep a dangling pointer.
        CFakeReportType ended(&prototypeOwner, 103, nullptr);
        RegisterReportPrototype(kSampleDocumentType, &ended);
        ASSERT_EQ(GetReportPrototypes(kSampleDocumentType).size(), 2u);
    }
    ASSERT_EQ(GetReportPrototypes(kSampleDocumentType).size(), 1u);
    EXPECT_EQ(GetReportPrototypes(kSampleDocumentType).front(), &kept);
    ClearReportPrototypes(kSampleDocumentType);
}

TEST(ImportedPoreDataSetList, CancelPutsTheListBackAndOkKeepsIt)
{
    CImportedPoreDataSetList list;
    list.Append(NamedSet(u"A"));
    list.Append(NamedSet(u"B"));
    bool confirm = false;
    // Turns A, B into B, C, so both the contents and the order show whether the edit was kept. The
    // answer is captured by reference, which lets the second call confirm with the same runner.
    SetImportedDataEditRunner([&confirm](CImportedPoreDataSetList& edited, CWnd*) {
        edited.RemoveAt({0});
        edited.Append(NamedSet(u"C"));
        return confirm;
    });
    EXPECT_FALSE(list.EditImportedData(nullptr));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"A"));
    EXPECT_EQ(list.GetAt(1).name, CStr(u"B"));
    // The copy taken for the undo must be gone after either answer.
    EXPECT_FALSE(list.HasSnapshot());

    confirm = true;
    EXPECT_TRUE(list.EditImportedData(nullptr));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"B"));
    EXPECT_EQ(list.GetAt(1).name, CStr(u"C"));
    EXPECT_FALSE(list.HasSnapshot());

    // The runner refers to a local variable and must not outlive the test. With none installed,
    // the edit counts as not confirmed and the list stays as it is.
    SetImportedDataEditRunner({});
    EXPECT_FALSE(list.EditImportedData(nullptr));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(ImportedPoreDataSetList, RemovesTheChosenSetsKeepingTheOrder)
{
    CImportedPoreDataSetList list;
    for (const char16_t* name : {u"A", u"B", u"C", u"D"})
        list.Append(NamedSet(name));
    // The indexes refer to the list as it was before the call. 3 and 1 take out D and B, the
    // repeated 1 removes nothing more, and 9 and -1 are ignored.
    list.RemoveAt({3, 1, 1, 9, -1});
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"A"));
    EXPECT_EQ(list.GetAt(1).name, CStr(u"C"));
}

// A damaged count claiming more values than the record holds fails at once.
TEST(ImportedPoreDataSet, ACountTheBytesCannotHoldFailsWithNoHalfReadArrays)
{
    // Starts with contents, so the empty name and arrays at the end show that the failed read
    // cleared the old values too.
    CImportedPoreDataSet set = NamedSet(u"Old");
    CLittleEndianBytes bytes;
    // The count claims 9,999,999 sizes of 8 bytes each, but only one follows.
    bytes.U8(2).Text(u"A").U32(9'999'999).F64(1.0);
    std::istringstream in(bytes.Str());
    EXPECT_EQ(set.Read(in), 0);
    EXPECT_TRUE(set.sizes.empty());
    EXPECT_TRUE(set.increments.empty());
    EXPECT_TRUE(set.name.IsEmpty());
}

// ---- Byte fixtures, selector, blocks of the report types ----------------------------------

namespace {

// The bytes of a section with defaults, up to but not including the imported data list. Each test
// appends that list itself, empty or with one set.
CLittleEndianBytes DefaultSection()
{
    CLittleEndianBytes b;
    // Record version 4, inner version 3 and a selected count of 0, followed by the 30 empty slots.
    b.U8(4).U16(3).U16(0);
    for (int i = 0; i < 30; ++i)
        b.U16(0);
    b.Text(u"Report Options").Text(u"").U16(0).U16(0).U16(1).U16(1).Text(u"orxlogo.emf").F64(0.25).F64(2.0);
    b.U8(5);
    for (int i = 0; i < 25; ++i)
        b.Text(u"").Text(u"");
    b.F64(9.53).I16(0);
    return b;
}

std::string Image(const CDataContainer& record)
{
    std::ostringstream out;
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

}  // namespace

// 89 + description 37 + empty title 7 + "orxlogo.emf" 31 + overlays 351 + 10 + list 5.
TEST(ReportOptionsSection, TheDefaultSectionIs530BytesAndWithSetA606)
{
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), {});
    section.SetDefaults();
    CLittleEndianBytes expected = DefaultSection();
    expected.U8(1).U32(0);
    EXPECT_EQ(expected.Str().size(), 530u);
    EXPECT_EQ(Image(section), expected.Str());
    EXPECT_EQ(section.GetStoredSize(), 530u);

    CImportedPoreDataSet set;
    set.name = CStr(u"A");
    set.sizes = {100, 50, 20};
    set.increments = {0.1, 0.2};
    set.startVolume = 0.5;
    section.GetImportedPoreDataSets().Append(set);
    CLittleEndianBytes withSet = DefaultSection();
    // The set adds 76 bytes to the 530: version 1, name 11, sizes 4 + 24, increments 4 + 16, and
    // two doubles of 8 each. The last double is a field the test leaves at 0.
    withSet.U8(1).U32(1).U8(2).Text(u"A").U32(3).F64(100).F64(50).F64(20).U32(2).F64(0.1).F64(0.2).F64(0.5).F64(0);
    EXPECT_EQ(withSet.Str().size(), 606u);
    EXPECT_EQ(Image(section), withSet.Str());
}

TEST(ReportOptionsSection, TheOverlaySelectorOffersTheMainFramesSampleFiles)
{
    {
        // With no document type flags registered, the selector falls back to 7, to which 8 is
        // added.
        CReportOptionsSubset section(static_cast<Hub*>(nullptr), {});
        EXPECT_EQ(section.GetOverlays().GetSelectorMode(), 2);
        EXPECT_EQ(section.GetOverlays().GetSelectorFlags(), 7 | 8);
    }
    // The main frame registers the flags of the sample type (300).
    SetDocumentTypeFlags(338, 0x40);
    SetDocumentTypeFlags(300, 0x31);
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), {});
    // The flags are taken while the section is constructed, so clearing them here no longer
    // changes its selector. The flags of type 338 do not show up: 0x31 | 8 is 0x39.
    ClearDocumentTypeFlags();
    EXPECT_EQ(section.GetOverlays().GetSelectorFlags(), 0x31 | 8);
}

namespace {

// A report type with one stored word; a stored 0xBAD is refused. Its defaults are 7.
class CStoredReportType : public CFakeReportType {
public:
    CStoredReportType(CCoordSubset* owner, std::uint16_t number) : CFakeReportType(owner, number, nullptr) {}
    // Blocks of report types follow the section's block 304.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(305 + GetReportNumber() % 100); }
    void SetDefaults() override { value = 7; }
    std::size_t GetStoredSize() const override { return 3; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        // Reads into a local first, so a short or refused read leaves the value as it was. Going
        // to the defaults afterwards is left to the caller.
        std::uint16_t read = 0;
        in.read(reinterpret_cast<char*>(&read), 2);
        if (!in || read == 0xBAD)
            return 0;
        value = read;
        return 1;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write(reinterpret_cast<const char*>(&value), 2);
        return out ? 1 : 0;
    }
    std::uint16_t value = 7;
};

std::vector<ReportTypeMaker> StoredCatalogue(std::initializer_list<std::uint16_t> numbers)
{
    std::vector<ReportTypeMaker> makers;
    for (std::uint16_t number : numbers)
        makers.push_back([number](CCoordSubset* owner) { return new CStoredReportType(owner, number); });
    return makers;
}

// Needs a section made from StoredCatalogue that offers this number: GetById gives null for a
// number not in the list, and the result is dereferenced at once.
CStoredReportType& TypeOf(CReportOptionsSubset& section, std::uint16_t number)
{
    return *dynamic_cast<CStoredReportType*>(section.GetReportList().GetById(number));
}

}  // namespace

// A damaged block of one report type gives that type its defaults and fails the read,
// but every other type is still read; a type without a block takes its defaults.
TEST(ReportOptionsSection, EveryReportTypeBlockIsReadEvenAfterADamagedOne)
{
    TempFolder folder;
    CFileManager manager(CStr(u"Vestra"), true);
    const CFileSpec spec(CStr::FromUtf8((folder / "opts.rpo").string()));
    {
        CReportOptionsSubset written(&manager, spec, 4, 0, StoredCatalogue({101, 102, 103}));
        written.SetDefaults();
        EXPECT_EQ(written.GetFile()->GetAttribute(2), CStr(u"ROpts"));
        written.SetHeaderText(CStr(u"Lab options"));
        TypeOf(written, 101).value = 1;
        // WriteBody stores this word without complaint and only ReadBody refuses it, so the file
        // is written successfully but holds one block that cannot be read.
        TypeOf(written, 102).value = 0xBAD;
        TypeOf(written, 103).value = 3;
        ASSERT_NE(written.WriteToFile(written.GetFile()), 0);
        EXPECT_EQ(written.GetFile()->GetAttribute(1), CStr(u"V01.00"));
        EXPECT_EQ(written.GetFile()->GetAttribute(2), CStr(u"ROpts"));
        // Attribute 4 carries the header text that was set before the write.
        EXPECT_EQ(written.GetFile()->GetAttribute(4), CStr(u"Lab options"));
    }
    // Offers 104 as well, for which the file has no block.
    CReportOptionsSubset read(&manager, spec, 3, 0, StoredCatalogue({101, 102, 103, 104}));
    // Both values differ from the default 7, so the checks below can tell a reset type from an
    // untouched one.
    TypeOf(read, 102).value = 50;
    TypeOf(read, 104).value = 40;
    // The result is 0 because of the block of 102 alone. The section's own fields and the blocks
    // of 101 and 103 still arrive, so a failed read does not mean nothing was read.
    EXPECT_EQ(read.ReadFromFile(read.GetFile()), 0);
    EXPECT_EQ(read.GetHeaderText(), CStr(u"Lab options"));
    EXPECT_EQ(TypeOf(read, 101).value, 1);
    EXPECT_EQ(TypeOf(read, 102).value, 7);
    EXPECT_EQ(TypeOf(read, 103).value, 3);
    EXPECT_EQ(TypeOf(read, 104).value, 7);
}

}  // namespace VESTRA_TEST_FILE
