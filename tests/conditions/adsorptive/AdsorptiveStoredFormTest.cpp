// Adsorptive sections store their record as it stands, under their own block: inside a
// document as blocks 320, 334, 335 and 336, in a stand-alone adsorptive file as block
// 320. A Psat gas becomes block 320 whenever the file has the adsorptive extension.
#include <gtest/gtest.h>

#include <sstream>

#include "storage/subset/SubsetFile.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"

namespace adsorptive_test {
namespace VESTRA_TEST_FILE {

namespace {

using StoredFormTest = AdsorptiveTest;

// Seven of the eleven fields get a value of their own, so a field lost in a store or a load shows
// up in the comparison. Area, density, the non-condensing flag and the correction keep the
// defaults of SRecordFields.
SRecordFields Argon()
{
    SRecordFields fields = Named(u"Ar", u"Argon", 39.948);
    fields.gasKind = 3;  // the vapour mode, which no file flag restricts
    fields.nonideality = 6.6e-5;
    fields.hardSphere = 3.6;
    fields.compressMode = 1;
    return fields;
}

// The size check ties GetStoredSize to what Write really puts out, so the two cannot drift apart
// unnoticed. Both checks are EXPECT because an ASSERT cannot be used in a function that returns a
// value.
std::string WrittenBytes(const CAdsorptiveDataSubset& section)
{
    std::ostringstream out;
    EXPECT_TRUE(section.Write(out));
    EXPECT_EQ(out.str().size(), section.GetStoredSize());
    return out.str();
}

// The bytes written under the adsorptive file's block id are read by a section under the Psat id:
// the record itself carries no block id, so the same bytes fit either block.
TEST_F(StoredFormTest, SectionWritesAndReadsTheRecordExactly)
{
    CGasAdsAdsorptiveData section(nullptr, kAdsorptiveFileBlockId, CStr(u"N2"));
    SetFields(section, Argon());
    EXPECT_EQ(WrittenBytes(section), RecordBytes(Argon()));

    CGasAdsAdsorptiveData other(nullptr, kPsatBlockId, CStr(u"N2"));
    std::istringstream in(RecordBytes(Argon()));
    ASSERT_TRUE(other.Read(in));
    EXPECT_EQ(FieldsOf(other), Argon());
    EXPECT_TRUE(other.HasReadRecord());
}

// Four inputs must fail: a record one byte short, the version byte alone, no bytes at all, and a
// complete record whose version is too high.
TEST_F(StoredFormTest, TruncatedOrNewerRecordIsRefusedAndTheSectionIsReset)
{
    CGasAdsAdsorptiveData section(nullptr, kAdsorptiveFileBlockId, CStr(u"N2"));
    const std::string full = RecordBytes(Named(u"Kr", u"Krypton"));
    std::string newer = full;
    // The first byte is the record's version. Only this byte differs from the good record, so the
    // refusal can come from nothing else.
    newer[0] = 16;
    for (const std::string& bytes : {full.substr(0, full.size() - 1), full.substr(0, 1), std::string(), newer}) {
        // Filled again on each round, because the failed read before it has reset the section and
        // a second reset would otherwise be invisible.
        SetFields(section, Argon());
        std::istringstream in(bytes);
        EXPECT_FALSE(section.Read(in));
        // The compressibility data is no part of the reset.
        SRecordFields expected;
        expected.compressMode = Argon().compressMode;
        EXPECT_EQ(FieldsOf(section), expected);
    }
    // No read in this test succeeds, so the section must not claim to hold a record from a stream.
    EXPECT_FALSE(section.HasReadRecord());
}

// A load that fails keeps what the section held, so nothing the user had is lost.
TEST_F(StoredFormTest, TruncatedBlockInAFileIsRefusedAndTheSectionKeepsItsValues)
{
    const std::string full = RecordBytes(Argon());
    WriteBlocks("cut.ADP", {{kAdsorptiveFileBlockId, full.substr(0, full.size() - 3)}});
    WriteAdsorptiveFile("lib1/n2.ADP", Named(u"N2", u"Nitrogen"));

    // A good record is loaded first. Its name and its weight of 28.0 differ from the reset values,
    // where the weight is 28.01, so kept values can be told from a reset.
    CAnalysisCondAdsorptiveData section(&manager, SpecOf("lib1/n2.ADP"), 3);
    ASSERT_TRUE(section.IsOpen());
    ASSERT_EQ(FieldsOf(section), Named(u"N2", u"Nitrogen"));
    // Unlike a direct Read, which resets the section when it fails, a failed Load returns 0 and
    // must leave the earlier record in place.
    EXPECT_EQ(section.Load(SpecOf("cut.ADP"), 3), 0);
    EXPECT_EQ(FieldsOf(section), Named(u"N2", u"Nitrogen"));
}

TEST_F(StoredFormTest, DocumentHoldsTheFourAdsorptiveBlocks)
{
    {
        // The inner scope ends the document's life before the file is opened again, so the checks
        // below see the stored file and not the live sections.
        CGasDocument document(manager, SpecOf("s.SMP"), 4);
        SetFields(*document.analysis, Argon());
        SetFields(*document.prepBackfill, Named(u"He", u"Helium", 4.0));
        SetFields(*document.termBackfill, Named(u"N2", u"Nitrogen"));
        SetFields(*document.psat, Named(u"O2", u"Oxygen", 32.0));
        // An empty spec saves to the document's own file. Saving the document takes its four
        // sections along, and Commit follows before the file is examined.
        ASSERT_TRUE(document.Save(CFileSpec()));
        ASSERT_TRUE(document.GetFile()->Commit());
    }
    // The list also holds the document's own block, 1796, since DataBlockIds drops just the ids
    // below 300.
    EXPECT_EQ(DataBlockIds(PathOf("s.SMP")), (std::vector<std::uint16_t>{320, 334, 335, 336, kDocumentId}));
    EXPECT_EQ(BlockBytes(PathOf("s.SMP"), 320), RecordBytes(Argon()));
    EXPECT_EQ(BlockBytes(PathOf("s.SMP"), 334), RecordBytes(Named(u"He", u"Helium", 4.0)));
    EXPECT_EQ(BlockBytes(PathOf("s.SMP"), 335), RecordBytes(Named(u"N2", u"Nitrogen")));
    EXPECT_EQ(BlockBytes(PathOf("s.SMP"), 336), RecordBytes(Named(u"O2", u"Oxygen", 32.0)));

    CGasDocument reread(manager, SpecOf("s.SMP"), 3);
    EXPECT_EQ(FieldsOf(*reread.analysis), Argon());
    EXPECT_EQ(FieldsOf(*reread.prepBackfill), Named(u"He", u"Helium", 4.0));
    EXPECT_EQ(FieldsOf(*reread.psat), Named(u"O2", u"Oxygen", 32.0));
}

TEST_F(StoredFormTest, PsatGasIsBlock320InAdsorptiveFilesOfAnyCase)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    SetFields(*document.psat, Argon());
    for (const char* name : {"gas.adp", "gas2.ADP", "gas3.Adp"}) {
        // The name's extension picks the block id for this one save. Afterwards the section must
        // be back to its own id 336 and out of adsorptive file mode, or the next save to a sample
        // file would use block 320.
        ASSERT_TRUE(document.psat->Save(SpecOf(name))) << name;
        EXPECT_FALSE(document.psat->IsAdsorptiveFileMode());
        EXPECT_EQ(document.psat->GetBlockId(), kPsatBlockId);
        EXPECT_EQ(DataBlockIds(PathOf(name)), (std::vector<std::uint16_t>{320})) << name;
        EXPECT_EQ(BlockBytes(PathOf(name), 320), RecordBytes(Argon())) << name;
    }
    // The same section saved under another extension goes to block 336 again, even right after
    // three saves as block 320.
    ASSERT_TRUE(document.psat->Save(SpecOf("other.SMP")));
    EXPECT_EQ(DataBlockIds(PathOf("other.SMP")), (std::vector<std::uint16_t>{336}));

    // Any adsorptive file loads into the Psat gas; the collected data's Psat gas too.
    WriteAdsorptiveFile("kr.ADP", Named(u"Kr", u"Krypton", 83.8));
    ASSERT_EQ(document.psat->Load(SpecOf("kr.ADP"), 3), 1);
    EXPECT_EQ(FieldsOf(*document.psat), Named(u"Kr", u"Krypton", 83.8));
    CCollPsatAdsorptiveData collected(&document);
    EXPECT_EQ(collected.GetBlockId(), kCollPsatBlockId);
    ASSERT_EQ(collected.Load(SpecOf("kr.ADP"), 3), 1);
    EXPECT_EQ(FieldsOf(collected), Named(u"Kr", u"Krypton", 83.8));
    // A sample file holds no block 320 for it: nothing is read and the record keeps its values.
    EXPECT_EQ(collected.Load(SpecOf("other.SMP"), 3), 0);
    EXPECT_EQ(FieldsOf(collected), Named(u"Kr", u"Krypton", 83.8));
}

// The switch to block 320 belongs to the Psat gas. A backfill gas saved under the adsorptive
// extension stays block 334.
TEST_F(StoredFormTest, PlainSectionsKeepTheirBlockInAdsorptiveFiles)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    SetFields(*document.prepBackfill, Argon());
    ASSERT_TRUE(document.prepBackfill->Save(SpecOf("backfill.ADP")));
    EXPECT_EQ(DataBlockIds(PathOf("backfill.ADP")), (std::vector<std::uint16_t>{334}));
}

TEST_F(StoredFormTest, StandAloneAdsorptiveFileSavesInPlaceAsBlock320)
{
    WriteAdsorptiveFile("co2.ADP", Named(u"CO2", u"Carbon Dioxide", 44.0));
    {
        // Here the section is opened on the file directly, with no document as its parent, and is
        // given block id 320 explicitly.
        CGasAdsAdsorptiveData file(&manager, SpecOf("co2.ADP"), 4, kAdsorptiveFileBlockId, CStr(u"N2"));
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.GetName(), CStr(u"Carbon Dioxide"));
        file.SetName(CStr(u"CO2 at 273 K"));
        ASSERT_TRUE(file.Save(CFileSpec()));
        ASSERT_TRUE(file.GetFile()->Commit());
    }
    // SetName changes the long name alone; the short name CO2 and the weight 44.0 must come
    // through the save untouched.
    SRecordFields expected = Named(u"CO2", u"CO2 at 273 K", 44.0);
    EXPECT_EQ(BlockBytes(PathOf("co2.ADP"), 320), RecordBytes(expected));
    CAnalysisCondAdsorptiveData reread(&manager, SpecOf("co2.ADP"), 3);
    EXPECT_EQ(FieldsOf(reread), expected);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_test
