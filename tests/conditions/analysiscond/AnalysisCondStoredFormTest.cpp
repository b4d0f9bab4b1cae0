// The stored body of the analysis-condition record: the version-11 bytes, every older
// version read from a hand-built body, a newer version refused, and a block that fails
// stopping the block list.
#include "conditions/analysiscond/GasAdsAnalysisCond.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "tests/conditions/analysiscond/AnalysisCondBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace anlcond_test;

// A failed write is reported without ending the test, and the bytes written so far are still
// returned for comparison.
std::string Written(const CGasAdsAnalysisCond& record)
{
    std::ostringstream out;
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

// Records made without a file and without looking up the library's adsorptives.
class AnalysisCondStoredForm : public ::testing::Test {
protected:
    CAdsorptiveLibraryGuard noLookup;
    // Supplies the blocks for hand-built bodies, while record is the one that reads them. Keeping
    // the two apart means a value found in record must have come through the stream.
    CGasAdsAnalysisCond source{nullptr};
    CGasAdsAnalysisCond record{nullptr};
};

TEST_F(AnalysisCondStoredForm, ResetRecordWritesVersion11ByteExact)
{
    // The order is the version byte, the description, the collection type as a 16-bit word, the
    // eight blocks, then the absolute-pressure word and the model option word. A block moved in
    // this chain would no longer match files already stored.
    const std::string expected = U8(11) + StreamText(u"New analysis conditions") + U16(0) +
                                 BlockBytes(record.Preparation) + BlockBytes(record.FreeSpace) +
                                 BlockBytes(record.Equilibration) + BlockBytes(record.Backfill) +
                                 BlockBytes(record.PressureTable) + BlockBytes(record.PressureOptions) +
                                 BlockBytes(record.DoseOptions) + BlockBytes(record.PoAndT) + U16(0) + U16(0);
    EXPECT_EQ(Written(record), expected);
    // The size counts the version byte too, since it must equal the length of the whole written
    // string.
    EXPECT_EQ(record.GetStoredSize(), expected.size());
    // The blocks carry the stored sizes their own records give.
    EXPECT_EQ(BlockBytes(record.PressureOptions).size(), 79u);
    // BlockBytes stands on both sides of the comparison above, so a block that changed its length
    // would still match there. The fixed sizes catch that.
    EXPECT_EQ(BlockBytes(record.FreeSpace).size(), 63u);
    EXPECT_EQ(BlockBytes(record.Equilibration).size(), 109u);
}

TEST_F(AnalysisCondStoredForm, FlagsAndCollectionTypeGoLast)
{
    record.Description = CStr(u"");
    record.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    record.AbsolutePressure = 1;
    record.ModelOptionFlag = 0x0102;
    const std::string bytes = Written(record);
    // Ten bytes cover the version byte, the empty description and the collection type, which comes
    // before the blocks and not at the end.
    EXPECT_EQ(bytes.substr(0, 10), U8(11) + StreamText(u"") + U16(1));
    // The last four bytes are the absolute-pressure word and the model option word. 0x0102 has two
    // different bytes, so a swapped byte order would show.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), U16(1) + U16(0x0102));
    EXPECT_EQ(record.GetStoredSize(), bytes.size());
}

TEST_F(AnalysisCondStoredForm, ResetSetsRelativeModeAndResetValues)
{
    // Each value is first moved off its reset value, as the checks would otherwise pass on a new
    // record even if Reset did nothing.
    record.PressureTable.SetPressureModeDirect(CPressureTableBase::kAbsoluteMode);
    record.AbsolutePressure = 1;
    record.ModelOptionFlag = 1;
    record.Description = CStr(u"x");
    record.Reset();
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);
    EXPECT_EQ(record.Description, CStr(2628u));
    EXPECT_EQ(record.AbsolutePressure, 0);
    EXPECT_EQ(record.ModelOptionFlag, 0);
}

// Every version, read into a record whose backfill switches are on (the reset values).
class AnalysisCondVersions : public AnalysisCondStoredForm, public ::testing::WithParamInterface<int> {};

TEST_P(AnalysisCondVersions, ReadsHandBuiltBody)
{
    const auto version = static_cast<std::uint8_t>(GetParam());
    FillSourceBlocks(source);
    // The body is put together by the test helpers and not by Write, which produces version 11, so
    // the old layouts are checked independently of the writer.
    std::istringstream in(Record(version, source));
    ASSERT_TRUE(record.Read(in)) << int(version);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "the whole body is read";

    // Three sources of text: version 1 has its own, whose accented letters must arrive as UTF-8,
    // versions 2 to 8 share the ANSI text, and versions 9 to 11 give the last one.
    const std::string expectedDescription =
        version == 1 ? "Moisture run \xC3\xA9t\xC3\xA9" : version <= 8 ? kFullAnsiDescription : "Micropore Ar 87 K";
    EXPECT_EQ(record.Description.ToUtf8(), expectedDescription);
    // The absolute-pressure word first counts in version 8 and the model option word in version
    // 11. Older bodies leave both at 0.
    EXPECT_EQ(record.AbsolutePressure, version >= 8 ? 1 : 0);
    EXPECT_EQ(record.ModelOptionFlag, version >= 11 ? 1 : 0);
    EXPECT_EQ(record.PressureTable.GetCount(), 2);
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);
    EXPECT_EQ(record.FreeSpace.ColdFreeSpace, 33.0);
    EXPECT_EQ(record.PoAndT.enteredPo, 612.0);
    EXPECT_EQ(record.PressureOptions.SecondDose, 0.5);

    // Up to version 4 the values come from the legacy constants, and the single old interval
    // becomes one equilibration entry at pressure 1.0. From version 5 on the blocks carry the
    // values of source, such as two entries and the gas Ar.
    if (version <= 4) {
        EXPECT_EQ(record.IsoCollectType, CGasAdsAnalysisCond::EIsoCollectType::PressureTable);
        EXPECT_EQ(record.PressureOptions.MaxIncrementOn, kLegacyMaxIncrementOn);
        EXPECT_EQ(record.PressureOptions.MaxVolumeIncrement, kLegacyMaxVolumeIncrement);
        EXPECT_EQ(record.PressureOptions.RelPressureTolerance, kLegacyRelTolerance);
        EXPECT_EQ(record.PressureOptions.AbsPressureTolerance, kLegacyAbsTolerance);
        EXPECT_EQ(record.Preparation.EvacRateOff, kLegacyEvacRateOff);
        EXPECT_EQ(record.Preparation.EvacPress, kLegacyEvacPress);
        EXPECT_EQ(record.Preparation.EvacTime, kLegacyEvacTime);
        EXPECT_EQ(record.Preparation.TimedStepOn, kLegacyTimedStepOn);
        EXPECT_EQ(record.Preparation.TimedStepTime, kLegacyTimedStepTime);
        EXPECT_EQ(record.Equilibration.GetEntryCount(), 1);
        EXPECT_EQ(record.Equilibration.GetEquilInterval(0), kLegacyInterval);
        EXPECT_EQ(record.Equilibration.GetEquilPressure(0), 1.0);
        EXPECT_EQ(record.Equilibration.GetHighPressureDelay(), kLegacyDelay);
        EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"He"));
        // Versions 1 and 2 kept no backfill switches: the reset values stay.
        EXPECT_EQ(record.Backfill.BackfillOn, version >= 3 ? 0 : 1);
        EXPECT_EQ(record.Backfill.BackfillGasOn, version >= 3 ? 0 : 1);
    } else {
        EXPECT_EQ(record.IsoCollectType, CGasAdsAnalysisCond::EIsoCollectType::Dosing);
        EXPECT_EQ(record.Preparation.EvacTime, 7.75);
        EXPECT_EQ(record.Equilibration.GetEntryCount(), 2);
        EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"Ar"));
        EXPECT_EQ(record.PressureOptions.MaxVolumeIncrement, 99.0);
        EXPECT_EQ(record.DoseOptions.GetRowCount(), 1);
    }

    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    // Version 6 stands alone with a method parameter and evacuation rate of its own. Version 5
    // already has the newer blocks but, like the older ones, ends with the interval method,
    // parameter 10 and rate 300.
    if (version == 6) {
        EXPECT_EQ(record.Equilibration.GetAnalysisMethod(), Method::Parameter);
        EXPECT_EQ(record.Equilibration.GetMethodParameter(), kVersion6Parameter);
        EXPECT_EQ(record.Preparation.EvacRateMin, kVersion6EvacRateMin);
    } else if (version < 6) {
        EXPECT_EQ(record.Equilibration.GetAnalysisMethod(), Method::Interval);
        EXPECT_EQ(record.Equilibration.GetMethodParameter(), 10);
        EXPECT_EQ(record.Preparation.EvacRateMin, 300.0);
    } else {
        EXPECT_EQ(record.Equilibration.GetAnalysisMethod(), Method::Parameter);
        EXPECT_EQ(record.Equilibration.GetMethodParameter(), 77);
    }
}

// The end of the range is exclusive, so this runs versions 1 to 11. A new version needs the bound
// raised.
INSTANTIATE_TEST_SUITE_P(Versions1To11, AnalysisCondVersions, ::testing::Range(1, 12));

TEST_F(AnalysisCondStoredForm, CutBodiesFailAndLeaveResetValues)
{
    FillSourceBlocks(source);
    for (const int version : {1, 4, 6, 11}) {
        const std::string full = Record(static_cast<std::uint8_t>(version), source);
        // The cuts leave the version byte alone, a stretch near the start, half the body, and all
        // but the last byte. The last one shows that even a final word short by one byte fails the
        // whole read.
        for (const std::size_t cut : {std::size_t{1}, std::size_t{30}, full.size() / 2, full.size() - 1}) {
            // A description that differs from the reset text, so the check below proves that the
            // failed read reset the record and did not just leave it alone.
            record.Description = CStr(u"before");
            std::istringstream in(full.substr(0, cut));
            EXPECT_FALSE(record.Read(in)) << version << " cut at " << cut;
            EXPECT_EQ(record.Description, CStr(2628u));
            EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);
        }
    }
}

TEST_F(AnalysisCondStoredForm, NewerOrZeroVersionIsRefusedWithResetValues)
{
    for (const std::uint8_t version : {std::uint8_t{12}, std::uint8_t{0}}) {
        record.Description = CStr(u"kept?");
        record.AbsolutePressure = 1;
        // A complete version 11 body follows the version byte, so the refusal can only be due to
        // the version number.
        std::istringstream in(U8(version) + Body(11, source));
        EXPECT_FALSE(record.Read(in));
        EXPECT_EQ(record.Description, CStr(2628u));
        EXPECT_EQ(record.AbsolutePressure, 0);
    }
}

TEST_F(AnalysisCondStoredForm, FailingBlockStopsTheBlockList)
{
    // Sets the record's version to 11, as a document's read does before a snapshot.
    std::istringstream first(Record(11, source));
    ASSERT_TRUE(record.Read(first));
    // These three values differ from what the body below holds (Ar, 612 and 1), so each one shows
    // whether its part of the body was read.
    record.Backfill.BackfillGasName = CStr(u"Kr");
    record.PoAndT.enteredPo.SetRawValue(455.0);
    record.AbsolutePressure = 0;

    // Filled only after the first read. The record thus still holds one equilibration entry from
    // the unfilled source, where the new body would bring two.
    FillSourceBlocks(source);
    // An equilibration record with eleven entries is refused by the block.
    std::string equilibration = BlockBytes(source.Equilibration);
    // The entry count is the 16-bit word after the block's first byte. Replacing two bytes with
    // two keeps the length, so the blocks behind it stay where they belong.
    equilibration.replace(1, 2, U16(11));
    const std::string body = StreamText(u"cut") + U16(1) + BlockBytes(source.Preparation) +
                             BlockBytes(source.FreeSpace) + equilibration + BlockBytes(source.Backfill) +
                             BlockBytes(source.PressureTable) + BlockBytes(source.PressureOptions) +
                             BlockBytes(source.DoseOptions) + BlockBytes(source.PoAndT) + U16(1) + U16(1);
    std::istringstream in(body);
    // ReadBody expects no version byte and goes by the version the record already has. On failure
    // it does not reset, so the record is left part new and part old; Read, further down, does
    // reset.
    EXPECT_FALSE(record.ReadBody(in));
    EXPECT_EQ(record.Preparation.EvacTime, 7.75) << "blocks before the failing one are read";
    EXPECT_EQ(record.FreeSpace.ColdFreeSpace, 33.0);
    EXPECT_EQ(record.Equilibration.GetEntryCount(), 1) << "the refused block keeps its values";
    EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"Kr")) << "blocks after it are not read";
    EXPECT_EQ(record.PoAndT.enteredPo, 455.0);
    EXPECT_EQ(record.AbsolutePressure, 0) << "the flags come from a failed stream";

    // Read whole, the record falls back to its reset values.
    std::istringstream whole(U8(11) + body);
    EXPECT_FALSE(record.Read(whole));
    EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"N2"));
    EXPECT_EQ(record.Description, CStr(2628u));
}

TEST_F(AnalysisCondStoredForm, SnapshotRestoresTheBody)
{
    FillSourceBlocks(record);
    record.Description = CStr(u"snap");
    ASSERT_TRUE(record.PushSnapshot());
    // Puts the reset text and the gas N2 back, so "snap" and "Ar" can only return through the
    // snapshot.
    record.Reset();
    ASSERT_TRUE(record.RestoreSnapshot());
    EXPECT_EQ(record.Description, CStr(u"snap"));
    EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"Ar"));
    EXPECT_EQ(record.PressureTable.GetCount(), 2);
}

// Conditions read from a file are another set: a force of absolute pressures on the set before
// gives nothing back to them when it is lifted.
TEST_F(AnalysisCondStoredForm, ReadConditionsForgetAnAbsoluteForce)
{
    source.AbsolutePressure = 1;
    const std::string stored = Written(source);
    // Set before the force, so that there is a type other than 0 which lifting the force could
    // bring back.
    record.PoAndT.PoType = 5;
    record.PoAndT.ForceEnteredPo(true);
    std::istringstream in(stored);
    ASSERT_TRUE(record.Read(in));
    EXPECT_FALSE(record.PoAndT.HoldsPairBeforeForce());
    // The stored type is 0. If reading had kept the pair held from before the force, this call
    // would bring back type 5 over the conditions just read.
    record.PoAndT.ForceEnteredPo(false);
    EXPECT_EQ(record.PoAndT.PoType, 0);
    EXPECT_EQ(record.AbsolutePressure, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
