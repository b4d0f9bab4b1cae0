/*
 * Splits the input into an archive, a log and a seal, lists the rows of both texts in a
 * three-column table and checks the trail against seals. Two length fields at the front give the
 * byte counts of archive and log, and the seal is what remains. A seal computed here over the same
 * lines must then verify, which ties the digest chain to the checker. The seeds use the same input
 * layout.
 */
#include "tests/fuzz/AuditTrailFuzzTarget.h"

#include <cstdlib>
#include <string_view>

#include "core/log/AuditTrail.h"
#include "logs/view/AuditTrailRows.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

using namespace NAuditTrail;

namespace {

// The low byte comes first: 0x34 0x12 gives 0x1234. The caller must make sure that at + 1 lies
// inside the data.
std::size_t Count(const std::uint8_t* data, std::size_t at)
{
    return static_cast<std::size_t>(data[at] | data[at + 1] << 8);
}

// Lists the rows from start and aborts when the columns do not line up.
void ListRows(std::int64_t start, std::u16string_view archive, std::u16string_view log)
{
    CReportModel model;
    CReportTypeData* report = model.AddReportType(CStr(u"t"));
    CReportDataItemBase* last = nullptr;
    CReportColumnTable table(report, &last, CStr(), 3, 75, 775, model);
    for (std::uint16_t c = 0; c < 3; ++c)
        table.SetColumnTitle(c, CStr(u"c"));
    CAuditTrailReader reader(start, table);
    reader.AddText(archive);
    reader.AddText(log);
    reader.Finish();
    std::size_t rows[3] = {};
    // A column without info counts as having no rows, so it only matches columns that are empty
    // too.
    for (std::uint16_t c = 0; c < 3; ++c)
        rows[c] = table.GetColumnInfo(c) ? table.GetColumnInfo(c)->GetRowCount() : 0;
    if (rows[0] != rows[1] || rows[1] != rows[2])
        std::abort();
}

std::string Utf16LE(std::u16string_view text, bool mark = true)
{
    return (mark ? "\xFF\xFE" : "") + ToUtf16LE(text);
}

// Each length has 16 bits, so the archive and the log must stay under 65536 bytes each. The seal
// needs no length because it comes last.
std::string Input(const std::string& archive, const std::string& log, const std::string& seal)
{
    std::string bytes;
    for (std::size_t n : {archive.size(), log.size()}) {
        bytes.push_back(static_cast<char>(n & 0xFF));
        bytes.push_back(static_cast<char>(n >> 8 & 0xFF));
    }
    return bytes + archive + log + seal;
}

}  // namespace

int FuzzAuditTrail(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // Each length is limited to what is left, so the subtractions cannot go below zero. With 10
    // bytes and a stated archive of 20, the archive gets 6 and log and seal are empty.
    const std::size_t archiveBytes = std::min(Count(data, 0), size - 4);
    const std::size_t logBytes = std::min(Count(data, 2), size - 4 - archiveBytes);
    const char* bytes = reinterpret_cast<const char*>(data) + 4;
    const std::u16string archive = DecodeUtf16(std::string_view(bytes, archiveBytes));
    const std::u16string log = DecodeUtf16(std::string_view(bytes + archiveBytes, logBytes));
    const std::string_view sealText(bytes + archiveBytes + logBytes, size - 4 - archiveBytes - logBytes);

    ListRows(0, archive, log);
    ListRows(1678752000, archive, log);  // 03/14/23
    (void)CheckTrail(archive, log, ParseSeal(sealText));
    (void)CheckTrail(archive, log, std::nullopt);

    // Sealed as they stand, archive and log verify (when the archive holds no seal line,
    // which would claim its own state).
    bool archiveSealed = false;
    SSeal seal;
    for (std::u16string_view text : {std::u16string_view(archive), std::u16string_view(log)}) {
        for (std::u16string_view line : SplitLines(text)) {
            // Comparing the data pointers tells which text is being read. A seal line in the log
            // is chained like any other line.
            if (text.data() == archive.data() && IsSealLine(line)) {
                archiveSealed = true;
                continue;
            }
            // Each digest builds on the one before, so the archive has to be chained ahead of the
            // log.
            seal.digest = ExtendChain(seal.digest, line);
            ++seal.lines;
        }
    }
    if (!archiveSealed && seal.lines > 0 && CheckTrail(archive, log, seal).state != EState::kVerified)
        std::abort();
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAuditTrailSeeds()
{
    const std::u16string first = u"03/13/23 11:59:59 PM  Yesterday";
    const std::u16string second = u"03/14/23 09:06:10 AM  Three lines:";
    SSeal seal;
    seal.digest = ExtendChain(ExtendChain({}, first), second);
    // Saved before the log lines extend the chain, because the archive's seal line covers only its
    // two lines.
    const Digest archived = seal.digest;
    std::u16string archive = first + u"\n" + second + u"\n" + SealLine(2, archived) + u"\n";
    const std::u16string log = u"second line\n03/14/23 09:07:00 AM  from 03/01/23 10:00:00 AM on\n";
    for (std::u16string_view line : SplitLines(log))
        seal.digest = ExtendChain(seal.digest, line);
    // Two archive lines and two log lines; the seal line itself is not counted.
    seal.lines = 4;
    seal.archivedLines = 2;
    seal.archivedDigest = archived;
    SSeal wrong = seal;
    // One flipped bit makes the digest wrong while the line counts and the archived digest still
    // match.
    wrong.digest[0] ^= 1;
    return {
        {"seed-sealed-trail", Input(Utf16LE(archive), Utf16LE(log), SealText(seal))},
        {"seed-changed-trail", Input(Utf16LE(archive), Utf16LE(log), SealText(wrong))},
        {"seed-log-only", Input("", Utf16LE(u"a\n13/45/23 09:00:00 AM  x\ny\n"), "")},
        {"seed-no-mark", Input("", Utf16LE(u"03/14/23 09:05:00 AM  Pump started\n", false), "")},
        {"seed-empty", Input("", "", "")},
    };
}
