// The report-options base: its stored body in every version, the selection rules and
// the report list it offers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "core/options/OptionFlags.h"
#include "reports/model/options/ReportOptionsBase.h"

namespace VESTRA_TEST_FILE {

namespace {

// Tests the report-options base through CTestOptions, a section whose list offers CTestReportType
// entries. The byte helpers put stored records together without the code under test, except that
// the overlay part is written by the overlay list itself. Read takes such a record in, and Written
// gives a section's record back, so two sections can be compared by their bytes. The later tests
// cover the selection, the logo and overlay getters, the report list with its clone, and the
// select dialog, whose runner is installed globally and not on a section.
class CTestReportType : public CReportTypeBase {
public:
    CTestReportType(CCoordSubset* owner, std::uint16_t number, std::uint32_t option = 0)
        : CReportTypeBase(owner, option), m_number(number)
    {
    }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Report"); }
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CTestReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return true; }

private:
    std::uint16_t m_number;
};

// A section offering reports 103, 104 and 105, with record version 3.
class CTestOptions : public CReportOptionsBase {
public:
    // Reset is not called here, so the defaults that several tests compare against must be in
    // place once construction ends.
    CTestOptions() : CReportOptionsBase(static_cast<Hub*>(nullptr))
    {
        std::vector<ReportTypeMaker> registry;
        for (std::uint16_t number : {103, 104, 105})
            registry.push_back([number](CCoordSubset* owner) { return new CTestReportType(owner, number); });
        // A maker that returns null adds no entry: these four makers give a list of three.
        registry.push_back([](CCoordSubset*) { return nullptr; });  // not offered here
        m_reports.Build(registry, this);
    }
    std::uint16_t GetBlockId() const override { return 4990; }
    // This is the first byte of the record and the highest version Read accepts: 4 and 0 are
    // refused, while 2 is still read.
    std::uint8_t GetVersion() const override { return 3; }
    // Only counts the calls, which lets the tests see that Read converts once for inner versions 0
    // and 1 and not for 2 and 3.
    void ConvertLegacyOptions() override { ++conversions; }
    int conversions = 0;
};

// Low byte first whatever the host's order: 0x1234 becomes 34 12.
void Put16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// Copies the bit pattern with memcpy and emits it low byte first. 1.5 is 0x3FF8000000000000, so it
// gives six zero bytes, then F8 and 3F.
void PutF64(std::string& bytes, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// A text in the stored form: marker 0xE0, form 1, a zero byte, u32 byte count, UTF-16LE with its
// terminator (an empty text has count 0 and no characters).
std::string StoredText(const std::string& ascii)
{
    // The brace list keeps the zero byte, where a string literal would end at it.
    std::string bytes{'\xE0', '\x01', '\x00'};
    // The count is in bytes and includes the two-byte terminator: "Head" gives 2 * 4 + 2 = 10.
    const std::uint32_t count = ascii.empty() ? 0 : static_cast<std::uint32_t>(2 * ascii.size() + 2);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    if (ascii.empty())
        return bytes;
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    bytes.append(2, '\0');
    return bytes;
}

// A fixed 8-bit field: shorter text is padded with zeros, longer text is cut, and text of exactly
// the given size gets no terminator.
std::string AnsiField(const std::string& text, std::size_t size)
{
    std::string field = text;
    field.resize(size, '\0');
    return field;
}

// The overlay bytes come from the list's own Write, so the tests check where that part stands in
// the record, not its inner form.
std::string OverlayRecord(const OverlayList& overlays)
{
    std::ostringstream out;
    overlays.Write(out);
    return out.str();
}

// The selection part: count, then 30 numbers.
std::string Selection(std::initializer_list<std::uint16_t> numbers)
{
    std::string bytes;
    Put16(bytes, static_cast<std::uint16_t>(numbers.size()));
    int i = 0;
    for (std::uint16_t n : numbers) {
        Put16(bytes, n);
        ++i;
    }
    // Fills the unused slots, so the part is 2 + 30 * 2 = 62 bytes for up to 30 numbers. Longer
    // lists are not cut, so callers must stay within 30.
    for (; i < 30; ++i)
        Put16(bytes, 0);
    return bytes;
}

// The old report-list block: a byte, count n, two bytes, then n + 1 texts.
std::string LegacyListBlock()
{
    std::string bytes{'\x07'};
    // Count 1 means two texts: the first is a fixed field of 80 bytes, the second has the stored
    // form. The block is 1 + 2 + 2 + 80 + 15 = 100 bytes long.
    Put16(bytes, 1);
    Put16(bytes, 0x1234);
    bytes += AnsiField("Isotherm", 80);
    bytes += StoredText("BET");
    return bytes;
}

// Widens each char to one UTF-16 unit, which is right for ASCII only.
CStr Text(const std::string& ascii)
{
    return CStr(std::u16string(ascii.begin(), ascii.end()));
}

std::string Written(const CReportOptionsBase& options)
{
    std::ostringstream out;
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    EXPECT_NE(options.Write(out), 0);
    return out.str();
}

}  // namespace

TEST(ReportOptionsBase, WritesItsBodyByteForByte)
{
    CTestOptions options;
    // 105 is chosen before 103, against the order of the list, so the expected bytes show that the
    // record keeps the order of selection.
    options.AddSelectedReport(105);
    options.AddSelectedReport(103);
    options.SetHeaderText(Text("Head"));
    options.SetTitleText(Text("Title"));
    options.SetTitleShown(false);
    // The width comes first here, but the record stores the height first: 0.5 and then 1.5 in the
    // expected bytes.
    options.SetLogo(true, 1.5, 0.5, Text("logo.bmp"));
    options.GetOverlays().SetFile(2, Text("over.smp"));

    std::string expected{'\x03'};
    Put16(expected, 3);
    expected += Selection({105, 103});
    expected += StoredText("Head") + StoredText("Title");
    // Of these four words the third is the title switch, 0 as set above, and the fourth is the
    // logo switch.
    Put16(expected, 0);
    Put16(expected, 0);
    Put16(expected, 0);
    Put16(expected, 1);
    expected += StoredText("logo.bmp");
    PutF64(expected, 0.5);
    PutF64(expected, 1.5);
    expected += OverlayRecord(options.GetOverlays());

    EXPECT_EQ(Written(options), expected);
    // The stored size has to count the leading version byte too, as the expected bytes include it.
    EXPECT_EQ(options.GetStoredSize(), expected.size());

    CTestOptions back;
    std::istringstream in(expected);
    ASSERT_NE(back.Read(in), 0);
    // Writing the section that was read compares each stored field without needing a getter for
    // it.
    EXPECT_EQ(Written(back), expected);
    EXPECT_EQ(back.conversions, 0);
}

TEST(ReportOptionsBase, ResetGivesTheDefaults)
{
    CTestOptions options;
    EXPECT_EQ(options.GetSelectedCount(), 0);
    EXPECT_EQ(options.GetHeaderText(), CStr(CReportOptionsBase::kDefaultHeaderText));
    EXPECT_TRUE(options.GetTitleText().IsEmpty());
    EXPECT_TRUE(options.IsTitleShown());
    EXPECT_TRUE(options.IsLogoShown());
    EXPECT_EQ(options.GetLogoFile(), CStr(u"orxlogo.emf"));
    EXPECT_DOUBLE_EQ(options.GetLogoHeight(), 0.25);
    EXPECT_DOUBLE_EQ(options.GetLogoWidth(), 2.0);
}

TEST(ReportOptionsBase, ReadsInnerVersionZeroWithOldFieldsAndItsListBlock)
{
    // Record version 2: no inner version word, fixed 8-bit texts, no title/logo fields.
    std::string body{'\x02'};
    body += Selection({104});
    body += AnsiField("Old head", 41) + AnsiField("Old title", 51);
    Put16(body, 9);   // smoothing switch
    Put16(body, 0);
    body += OverlayRecord(OverlayList());
    body += LegacyListBlock();
    // Marks the place where the record ends. If Read took too few or too many bytes of the list
    // block, the word read back below would differ.
    body += "after";

    CTestOptions options;
    std::istringstream in(body);
    ASSERT_NE(options.Read(in), 0);
    EXPECT_EQ(options.GetHeaderText(), Text("Old head"));
    EXPECT_EQ(options.GetTitleText(), Text("Old title"));
    EXPECT_EQ(options.GetSmoothingSwitch(), 9);
    EXPECT_TRUE(options.IsTitleShown());
    // Differs from a new section, which shows its logo. The file name and sizes, which this
    // version does not store either, do come out as the defaults.
    EXPECT_FALSE(options.IsLogoShown());
    EXPECT_EQ(options.GetLogoFile(), CStr(u"orxlogo.emf"));
    EXPECT_DOUBLE_EQ(options.GetLogoHeight(), 0.25);
    EXPECT_DOUBLE_EQ(options.GetLogoWidth(), 2.0);
    EXPECT_TRUE(options.IsSelected(104));
    EXPECT_EQ(options.conversions, 1);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "after");  // the old list block was skipped whole
}

TEST(ReportOptionsBase, ReadsInnerVersionsOneAndTwo)
{
    struct Case {
        std::uint16_t inner;
        int conversions;
    };
    // Inner version 1 still has the fixed 8-bit texts and needs the conversion. Inner version 2
    // has stored-form texts and does not.
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.inner);
        std::string body{'\x03'};
        Put16(body, c.inner);
        body += Selection({103});
        body += c.inner > 1 ? StoredText("H") + StoredText("T") : AnsiField("H", 41) + AnsiField("T", 51);
        Put16(body, 0);
        Put16(body, 0);
        Put16(body, 0);  // title shown
        Put16(body, 1);  // logo shown
        body += c.inner > 1 ? StoredText("pic.emf") : AnsiField("pic.emf", 256);
        PutF64(body, 1.0);
        PutF64(body, 3.0);
        body += OverlayRecord(OverlayList());
        // Both inner versions still end with the old list block, which a record of inner version 3
        // no longer has.
        body += LegacyListBlock();

        CTestOptions options;
        std::istringstream in(body);
        ASSERT_NE(options.Read(in), 0);
        EXPECT_EQ(options.GetHeaderText(), Text("H"));
        EXPECT_EQ(options.GetTitleText(), Text("T"));
        EXPECT_FALSE(options.IsTitleShown());
        EXPECT_EQ(options.GetLogoFile(), Text("pic.emf"));
        EXPECT_DOUBLE_EQ(options.GetLogoHeight(), 1.0);
        EXPECT_DOUBLE_EQ(options.GetLogoWidth(), 3.0);
        EXPECT_EQ(options.conversions, c.conversions);
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    }
}

TEST(ReportOptionsBase, DropsSelectedNumbersNoReportAnswers)
{
    CTestOptions source;
    std::string body = Written(source);
    // The selection starts at byte 3, after the version byte and the inner version word. Eight
    // bytes replace the count and the first three slots; the other slots stay 0.
    body.replace(3, 8, Selection({103, 999, 105}).substr(0, 8));

    CTestOptions options;
    std::istringstream in(body);
    ASSERT_NE(options.Read(in), 0);
    EXPECT_EQ(options.GetSelectedCount(), 2);
    EXPECT_EQ(options.GetSelectedNumber(0), 103);
    EXPECT_EQ(options.GetSelectedNumber(1), 105);
    // The kept numbers close up: 105 moves from slot 2 to slot 1, and slot 2 becomes empty.
    EXPECT_EQ(options.GetSelectedNumber(2), 0);
}

// Whatever the body had read before it broke off gives way to the defaults, as for
// every stored record.
TEST(ReportOptionsBase, ATruncatedRecordFailsAndGivesTheDefaults)
{
    CTestOptions source;
    source.AddSelectedReport(104);
    source.SetTitleText(Text("Kept?"));
    const std::string full = Written(source);

    CTestOptions options;
    options.AddSelectedReport(103);
    options.SetHeaderText(Text("Mine"));
    // This is the record of an untouched section, not of the one above, whose 103 and "Mine" must
    // be gone after a failed read.
    const std::string before = Written(CTestOptions());
    // The cuts fall after the version byte, inside the inner version word, inside the selection
    // (bytes 3 to 64), inside the header text's byte count (bytes 68 to 71) and before the very
    // last byte.
    for (std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{40}, std::size_t{70}, full.size() - 1}) {
        SCOPED_TRACE(cut);
        std::istringstream in(full.substr(0, cut));
        EXPECT_EQ(options.Read(in), 0);
        EXPECT_EQ(Written(options), before);
    }
}

// A version the section does not read, or none at all, gives the defaults and fails
// the stream: nothing says where such a record ends.
TEST(ReportOptionsBase, RefusedVersionGivesTheDefaultsAndFailsTheStream)
{
    CTestOptions source;
    source.AddSelectedReport(104);
    const std::string whole = Written(source);
    const std::string defaults = Written(CTestOptions());
    std::string versionZero = whole;
    versionZero[0] = 0;
    std::string newer = whole;
    newer[0] = 4;
    for (const std::string& record : {versionZero, newer, std::string()}) {
        // The empty record is traced as -1, since its record[0] would read as 0 and look like the
        // first case.
        SCOPED_TRACE(record.empty() ? -1 : static_cast<int>(record[0]));
        CTestOptions options;
        options.AddSelectedReport(103);
        options.SetHeaderText(Text("Mine"));
        std::istringstream in(record);
        EXPECT_EQ(options.Read(in), 0);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Written(options), defaults);
    }
}

TEST(ReportOptionsBase, RefusesASelectedCountBeyondItsSlots)
{
    CTestOptions source;
    std::string body = Written(source);
    // Changes the low byte of the count, whose high byte is already 0. 31 is one more than the
    // record has slots.
    body[3] = 31;
    CTestOptions options;
    std::istringstream in(body);
    EXPECT_EQ(options.Read(in), 0);
    EXPECT_EQ(options.GetSelectedCount(), 0);
}

TEST(ReportOptionsBase, AddsOnlyOfferedNumbersOnce)
{
    CTestOptions options;
    options.AddSelectedReport(104);
    options.AddSelectedReport(999);
    options.AddSelectedReport(104);
    options.AddSelectedReport(103);
    EXPECT_EQ(options.GetSelectedCount(), 2);
    EXPECT_EQ(options.GetSelectedNumber(0), 104);
    EXPECT_EQ(options.GetSelectedNumber(1), 103);

    options.RemoveSelectedReport(104);
    EXPECT_EQ(options.GetSelectedCount(), 1);
    // Removing a number moves the later ones up, so 103 takes slot 0 and no gap is left.
    EXPECT_EQ(options.GetSelectedNumber(0), 103);
    EXPECT_EQ(options.GetSelectedNumber(1), 0);
    options.RemoveSelectedReport(105);  // not selected: nothing
    EXPECT_EQ(options.GetSelectedCount(), 1);

    options.ClearSelection();
    EXPECT_EQ(options.GetSelectedCount(), 0);
    EXPECT_EQ(options.GetSelectedNumber(0), 0);
}

TEST(ReportOptionsBase, SelectedReportsFollowTheAvailableOrder)
{
    CTestOptions options;
    options.AddSelectedReport(105);
    options.AddSelectedReport(103);
    const CReportListBase& list = options.GetReportList();
    // GetSelectedReport walks the available list, so 103 comes first although 105 was chosen
    // first. GetSelectedNumber instead keeps the order of selection.
    EXPECT_EQ(options.GetSelectedReport(0), list.GetAt(0));
    EXPECT_EQ(options.GetSelectedReport(1), list.GetAt(2));
    EXPECT_EQ(options.GetSelectedReport(2), nullptr);
    EXPECT_TRUE(options.IsReportSelected(0));
    // The argument is an index into the list, not a report number: 1 means 104, and indexes
    // outside the list give false.
    EXPECT_FALSE(options.IsReportSelected(1));
    EXPECT_FALSE(options.IsReportSelected(3));
    EXPECT_FALSE(options.IsReportSelected(-1));
}

TEST(ReportOptionsBase, CountsSelectedReportsWhoseOptionIsSet)
{
    CTestOptions options;
    options.AddSelectedReport(103);
    options.AddSelectedReport(104);
    // Both report types were made with option 0, so this one flag switches them together. It is
    // shared beyond the section, hence its state is put back at the end.
    const bool was = IsOptionSet(0);
    ClearOption(0);
    EXPECT_EQ(options.CountSelectedEnabled(), 0);
    SetOption(0);
    EXPECT_EQ(options.CountSelectedEnabled(), 2);
    if (!was)
        ClearOption(0);
}

TEST(ReportOptionsBase, OverlayFilesOutsideTheListAreEmpty)
{
    CTestOptions options;
    options.GetOverlays().SetFile(24, Text("last.smp"));
    EXPECT_EQ(options.GetOverlayFile(24), Text("last.smp"));
    EXPECT_TRUE(options.GetOverlayFile(25).IsEmpty());
    EXPECT_TRUE(options.GetOverlayFile(-1).IsEmpty());
}

TEST(ReportOptionsBase, LogoSizesStayWithinTheirRange)
{
    CTestOptions options;
    options.SetLogo(false, 0.01, 9.0, Text("x.emf"));
    EXPECT_FALSE(options.IsLogoShown());
    // Sizes beyond the limits are brought to the nearest limit and not refused: 0.01 becomes 0.1
    // and 9.0 becomes 7.5.
    EXPECT_DOUBLE_EQ(options.GetLogoWidth(), 0.1);
    EXPECT_DOUBLE_EQ(options.GetLogoHeight(), 7.5);
}

TEST(ReportListBase, FindsByNumberClonesAndOwns)
{
    CTestOptions options;
    const CReportListBase& list = options.GetReportList();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetOwnsEntries(), 1);
    EXPECT_EQ(list.IndexOfId(105), 2);
    EXPECT_EQ(list.IndexOfId(7), -1);
    EXPECT_EQ(list.GetById(7), nullptr);
    EXPECT_EQ(list.GetAt(3), nullptr);

    // The clone is a list of its own that holds the same entry pointers without owning them. The
    // caller owns the clone, while the entries live only as long as the section's list.
    std::unique_ptr<CReportListBase> clone(list.Clone());
    EXPECT_EQ(clone->GetOwnsEntries(), 0);
    ASSERT_EQ(clone->GetCount(), 3);
    EXPECT_EQ(clone->GetAt(1), list.GetAt(1));
    clone->RemoveAt(0);  // not owned: the section's entry lives on
    EXPECT_EQ(clone->GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->GetReportNumber(), 103);
}

TEST(ReportOptionsBase, TheOptionsEditorSeesTheOfferedReportTypes)
{
    CTestOptions options;
    IReportOptionsEditing& editing = options;
    IReportTypeList& list = editing.GetReportList();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(1), options.GetReportList().GetAt(1));
    EXPECT_EQ(list.GetAt(3), nullptr);

    // What the editor does when the user ticks the second entry.
    editing.AddSelectedReport(list.GetAt(1)->GetReportNumber());
    EXPECT_TRUE(editing.IsReportSelected(1));
    EXPECT_TRUE(options.IsSelected(104));
}

TEST(ReportOptionsBaseSelectDialog, RunsTheInstalledDialogOnTheSectionAndGivesItsAnswer)
{
    CTestOptions options;
    SetReportSelectDialogRunner({});
    EXPECT_FALSE(options.RunReportSelectDialog());  // no dialog installed: not confirmed

    for (const bool answer : {true, false}) {
        CReportOptionsBase* given = nullptr;
        SetReportSelectDialogRunner([&given, answer](CReportOptionsBase& section) {
            given = &section;
            section.AddSelectedReport(104);
            return answer;
        });
        // Without this, the second round would find 104 still selected from the first and could
        // not show that its own dialog ran.
        options.ClearSelection();
        EXPECT_EQ(options.RunReportSelectDialog(), answer);
        EXPECT_EQ(given, &options);
        EXPECT_TRUE(options.IsSelected(104));  // the dialog changes the section directly
    }
    // The installed lambda refers to a variable of the loop body that no longer exists, so it must
    // not stay installed.
    SetReportSelectDialogRunner({});
}

}  // namespace VESTRA_TEST_FILE
