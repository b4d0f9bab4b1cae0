// The export options in the program's settings file: the packed switches, the keys read
// with their ranges and written under their conditions.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "reports/model/options/ExportOptions.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/subsystem/OutputDestinations.h"

namespace VESTRA_TEST_FILE {

namespace {

const char16_t* const kKeys[] = {u"ExportDest", u"ExportDirectory", u"ExportType", u"ExportCopies", u"ExportFlags"};

class ExportOptionsTest : public ::testing::Test {
protected:
    ExportOptionsTest() { Clear(); }
    ~ExportOptionsTest() override
    {
        Clear();
        GetOutputDestinations().exportDest = 2;
    }
    static void Clear()
    {
        for (const char16_t* key : kKeys)
            GetProgramSettings().WriteString(CIniFile::Private, CStr(key), CStr());
    }
    static void Put(const char16_t* key, const char16_t* value)
    {
        GetProgramSettings().WriteString(CIniFile::Private, CStr(key), CStr(value));
    }
    static std::string Stored(const char16_t* key)
    {
        CStr value;
        GetProgramSettings().GetString(CIniFile::Private, CStr(key), value, 600, CStr(u"(none)"));
        return value.ToUtf8();
    }
    // The export command's starting record: file, no file yet, one copy.
    static CReportDest StartRecord() { return CReportDest(0, CFileSpec(), 1, 1, 0, 1); }
};

TEST_F(ExportOptionsTest, TheCommandsStartingSwitchesAreStoredAs37AndTheExtraWordCleared)
{
    CExportOptions options = CExportOptions::CommandDefaults();
    EXPECT_EQ(options.Pack(), 37u);  // bits 0, 2 and 5
    options.extraWord = 0xBEEF;
    EXPECT_EQ(options.Pack(), 0xBEEF0025u);
    options.SaveFlags();
    EXPECT_EQ(options.extraWord, 0);
    EXPECT_EQ(Stored(u"ExportFlags"), "37");

    Put(u"ExportFlags", u"196626");  // bits 1 and 4, and 3 in the extra word
    CExportOptions read;
    read.LoadFlags();
    EXPECT_EQ(read.flags, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(read.extraWord, 3);
}

TEST_F(ExportOptionsTest, ValuesReadAreTakenOnlyInTheirRanges)
{
    struct Case {
        const char16_t* dest;
        const char16_t* type;
        const char16_t* copies;
        std::uint16_t destination, fileType, copiesRead;
    };
    const Case cases[] = {
        {u"4", u"4", u"9", 4, 4, 9},    // destination 4 is accepted when read
        {u"5", u"6", u"10", 2, 0, 1},   // out of range: the last export destination, the record's own
        {u"1", u"0", u"0", 1, 0, 1},
    };
    for (const Case& c : cases) {
        Put(u"ExportDest", c.dest);
        Put(u"ExportType", c.type);
        Put(u"ExportCopies", c.copies);
        CReportDest record = StartRecord();
        CExportOptions options;
        options.LoadDest(record);
        EXPECT_EQ(record.GetDestination(), c.destination) << CStr(c.dest).ToUtf8();
        EXPECT_EQ(record.GetFileType(), c.fileType) << CStr(c.type).ToUtf8();
        EXPECT_EQ(record.GetCopies(), c.copiesRead) << CStr(c.copies).ToUtf8();
    }
}

TEST_F(ExportOptionsTest, SavedKeysFollowTheirConditions)
{
    CExportOptions options = CExportOptions::CommandDefaults();
    CReportDest record(4, CFileSpec(CStr(u"/data/out/*.xls")), 1, 10, 1, 1);
    Put(u"ExportCopies", u"3");
    options.SaveDest(record);
    EXPECT_EQ(Stored(u"ExportDest"), "");      // 4 is never written
    EXPECT_EQ(Stored(u"ExportCopies"), "3");   // 10 copies are used but not written
    EXPECT_EQ(Stored(u"ExportType"), "1");
    EXPECT_EQ(Stored(u"ExportDirectory"), "/data/out/");
    EXPECT_EQ(Stored(u"ExportFlags"), "37");
    EXPECT_EQ(GetOutputDestinations().exportDest, 4);

    record.SetDestination(2);
    record.SetCopies(2);
    options.SaveDest(record);
    EXPECT_EQ(Stored(u"ExportDest"), "2");
    EXPECT_EQ(Stored(u"ExportCopies"), "2");

    // Read back: the folder comes with them.
    CReportDest back = StartRecord();
    CExportOptions read;
    read.LoadDest(back);
    EXPECT_EQ(back.GetDestination(), 2);
    EXPECT_EQ(back.GetCopies(), 2);
    EXPECT_EQ(back.GetFileSpec().GetLocation().ToUtf8(), "/data/out/");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
