// The sample-tube section: its stored form byte for byte, the stand-alone tube file, the
// editor template per tube type, its report tables and damaged stem sizes and types.
#include "sample/tube/SampleTube.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/options/OptionFlags.h"
#include "sample/SampleLibrary.h"
#include "sample/tube/SampleTubeData.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/sample/tube/SectionFileFixture.h"

namespace VESTRA_TEST_FILE {

using namespace section_files;
using namespace table_read_back;

namespace {

class CBytes : public TLittleEndianBytes<CBytes> {};

std::string Text(unsigned id)
{
    // Expected texts are looked up by string id, so the tests follow the program's string table
    // instead of fixed wording.
    return CStr(id).ToUtf8();
}

// The section record of a type-1 tube "abc": 166 bytes as the layout gives them.
std::string TubeAbcRecord()
{
    // The first byte is the version of the section record and the second that of the tube record
    // inside it. The remaining 164 bytes are the tube's fields, with its system data written out
    // even though has-tables is 0.
    CBytes bytes;
    bytes.U8(1).U8(5).Text("abc").U16(1).F64(1.0).U16(0).U16(0).U16(0);
    bytes.U8(2).F64(1.0);
    for (int i = 0; i < 12; ++i)
        bytes.F64(1.0);
    bytes.U16(1).F64(2.5).F64(3.5).F64(6.2e-05).U16(0);
    return bytes.Str();
}

// The program's model sets tube type 1 at start-up.
class SampleTubeTest : public ::testing::Test {
protected:
    // The default is static and outlives the test, so the destructor sets it to 2 for whatever
    // runs next in the process.
    SampleTubeTest() { CSampleTubeData::SetDefaultSampleTubeType(1); }
    ~SampleTubeTest() override { CSampleTubeData::SetDefaultSampleTubeType(2); }
};

// Sets the same default on top of SectionFileTest, whose constructor runs first and installs the
// program folder and the file subsystem that real files need.
class SampleTubeFileTest : public SectionFileTest {
protected:
    SampleTubeFileTest() { CSampleTubeData::SetDefaultSampleTubeType(1); }
    ~SampleTubeFileTest() override { CSampleTubeData::SetDefaultSampleTubeType(2); }
};

TEST_F(SampleTubeFileTest, StandAloneFileHoldsTheRecordAndItsHeader)
{
    {
        // Mode 4 makes the new file here; mode 3 opens the existing one below. The tube is
        // destroyed at the end of this block, before the same path is opened again to inspect its
        // bytes.
        std::unique_ptr<CSampleTube> tube = CreateSampleTubeFile(Spec("abc.STB"), 4);
        ASSERT_TRUE(tube && tube->IsOpen());
        EXPECT_EQ(tube->GetName(), CStr(6961u)) << "a new file has the reset name";
        tube->SetName(CStr(u"abc"));
        // SetFreeSpaceKind and GetTubeType work on the same value: what is set here is read back
        // below as the tube type.
        tube->GetTubeData().SetFreeSpaceKind(CSampleTubeData::BlankFreeSpaces);
        tube->GetTubeData().SetBlankFreeSpaces(2.5, 3.5);
        EXPECT_EQ(tube->GetStoredSize(), 166u);
        // An empty file spec saves to the file the tube was created with, as the reads of abc.STB
        // below show.
        ASSERT_TRUE(tube->Save(CFileSpec()));
    }
    const std::string expected = TubeAbcRecord();
    ASSERT_EQ(expected.size(), 166u);
    EXPECT_EQ(BlockBytes("abc.STB", CSampleTube::kBlockId), expected);
    EXPECT_EQ(Attribute("abc.STB", 1), CStr(u"V01.00"));
    EXPECT_EQ(Attribute("abc.STB", 2), CStr(u"SampTube"));
    // The tube's name is also stored as a header attribute, and it comes back as the description
    // when the file is opened again.
    EXPECT_EQ(Attribute("abc.STB", 4), CStr(u"abc"));

    std::unique_ptr<CSampleTube> again = CreateSampleTubeFile(Spec("abc.STB"), 3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetDescription(), CStr(u"abc"));
    EXPECT_EQ(again->GetTubeData().GetTubeType(), CSampleTubeData::BlankFreeSpaces);
    EXPECT_EQ(again->GetTubeData().GetBlankColdFreeSpace(), 3.5);
}

TEST_F(SampleTubeFileTest, SectionInsideADocumentWritesNoHeader)
{
    CDocumentRoot root(&Manager(), Spec("s.SMP"), {1025, 1041, 7181});
    CSampleTube tube(&root);
    ASSERT_TRUE(tube.IsOpen());
    tube.SetName(CStr(u"abc"));
    // The section writes into the document's file, and the commit has to follow before Attribute
    // and BlockBytes open that file again by name. The block has the same 166 bytes as in a
    // stand-alone file; only the header attributes are left out.
    ASSERT_TRUE(tube.WriteToFile(root.GetFile()));
    ASSERT_TRUE(root.GetFile()->Commit());
    EXPECT_EQ(Attribute("s.SMP", 2), CStr());
    EXPECT_EQ(BlockBytes("s.SMP", CSampleTube::kBlockId).size(), 166u);
}

TEST_F(SampleTubeFileTest, DamagedOrNewerRecordsOpenWithTheDefaults)
{
    const std::string good = TubeAbcRecord();
    // Offset 0 holds the section version and offset 1 the tube version, so each can be damaged
    // alone. The cut at 100 of 166 bytes falls inside the twelve volume values, which occupy
    // offsets 42 to 137.
    const std::vector<std::string> damaged{
        std::string(1, '\x02') + good.substr(1),  // a newer section record
        std::string(1, '\x00') + good.substr(1),  // version 0
        good.substr(0, 1) + '\x06' + good.substr(2),  // a newer tube record
        good.substr(0, 100),                       // cut short
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        WriteBlockFile("bad.STB", CSampleTube::kBlockId, damaged[i]);
        std::unique_ptr<CSampleTube> tube = CreateSampleTubeFile(Spec("bad.STB"), 3);
        // A record that is refused does not make the open fail: the caller still gets a tube,
        // holding the reset name and default free spaces.
        ASSERT_TRUE(tube) << i;
        EXPECT_EQ(tube->GetName(), CStr(6961u)) << i;
        EXPECT_EQ(tube->GetTubeData().GetBlankColdFreeSpace(), 1.0) << i;
    }
}

TEST_F(SampleTubeTest, EditorTemplateFollowsTheTubeType)
{
    struct SCase {
        std::uint16_t type;
        std::vector<std::int32_t> flags;
        int templateId;
    };
    // Flag 7180 changes the template only for type 1 in these cases, from 5323 to 5322. The
    // unknown type 9 gets the same template as type 1 without flags.
    const std::vector<SCase> cases{
        {0, {}, 5240}, {2, {}, 5320}, {1, {}, 5323}, {1, {7180}, 5322}, {9, {}, 5323},
    };
    for (const SCase& c : cases) {
        // The root is declared before the tube that points to it, so it is destroyed after it.
        CDocumentRoot root(c.flags);
        CSampleTube tube(&root);
        tube.GetTubeData().SetTubeType(c.type);
        EXPECT_EQ(tube.GetEditorTemplateId(), c.templateId) << c.type;
    }
}

struct SRows {
    std::vector<std::string> names;
    std::vector<std::string> values;
};

SRows RowsOf(const CReportTableData& table)
{
    const std::vector<std::vector<std::string>> columns = Columns(table);
    // An ASSERT cannot be used in a function that returns a value. If the column count is wrong,
    // at() throws instead of reading past the end.
    EXPECT_EQ(columns.size(), 2u);
    return {columns.at(0), columns.at(1)};
}

TEST_F(SampleTubeTest, ReportTableOfABlankFreeSpaceTube)
{
    CDocumentRoot root({1025, 1041, 1039, 7181});
    CSampleTube tube(&root);
    CSampleTubeData& data = tube.GetTubeData();
    data.SetName(CStr(u"T-4"));
    data.SetTubeType(CSampleTubeData::BlankFreeSpaces);
    data.SetBlankFreeSpaces(25.5, 80.25);
    data.SetSealType(CSampleTubeData::SealFrit);
    data.SetTubeOption(1);

    SReportPage report;
    tube.WriteReportTables(report.Place());
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    const SRows rows = RowsOf(*tables[0]);
    // A blank free-space tube lists seven rows, among them the two free spaces and, last, the
    // seal. Free spaces are printed with four decimals and a unit text, so 25.5 becomes "25.5000 "
    // followed by text 1464.
    const std::vector<std::string> names{Text(7591), Text(6995), Text(6996), Text(6999),
                                         Text(7602), Text(7603), Text(7000)};
    EXPECT_EQ(rows.names, names);
    ASSERT_EQ(rows.values.size(), names.size());
    EXPECT_EQ(rows.values[0], "T-4");
    EXPECT_EQ(rows.values[1], "25.5000 " + Text(1464));
    EXPECT_EQ(rows.values[2], "80.2500 " + Text(1464));
    EXPECT_EQ(rows.values[4], Text(1480));
    EXPECT_EQ(rows.values[5], Text(1481));
    EXPECT_EQ(rows.values[6], Text(7606)) << "flag 1039 names seal 1 the check seal";
}

TEST_F(SampleTubeTest, ReportTableOfATubeVolumeTubeAndDamagedIndexes)
{
    CDocumentRoot root({1025, 1041, 7181});
    CSampleTube tube(&root);
    CSampleTubeData& data = tube.GetTubeData();
    data.SetTubeType(CSampleTubeData::TubeVolumes);
    data.SetStemSize(2);
    {
        SReportPage report;
        tube.WriteReportTables(report.Place());
        const SRows rows = RowsOf(*Tables(*report.page).at(0));
        // A tube of the volume type has a stem size row in place of the free space and seal rows.
        // Stem size 2 is shown as text 7594.
        const std::vector<std::string> names{Text(7591), Text(7590), Text(7601), Text(7602), Text(7603)};
        EXPECT_EQ(rows.names, names);
        EXPECT_EQ(rows.values.at(1), Text(7594));
    }
    // A stored stem size or seal type outside 0 to 2 names no stem size or seal and
    // reads no volume entry.
    data.SetStemSize(7);
    // Both values are kept as set, so the code that uses them has to check the range. With stem
    // size 7 no table entry or correction is added: the ambient volume is the base volume alone
    // and the analysis volume is the tube volume alone.
    data.SetSealType(5);
    EXPECT_EQ(data.GetAmbientVolume(), data.GetSystemData().ambientBaseVolume);
    EXPECT_EQ(data.GetAnalysisVolume(), data.GetTubeVolume());
    SReportPage report;
    tube.WriteReportTables(report.Place());
    EXPECT_EQ(RowsOf(*Tables(*report.page).at(0)).values.at(1), Text(3433));
    // The seal row appears only after the change to a blank free-space type, so this is where seal
    // type 5 can be seen to give text 3433. A new page is used because at(0) takes the first table
    // of a page.
    data.SetTubeType(CSampleTubeData::OtherBlankFreeSpaces);
    SReportPage blank;
    tube.WriteReportTables(blank.Place());
    EXPECT_EQ(RowsOf(*Tables(*blank.page).at(0)).values.back(), Text(3433));
}

TEST_F(SampleTubeTest, TubeDataTablesAddTheVolumeTablesInServiceMode)
{
    CDocumentRoot root({1025, 1041, 7181});
    CSampleTube tube(&root);
    CSampleTubeData& data = tube.GetTubeData();
    data.SetTubeType(CSampleTubeData::OtherBlankFreeSpaces);
    data.SetSealType(CSampleTubeData::SealFrit);
    CSampleTubeSystemData tables;
    tables.ambientBaseVolume = 3.0;
    tables.analysisVolumes = {20.0, 21.0, 22.0};
    // Setting the tables also marks the tube as having them. Without service mode they still stay
    // out of the report.
    data.SetVolumeTables(tables);

    {
        SReportPage report;
        data.AddReportTables(report.Place());
        const std::vector<CReportTableData*> items = Tables(*report.page);
        ASSERT_EQ(items.size(), 1u) << "no volume tables outside service mode";
        EXPECT_EQ(RowsOf(*items[0]).values.back(), Text(7606)) << "type 2 names seal 1 the check seal";
    }
    SetOption(kServiceModeOption);
    SReportPage report;
    data.AddReportTables(report.Place());
    // The option is process-wide, so it is cleared right after the report is made and before any
    // ASSERT that could leave the test early.
    ClearOption(kServiceModeOption);
    const std::vector<CReportTableData*> items = Tables(*report.page);
    ASSERT_EQ(items.size(), 3u);
    // The second table has a single row; the third has a label column, one column for each of the
    // three stem sizes and a unit column.
    EXPECT_EQ(RowsOf(*items[1]).names, std::vector<std::string>{Text(6990)});
    const std::vector<std::vector<std::string>> columns = Columns(*items[2]);
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(ColumnTitles(*items[2]),
              (std::vector<std::string>{"", Text(7592), Text(7593), Text(7594), Text(6973)}));
    EXPECT_EQ(columns[0], (std::vector<std::string>{Text(6991), Text(6992), Text(6993), Text(6994)}));
    // Column 3 is stem size 2, because column 0 holds the labels, and row 1 holds the analysis
    // volumes. The cell is therefore analysisVolumes[2], 22.0.
    EXPECT_EQ(columns[3].at(1), "22.0000");
    EXPECT_EQ(columns[4].at(0), Text(1464));
}

TEST_F(SampleTubeTest, DescriptionNamesTheTubeAndItsVolumeTables)
{
    // The sample types are registered before the tube is described, since DescribeValueTree works
    // from registered type descriptions.
    RegisterSampleLibrary();
    CDocumentRoot root({1025, 1041, 7181});
    CSampleTube tube(&root);
    tube.SetName(CStr(u"abc"));
    tube.GetTubeData().SetSealType(CSampleTubeData::SealFrit);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(tube);
    ASSERT_EQ(tree.members.size(), 1u);
    const NMeta::STypeValue& data = tree.members[0];
    EXPECT_TRUE(data.label.IsEmpty());
    ASSERT_EQ(data.members.size(), 12u);
    EXPECT_TRUE(data.bases.empty());
    EXPECT_EQ(data.members[0].label, CStr(9640u)) << "the name has a label of its own, not 3464";
    EXPECT_EQ(data.members[0].value, CStr(u"abc"));
    EXPECT_EQ(data.members[7].label, CStr(3465u));
    // Seal 1 has two names, and the report picks one by flag 1039 or tube type. The description
    // shows both, joined by a slash.
    EXPECT_EQ(data.members[11].display, CStr(7002u) + CStr(u" / ") + CStr(7606u));
    const NMeta::STypeValue& system = data.members[6];
    EXPECT_EQ(system.label, CStr(8657u));
    // The five members are the base volume and four tables, each with one entry per stem size.
    ASSERT_EQ(system.members.size(), 5u);
    EXPECT_EQ(system.members[1].members.size(), 3u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
