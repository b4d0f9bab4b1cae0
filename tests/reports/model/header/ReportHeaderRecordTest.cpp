// The header record: its bytes, every older version, and refused records.
#include <gtest/gtest.h>

#include <sstream>

#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/header/HeaderTestSupport.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// A header filled the way a report run fills one.
void Fill(CReportHeaderData& h)
{
    h.SetTitle(u"Isotherm Report");
    h.SetProgramName(u"Tolvane 4850");
    h.SetSampleInfo(u"Alumina", u"Kim", 4, 0);
    h.SetPageNumber(2);
    h.AddInfoRow(u"Operator:", u"Kim");
    // Three parameters show how the pairs alternate: Gas goes to columns 0xFF0007 and 0xFF0008,
    // Bath to 0xFF0009 and 0xFF000A, and Mass returns to the first pair as its second row.
    // FilledHeaderRecordBytes spells out this result, so a change here must be matched there.
    h.AddParameter(u"Gas:", u"N2");
    h.AddParameter(u"Bath:", u"77 K");
    h.AddParameter(u"Mass:", u"0.1 g");
    h.AddNote(u"first note");
    h.SetComment(u"degassed twice");
    // Two preparation columns are laid out before their cells are filled. They take the ids
    // 0xFF000C and 0xFF000D, right after the notes column 0xFF000B, and raise the stored column
    // count from 11 to 13.
    h.PreparePrepTable(2);
    h.AddPrepCell(0, u"110 C");
    h.AddPrepCell(1, u"2 h");
    h.ShowLogo(false);
    h.GetLogo()->SetBitmapData({'B', 'M', 1, 2, 3});
}

std::string Written(const CReportHeaderData& h)
{
    std::ostringstream out;
    h.Write(out);
    return out.str();
}

// Compares a source header a with b, the header that read a's record. A failed ASSERT leaves just
// this helper, so the calling test goes on to its own checks. The column objects of the two
// headers differ, so the binding is checked on b alone.
void ExpectSameContents(const CReportHeaderData& a, const CReportHeaderData& b)
{
    EXPECT_EQ(a.GetTitleItem()->GetText(), b.GetTitleItem()->GetText());
    EXPECT_EQ(a.GetRemark()->GetText(), b.GetRemark()->GetText());
    EXPECT_EQ(a.IsTitleShown(), b.IsTitleShown());
    EXPECT_EQ(a.IsLogoShown(), b.IsLogoShown());
    EXPECT_EQ(a.GetPrepColumnCount(), b.GetPrepColumnCount());
    // The loop below walks a's keys, so an extra column in b would go unseen without equal counts.
    ASSERT_EQ(a.GetColumns().GetCount(), b.GetColumns().GetCount());
    for (const CDataSetColumnNode& node : a.GetColumns())
        EXPECT_EQ(ColumnTexts(a, node.GetKey()), ColumnTexts(b, node.GetKey())) << std::hex << node.GetKey();
    const CReportTableData* ta[] = {a.GetIdentificationTable(), a.GetInfoTable(), a.GetParameterTable(),
                                    a.GetNotesTable(), a.GetPrepTable()};
    const CReportTableData* tb[] = {b.GetIdentificationTable(), b.GetInfoTable(), b.GetParameterTable(),
                                    b.GetNotesTable(), b.GetPrepTable()};
    // The bound 5 is the length of ta and tb; a table added to the arrays needs it raised too. The
    // trace gives the failing table's place in them.
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(ta[t]->GetColumnCount(), tb[t]->GetColumnCount());
        for (std::size_t c = 0; c < ta[t]->GetColumnCount(); ++c) {
            EXPECT_EQ(ta[t]->GetColumn(c)->columnWidth, tb[t]->GetColumn(c)->columnWidth);
            EXPECT_EQ(ta[t]->GetColumn(c)->title, tb[t]->GetColumn(c)->title);
            EXPECT_EQ(ta[t]->GetColumn(c)->GetAlignment(), tb[t]->GetColumn(c)->GetAlignment());
            // Each table column is bound to the reading header's own column.
            ASSERT_NE(tb[t]->GetColumn(c)->dataSetColumn, nullptr);
            EXPECT_EQ(tb[t]->GetColumn(c)->dataSetColumn,
                      b.FindColumn(static_cast<std::uint32_t>(tb[t]->GetColumn(c)->dataSetColumnId)));
        }
    }
}

}  // namespace

TEST(ReportHeaderRecord, NewHeaderRecordBytes)
{
    CReportHeaderData h;
    const ReportBytes expected =
        HeaderRecord(h, 19, 11, NewHeaderColumns(11), EmptyLogoRecord(*h.GetLogo()));
    EXPECT_EQ(Written(h), expected.str());
    // The header's own fields right after the item base: marker, version, both flags,
    // no preparation columns, 11 column records.
    const std::string bytes = Written(h);
    const std::size_t own = ItemBaseRecord(h, 0x0B).size();
    // 14 bytes, low byte first: marker 0x1D0B, version 0x13 = 19, title flag 1, logo flag 1 and
    // preparation count 0 in two bytes apiece, then the count 11 in four. The length is passed to
    // std::string because the literal holds zero bytes, at the first of which it would otherwise
    // end.
    EXPECT_EQ(bytes.substr(own, 14), std::string("\x0B\x1D\x13\x00\x01\x00\x01\x00\x00\x00\x0B\x00\x00\x00", 14));
}

TEST(ReportHeaderRecord, FilledHeaderRecordBytes)
{
    CReportHeaderData h;
    Fill(h);
    ReportBytes columns;
    columns.Raw(ColumnRecord(0xFF0001, {u"Tolvane 4850", u""}).str());
    columns.Raw(ColumnRecord(0xFF0002, {u"Alumina", u"S/N: Kim  Sample No. 4"}).str());
    columns.Raw(ColumnRecord(0xFF0003, {u"Page 2"}).str());
    columns.Raw(ColumnRecord(0xFF0004, {u""}).str());
    columns.Raw(ColumnRecord(0xFF0005, {u"Operator:"}).str());
    columns.Raw(ColumnRecord(0xFF0006, {u"Kim"}).str());
    columns.Raw(ColumnRecord(0xFF0007, {u"Gas:", u"Mass:"}).str());
    columns.Raw(ColumnRecord(0xFF0008, {u"N2", u"0.1 g"}).str());
    columns.Raw(ColumnRecord(0xFF0009, {u"Bath:"}).str());
    columns.Raw(ColumnRecord(0xFF000A, {u"77 K"}).str());
    columns.Raw(ColumnRecord(0xFF000B, {u"first note"}).str());
    columns.Raw(ColumnRecord(0xFF000C, {u"110 C"}).str());
    columns.Raw(ColumnRecord(0xFF000D, {u"2 h"}).str());
    ReportBytes logo = ItemBaseRecord(*h.GetLogo(), 0x13);
    // The hidden logo still stores its picture: marker 0x1D05, the image record's own version 18,
    // kind 1 for bitmap data, length 5 and the five bytes given in Fill.
    logo.U16(0x1D05).U16(18).U8(1).U32(5).U8('B').U8('M').U8(1).U8(2).U8(3);
    EXPECT_EQ(Written(h), HeaderRecord(h, 19, 13, columns, logo, 1, 0).str());
}

TEST(ReportHeaderRecord, RoundTripKeepsLayoutTextsWidthsAndFlags)
{
    CReportHeaderData source;
    Fill(source);
    // Fill has hidden the logo already, so both flags now differ from a new header's and cannot
    // pass by being left at their defaults.
    source.ShowTitle(false);
    std::istringstream in(Written(source));
    CReportHeaderData read;
    ASSERT_TRUE(read.Read(in));
    // Reading must stop exactly at the record's end, since whatever follows in a stream would
    // otherwise be read from the wrong place.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    ExpectSameContents(source, read);
    EXPECT_EQ(read.GetVersionRead(), 19);
    EXPECT_EQ(read.GetId(), source.GetId());
    EXPECT_EQ(read.GetName(), source.GetName());
    EXPECT_EQ(read.GetLogo()->GetData(), source.GetLogo()->GetData());
    EXPECT_EQ(read.GetLogo()->GetImageKind(), kImageBitmapData);
    EXPECT_EQ(read.GetTitleItem()->GetFont().height, 14);
    // The sub-item list is keyed by the names read.
    for (const auto& node : read.GetSubItems())
        EXPECT_EQ(node.GetKey(), node.GetObject()->GetName());
    // The counters are not stored: filling starts afresh.
    EXPECT_EQ(read.GetParameterRows(), 0);
    EXPECT_EQ(read.GetNoteLines(), 0);
    EXPECT_EQ(Written(read), Written(source));
}

TEST(ReportHeaderRecord, OlderVersionsLeaveTheLaterPartsAtTheirDefaults)
{
    // The source's notes, remark and preparation parts are not in the older records.
    CReportHeaderData source;
    source.SetTitle(u"Old Report");
    source.SetProgramName(u"Tolvane 4850");
    source.AddInfoRow(u"Operator:", u"Kim");
    source.AddParameter(u"Gas:", u"N2");
    source.AddNote(u"note");
    source.SetComment(u"remark");
    source.SetLogoSize(1.0, 2.0);

    // columns is the number of column records written. Version 16 is tried with 10 and with 11, as
    // the notes column 0xFF000B may be absent or present there.
    struct Case {
        std::uint16_t version;
        std::size_t columns;
        bool notes, remark;
    };
    for (const Case& c : {Case{16, 10, false, false}, Case{16, 11, false, false}, Case{17, 11, true, false},
                          Case{18, 11, true, true}}) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", " << c.columns << " columns");
        ReportBytes columns;
        // With 10 the limit is 0xFF0001 + 10 = 0xFF000B, so the last column written is 0xFF000A
        // and the notes column stays out; with 11 it is the last one in.
        for (const CDataSetColumnNode& node : source.GetColumns())
            if (node.GetKey() < 0xFF0001 + c.columns)
                columns.Raw([&] { std::ostringstream o; node.GetObject()->Write(o); return o.str(); }());
        // Title flag 0 and logo flag 1 are unequal, so reading them in the wrong order would fail
        // the two flag checks below.
        const ReportBytes record =
            HeaderRecord(source, c.version, static_cast<std::uint32_t>(c.columns), columns,
                         EmptyLogoRecord(*source.GetLogo()), 0, 1);
        std::istringstream in(record.str());
        CReportHeaderData h;
        ASSERT_TRUE(h.Read(in));
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
        EXPECT_EQ(h.GetVersionRead(), c.version);
        EXPECT_FALSE(h.IsTitleShown());
        EXPECT_TRUE(h.IsLogoShown());
        EXPECT_EQ(h.GetTitleItem()->GetText().Text(), u"Old Report");
        EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{325, 25, 525, 125}));
        EXPECT_EQ(ColumnTexts(h, 0xFF0001), (std::vector<std::u16string>{u"Tolvane 4850", u""}));
        EXPECT_EQ(ColumnTexts(h, 0xFF0006), std::vector<std::u16string>{u"Kim"});
        EXPECT_EQ(ColumnTexts(h, 0xFF0008), std::vector<std::u16string>{u"N2"});
        EXPECT_EQ(h.GetInfoTable()->GetColumn(1)->GetCellText(0).Text(), u"Kim");
        // The note's text hangs on the column record and not on the version: version 16 with 11
        // columns shows it, because the notes table that h set up for itself is bound to column
        // 0xFF000B. With 10 columns the cell is empty.
        EXPECT_EQ(h.GetNotesTable()->GetColumn(0)->GetCellText(0).Text(), c.columns > 10 ? u"note" : u"");
        // The remark arrives from version 18 on, with the "Comments: " lead that SetComment puts
        // before the text.
        EXPECT_EQ(h.GetRemark()->GetText().Text(), c.remark ? u"Comments: remark" : u"");
        EXPECT_EQ(h.GetPrepColumnCount(), 0);
        EXPECT_EQ(h.GetPrepTable()->GetColumnCount(), 0u);
        EXPECT_EQ(h.GetNotesTable()->GetColumn(0)->columnWidth, 700);
    }
}

TEST(ReportHeaderRecord, UnknownVersionIsRefusedAndChangesNothing)
{
    CReportHeaderData h;
    h.SetTitle(u"changed");
    h.AddNote(u"note");
    const std::string before = Written(h);
    HintRecorder view;
    view.Attach(&h);
    // The nearest numbers outside the accepted range 16 to 19.
    for (std::uint16_t version : {15, 20}) {
        SCOPED_TRACE(version);
        CReportHeaderData source;
        // What follows the version is a version-19 body; nothing says where the body of
        // another version ends.
        const std::string good =
            HeaderRecord(source, 19, 11, NewHeaderColumns(11), EmptyLogoRecord(*source.GetLogo())).str();
        // The unpatched bytes are read first, so the refusal further down can come from the
        // version alone.
        CReportHeaderData control;
        std::istringstream goodIn(good);
        ASSERT_TRUE(control.Read(goodIn));
        std::string bytes = good;
        // Skips the two marker bytes and changes the version's low byte; the high byte is 0 for
        // 15, 19 and 20 alike.
        bytes[ItemBaseRecord(source, 0x0B).size() + 2] = static_cast<char>(version);  // after the marker
        std::istringstream in(bytes);
        EXPECT_FALSE(h.Read(in));
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Written(h), before);
    }
    // The recorder would hold a hint had a refused read announced a change.
    EXPECT_TRUE(view.hints.empty());
    view.Detach();
}

TEST(ReportHeaderRecord, ShortOrBrokenRecordIsRefusedAndChangesNothing)
{
    CReportHeaderData source;
    Fill(source);
    const std::string full = Written(source);

    CReportHeaderData target;
    target.SetTitle(u"kept");
    target.AddNote(u"kept note");
    const std::string before = Written(target);
    HintRecorder view;
    view.Attach(&target);
    // Every cut, from inside the item base to the last byte of the preparation table.
    for (std::size_t cut = 0; cut < full.size(); cut += (cut < 400 ? 1 : 7)) {
        std::istringstream in(full.substr(0, cut));
        ASSERT_FALSE(target.Read(in)) << cut;
        EXPECT_TRUE(in.fail());
    }
    EXPECT_EQ(Written(target), before);
    EXPECT_TRUE(view.hints.empty());

    // More column records than the header holds.
    CReportHeaderData plain;
    // plain has no preparation columns and so holds 11; the twelfth record has no column to go to.
    ReportBytes tooMany = HeaderRecord(plain, 19, 12, NewHeaderColumns(12), EmptyLogoRecord(*plain.GetLogo()));
    std::istringstream in(tooMany.str());
    EXPECT_FALSE(target.Read(in));
    EXPECT_EQ(Written(target), before);

    // A preparation count its column records do not match, and one whose column
    // records are missing: both refused without laying out 65535 columns first.
    for (std::uint32_t count : {11u, 11u + 65535u}) {
        ReportBytes broken = ItemBaseRecord(plain, 0x0B);
        broken.U16(0x1D0B).U16(19).U16(1).U16(1).U16(65535).U32(count).Raw(NewHeaderColumns(11).str());
        std::istringstream brokenIn(broken.str());
        EXPECT_FALSE(target.Read(brokenIn)) << count;
    }
    EXPECT_EQ(Written(target), before);
    EXPECT_TRUE(view.hints.empty());
    view.Detach();
}

}  // namespace VESTRA_TEST_FILE
