// The report file (File > Save As... of the audit trail's window) of a trail made by hand
// with every kind of line the reading meets, byte for byte as the program has always
// stored it: the bytes below were written by the program before its rows were read from the
// trail on demand.
#include "logs/gui/AuditTrailReport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <fstream>
#include <sstream>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/logs/gui/AuditTrailReportFileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// 03/14/23 00:00 UTC.
constexpr std::int64_t kMarch14 = 1678752000;

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The archive (little-endian with its mark): undated lines, a message before the start
// with its continuation, a seal line, a last message whose continuation is the log's first
// line. The log (big-endian, no mark): that continuation, a message of several lines, an
// impossible date and its continuation, an empty line, a carriage return kept, a last line
// without a feed and an odd last byte.
void WriteTrail(const fs::path& log)
{
    WriteBytes(NAuditTrail::ArchivePath(log),
               "\xFF\xFE" + NAuditTrail::ToUtf16LE(u"Preamble without a date\n"
                                                   u"second undated\n"
                                                   u"03/13/23 11:00:00 PM  Old message\n"
                                                   u"old continuation\n"
                                                   u"\x1B" u"seal 3 00\n"
                                                   u"03/14/23 09:05:00 AM  Pump started\n"
                                                   u"03/14/23 09:06:00 AM  Across the cut"));
    std::u16string log16 = u"\ncontinued in the log\n"
                           u"03/14/23 10:00:00 AM Valve 3 open\n"
                           u"second line \u00e9\u4e2d\n"
                           u"13/45/23 10:00:00 AM  Impossible\n"
                           u"after impossible\n"
                           u"\n"
                           u"03/14/23 10:30:00 AM  carriage\r\n"
                           u"03/13/23 08:00:00 AM  Out of order, before the start\n"
                           u"its continuation\n"
                           u"03/14/23 11:30:15 PM  Last";
    std::string bytes;
    for (char16_t unit : log16) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    bytes.push_back('\x01');
    WriteBytes(log, bytes);
}

void ReplaceAll(std::string& bytes, const std::string& what, const std::string& with)
{
    for (std::size_t at = bytes.find(what); !what.empty() && at != std::string::npos; at = bytes.find(what, at + with.size()))
        bytes.replace(at, what.size(), with);
}

std::string Utf16LE(std::u16string_view text)
{
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The report file with what comes from where its items lie in memory (each item's id and
// default name) replaced by the item's place in the report: the rest is the stored form.
std::string ReportFileOf(std::int64_t start, const fs::path& log)
{
    const auto model = BuildAuditTrailModel(start, CFileSpec(CStr::FromUtf8(log.string())));
    std::ostringstream out;
    EXPECT_TRUE(model && model->Write(out));
    std::string bytes = out.str();
    std::vector<CReportDataItemBase*> items;
    for (auto& node : model->GetReportTypeAt(0)->GetItems()) {
        items.push_back(node.GetObject());
        if (auto* header = dynamic_cast<CReportHeaderData*>(node.GetObject()))
            for (CReportDataItemBase* part :
                 std::initializer_list<CReportDataItemBase*>{header->GetLogo(), header->GetTitleItem(), header->GetIdentificationTable(),
                  header->GetInfoTable(), header->GetParameterTable(), header->GetNotesTable(),
                  header->GetRemark(), header->GetPrepTable()})
                if (part)
                    items.push_back(part);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string place = std::to_string(10 + i);
        const std::uint32_t id = items[i]->GetId();
        const std::string idBytes{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8 & 0xFF),
                                  static_cast<char>(id >> 16 & 0xFF), static_cast<char>(id >> 24 & 0xFF)};
        ReplaceAll(bytes, idBytes, std::string("id") + place);
        const std::u16string name = items[i]->GetName().Text();
        std::u16string fixed(u"item");
        fixed.append(name.size() > 6 ? name.size() - 6 : 0, u'_');
        fixed += std::u16string(place.begin(), place.end());
        if (name.size() >= fixed.size())
            ReplaceAll(bytes, Utf16LE(name), Utf16LE(fixed));
    }
    return bytes;
}

struct SStoredCase {
    const char* name;
    std::int64_t start;
    std::string_view bytes;
};

}  // namespace

TEST(AuditTrailReportFile, StoredAsBefore)
{
#if defined(__SANITIZE_ADDRESS__)
    // The items' default names are their addresses in decimal, and the sanitizer's heap lies
    // where those have another number of digits, which changes the records' lengths too.
    GTEST_SKIP() << "the stored names follow the heap's addresses, which the sanitizer moves";
#endif
    UtcTimeZone utc;
    TempFolder folder;
    const fs::path log = folder / "vestra.LOG";
    WriteTrail(log);
    const SStoredCase cases[] = {
        {"everything", 0, kEverythingReportFile},
        {"from-March-14", kMarch14, kFromMarch14ReportFile},
    };
    for (const SStoredCase& each : cases) {
        const std::string stored = ReportFileOf(each.start, log);
        EXPECT_EQ(stored, each.bytes) << each.name;
    }
}

}  // namespace VESTRA_TEST_FILE
