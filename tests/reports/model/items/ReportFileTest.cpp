// The report file: byte layout, round trips, older string forms and refused files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <streambuf>
#include <vector>

#include "platform/ReplacementFile.h"
#include "reports/model/items/DataSetTexts.h"
#include "reports/model/items/ReportFile.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "tests/reports/model/items/ReportBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// An unused slot holds id -1, kind 0 and no name. These are the values a new item reports, so a
// slot left alone here matches one that was never linked.
struct LinkSlot {
    std::int32_t id = -1;
    std::uint32_t kind = 0;
    std::u16string name;
};

// The fields of one stored text item, defaults as a new item has them.
struct TextItemFields {
    // The key the item has in its report's list. It is stored apart from the name because renaming
    // an item does not change its key.
    std::u16string key;
    std::u16string name;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    // FieldsOf does not copy the flags, so expected bytes built through it rely on this default
    // being the one a new item has.
    std::uint8_t flags = 0x0B;
    std::uint32_t id = 0;
    // 4 is the mode of an item that follows no other; LinkTo changes it to 1.
    std::uint32_t linkMode = 4;
    LinkSlot links[4];
    // A new text's style. Centring turns it into 0x0D, which ExpectedBytesOf checks.
    std::uint8_t style = 0x0C;
    std::uint32_t textFlag = 1;
    std::u16string text;
    std::string face = "Microsoft Sans Serif";
    std::int32_t height = 13;
    std::uint8_t r = 0, g = 0, b = 0, effects = 0x20, useDefault = 1;
    std::uint16_t styleIndex = 1;
};

// Appends one item in stored order: key and kind, the part shared by all items from 0x0001 to the
// links, then the text part from 0x1D03 to the font. The order of the calls is the layout under
// test, so moving one changes what the tests demand of the writer.
void AppendTextItem(ReportBytes& out, const TextItemFields& f)
{
    out.Str(f.key).U32(0);  // key, kind text
    // The second number is the identity that the reader keeps: 0x1D01 here, 0x1D00 in the older
    // form tested below.
    out.U16(0x0001).U16(0x1D01).Str(f.name).I32(f.left).I32(f.top).I32(f.right).I32(f.bottom);
    out.U8(f.flags).U32(f.id).U32(f.linkMode);
    // All four slots are written, used or not, with no count in front of them. A reader has to
    // take exactly four.
    for (const LinkSlot& slot : f.links)
        out.I32(slot.id).U32(slot.kind).Str(slot.name);
    out.U16(0x1D03).U16(16).U8(f.style).U32(f.textFlag).Str(f.text);
    out.Font(f.face, f.height, 0, 0, f.r, f.g, f.b, f.effects, f.useDefault, f.styleIndex);
}

// Builds the payload alone; the 16-byte header with its length comes from Record. The item count
// stands before the items, so an empty list still writes a zero.
ReportBytes ReportRecord(const std::u16string& name, const std::u16string& title,
                         std::initializer_list<TextItemFields> items)
{
    ReportBytes out;
    out.U16(0x1D00).U16(16).Str(name).Str(title).U32(items.size());
    for (const TextItemFields& item : items)
        AppendTextItem(out, item);
    return out;
}

std::u16string U16(const CStr& text) { return text.Text(); }

// Takes from a live item what a test cannot know beforehand, above all its id and default name.
// Flags, text flag and font are not copied and keep the defaults of TextItemFields, so a caller
// whose item has another font must set those fields itself. The cast is unchecked: the node must
// hold a text item.
TextItemFields FieldsOf(const CReportItemNode& node)
{
    const auto* item = static_cast<const CReportTextData*>(node.GetObject());
    TextItemFields f;
    f.key = U16(node.GetKey());
    f.name = U16(item->GetName());
    f.left = item->GetRect().left;
    f.top = item->GetRect().top;
    f.right = item->GetRect().right;
    f.bottom = item->GetRect().bottom;
    f.id = item->GetId();
    f.linkMode = item->GetLinkMode();
    for (std::size_t i = 0; i < 4; ++i)
        f.links[i] = {item->GetLinkId(i), item->GetLinkKind(i), U16(item->GetLinkName(i))};
    f.style = item->GetStyle();
    f.text = U16(item->GetText());
    return f;
}

// A failed write marks the test as failed but does not stop it, so the caller still gets the bytes
// written so far.
std::string Written(const CReportModel& model)
{
    std::ostringstream out;
    EXPECT_TRUE(model.Write(out));
    return out.str();
}

// Passes the result on unchecked, because many callers expect a refusal and look at its error.
SReportFileResult ReadInto(CReportModel& model, const std::string& bytes)
{
    std::istringstream in(bytes);
    return model.Read(in);
}

// A model with columns of every kind and two reports of text items.
void FillModel(CReportModel& model)
{
    model.SetTitle(u"Reports of A.SMP");
    // The columns get the ids 0, 1 and 2 in the order they are made here, and ExpectedBytesOf
    // states those ids as plain numbers.
    CDataSetColumn* pressure = model.NewDataSetColumn()->GetObject();
    pressure->SetName(u"P/Po");
    const double values[] = {0.1, 0.25};
    pressure->SetValues(values, 2);
    CDataSetColumn* labels = model.NewDataSetColumn()->GetObject();
    labels->SetName(u"Label");
    labels->AppendString(u"a");
    // An empty string is an entry like any other: the column counts two strings, not one.
    labels->AppendString(u"");
    model.NewDataSetColumn();  // stays empty

    CReportTypeData* isotherm = model.AddReportType(u"Isotherm");
    isotherm->SetTitle(u"Isotherm Tabular Report");
    CReportTextData* heading = isotherm->AddTextItem();
    heading->SetRect({75, 0, 774, 25}, false);
    heading->SetText(u"Isotherm");
    heading->AlignCenter();
    CReportTextData* note = isotherm->AddTextItem();
    note->SetText(u"Notes \u00e9");
    // Differs from the default font in face, height, colour, effects and default flag, so a font
    // field that is written in the wrong place or skipped shows in the bytes.
    SReportFont font;
    font.SetFace(u"Arial", 16, 0);
    font.red = 10;
    font.green = 20;
    font.blue = 30;
    font.effects = 0x01;
    font.useDefaultStyle = 0;
    note->SetFont(font);
    // Changes both items: the note gets a forward link in slot 0 and the heading a back link in
    // slot 1. The heading's stored bytes therefore depend on this call too.
    note->LinkTo(heading, 6);

    CReportTypeData* log = model.AddReportType(u"Log");
    log->SetTitle(u"Sample Log");
    log->AddTextItem()->SetText(u"Empty log");
}

// Only fits a model filled by FillModel. Ids, names, places and texts of the items come from the
// model through FieldsOf; the columns, titles and the note's font are spelled out, so the writer
// is not compared with itself there.
ReportBytes ExpectedBytesOf(const CReportModel& model)
{
    ReportBytes file = ReportFileStart();
    // A column's payload is tag, version, id, name, kind, count and then the values. Kind 2 holds
    // numbers, kind 1 strings and kind 0 nothing, as the three records show.
    file.Record(2, ReportBytes().U16(0x1D07).U16(16).U32(0).Str(u"P/Po").U32(2).U32(2).F64(0.1).F64(0.25));
    file.Record(2, ReportBytes().U16(0x1D07).U16(16).U32(1).Str(u"Label").U32(1).U32(2).Str(u"a").Str(u""));
    // An empty column still has its record, with kind and count 0, so its id is not lost when the
    // file is read.
    file.Record(2, ReportBytes().U16(0x1D07).U16(16).U32(2).Str(u"").U32(0).U32(0));

    const CReportItemList& iso = model.FindReportType(u"Isotherm")->GetItems();
    // The items stand in the order they were added, heading first. Changing that order in
    // FillModel would swap the two here.
    auto it = iso.begin();
    TextItemFields heading = FieldsOf(*it++);
    TextItemFields note = FieldsOf(*it);
    EXPECT_EQ(heading.style, 0x0D);
    // The note's own font has to be filled in by hand, since FieldsOf leaves the default one in
    // place.
    note.face = "Arial";
    note.height = 16;
    note.r = 10, note.g = 20, note.b = 30, note.effects = 0x01, note.useDefault = 0, note.styleIndex = 0;
    note.linkMode = 1;
    // The link fields were copied from the model, so comparing bytes alone could not show a wrong
    // link. These checks tie them to the ids of the two items.
    EXPECT_EQ(note.links[0].id, static_cast<std::int32_t>(heading.id));
    EXPECT_EQ(note.links[0].kind, 6u);
    EXPECT_EQ(heading.links[1].id, static_cast<std::int32_t>(note.id));
    file.Record(3, ReportRecord(u"Isotherm", u"Isotherm Tabular Report", {heading, note}));
    file.Record(3, ReportRecord(u"Log", u"Sample Log", {FieldsOf(*model.FindReportType(u"Log")->GetItems().begin())}));
    // The title record comes last. A file that ends without it is refused as truncated.
    file.Record(4, ReportBytes().Str(u"Reports of A.SMP"));
    return file;
}

// A fixture with fixed ids, as a file written earlier would hold.
ReportBytes FixtureFile()
{
    // The two items are linked as LinkTo would leave them: the body follows the title through slot
    // 0, and the title names the body in slot 1. Only the forward link carries the kind, 12.
    TextItemFields first;
    first.key = u"title";
    first.name = u"title";
    first.left = 75, first.top = 10, first.right = 774, first.bottom = 35;
    first.id = 0x00010005;
    first.links[1] = {0x00020006, 0, u"body"};
    first.text = u"Report title";
    TextItemFields second;
    second.key = u"body";
    second.name = u"body";
    second.left = 75, second.top = 40, second.right = 774, second.bottom = 90;
    // From here on the second item departs from the defaults in nearly every field, so a reader
    // that skipped one and kept the default would fail the byte comparison.
    second.flags = 0x0F;
    second.id = 0x00020006;
    second.linkMode = 1;
    second.links[0] = {0x00010005, 12, u"title"};
    second.style = 0x4E;
    second.text = u"Line one\nLine two";
    second.face = "Courier New";
    second.r = 10, second.g = 20, second.b = 30, second.effects = 0x03, second.useDefault = 0;
    second.styleIndex = 7;
    // The only column has id 3, not 0, which shows that an id is read from the file and does not
    // come from the column's place.
    return ReportFileStart()
        .Record(2, ReportBytes().U16(0x1D07).U16(16).U32(3).Str(u"Vol").U32(2).U32(1).F64(12.5))
        .Record(3, ReportRecord(u"MP", u"MP Report", {first, second}))
        .Record(4, ReportBytes().Str(u"Fixture"));
}

// A stream buffer that only takes bytes: it can neither tell its place nor go back.
class OneWayBuffer : public std::streambuf {
public:
    // Everything that reached the buffer, in order, for the test to compare.
    std::string bytes;

protected:
    // No put area is ever set, so each single character put into the stream arrives here. An
    // end-of-file argument adds nothing; the return value is still not end-of-file, since that
    // would report a failure to the stream.
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            bytes.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    // Takes block writes whole. Returning fewer than n would make the stream set its bad bit.
    // Seeking is not overridden, so the base class answers every request for a place with -1.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        bytes.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

// Opened in binary so that no line end is translated on the way in. A file that cannot be opened
// gives an empty string, which then fails the caller's comparison.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The values index kStreamNames, so both lists must keep the same order and length.
enum class EStream { kString, kFile, kOneWay };
const char* const kStreamNames[] = {"string stream", "file stream", "one-way stream"};

// The model written to a stream of the kind, and the bytes that reached it.
std::string WrittenTo(const CReportModel& model, EStream kind)
{
    switch (kind) {
    case EStream::kString: return Written(model);
    case EStream::kFile: {
        // The folder lives until the case is left. The bytes are read while the return value is
        // built, before the folder object is destroyed.
        TempFolder folder;
        const std::filesystem::path path = folder / "W.REP";
        platform::CReplacementFile file(path);
        EXPECT_TRUE(model.Write(file.Stream()));
        // The file is read back by its path after Commit, so the comparison covers the finished
        // file and not just the open stream.
        EXPECT_TRUE(file.Commit());
        return FileBytes(path);
    }
    case EStream::kOneWay: {
        // Declared before the stream that points to it, so it is destroyed after that stream.
        OneWayBuffer buffer;
        std::ostream out(&buffer);
        // Guards the case itself: if the buffer could tell its place, the test would no longer
        // cover streams that cannot go back.
        EXPECT_EQ(out.tellp(), std::streampos(-1)) << "the stream must not tell its place";
        EXPECT_TRUE(model.Write(out));
        return buffer.bytes;
    }
    }
    // Not reached for the three named kinds; it only gives the function a value on every path.
    return {};
}

// Texts kept outside the column, as a long trail's are: "row 000000", "row 000001", ...
// ten characters each.
class NumberedTexts : public IDataSetTexts {
public:
    explicit NumberedTexts(std::size_t count) : m_count(count) {}
    std::size_t Count() const override { return m_count; }
    // The view points into m_text, so it holds only until the next call of At. Whoever needs a
    // text for longer has to copy it.
    std::u16string_view At(std::size_t index) const override
    {
        // Called before the text is built, so the hook sees the stream as it was when the text was
        // asked for. The test for an empty hook is needed because calling an empty std::function
        // throws.
        if (onRead)
            onRead(index);
        std::string digits = std::to_string(index);
        // Pads to six digits: index 42 becomes "000042". The index must not have more than six
        // digits, or the unsigned difference would wrap round.
        digits.insert(0, 6 - digits.size(), '0');
        m_text = u"row " + std::u16string(digits.begin(), digits.end());
        return m_text;
    }

    // Set by a test that wants to look at something each time a text is read; otherwise left
    // empty.
    std::function<void(std::size_t index)> onRead;

private:
    std::size_t m_count;
    // Mutable because At is const but has to keep the text its view points to.
    mutable std::u16string m_text;
};

// The 16 bytes in front of a payload: marker 2, kind 2, length 4 and two zero fields of 4. The
// length counts the payload without these 16 bytes.
ReportBytes RecordHeader(std::uint16_t kind, std::uint32_t length)
{
    return ReportBytes().U16(0x0367).U16(kind).U32(length).U32(0).U32(0);
}

}  // namespace

// Pins the stored form itself. A round trip would still pass if writer and reader were changed in
// the same wrong way; this comparison would not.
TEST(ReportFile, WritesTheLayoutFieldByField)
{
    CReportModel model;
    FillModel(model);
    EXPECT_EQ(Written(model), ExpectedBytesOf(model).str());
}

TEST(ReportFile, RoundTripGivesTheSameModelAndBytes)
{
    CReportModel model;
    FillModel(model);
    const std::string bytes = Written(model);

    CReportModel copy;
    ASSERT_TRUE(ReadInto(copy, bytes));
    // Equal bytes cover every stored field at once, item ids and default names included, so the
    // checks below only need to show that the getters give the values back.
    EXPECT_EQ(Written(copy), bytes);
    EXPECT_EQ(copy.GetTitle(), CStr(u"Reports of A.SMP"));
    ASSERT_EQ(copy.GetReportTypes().GetCount(), 2u);
    ASSERT_EQ(copy.GetDataSetColumns().GetCount(), 3u);
    // Exact comparison is right even for 0.1, because a number is stored as its 64-bit form and
    // not as text.
    EXPECT_EQ(copy.FindDataSetColumn(0)->GetNumbers(), (std::vector<double>{0.1, 0.25}));
    EXPECT_EQ(copy.FindDataSetColumn(1)->GetStrings().size(), 2u);
    EXPECT_EQ(copy.FindDataSetColumn(2)->GetKind(), kColumnEmpty);
    // The note is the second item of its report, so this also depends on the items keeping their
    // order.
    const auto* note = static_cast<const CReportTextData*>(
        std::next(copy.FindReportType(u"Isotherm")->GetItems().begin())->GetObject());
    EXPECT_EQ(note->GetText(), CStr(u"Notes \u00e9"));
    EXPECT_EQ(note->GetFont().face, CStr(u"Arial"));
    EXPECT_EQ(note->GetFont().height, 16);
    EXPECT_EQ(note->GetSecondLinkMode(), 4u);  // not stored
}

TEST(ReportFile, FixtureReadsFieldsAndWritesBackByteExact)
{
    const std::string bytes = FixtureFile().str();
    CReportModel model;
    ASSERT_TRUE(ReadInto(model, bytes));
    // Succeeds only if ids, keys and names are taken from the file. Fresh ones for the items read
    // would change the bytes.
    EXPECT_EQ(Written(model), bytes);

    CReportTypeData* report = model.FindReportType(u"MP");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetTitle(), CStr(u"MP Report"));
    ASSERT_EQ(report->GetItems().GetCount(), 2u);
    const auto* body = static_cast<const CReportTextData*>(std::next(report->GetItems().begin())->GetObject());
    EXPECT_EQ(body->GetId(), 0x00020006u);
    EXPECT_EQ(body->GetFlags(), 0x0F);
    EXPECT_EQ(body->GetRect(), (SReportRect{75, 40, 774, 90}));
    // Link ids are signed, since -1 marks an unused slot, while an item's own id is unsigned; both
    // stand for the same 32 bits.
    EXPECT_EQ(body->GetLinkId(0), 0x00010005);
    EXPECT_EQ(body->GetLinkKind(0), 12u);
    EXPECT_EQ(body->GetLinkName(0), CStr(u"title"));
    EXPECT_EQ(body->GetStyle(), 0x4E);
    EXPECT_EQ(body->GetText(), CStr(u"Line one\nLine two"));
    EXPECT_EQ(body->GetFont().face, CStr(u"Courier New"));
    EXPECT_EQ(body->GetFont().styleIndex, 7);
    EXPECT_EQ(body->GetFont().red, 10);
    EXPECT_EQ(body->GetFont().green, 20);
    EXPECT_EQ(body->GetFont().blue, 30);
    EXPECT_EQ(model.FindDataSetColumn(3)->GetNumbers(), std::vector<double>{12.5});
}

TEST(ReportFile, EmptyModelWritesMagicAndAnEmptyTitleRecord)
{
    CReportModel model;
    const std::string expected = ReportFileStart().Record(4, ReportBytes().Str(u"")).str();
    ASSERT_EQ(Written(model), expected);
    // Magic 4, header 16, and 7 for an empty text.
    ASSERT_EQ(expected.size(), 4u + 16u + 7u);

    CReportModel read;
    // The model starts with a title and a report, so a read that merely added to what is there
    // would leave them behind.
    read.SetTitle(u"old");
    read.AddReportType(u"old");
    ASSERT_TRUE(ReadInto(read, expected));
    EXPECT_TRUE(read.GetTitle().IsEmpty());
    EXPECT_EQ(read.GetReportTypes().GetCount(), 0u);
}

TEST(ReportFile, OlderStringFormsAndRecordVersionsRead)
{
    // Texts in the older narrow form, records of an earlier version number: the version
    // read is kept, the fields read alike, and a rewrite gives the current form.
    ReportBytes item;
    // Key "k" and name "old" differ on purpose: a reader that took one for the other would be
    // found by the name check below.
    item.LegacyStr("k").U32(0);
    // The identity here is 0x1D00 where the current form has 0x1D01. Both must be accepted, and
    // the one read stays available from the item.
    item.U16(0x0001).U16(0x1D00).LegacyStr("old").I32(1).I32(2).I32(3).I32(4).U8(0x0B).U32(9).U32(4);
    for (int i = 0; i < 4; ++i)
        item.I32(-1).U32(0).LegacyStr("");
    // The narrow byte 0xE9 has to become U+00E9, so older texts are converted to 16-bit characters
    // and not taken as UTF-8, where a lone 0xE9 would be invalid.
    item.U16(0x1D03).U16(12).U8(0x0C).U32(1).LegacyStr("caf\xe9");
    item.Font("Arial", 13, 0, 0, 0, 0, 0, 0x20, 1, 1);
    ReportBytes report;
    // The report has version 14, its text 12 and the column 15. Three different numbers show that
    // each part keeps its own.
    report.U16(0x1D00).U16(14).LegacyStr("R").LegacyStr("Old report").U32(1).Raw(item.str());
    const std::string file = ReportFileStart()
                                 .Record(2, ReportBytes().U16(0x1D07).U16(15).U32(0).LegacyStr("x").U32(1).U32(1).LegacyStr("s"))
                                 .Record(3, report)
                                 .Record(4, ReportBytes().LegacyStr("Old title"))
                                 .str();
    CReportModel model;
    ASSERT_TRUE(ReadInto(model, file));
    EXPECT_EQ(model.GetTitle(), CStr(u"Old title"));
    EXPECT_EQ(model.FindDataSetColumn(0)->GetVersionRead(), 15);
    EXPECT_EQ(model.FindDataSetColumn(0)->GetStrings().front(), CStr(u"s"));
    CReportTypeData* r = model.FindReportType(u"R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetVersionRead(), 14);
    const auto* text = static_cast<const CReportTextData*>(r->GetItems().begin()->GetObject());
    EXPECT_EQ(text->GetVersionRead(), 12);
    EXPECT_EQ(text->GetIdentityRead(), 0x1D00);
    EXPECT_EQ(text->GetText(), CStr(u"caf\u00e9"));
    EXPECT_EQ(text->GetName(), CStr(u"old"));
    EXPECT_EQ(text->GetSecondLinkMode(), 4u);

    // Rewritten, the same model reads back the same.
    CReportModel again;
    // The rewrite uses the current string form, so it cannot be compared with the old bytes. What
    // is checked is that writing, reading and writing once more changes nothing.
    ASSERT_TRUE(ReadInto(again, Written(model)));
    EXPECT_EQ(Written(again), Written(model));
}

TEST(ReportFile, LaterRecordOfAColumnIdReplacesTheEarlierOne)
{
    // Builds a record for column 4 holding the one number given; the next helper does the same for
    // column 5 with one string.
    auto numbers = [](double v) { return ReportBytes().U16(0x1D07).U16(16).U32(4).Str(u"n").U32(2).U32(1).F64(v); };
    auto strings = [](const std::u16string& s) {
        return ReportBytes().U16(0x1D07).U16(16).U32(5).Str(u"s").U32(1).U32(1).Str(s);
    };
    // The records of the two columns alternate, so a later record must find its column by id and
    // not simply replace the one read last.
    const std::string file = ReportFileStart()
                                 .Record(2, numbers(1.0))
                                 .Record(2, strings(u"first"))
                                 .Record(2, numbers(2.0))
                                 .Record(2, strings(u"second"))
                                 .Record(4, ReportBytes().Str(u""))
                                 .str();
    CReportModel model;
    ASSERT_TRUE(ReadInto(model, file));
    ASSERT_EQ(model.GetDataSetColumns().GetCount(), 2u);
    EXPECT_EQ(model.FindDataSetColumn(4)->GetNumbers(), std::vector<double>{2.0});
    // Stops the test on a wrong count, because front() of an empty vector is undefined.
    ASSERT_EQ(model.FindDataSetColumn(5)->GetStrings().size(), 1u);
    EXPECT_EQ(model.FindDataSetColumn(5)->GetStrings().front(), CStr(u"second"));
    // With ids 4 and 5 in use the next free id is 0, not 6: gaps below the highest id are used.
    EXPECT_EQ(model.NextFreeColumnId(), 0u);
}

TEST(ReportFile, LaterReportOfANameReplacesTheEarlierOne)
{
    const std::string file = ReportFileStart()
                                 .Record(3, ReportRecord(u"A", u"first", {}))
                                 .Record(3, ReportRecord(u"B", u"other", {}))
                                 .Record(3, ReportRecord(u"A", u"second", {}))
                                 .Record(4, ReportBytes().Str(u""))
                                 .str();
    CReportModel model;
    ASSERT_TRUE(ReadInto(model, file));
    ASSERT_EQ(model.GetReportTypes().GetCount(), 2u);
    EXPECT_EQ(model.FindReportType(u"A")->GetTitle(), CStr(u"second"));
    // The replaced report also loses its place. "A" was read first, but its later record puts it
    // behind "B".
    EXPECT_EQ(model.GetReportTypes().begin()->GetKey(), CStr(u"B"));
}

TEST(ReportFile, RecordOfAnUnknownKindIsPassedByItsLength)
{
    // The unknown record has kind 5, and its 6-byte payload ends in 0x0367, the marker that begins
    // a record. A reader that searched for the next marker instead of using the length would start
    // a record inside the payload.
    const std::string file = ReportFileStart()
                                 .Record(3, ReportRecord(u"A", u"a", {}))
                                 .Record(5, ReportBytes().U32(0xDEADBEEF).U16(0x0367))
                                 .Record(4, ReportBytes().Str(u"T"))
                                 .str();
    CReportModel model;
    ASSERT_TRUE(ReadInto(model, file));
    EXPECT_EQ(model.GetReportTypes().GetCount(), 1u);
    EXPECT_EQ(model.GetTitle(), CStr(u"T"));
}

// Files that are not whole: each is refused with its error and the model keeps what it had.
TEST(ReportFile, DamagedFilesAreRefusedAndTheModelIsUntouched)
{
    const std::string good = FixtureFile().str();
    // The first record begins right behind the four bytes of the magic.
    const std::size_t firstRecord = 4;
    std::string badMarker = good;
    // Numbers are stored low byte first, so this turns the marker 0x0367 into 0x0368.
    badMarker[firstRecord] = 0x68;
    std::string longLength = good;
    // The length follows marker and kind, 4 bytes into the header. The column's payload is 39
    // bytes: 2 + 2 + 4, "Vol" 15, 4, 4 and one number of 8. Adding or taking one gives 40 or 38
    // and changes only the low byte.
    longLength[firstRecord + 4] = static_cast<char>(longLength[firstRecord + 4] + 1);  // one byte too many
    std::string shortLength = good;
    shortLength[firstRecord + 4] = static_cast<char>(shortLength[firstRecord + 4] - 1);
    std::string badItemKind = good;
    // Looks for an item's kind 0 together with the 0x0001 and 0x1D01 behind it. The length 8 must
    // be given, because a string built from the bare literal would end at its first zero byte.
    const std::size_t kindAt = good.find(std::string("\x00\x00\x00\x00\x01\x00\x01\x1D", 8));
    ASSERT_NE(kindAt, std::string::npos);
    // Makes the kind of the first item 9, for which there is no item. The check above keeps a
    // failed search from being used as an index.
    badItemKind[kindAt] = 9;
    const std::string noTitle = ReportFileStart().Record(3, ReportRecord(u"A", u"a", {})).str();
    // A title record with no payload at all. That is not the same as an empty title, which still
    // takes 7 bytes.
    const std::string emptyTitleRecord = ReportFileStart().Raw(ReportBytes().U16(0x0367).U16(4).U32(0).U32(0).U32(0).str()).str();

    struct Case {
        const char* what;
        std::string bytes;
        EReportFileError error;
    };
    // The cuts are counted from the fixture's end: its title record is 16 + 23 bytes, "Fixture"
    // being 9 + 14. Cutting 39 therefore leaves whole records but no title, and cutting 40 also
    // takes the last byte of the report. The cut at 12 leaves 8 of the first header's 16 bytes.
    const Case cases[] = {
        {"empty file", "", EReportFileError::kNotReportFile},
        {"wrong magic", "\x0F\x07\x06\x04" + good.substr(4), EReportFileError::kNotReportFile},
        {"magic only", good.substr(0, 4), EReportFileError::kTruncated},
        {"cut inside a header", good.substr(0, 12), EReportFileError::kTruncated},
        {"cut inside a report record", good.substr(0, good.size() - 40), EReportFileError::kTruncated},
        {"cut before the title record", good.substr(0, good.size() - (16 + 23)), EReportFileError::kTruncated},
        {"one byte short", good.substr(0, good.size() - 1), EReportFileError::kTruncated},
        {"trailing byte", good + '\0', EReportFileError::kTruncated},
        {"record marker wrong", badMarker, EReportFileError::kBadRecordHeader},
        {"payload longer than its column", longLength, EReportFileError::kBadRecord},
        {"payload shorter than its column", shortLength, EReportFileError::kBadRecord},
        {"item of unknown kind", badItemKind, EReportFileError::kBadRecord},
        {"no title record", noTitle, EReportFileError::kTruncated},
        {"empty title payload", emptyTitleRecord, EReportFileError::kBadRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CReportModel model;
        FillModel(model);
        const std::string before = Written(model);
        // The bytes alone would not show a model rebuilt with equal content. The pointer does:
        // after a refused read the reports must be the same objects, so pointers held elsewhere
        // stay good.
        CReportTypeData* kept = model.FindReportType(u"Isotherm");
        const SReportFileResult result = ReadInto(model, c.bytes);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(result.detail.empty());
        EXPECT_EQ(Written(model), before);
        EXPECT_EQ(model.FindReportType(u"Isotherm"), kept);
    }
}

TEST(ReportFile, CorruptCountsDoNotExhaustMemory)
{
    // A column that claims four thousand million numbers and a report that claims as
    // many items: refused at the first missing entry.
    const std::string column = ReportFileStart()
                                   .Record(2, ReportBytes().U16(0x1D07).U16(16).U32(0).Str(u"").U32(2).U32(0xFFFFFFFF))
                                   .Record(4, ReportBytes().Str(u""))
                                   .str();
    const std::string report = ReportFileStart()
                                   .Record(3, ReportBytes().U16(0x1D00).U16(16).Str(u"A").Str(u"").U32(0xFFFFFFFF))
                                   .Record(4, ReportBytes().Str(u""))
                                   .str();
    for (const std::string& bytes : {column, report}) {
        CReportModel model;
        // The error is a bad record and not a truncated file, because each record is as long as
        // its header says; only the count inside runs past the payload.
        EXPECT_EQ(ReadInto(model, bytes).error, EReportFileError::kBadRecord);
    }
}

// Two columns, one report and a title, the record lengths counted by hand; every kind of
// stream gets the same bytes, whether it can go back to fill a length in or not.
TEST(ReportFile, EveryKindOfStreamGetsTheHandCountedBytes)
{
    CReportModel model;
    model.SetTitle(u"Run");
    CDataSetColumn* numbers = model.NewDataSetColumn()->GetObject();
    numbers->SetName(u"P");
    const double values[] = {0.5, 2.0};
    numbers->SetValues(values, 2);
    CDataSetColumn* labels = model.NewDataSetColumn()->GetObject();
    labels->SetName(u"Label");
    labels->AppendString(u"ab");
    labels->AppendString(u"");
    model.AddReportType(u"R")->SetTitle(u"T");

    // A text is 9 bytes (mark, form, byte count) and 2 a character and 2 for its end,
    // 7 bytes when empty.
    // Column 0: tag 2, version 2, id 4, "P" 11, kind 4, count 4, two numbers 16 = 43.
    // Column 1: 2 + 2 + 4, "Label" 19, kind 4, count 4, "ab" 13, "" 7 = 55.
    // Report: tag 2, version 2, "R" 11, "T" 11, item count 4 = 30.
    // Title: "Run" 15.
    const std::string expected =
        ReportFileStart()
            .Raw(RecordHeader(2, 43).str())
            .U16(0x1D07).U16(16).U32(0).Str(u"P").U32(2).U32(2).F64(0.5).F64(2.0)
            .Raw(RecordHeader(2, 55).str())
            .U16(0x1D07).U16(16).U32(1).Str(u"Label").U32(1).U32(2).Str(u"ab").Str(u"")
            .Raw(RecordHeader(3, 30).str())
            .U16(0x1D00).U16(16).Str(u"R").Str(u"T").U32(0)
            .Raw(RecordHeader(4, 15).str())
            .Str(u"Run")
            .str();
    // 211 bytes in all. Checking the hand count against the helper first means that a mistake in
    // building the expected bytes is not taken for one in the writer.
    ASSERT_EQ(expected.size(), 4u + (16 + 43) + (16 + 55) + (16 + 30) + (16 + 15));
    for (EStream kind : {EStream::kString, EStream::kFile, EStream::kOneWay}) {
        SCOPED_TRACE(kStreamNames[static_cast<int>(kind)]);
        // The length stands before the payload. On the one-way stream it cannot be filled in
        // afterwards, so equal bytes there mean that it was right when the header went out.
        EXPECT_EQ(WrittenTo(model, kind), expected);
    }
}

// A column of 70,000 texts from their source: its record's length is the bytes up to the
// title record, whatever the stream.
TEST(ReportFile, ALargeColumnFromItsSourceGetsItsLength)
{
    constexpr std::size_t kRows = 70000;
    CReportModel model;
    model.SetTitle(u"T");
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(u"Big");
    // The column gets its rows through the source instead of AppendString, the path a long column
    // takes.
    column->SetTexts(std::make_shared<NumberedTexts>(kRows));

    // Tag 2, version 2, id 4, "Big" 15, kind 4, count 4, then 70,000 texts of ten
    // characters, 29 bytes each: 31 + 2,030,000.
    constexpr std::uint32_t kPayload = 2030031;
    // Offset of the title record: 4 + 16 + 2,030,031 = 2,030,051.
    constexpr std::size_t kTitleAt = 4 + 16 + kPayload;
    for (EStream kind : {EStream::kString, EStream::kFile, EStream::kOneWay}) {
        SCOPED_TRACE(kStreamNames[static_cast<int>(kind)]);
        const std::string bytes = WrittenTo(model, kind);
        // Comes first and stops the test, because substr throws when it starts past the end of a
        // string that is too short.
        ASSERT_EQ(bytes.size(), kTitleAt + 16 + 11);
        EXPECT_EQ(bytes.substr(4, 16), RecordHeader(2, kPayload).str());
        EXPECT_EQ(bytes.substr(20, 31), ReportBytes().U16(0x1D07).U16(16).U32(0).Str(u"Big").U32(1).U32(70000).str());
        EXPECT_EQ(bytes.substr(20 + 31, 29), ReportBytes().Str(u"row 000000").str());
        // The last text ends exactly where the title record begins; a length wrong by even one
        // byte would break this or the next check.
        EXPECT_EQ(bytes.substr(kTitleAt - 29, 29), ReportBytes().Str(u"row 069999").str());
        EXPECT_EQ(bytes.substr(kTitleAt), RecordHeader(4, 11).Str(u"T").str());
    }
}

// Written to a stream that can go back, a column's texts go out as the source gives them:
// when a text is read, the ones before it are on the stream already, so the column is
// never held whole in memory.
TEST(ReportFile, EachTextOfASourceIsOnTheStreamBeforeTheNextIsRead)
{
    constexpr std::size_t kRows = 1000;
    auto texts = std::make_shared<NumberedTexts>(kRows);
    CReportModel model;
    model.NewDataSetColumn()->GetObject()->SetName(u"Big");
    model.FindDataSetColumn(0)->SetTexts(texts);

    TempFolder folder;
    platform::CReplacementFile file(folder / "W.REP");
    std::ostringstream string(std::ios::out | std::ios::binary);
    // Only streams that can tell their place take part. On a one-way stream tellp gives -1, and
    // every text would count as behind.
    for (std::ostream* out : {static_cast<std::ostream*>(&string), &file.Stream()}) {
        std::size_t behind = 0;
        // For index 0 the stream must have reached at least 51, for index 3 at least 51 + 87 =
        // 138. Being further on is allowed; being short means a text was asked for while an
        // earlier one was still held back.
        texts->onRead = [&](std::size_t index) {
            // Magic 4, header 16, the column's fields 31 ("Big" 15), then 29 a text.
            if (out->tellp() < static_cast<std::streamoff>(4 + 16 + 31 + 29 * index))
                ++behind;
        };
        ASSERT_TRUE(model.Write(*out));
        EXPECT_EQ(behind, 0u) << "texts read before the ones before them were written";
    }
    // The hook refers to variables of the loop that are gone by now, while the source lives on, so
    // it must not be called again.
    texts->onRead = {};
}

TEST(ReportFile, SavesAndLoadsThroughAFile)
{
    TempFolder folder;
    CReportModel model;
    FillModel(model);
    const auto path = folder / "RUN.REP";
    ASSERT_TRUE(SaveReportFile(model, path));

    CReportModel read;
    ASSERT_TRUE(LoadReportFile(read, path));
    EXPECT_EQ(Written(read), Written(model));

    // A file that is not there has an error of its own, so a caller can tell it from a damaged
    // one.
    const SReportFileResult missing = LoadReportFile(read, folder / "NONE.REP");
    EXPECT_EQ(missing.error, EReportFileError::kCannotOpen);
    // Saving does not create missing folders; it fails with kCannotWrite.
    const SReportFileResult unwritable = SaveReportFile(model, folder / "no-folder" / "X.REP");
    EXPECT_EQ(unwritable.error, EReportFileError::kCannotWrite);
}

// A save replaces an old file whole, longer as it was; one that cannot replace what is
// there leaves it and no temporary file beside it.
TEST(ReportFile, SaveReplacesTheFileWholeOrLeavesItAsItWas)
{
    TempFolder folder;
    CReportModel model;
    FillModel(model);
    const auto path = folder / "RUN.REP";
    // The old content is longer than the new file, so writing over it in place would leave a tail
    // of x. The temporary stream closes at the end of this statement, before the save starts.
    std::ofstream(path, std::ios::binary) << std::string(20000, 'x');
    ASSERT_TRUE(SaveReportFile(model, path));
    EXPECT_EQ(FileBytes(path), ExpectedBytesOf(model).str());

    const auto blocked = folder / "DIR.REP";  // a folder where the file would go
    // A folder under the target's name makes the save fail at a path that exists, unlike the
    // missing folder tested above. The file inside it shows whether its content survives.
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked / "inside", std::ios::binary) << "kept";
    EXPECT_EQ(SaveReportFile(model, blocked).error, EReportFileError::kCannotWrite);
    EXPECT_EQ(FileBytes(blocked / "inside"), "kept");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // A temporary file left over from either save would appear here as a third name.
    EXPECT_EQ(names, (std::vector<std::string>{"DIR.REP", "RUN.REP"}));
}

// Every cut and every single damaged byte of a good file either reads or is refused with
// the model untouched; none crashes.
TEST(ReportFile, EveryCutAndDamagedByteIsHandled)
{
    const std::string good = FixtureFile().str();
    CReportModel model;
    FillModel(model);
    const std::string before = Written(model);
    // Runs from the empty file to one byte short of the whole, so every cut must be refused. One
    // model serves all rounds, because each round checks that the refusal left it unchanged.
    for (std::size_t n = 0; n < good.size(); ++n) {
        ASSERT_FALSE(ReadInto(model, good.substr(0, n))) << "cut at " << n;
        ASSERT_EQ(Written(model), before) << "cut at " << n;
    }
    for (std::size_t at = 0; at < good.size(); ++at)
        for (int value : {0x00, 0xFF, static_cast<std::uint8_t>(good[at]) ^ 0x80}) {
            // Each byte is tried as 0x00, as 0xFF and with its top bit flipped, such as 0x67
            // becoming 0xE7. A value can equal the byte already there, and then the file is simply
            // the good one.
            std::string bytes = good;
            bytes[at] = static_cast<char>(value);
            // A new model for every try, since some damaged files still read and would replace the
            // content that the next try is compared with.
            CReportModel fresh;
            FillModel(fresh);
            const std::string freshBefore = Written(fresh);
            // Only a refusal is checked further. A changed letter or number can still make a
            // well-formed file, so reading it is a proper outcome.
            if (!ReadInto(fresh, bytes)) {
                ASSERT_EQ(Written(fresh), freshBefore) << "byte " << at;
            }
        }
}

}  // namespace VESTRA_TEST_FILE
