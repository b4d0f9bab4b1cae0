// The degas conditions: the stored record of every version byte for byte, the step made
// from the single values, damaged tables, the kind and layout the per-file flags choose,
// the report tables of each layout and the stand-alone conditions file.
#include "sample/degas/DegasCond.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "sample/SampleLibrary.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/sample/degas/DegasRecordBytes.h"
#include "tests/sample/tube/SectionFileFixture.h"

namespace VESTRA_TEST_FILE {

using namespace section_files;
using namespace table_read_back;

namespace {

// Chainable builder for the expected bytes. The records are put together field by field here,
// independently of the code that reads and writes them.
class CBytes : public TLittleEndianBytes<CBytes> {};

// Expected titles and labels are looked up by number, so the tests do not repeat the wording.
std::string Text(unsigned id)
{
    return CStr(id).ToUtf8();
}

// The step every table below holds, and the default mantle rate it stores.
std::string Step(double soakTemp, double rate, std::uint16_t soakTime)
{
    // Taken from a default entry, so the expected bytes follow the default instead of repeating
    // its value. The rate is stored twice, once for each of the two ramp rates a step keeps.
    const double mantle = CDegasTableEntry().GetHeatingMantleRampRate().GetValue();
    return StepV4(soakTemp, rate, rate, mantle, soakTime);
}

// The table is a version byte, a 16-bit step count, the steps and at the end a 16-bit kind. With
// steps of 35 bytes three of them make 1 + 2 + 3 * 35 + 2 = 110.
std::string ThreeStepTable(std::uint16_t kind)
{
    return CBytes()
        .U8(2)
        .U16(3)
        .Raw(Step(110.0, 10.0, 30))
        .Raw(Step(200.0, 5.0, 60))
        .Raw(Step(300.0, 8.0, 120))
        .U16(kind)
        .Str();
}

// The single values from the kind to the backfill switch; vacuumField is the stored
// vacuum level (a thousandfold before version 6).
CBytes& SingleValues(CBytes& bytes, std::uint16_t kind, double vacuumField)
{
    // Nine doubles and three 16-bit numbers, 78 bytes in all. The backfill type that follows from
    // version 4 on makes it 80, the figure used in the size checks.
    return bytes.U16(kind)
        .F64(5.0)     // ramp rate
        .F64(90.0)    // target temperature
        .F64(6.0)     // evacuation rate
        .F64(10.0)    // unrestricted evacuation
        .F64(vacuumField)
        .F64(60.0)    // evacuation time
        .F64(12.0)    // heating ramp rate
        .F64(120.7)   // heating temperature
        .U16(240)     // soak time
        .F64(100.0)   // hold pressure
        .U16(1);      // backfill
}

// A record of the version with the description "Deg", the table bytes and kind 2.
std::string Record(std::uint8_t version, const std::string& table)
{
    CBytes bytes;
    bytes.U8(version);
    // Version 1 consists of the version byte alone, so the table argument is not used.
    if (version == 1)
        return bytes.Str();
    // From version 5 on the description takes as much room as its text needs: "Deg" is 15 bytes, 9
    // plus two per character. Before that it is a fixed field of 51.
    if (version >= 5)
        bytes.Text("Deg");
    else
        bytes.Ansi("Deg", 51);
    bytes.Raw(table);
    // The kind is always 2 here, so a reader that ignored it would show a kind chosen by the flags
    // instead. 10.0 before version 6 and 0.01 from then on stand for the same vacuum level.
    if (version >= 3)
        SingleValues(bytes, 2, version < 6 ? 10.0 : 0.01);
    if (version >= 4)
        bytes.U16(1);  // backfill type
    // Only version 6 has these words. They are not zero, so a reader that failed to skip them
    // would be noticed.
    if (version == 6)
        bytes.U16(7).U16(7);  // the two unused words
    return bytes.Str();
}

class DegasCondTest : public ActiveUnitsTest {};

// Looks one byte further after reading. wholeRecord is true only if the reader stopped exactly at
// the end, which shows that a version's fields were all consumed.
bool Read(CDegasCond& conditions, const std::string& bytes, bool* wholeRecord = nullptr)
{
    std::istringstream in(bytes, std::ios::binary);
    const bool read = conditions.Read(in) != 0;
    if (wholeRecord)
        *wholeRecord = in.peek() == std::char_traits<char>::eof();
    return read;
}

TEST_F(DegasCondTest, WritesTheCurrentRecordByteForByte)
{
    CDocumentRoot root({3072});
    CDegasCond conditions(&root);
    ASSERT_TRUE(Read(conditions, Record(7, ThreeStepTable(0))));
    // The expected bytes hold the raw value 120.7, so it is set explicitly. In the test of a table
    // without steps the same stored number gives a step of 120.0.
    conditions.heatTemp.SetRawValue(120.7);

    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(conditions.Write(out));
    // The table is written back with its own kind 0 although the conditions around it hold kind 2.
    const std::string expected = Record(7, ThreeStepTable(0));
    EXPECT_EQ(ThreeStepTable(0).size(), 110u);
    // Version byte, description, table, then the single values with the backfill type: 1 + 15 +
    // 110 + 80 = 206.
    EXPECT_EQ(expected.size(), 1u + 15u + 110u + 80u);
    EXPECT_EQ(out.str(), expected);
    // The announced size must agree with what Write really produced.
    EXPECT_EQ(conditions.GetStoredSize(), expected.size());
}

TEST_F(DegasCondTest, ReadsEveryVersion)
{
    // Version 1 has no fields to compare and is tested on its own below.
    for (std::uint8_t version = 2; version <= 7; ++version) {
        CDocumentRoot root({3072});
        CDegasCond conditions(&root);
        bool whole = false;
        ASSERT_TRUE(Read(conditions, Record(version, ThreeStepTable(0)), &whole)) << int(version);
        EXPECT_TRUE(whole) << int(version);
        EXPECT_EQ(conditions.GetDescription(), CStr(u"Deg")) << int(version);
        ASSERT_EQ(conditions.GetDegasTable().GetCount(), 3) << int(version);
        // Version 2 ends after the table, so the values asked here must be the defaults and not
        // numbers from the record.
        if (version < 3) {
            EXPECT_EQ(conditions.GetDegasType(), eDegasPrepStation);
            EXPECT_EQ(conditions.evacTime.GetValue(), DKTEvacTime().GetValue());
            EXPECT_EQ(conditions.backfill, 1);
            EXPECT_EQ(conditions.backfillType, 0);
            continue;
        }
        EXPECT_EQ(conditions.GetDegasType(), eDegasVacuumStationII) << int(version);
        // Holds for the older versions too: their stored 10.0 is divided by 1000 on reading.
        EXPECT_DOUBLE_EQ(conditions.vacuumLevel.GetValue(), 0.01) << int(version);
        EXPECT_EQ(conditions.evacTime.GetValue(), 60.0) << int(version);
        EXPECT_EQ(conditions.soakTime.GetValue(), 240) << int(version);
        // Version 3 has the single values but no backfill type, so it stays at 0.
        EXPECT_EQ(conditions.backfillType, version >= 4 ? 1 : 0) << int(version);
    }
}

TEST_F(DegasCondTest, VersionOneIsEmptyAndResets)
{
    CDocumentRoot root({3072, 3073});
    CDegasCond conditions(&root);
    // Moved away from its default first, so the 1 expected below proves a reset.
    conditions.backfill = 0;
    ASSERT_TRUE(Read(conditions, Record(1, "")));
    EXPECT_EQ(conditions.GetDescription(), CStr(8323u));
    // With these two flags a fresh object starts as eDegasVacuumStationII, so the kind too was
    // reset by reading.
    EXPECT_EQ(conditions.GetDegasType(), eDegasPrepStation);
    EXPECT_EQ(conditions.backfill, 1);
    EXPECT_EQ(conditions.GetDegasTable().GetCount(), 1);
}

TEST_F(DegasCondTest, TableWithoutStepsGainsOneFromTheSingleValues)
{
    CDocumentRoot root({3072});
    CDegasCond conditions(&root);
    // A valid table of version 2 with 0 steps and kind 0. The missing step is made from the
    // heating values that follow it in the record.
    ASSERT_TRUE(Read(conditions, Record(7, CBytes().U8(2).U16(0).U16(0).Str())));
    ASSERT_EQ(conditions.GetDegasTable().GetCount(), 1);
    const CDegasTableEntry& step = *conditions.GetDegasTable().GetEntry(0);
    // Comes from the stored heating temperature of 120.7, whose fraction does not reach the step.
    // The heating rate of 12.0 goes into both ramp rates and the soak time of 240 is taken as it
    // is.
    EXPECT_EQ(step.GetSoakTemp().GetValue(), 120.0);
    EXPECT_EQ(step.GetOBRampRate().GetValue(), 12.0);
    EXPECT_EQ(step.GetKTRampRate().GetValue(), 12.0);
    EXPECT_EQ(step.GetSoakTime().GetValue(), 240);
}

TEST_F(DegasCondTest, TableOfSixStepsKeepsTheValuesAndReadsSuccessfully)
{
    // Six well-formed steps and the closing kind, so the count is the only thing out of the
    // ordinary.
    std::string sixSteps = CBytes().U8(2).U16(6).Str();
    for (int i = 0; i < 6; ++i)
        sixSteps += Step(100.0, 10.0, 10);
    sixSteps += CBytes().U16(0).Str();
    for (const std::uint8_t version : {std::uint8_t{5}, std::uint8_t{7}}) {
        CDocumentRoot root({3072});
        CDegasCond conditions(&root);
        // These values differ from the record's 5.0 and 0.01, which shows whether a result was
        // read or left standing.
        conditions.rampRate.SetRawValue(7.0);
        conditions.vacuumLevel.SetRawValue(0.5);
        EXPECT_TRUE(Read(conditions, Record(version, sixSteps))) << int(version);
        EXPECT_EQ(conditions.GetDescription(), CStr(u"Deg"));
        // None of the six steps is kept; the table has a single one. Reading still succeeds, and
        // the description that comes before the table is taken over.
        EXPECT_EQ(conditions.GetDegasTable().GetCount(), 1);
        // The record's 5.0 is not taken, because the single values are not read after such a
        // table.
        EXPECT_EQ(conditions.rampRate.GetValue(), 7.0);
        // The vacuum level differs by version: a record of version 5 ends with 0.01, one of
        // version 7 leaves the 0.5 set above.
        EXPECT_DOUBLE_EQ(conditions.vacuumLevel.GetValue(), version == 5 ? 0.01 : 0.5);
    }
}

// A step of a layout this build does not know: its bytes cannot be placed, so the
// conditions must not read their single values from them; the whole record falls back
// to its defaults like any damaged record.
TEST_F(DegasCondTest, StepOfUnknownLayoutFailsTheWholeRecord)
{
    // The second step starts with layout byte 9 and is filled up to 35 bytes, the length of a
    // known step. The record therefore has its usual length, and only the layout byte can cause
    // the failure.
    const std::string table = CBytes().U8(2).U16(2).Raw(Step(110.0, 10.0, 30)).U8(9).Zeros(34).U16(0).Str();
    CDocumentRoot root({3072});
    CDegasCond conditions(&root);
    // Set beforehand so that the default text found afterwards proves the reset.
    conditions.SetDescription(CStr(u"before"));
    EXPECT_FALSE(Read(conditions, Record(7, table)));
    EXPECT_EQ(conditions.GetDescription(), CStr(8323u));
    EXPECT_EQ(conditions.evacTime.GetValue(), DKTEvacTime().GetValue());
    EXPECT_EQ(conditions.GetDegasTable().GetCount(), 1);
}

TEST_F(DegasCondTest, CutAndNewerRecordsGiveTheDefaults)
{
    const std::string record = Record(7, ThreeStepTable(0));
    // Two records that are whole but carry a version outside the known range: 8 is newer and 0
    // lies below the first.
    std::vector<std::string> damaged{std::string(1, '\x08') + record.substr(1), std::string(1, '\0') + record.substr(1)};
    // Adds every shorter piece of the record, from empty to one byte short, so a cut is tried
    // inside each field.
    for (std::size_t length = 0; length < record.size(); ++length)
        damaged.push_back(record.substr(0, length));
    for (const std::string& bytes : damaged) {
        CDocumentRoot root({3072});
        CDegasCond conditions(&root);
        conditions.SetDescription(CStr(u"before"));
        EXPECT_FALSE(Read(conditions, bytes)) << bytes.size();
        // No partly read description may stay behind: neither "before" nor "Deg", but the default
        // text.
        EXPECT_EQ(conditions.GetDescription(), CStr(8323u)) << bytes.size();
        EXPECT_EQ(conditions.backfill, 1) << bytes.size();
        EXPECT_EQ(conditions.GetDegasTable().GetCount(), 1) << bytes.size();
    }
}

TEST_F(DegasCondTest, FlagsChooseTheKindAndTheLayout)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        EDegasType kind;
        int layout;
        int templateId;
    };
    // 3073 chooses a vacuum station, and 3072 beside it makes that the II kind. Without 3073 the
    // kind is the prep station, and then 3072 and 3076 decide only the layout. Layout 0 serves two
    // kinds with the same editor template.
    const std::vector<SCase> cases{
        {{3072, 3073}, eDegasVacuumStationII, 1, 5052},
        {{3073}, eDegasVacuumStation, 0, 5051},
        {{3072}, eDegasPrepStation, 2, 5050},
        {{3072, 3076}, eDegasPrepStation, 3, 5053},
        {{}, eDegasPrepStation, 0, 5051},
    };
    for (const SCase& c : cases) {
        CDocumentRoot root(c.flags);
        CDegasCond conditions(&root);
        EXPECT_EQ(conditions.GetDegasType(), c.kind) << c.layout;
        // The table keeps a kind of its own, which must agree with the conditions from
        // construction on.
        EXPECT_EQ(conditions.GetDegasTable().GetDegasType(), c.kind) << c.layout;
        EXPECT_EQ(conditions.GetLayout(), c.layout);
        EXPECT_EQ(conditions.GetEditorTemplateId(), c.templateId);
    }
}

TEST_F(DegasCondTest, RampRateOfTheKind)
{
    CDocumentRoot root({3072});
    CDegasCond conditions(&root);
    // One step with different ramp rates, 15.0 and 2.5, so the result tells which of the two was
    // picked. The prep station uses the first and the vacuum station II the second.
    ASSERT_TRUE(Read(conditions, Record(7, CBytes().U8(2).U16(1).Raw(StepV4(150.0, 15.0, 2.5, 1.0, 10)).U16(0).Str())));
    conditions.SetDegasType(eDegasPrepStation);
    EXPECT_EQ(conditions.GetRampRate(0).GetValue(), 15.0);
    conditions.SetDegasType(eDegasVacuumStationII);
    EXPECT_EQ(conditions.GetRampRate(0).GetValue(), 2.5);
    EXPECT_EQ(conditions.GetSoakTemp(0).GetValue(), 150.0);
    EXPECT_EQ(conditions.GetSoakTime(0).GetValue(), 10);
}

// The collected items are pointers into the report page. A caller that asks for them must pass its
// own report too, since the local page is gone on return.
std::vector<std::string> TableTitles(const CDegasCond& conditions, std::vector<CReportTableData*>* items = nullptr,
                                     SReportPage* report = nullptr)
{
    SReportPage own;
    SReportPage& page = report ? *report : own;
    EXPECT_NE(conditions.WriteReportTables(page.Place()), nullptr);
    std::vector<std::string> titles;
    for (CReportTableData* table : Tables(*page.page)) {
        titles.push_back(table->GetTitle().ToUtf8());
        if (items)
            items->push_back(table);
    }
    return titles;
}

TEST_F(DegasCondTest, ReportTablesOfEachLayout)
{
    const std::string record = Record(7, ThreeStepTable(0));
    {
        // Without flags the layout is 0. The same record is used for the four layouts, so
        // differences in the tables come from the flags alone.
        CDocumentRoot root({});
        CDegasCond conditions(&root);
        ASSERT_TRUE(Read(conditions, record));
        SReportPage report;
        std::vector<CReportTableData*> items;
        // The untitled first table holds the description. Columns gives the labels as column 0 and
        // the values as column 1.
        EXPECT_EQ(TableTitles(conditions, &items, &report),
                  (std::vector<std::string>{"", Text(8349), Text(8350), Text(8351), Text(8473)}));
        const std::vector<std::vector<std::string>> evacuation = Columns(*items.at(1));
        EXPECT_EQ(evacuation.at(0), (std::vector<std::string>{Text(8338), Text(8339), Text(8340), Text(8341),
                                                              Text(8342), Text(8343)}));
        EXPECT_EQ(Columns(*items.at(0)).at(1).at(0), "Deg");
        EXPECT_EQ(Columns(*items.at(4)).at(1).at(0), Text(1480)) << "layout 0 shows yes or no";
    }
    {
        CDocumentRoot root({3072, 3073});
        CDegasCond conditions(&root);
        ASSERT_TRUE(Read(conditions, record));
        EXPECT_EQ(TableTitles(conditions), (std::vector<std::string>{"", Text(8349), Text(8350), Text(8351), Text(8473)}));
    }
    {
        CDocumentRoot root({3072});
        CDegasCond conditions(&root);
        ASSERT_TRUE(Read(conditions, record));
        SReportPage report;
        std::vector<CReportTableData*> items;
        EXPECT_EQ(TableTitles(conditions, &items, &report), (std::vector<std::string>{"", Text(8337), Text(8350)}));
        const std::vector<std::vector<std::string>> combined = Columns(*items.at(1));
        // Layout 2 merges into one table what layout 0 spreads over several, with the evacuation
        // rows moved behind the heating ones.
        EXPECT_EQ(combined.at(0), (std::vector<std::string>{Text(8348), Text(8340), Text(8341), Text(8342), Text(8343),
                                                            Text(8338), Text(8339), Text(8347)}));
        EXPECT_EQ(combined.at(1).at(0), Text(8355)) << "backfill type 1";
        const std::vector<std::vector<std::string>> steps = Columns(*items.at(2));
        ASSERT_EQ(steps.size(), 4u);
        // The first column numbers the steps from 1, and the last holds the soak times, padded to
        // five characters.
        EXPECT_EQ(steps[0], (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(steps[3], (std::vector<std::string>{"   30", "   60", "  120"})) << "the soak time's report format";
    }
    {
        CDocumentRoot root({3072, 3076});
        CDegasCond conditions(&root);
        ASSERT_TRUE(Read(conditions, record));
        // Layout 3 leaves out the single values and keeps only the description and the steps.
        EXPECT_EQ(TableTitles(conditions), (std::vector<std::string>{"", Text(8350)}));
    }
}

TEST_F(DegasCondTest, DescriptionNamesEveryMember)
{
    // The type descriptions have to be registered before they can be looked up by type.
    RegisterSampleLibrary();
    CDocumentRoot root({3072});
    CDegasCond conditions(&root);
    ASSERT_TRUE(Read(conditions, Record(7, ThreeStepTable(0))));
    EXPECT_EQ(FindTypeDescription(typeid(CDegasCond)).name(), CStr(8651u));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(conditions);
    ASSERT_EQ(tree.members.size(), 15u);
    EXPECT_EQ(tree.members[0].label, CStr(9644u));
    EXPECT_EQ(tree.members[0].value, CStr(u"Deg"));
    EXPECT_EQ(tree.members[2].label, CStr(3465u));
    EXPECT_EQ(tree.members[2].display, CStr(8704u));
    EXPECT_EQ(tree.members[14].display, CStr(9646u));
    // Makes sure that the two texts differ, so the label check above could not pass with text 3464
    // in its place.
    EXPECT_NE(CStr(9644u), CStr(3464u));
}

class DegasCondFileTest : public SectionFileTest {};

TEST_F(DegasCondFileTest, StandAloneFileCarriesItsHeaderAndTheRecord)
{
    {
        // Mode 4 makes the new file. The block closes it after saving, so the checks below read
        // what was stored and not an open object.
        std::unique_ptr<CDegasCond> conditions = CreateDegasCondFile(Spec("d.DEG"), 4);
        ASSERT_TRUE(conditions && conditions->IsOpen());
        EXPECT_EQ(conditions->GetDescription(), CStr(8323u));
        conditions->SetDescription(CStr(u"Overnight"));
        conditions->evacTime.SetRawValue(600.0);
        ASSERT_TRUE(conditions->Save(CFileSpec()));
    }
    EXPECT_EQ(Attribute("d.DEG", 1), CStr(u"V01.00"));
    EXPECT_EQ(Attribute("d.DEG", 2), CStr(u"DgCond"));
    EXPECT_EQ(Attribute("d.DEG", 4), CStr(u"Overnight"));
    // "Overnight" takes 9 + 2 * 9 = 27 bytes and the table with its one step 1 + 2 + 35 + 2 = 40.
    // Version byte and single values add 1 and 80.
    EXPECT_EQ(BlockBytes("d.DEG", CDegasCond::kBlockId).size(), 1u + 27u + 40u + 80u);
    std::unique_ptr<CDegasCond> again = CreateDegasCondFile(Spec("d.DEG"), 3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetDescription(), CStr(u"Overnight"));
    EXPECT_EQ(again->evacTime.GetValue(), 600.0);
}

TEST_F(DegasCondFileTest, FilesOfTheHeatingStepsProgramShowOnlyTheSteps)
{
    // This root has a real file, unlike those above, because the layout here also depends on a
    // header attribute.
    CDocumentRoot root(&Manager(), Spec("s.SMP"), {3072});
    CDegasCond conditions(&root);
    EXPECT_EQ(conditions.GetLayout(), 2);
    root.GetFile()->SetAttribute(8, CStr(u"V740"));
    // The attribute gives the same layout as flag 3076 does. It was set after construction, so the
    // layout is worked out on asking and not fixed when the object is made.
    EXPECT_EQ(conditions.GetLayout(), 3);
    EXPECT_EQ(conditions.GetEditorTemplateId(), 5053);
    EXPECT_EQ(TableTitles(conditions), (std::vector<std::string>{"", Text(8350)}));
    ASSERT_TRUE(conditions.WriteToFile(root.GetFile()));
    EXPECT_TRUE(root.GetFile()->GetAttribute(2).IsEmpty()) << "a section inside a document sets no attributes";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
