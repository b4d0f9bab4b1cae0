// Setting the collected Po and temperature block up: from the analysis conditions'
// block when a run starts, and from the records of older sample files.
#include <gtest/gtest.h>

#include <cstring>

#include "conditions/pot/PoAndTDC.h"
#include "tests/conditions/collpot/CollPoAndTSupport.h"

namespace collpot_test {
namespace VESTRA_TEST_FILE {

namespace {

// Builds the conditions' Psat gas while the library guard is in force. The guard has to be a named
// local created first; it ends on return, so later calls on the gas run without it.
std::unique_ptr<CPsatAdsorptiveData> ConditionsPsatGas()
{
    const CAdsorptiveLibraryGuard noLibrary;
    return std::make_unique<CPsatAdsorptiveData>(nullptr);
}

// The analysis conditions' block in the same document as the collected block.
struct SConditions {
    // The block keeps to the section of the collected block, so the SCollected passed in must be
    // declared before this object and outlive it.
    explicit SConditions(SCollected& collected) : psatGas(ConditionsPsatGas()), block(&collected.section, psatGas.get())
    {
        block.PoType = 3;
        // The three Po values differ, so the Po found in the collected block tells which one was
        // taken: 755 entered, 770 over the sample, 765 for the calculated temperature.
        block.enteredPo.SetRawValue(755.0);
        block.measureSamplePo.SetRawValue(770.0);
        block.calculatedTemperaturePo.SetRawValue(765.0);
        block.temperatureType = 1;
        block.enteredTemperature.SetRawValue(87.25);
        block.ambientTemperature.SetRawValue(301.0);
        // The block and its gas carry different names on purpose: Ar in the result comes from the
        // block, Kr from the gas record.
        block.psatGasName = CStr(u"Ar");
        block.psatGasDescription = CStr(u"Argon by name");
        // Cleared first, so that the table holds exactly the one point added next.
        block.psatGasPsatVsT.Clear();
        block.psatGasPsatVsT.Add(300.0, 85.0);
        psatGas->SetAdsorptiveName(CStr(u"Kr"));
        psatGas->SetName(CStr(u"Krypton record"));
    }
    // Must stay declared before block: members are initialised in this order, and block receives
    // the pointer in its constructor. Destruction runs in reverse, so the gas also outlasts the
    // block.
    std::unique_ptr<CPsatAdsorptiveData> psatGas;
    PoAndTDC block;
};

TEST(CollPoAndTSetUp, TakesTheAnalysisConditionsOptions)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        std::uint16_t poType;
        std::uint16_t expectedPoType;
        double expectedPo;
        double expectedAmbient;
        const char16_t* psatGasName;
        const char16_t* psatGasDescription;
    };
    // The temperature option is 1 in all cases. With flag 1029, option 1 becomes 0 but the Po is
    // still 765, not the entered 755: the Po follows the option of the conditions, not the one
    // stored in the end. Option 5 is not affected by that flag.
    const std::vector<SCase> cases{
        // A measured Po with a calculated temperature starts from the conditions' Po for
        // the calculated temperature.
        {{}, 3, 3, 765.0, 298.0, u"Ar", u"Argon by name"},
        {{1051}, 3, 3, 765.0, 301.0, u"Ar", u"Argon by name"},
        // The adsorptives' own relations keep the Psat gas's record names.
        {{7179}, 3, 3, 765.0, 298.0, u"Kr", u"Krypton record"},
        {{}, 1, 1, 765.0, 298.0, u"Ar", u"Argon by name"},
        // Interval measuring is not offered: the entered Po.
        {{1029}, 1, 0, 765.0, 298.0, u"Ar", u"Argon by name"},
        {{1029}, 5, 5, 765.0, 298.0, u"Ar", u"Argon by name"},
        {{}, 4, 4, 770.0, 298.0, u"Ar", u"Argon by name"},
        {{}, 0, 0, 755.0, 298.0, u"Ar", u"Argon by name"},
    };
    for (const SCase& k : cases) {
        SCollected c(k.flags);
        SConditions p(c);
        // Replaces the option 3 that SConditions sets.
        p.block.PoType = k.poType;
        c.block.SetFromAnalysisConditions(p.block);
        EXPECT_EQ(c.block.PoType, k.expectedPoType) << k.poType;
        EXPECT_EQ(c.block.enteredPo.GetValue(), k.expectedPo) << k.poType;
        EXPECT_EQ(c.block.temperatureType, 1);
        EXPECT_EQ(c.block.enteredTemperature.GetValue(), 87.25);
        EXPECT_EQ(c.block.ambientTemperature.GetValue(), k.expectedAmbient) << k.poType;
        EXPECT_EQ(c.psatGas->GetAdsorptiveName(), CStr(k.psatGasName)) << k.poType;
        EXPECT_EQ(c.psatGas->GetName(), CStr(k.psatGasDescription)) << k.poType;
        // A block without a Psat table of its own takes the conditions' one.
        ASSERT_EQ(c.block.psatGasPsatVsT.GetCount(), 1);
        EXPECT_EQ(c.block.psatGasPsatVsT.GetPsat(0), 300.0);
    }
}

TEST(CollPoAndTSetUp, AmbientTemperatureOfZeroTakesTheDefault)
{
    // Without flag 1051 the ambient temperature of the conditions would not be used, as the 298 in
    // the cases above shows.
    SCollected c({1051});
    SConditions p(c);
    p.block.ambientTemperature.SetRawValue(0.001);  // shows as 0.00
    // A value unlike the default, so that the check fails if the block merely keeps its own.
    c.block.ambientTemperature.SetRawValue(310.0);
    c.block.SetFromAnalysisConditions(p.block);
    EXPECT_EQ(c.block.ambientTemperature.GetValue(), DAmbientTemperature().GetValue());
}

TEST(CollPoAndTSetUp, PsatReadingsWithCalculatedTemperatureMoveOutOfTheIntervalTable)
{
    // Only temperature option 1 moves the readings; with 0 they stay in the interval table and the
    // Psat table remains empty.
    for (std::uint16_t temperatureType : {0, 1}) {
        SCollected c;
        SConditions p(c);
        p.block.PoType = 2;
        p.block.temperatureType = temperatureType;
        SetReadings(c.block.measureIntervalTable, {{210.0, 1}, {220.0, 2}});
        // Differs from the 300 in the conditions' table, which would show up below if it replaced
        // this one.
        c.block.psatGasPsatVsT.Add(250.0, 77.0);
        c.block.SetFromAnalysisConditions(p.block);
        const std::vector<SReading> readings{{210.0, 1}, {220.0, 2}};
        EXPECT_EQ(ReadingsOf(c.block.psatTable), temperatureType == 1 ? readings : std::vector<SReading>{});
        EXPECT_EQ(ReadingsOf(c.block.measureIntervalTable),
                  temperatureType == 1 ? std::vector<SReading>{} : readings);
        // A Psat table of its own stays.
        EXPECT_EQ(c.block.psatGasPsatVsT.GetPsat(0), 250.0);
    }
}

// An old sample record: the kind byte, the measured byte at 694, and the reading count,
// 20 f32 values and 20 u16 minutes at the layout's offsets.
struct SLegacyRecord {
    // From here the record holds the count in 2 bytes, the values in 80 and the minutes in 40.
    // With countAt 2950 the values start at 2952, the minutes at 3032, and the record ends at
    // 3072.
    std::size_t countAt;
    std::size_t size;  // the record ends with the minutes array
    std::vector<std::uint8_t> bytes;

    // Fills all twenty entries whatever the count, so a loader that reads too many yields visible
    // extra readings. Entry 2, for example, is 701.0 at 7 minutes. Steps of 0.5 are exact in a
    // float, so the values compare equal after the round trip. The bytes are sized from size,
    // which must therefore be declared before them.
    SLegacyRecord(std::size_t countOffset, std::uint8_t kind, std::uint16_t count)
        : countAt(countOffset), size(countOffset + 2 + 80 + 40), bytes(size, 0)
    {
        bytes[0] = kind;
        Put(countAt, count);
        for (std::size_t i = 0; i < 20; ++i) {
            Put(countAt + 2 + 4 * i, static_cast<float>(700.0 + 0.5 * static_cast<double>(i)));
            Put(countAt + 82 + 2 * i, static_cast<std::uint16_t>(3 * i + 1));
        }
    }
    // Copies as many bytes as T has, hence the explicit casts in the callers. There is no range
    // check; offset plus sizeof(T) must stay within the record. The copy by bytes also allows the
    // odd offsets of the packed layout.
    template <class T>
    void Put(std::size_t offset, T value)
    {
        std::memcpy(bytes.data() + offset, &value, sizeof(T));  // the test hosts are little-endian
    }
    // The first count readings, by the same formula as the constructor; count must not exceed 20.
    static std::vector<SReading> Readings(std::size_t count)
    {
        std::vector<SReading> readings;
        for (std::size_t i = 0; i < count; ++i)
            readings.push_back({700.0 + 0.5 * static_cast<double>(i), static_cast<std::uint16_t>(3 * i + 1)});
        return readings;
    }
};

// Puts something into everything a loader or a copy may clear or replace. Option 8 is used because
// the legacy loaders tested here end with 0 or 1, so an 8 afterwards means the option was not
// touched.
void FillEveryTable(CGasCollPoAndT& block)
{
    for (PoTable* table : {&block.measureIntervalTable, &block.measurePort3Table, &block.psatTable,
                           &block.measureEachTable, &block.measureOverSourceTable})
        SetReadings(*table, {{1.0, 1}});
    block.SetPoOverSample(880.0, 5);
    block.PoType = 8;
}

TEST(CollPoAndTSetUp, LegacyReadingsNeverGoBeyondTheTwentyEntriesOfTheRecord)
{
    struct SCase {
        const char* name;
        bool packed;
        std::uint8_t kind;
        std::uint16_t count;
        std::uint16_t poType;
        std::size_t readings;
    };
    // Kind 1, or 2 in the packed layout, gives the measured option 1; kind 4 gives option 0 and no
    // readings, even with a count of 3. A count above 20 is cut to 20 and the load still succeeds.
    // A count of 0 keeps option 1 with an empty table.
    const std::vector<SCase> cases{
        {"three", false, 1, 3, 1, 3},       {"twenty", false, 1, 20, 1, 20},
        {"twenty-one", false, 1, 21, 1, 20}, {"hostile", false, 1, 65535, 1, 20},
        {"none", false, 1, 0, 1, 0},        {"entered", false, 4, 3, 0, 0},
        {"packed three", true, 2, 3, 1, 3}, {"packed hostile", true, 2, 40000, 1, 20},
        {"packed entered", true, 4, 3, 0, 0},
    };
    for (const SCase& k : cases) {
        // The packed layout has its count 9 bytes earlier than the other one.
        SLegacyRecord record(k.packed ? 2941 : 2950, k.kind, k.count);
        SCollected c;
        FillEveryTable(c.block);
        const bool loaded = k.packed ? c.block.LoadLegacyPackedReadings(record.bytes)
                                     : c.block.LoadLegacyReadings(record.bytes);
        ASSERT_TRUE(loaded) << k.name;
        EXPECT_EQ(c.block.PoType, k.poType) << k.name;
        EXPECT_EQ(ReadingsOf(c.block.measureIntervalTable), SLegacyRecord::Readings(k.readings)) << k.name;
        EXPECT_TRUE(c.block.measurePort3Table.IsEmpty()) << k.name;
        EXPECT_TRUE(c.block.measureEachTable.IsEmpty()) << k.name;
        EXPECT_EQ(c.block.havePoOverSample, 0) << k.name;
        // Not the loader's to touch.
        EXPECT_EQ(c.block.psatTable.GetCount(), 1) << k.name;
    }
}

TEST(CollPoAndTSetUp, LegacyReadingsIfMeasuredFollowTheMeasuredByteAndASignedCount)
{
    struct SCase {
        std::uint8_t measured;
        std::uint16_t count;
        std::uint16_t poType;
        std::size_t readings;
    };
    // Here the count is signed: 0xFFFF is -1 and means unmeasured, whereas LoadLegacyReadings
    // takes 65535 as a large count and loads twenty. A measured byte of 0 or a count of 0 also
    // gives option 0.
    const std::vector<SCase> cases{
        {1, 4, 1, 4}, {1, 30, 1, 20}, {0, 4, 0, 1}, {1, 0, 0, 1}, {1, 0xFFFF, 0, 1},  // -1
    };
    for (const SCase& k : cases) {
        // The kind byte stays 0, since this loader goes by the byte at 694. That byte lies well
        // before the count, so setting it disturbs nothing else.
        SLegacyRecord record(2950, 0, k.count);
        record.bytes[694] = k.measured;
        SCollected c;
        FillEveryTable(c.block);
        ASSERT_TRUE(c.block.LoadLegacyReadingsIfMeasured(record.bytes));
        EXPECT_EQ(c.block.PoType, k.poType) << k.count;
        // Unmeasured, the interval table keeps what it held.
        const std::vector<SReading> kept{{1.0, 1}};
        // For unmeasured cases the expected readings are the ones filled in beforehand, and
        // k.readings is not used.
        EXPECT_EQ(ReadingsOf(c.block.measureIntervalTable), k.poType == 1 ? SLegacyRecord::Readings(k.readings) : kept)
            << k.count;
        EXPECT_TRUE(c.block.measurePort3Table.IsEmpty());
        // Unlike LoadLegacyReadings, this loader also empties the Psat table.
        EXPECT_TRUE(c.block.psatTable.IsEmpty());
        EXPECT_TRUE(c.block.measureEachTable.IsEmpty());
        EXPECT_EQ(c.block.havePoOverSample, 0);
    }
}

TEST(CollPoAndTSetUp, ShortLegacyRecordChangesNothing)
{
    SLegacyRecord record(2950, 1, 3);
    // One byte short, 3071 of 3072. The three readings lie completely within it, but the loader
    // asks for the whole twenty-entry arrays. It is a view, so the change to record.bytes further
    // down is seen through it.
    const std::span<const std::uint8_t> cut(record.bytes.data(), record.bytes.size() - 1);
    SCollected c;
    FillEveryTable(c.block);
    EXPECT_FALSE(c.block.LoadLegacyReadings(cut));
    // The packed record needs 2941 + 122 bytes; this is one less.
    EXPECT_FALSE(c.block.LoadLegacyPackedReadings(cut.first(2941 + 121)));
    // The first 694 bytes end just before the measured byte at index 694.
    EXPECT_FALSE(c.block.LoadLegacyReadingsIfMeasured(cut.first(694)));
    // With the measured byte set, the refusal can only come from the missing end of the record.
    record.bytes[694] = 1;
    EXPECT_FALSE(c.block.LoadLegacyReadingsIfMeasured(cut));
    // The length has to be checked before anything is cleared, otherwise a refused record would
    // lose the old contents.
    EXPECT_EQ(c.block.PoType, 8);
    EXPECT_EQ(c.block.measureIntervalTable.GetCount(), 1);
    EXPECT_EQ(c.block.havePoOverSample, 1);
}

TEST(CollPoAndTSetUp, LegacyEmptyAndEntered)
{
    SCollected c;
    FillEveryTable(c.block);
    c.block.temperatureType = 1;
    // Clears the measurements and the option but keeps the temperature option, which
    // LoadLegacyEntered below sets to 0.
    c.block.LoadLegacyEmpty();
    EXPECT_EQ(c.block.PoType, 0);
    EXPECT_EQ(c.block.temperatureType, 1);
    EXPECT_EQ(c.block.havePoOverSample, 0);
    EXPECT_TRUE(c.block.measureIntervalTable.IsEmpty());
    EXPECT_TRUE(c.block.measurePort3Table.IsEmpty());
    EXPECT_TRUE(c.block.measureEachTable.IsEmpty());
    EXPECT_EQ(c.block.psatTable.GetCount(), 1);

    // Needed again because the first loader cleared the tables. It leaves temperatureType at 1, so
    // the 0 expected below has to come from the second loader.
    FillEveryTable(c.block);
    c.block.LoadLegacyEntered(745.5, 87.5, 299.0);
    EXPECT_EQ(c.block.PoType, 0);
    EXPECT_EQ(c.block.temperatureType, 0);
    EXPECT_EQ(c.block.enteredPo.GetValue(), 745.5);
    EXPECT_EQ(c.block.enteredTemperature.GetValue(), 87.5);
    EXPECT_EQ(c.block.ambientTemperature.GetValue(), 299.0);
    EXPECT_TRUE(c.block.measureIntervalTable.IsEmpty());
    EXPECT_EQ(c.block.havePoOverSample, 0);
}

TEST(CollPoAndTSetUp, CopiesTakeTheOptionsOrTheMeasurementsOnly)
{
    SCollected from;
    FillEveryTable(from.block);
    from.block.temperatureType = 1;
    from.block.enteredPo.SetRawValue(745.5);
    from.block.enteredTemperature.SetRawValue(87.5);
    from.block.ambientTemperature.SetRawValue(299.0);
    // The Psat table and the analysis list are set in the source only so that the last checks can
    // show they are not copied.
    from.block.psatGasPsatVsT.Add(300.0, 85.0);
    const CPsatVsT list;
    from.block.SetAnalysisPsatVsT(&list);

    SCollected options;
    options.block.CopyOptions(from.block);
    EXPECT_EQ(options.block.PoType, 8);
    EXPECT_EQ(options.block.temperatureType, 1);
    EXPECT_EQ(options.block.enteredPo.GetValue(), 745.5);
    EXPECT_EQ(options.block.enteredTemperature.GetValue(), 87.5);
    EXPECT_EQ(options.block.ambientTemperature.GetValue(), 299.0);
    EXPECT_TRUE(options.block.measureIntervalTable.IsEmpty());
    EXPECT_EQ(options.block.havePoOverSample, 0);

    SCollected measurements;
    measurements.block.CopyMeasurements(from.block);
    // Option 0 and Po 760, not the 8 and 745.5 of the source, show that the options stayed behind.
    EXPECT_EQ(measurements.block.PoType, 0);
    EXPECT_EQ(measurements.block.enteredPo.GetValue(), 760.0);
    for (const PoTable* table : {&measurements.block.measureIntervalTable, &measurements.block.measurePort3Table,
                                 &measurements.block.psatTable, &measurements.block.measureEachTable,
                                 &measurements.block.measureOverSourceTable})
        EXPECT_EQ(ReadingsOf(*table), (std::vector<SReading>{{1.0, 1}}));
    EXPECT_EQ(measurements.block.havePoOverSample, 1);
    EXPECT_EQ(measurements.block.poOverSample.GetValue(), 880.0);
    EXPECT_EQ(measurements.block.poOverSampleTime, 5);

    // Neither touches the Psat table nor the links.
    for (const SCollected* to : {&options, &measurements}) {
        EXPECT_EQ(to->block.psatGasPsatVsT.GetCount(), 0);
        EXPECT_EQ(to->block.GetAnalysisPsatVsT(), nullptr);
        // Each SCollected has a Psat gas of its own; a copied link would tie this block to the gas
        // of another object.
        EXPECT_EQ(to->block.GetPsatGas(), to->psatGas.get());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace collpot_test
