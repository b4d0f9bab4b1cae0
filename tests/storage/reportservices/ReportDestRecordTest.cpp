// The stored report destination: its stored bodies of every version, defaults,
// construction and the extensions of the file types.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace VESTRA_TEST_FILE {

using Record = CReportDest;

namespace {

// Gives the bytes of the file part alone, so the expected images below follow whatever form
// CFileSpec::WriteBody produces.
std::string SpecBytes(const CFileSpec& file)
{
    std::ostringstream out(std::ios::binary);
    file.WriteBody(out);
    return std::move(out).str();
}

// Two bytes, low byte first: 3 becomes 03 00.
std::string U16(std::uint16_t value)
{
    std::ostringstream out(std::ios::binary);
    WriteLE(out, value);
    return std::move(out).str();
}

// A nonzero result from Write means success. A failed EXPECT does not stop the test, so the caller
// still gets the bytes written so far.
std::string Stored(const Record& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return std::move(out).str();
}

// The export choice is not among the constructor's arguments and has to be set afterwards.
// Printer, three copies, spreadsheet and choice 7 all differ from the defaults, so a member lost
// on the way to the file and back shows up in the comparison.
Record Filled()
{
    Record record(kDestinationPrinter, CFileSpec(CStr(u"/data/out/Run.xls")), 1, 3, kFileTypeSpreadsheet, 1);
    record.SetExportChoice(7);
    return record;
}

// A record with values no old body carries, to see which members a read keeps.
Record Previous()
{
    Record record(kDestinationFile, CFileSpec(CStr(u"/old/x.txt")), 1, 9, kFileTypeText, 1);
    record.SetExportChoice(4);
    return record;
}

// Reads into a record the caller has already filled, which makes it visible whether a member was
// overwritten, kept or reset. The stream is local, so its failure state is passed out through
// streamFailed when the caller gives a pointer.
std::uint16_t ReadInto(Record& record, const std::string& bytes, bool* streamFailed = nullptr)
{
    std::istringstream in(bytes, std::ios::binary);
    const std::uint16_t result = record.Read(in);
    if (streamFailed)
        *streamFailed = in.fail();
    return result;
}

}  // namespace

TEST(ReportDestRecord, WritesVersionSixByteForByte)
{
    const Record record = Filled();
    const CFileSpec file(CStr(u"/data/out/Run.xls"));
    // The order in the image is the version byte, output switch, destination, copies, file, export
    // switch, file type and export choice. Changing this order breaks the reading of records
    // already stored as version 6.
    const std::string expected = std::string(1, '\x06') + U16(1) + U16(kDestinationPrinter) + U16(3) +
                                 SpecBytes(file) + U16(1) + U16(kFileTypeSpreadsheet) + U16(7);
    const std::string bytes = Stored(record);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), record.GetStoredSize());
    // One version byte and six 16-bit fields make 13; only the file part varies in length.
    EXPECT_EQ(record.GetStoredSize(), 13 + file.GetStoredSize());

    Record back;
    ASSERT_NE(ReadInto(back, bytes), 0);
    EXPECT_TRUE(back == record);
}

TEST(ReportDestRecord, ReadsEveryOlderVersion)
{
    const CFileSpec file(CStr(u"/data/r/Old.rep"));
    struct Case {
        std::uint8_t version;
        std::string body;
        std::uint16_t outputSwitch, destination, copies, exportSwitch, fileType, exportChoice;
    };
    // The part that versions 2 to 6 share: switch 1, destination file, two copies and the file.
    // Later versions only append to it.
    const std::string head2 = U16(1) + U16(kDestinationFile) + U16(2) + SpecBytes(file);
    std::ostringstream extra(std::ios::binary);
    CStr(u"legacy title").Write(extra);
    // Where a body ends before a member, the expected value is the one from Previous(): export
    // switch 1, text type and choice 4. Version 5 brings its own switch and type but still keeps
    // choice 4; version 6 replaces that with 3 as well.
    const Case cases[] = {
        // Versions 0 and 1: a skipped byte and the destination; switch off, one copy, the rest kept.
        {0, std::string(1, '\x5A') + U16(kDestinationFile) + SpecBytes(file), 0, 2, 1, 1, kFileTypeText, 4},
        {1, std::string(1, '\x5A') + U16(kDestinationPrinter) + SpecBytes(file), 0, 1, 1, 1, kFileTypeText, 4},
        {2, head2, 1, 2, 2, 1, kFileTypeText, 4},
        // Version 3 carries a text after the file, which is skipped.
        {3, head2 + extra.str(), 1, 2, 2, 1, kFileTypeText, 4},
        {4, head2, 1, 2, 2, 1, kFileTypeText, 4},
        {5, head2 + U16(0) + U16(kFileTypeXml), 1, 2, 2, 0, kFileTypeXml, 4},
        {6, head2 + U16(0) + U16(kFileTypePdf) + U16(3), 1, 2, 2, 0, kFileTypePdf, 3},
    };
    for (const Case& c : cases) {
        // A new record for each version, so that values read in one round cannot pass for kept
        // ones in the next.
        Record record = Previous();
        ASSERT_NE(ReadInto(record, std::string(1, static_cast<char>(c.version)) + c.body), 0) << int(c.version);
        EXPECT_EQ(record.GetOutputSwitch(), c.outputSwitch) << int(c.version);
        EXPECT_EQ(record.GetDestination(), c.destination) << int(c.version);
        EXPECT_EQ(record.GetCopies(), c.copies) << int(c.version);
        EXPECT_EQ(record.GetFileSpec(), file) << int(c.version);
        EXPECT_EQ(record.GetExportSwitch(), c.exportSwitch) << int(c.version);
        EXPECT_EQ(record.GetFileType(), c.fileType) << int(c.version);
        EXPECT_EQ(record.GetExportChoice(), c.exportChoice) << int(c.version);
    }
}

TEST(ReportDestRecord, TruncatedOrNewerRecordGivesTheDefaults)
{
    const std::string bytes = Stored(Filled());
    // Tries each proper prefix, from no bytes at all to one byte short. Unlike a complete older
    // record, which keeps the members it lacks, a cut one resets the whole record, including the
    // fields that were read before the data ended.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Record record = Previous();
        EXPECT_EQ(ReadInto(record, bytes.substr(0, cut)), 0) << cut;
        EXPECT_TRUE(record == Record()) << cut;
    }
    Record record = Previous();
    std::string newer = bytes;
    // Byte 0 is the version, and 7 is one above the newest known. The rest is still a valid
    // version 6 body, so the refusal rests on this byte alone.
    newer[0] = 7;
    bool failed = false;
    EXPECT_EQ(ReadInto(record, newer, &failed), 0);
    EXPECT_TRUE(record == Record());
    // With the stream failed, a caller reading on cannot take the rest of the unknown body for its
    // next item.
    EXPECT_TRUE(failed) << "nothing says where a newer record ends";
}

TEST(ReportDestRecord, Defaults)
{
    const Record record;
    EXPECT_EQ(record.GetOutputSwitch(), 0);
    EXPECT_EQ(record.GetExportSwitch(), 0);
    EXPECT_EQ(record.GetDestination(), kDestinationScreen);
    EXPECT_EQ(record.GetCopies(), 1);
    EXPECT_EQ(record.GetFileType(), kFileTypeReport);
    EXPECT_EQ(record.GetExportChoice(), 0);
    EXPECT_EQ(record.GetFileSpec().GetFullPath(), CStr(u"*.RPT"));
}

TEST(ReportDestRecord, ConstructionNamesAnEmptyFileAsAnyReportFile)
{
    // A path that ends in a slash has a folder but no file name. The constructor keeps the folder
    // and adds the report pattern as the name.
    const Record unnamed(kDestinationScreen, CFileSpec(CStr(u"/data/")), 1, 1, kFileTypeReport, 1);
    EXPECT_EQ(unnamed.GetFileSpec().GetFullPath(), CStr(u"/data/*.rep"));
    EXPECT_EQ(unnamed.GetExportChoice(), 0);
    // A name that is given stays as it is, even where its extension does not fit the file type:
    // a.xml with the report type.
    const Record named(kDestinationScreen, CFileSpec(CStr(u"/data/a.xml")), 1, 1, kFileTypeReport, 1);
    EXPECT_EQ(named.GetFileSpec().GetFullPath(), CStr(u"/data/a.xml"));
}

TEST(ReportDestRecord, CopiesAndAssignmentTakeEveryMember)
{
    const Record original = Filled();
    Record copy(original);
    EXPECT_TRUE(copy == original);
    Record assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);
    // Clone and Assign work through the editing interface, so this step checks that no member of
    // the concrete record is lost on that way.
    std::unique_ptr<IReportDestEditing> clone = original.Clone();
    Record target;
    target.Assign(*clone);
    EXPECT_TRUE(target == original);
}

TEST(ReportDestRecord, FileTypeExtensions)
{
    // A type without an extension of its own and an unknown number such as 99 both give an empty
    // text, not an error.
    const std::pair<std::uint16_t, const char16_t*> cases[] = {
        {kFileTypeReport, u"*.rep"}, {kFileTypeSpreadsheet, u"*.xls"}, {kFileTypeXml, u"*.xml"},
        {kFileTypePdf, u"*.pdf"},    {kFileTypeText, u"*.txt"},        {kFileTypeOwnExtension, u""},
        {kFileTypeEcd, u""},         {99, u""},
    };
    for (const auto& [type, extension] : cases)
        EXPECT_EQ(FileTypeExtension(type), CStr(extension)) << type;
}

TEST(ReportDestRecord, TheFileLayerMakesTheStoredRecord)
{
    const std::unique_ptr<IReportDestEditing> made = MakeReportDest(CFileSpec(CStr(u"/data/")));
    // The factory returns the interface; the cast proves that the object behind it is the storable
    // record. The ASSERT has to come before the lines that use the pointer.
    const auto* record = dynamic_cast<const Record*>(made.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDestination(), kDestinationScreen);
    // Both switches are on here, while a default-constructed record has them off.
    EXPECT_EQ(record->GetOutputSwitch(), 1);
    EXPECT_EQ(record->GetExportSwitch(), 1);
    EXPECT_EQ(record->GetCopies(), 1);
    EXPECT_EQ(record->GetFileSpec().GetFullPath(), CStr(u"/data/*.rep"));
    EXPECT_EQ(record->GetFileType(), kFileTypeReport);
}

}  // namespace VESTRA_TEST_FILE
