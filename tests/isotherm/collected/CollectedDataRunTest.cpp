// What a run and the converters of older formats put into the collected data: the
// readings and who hears of them, the identity of a converted run and its dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "tests/isotherm/collected/CollectedDataFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Returns the answer given at construction, so the value that NotifyListeners hands back tells
// which listener was the last to be asked, while heard counts the calls this one received.
class CCountingListener : public ICollectedDataListener {
public:
    explicit CCountingListener(int answer = 1) : m_answer(answer) {}
    int OnCollectedDataChanged(CGasAdsCollectedData&) override
    {
        ++heard;
        return m_answer;
    }
    int heard = 0;

private:
    int m_answer;
};

class CollectedDataRunTest : public ::testing::Test {
protected:
    // Must stay declared before data: members are initialised in declaration order and data takes
    // its list from reports. Destruction runs the other way, so data goes first.
    SSampleReports reports;
    CGasAdsCollectedData data{nullptr, reports.List()};
};

// Local time of the legacy dates in a zone of our choosing: five hours behind UTC,
// with summer time that the conversion must not apply.
class LegacyDateTest : public ::testing::Test {
protected:
    // Saves the zone and only then replaces it. The old value is copied into a string because the
    // pointer from getenv may no longer hold after setenv.
    LegacyDateTest()
    {
        // getenv gives null when TZ is not set; m_savedTz then stays empty, which the destructor
        // tells apart from a TZ that was set to an empty text.
        if (const char* tz = std::getenv("TZ"))
            m_savedTz = tz;
        setenv("TZ", "EST5EDT", 1);
        // Makes the C library take up the changed variable; without it some time functions may go
        // on using the zone read before.
        tzset();
    }
    // Puts the process back as it was, with TZ either restored or removed, so that tests run later
    // in the same process do not compute in this zone.
    ~LegacyDateTest() override
    {
        if (m_savedTz)
            setenv("TZ", m_savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Seconds since 1970 of a UTC date and time.
    static std::int64_t Utc(int year, int month, int day, int hour, int minute, int second)
    {
        // Zeroed fields leave tm_isdst at 0. Years count from 1900 and months from 0, so March
        // 1995 is stored as 95 and 2.
        std::tm fields{};
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        // timegm reads the fields as UTC whatever TZ says, so the expected values do not depend on
        // the zone the fixture sets.
        return static_cast<std::int64_t>(timegm(&fields));
    }

private:
    std::optional<std::string> m_savedTz;
};

}  // namespace

TEST_F(CollectedDataRunTest, ListenersTakeFiveSlotsAndHearEachChangeOnce)
{
    // Each answer is the listener's index plus one, so an answer of 5 points to listeners[4].
    CCountingListener listeners[6] = {CCountingListener(1), CCountingListener(2), CCountingListener(3),
                                      CCountingListener(4), CCountingListener(5), CCountingListener(6)};
    for (CCountingListener& listener : listeners)
        data.AddListener(&listener);
    // The last stored listener answers; the sixth was not stored.
    EXPECT_EQ(data.NotifyListeners(), 5);
    // AddListener was called for the sixth as well, but with all five slots taken it had no effect
    // and the notification passed it by.
    EXPECT_EQ(listeners[5].heard, 0);

    CCountingListener stranger;
    // Removing a listener that was never added must leave the stored ones alone, so the answer is
    // still 5.
    data.RemoveListener(&stranger);
    EXPECT_EQ(data.NotifyListeners(), 5);
    data.RemoveListener(&listeners[4]);
    // With the fifth gone, listeners[3] is the last one stored and its answer, 4, comes back.
    EXPECT_EQ(data.NotifyListeners(), 4);
    // One call for each of the three notifications so far; adding and removing listeners notifies
    // nobody.
    EXPECT_EQ(listeners[0].heard, 3);
    // The freed slot takes the next listener.
    data.AddListener(&listeners[5]);
    // The sixth listener now fits and, being last, gives the answer.
    EXPECT_EQ(data.NotifyListeners(), 6);
}

TEST_F(CollectedDataRunTest, StatusRecordBracketedBySuspendIsHeardOnce)
{
    CCountingListener listener;
    data.AddListener(&listener);
    // Changes made from here to ResumeNotify are gathered into a single call, however many there
    // are.
    data.SuspendNotify();
    data.AddPoReading(0, 760.0, 0);
    data.SetMeasuredColdFreeSpace(45.0, 2);
    data.SetMeasuredWarmFreeSpace(16.0, 3);
    // While suspended, a notification returns 0 instead of the listener's answer of 1 and reaches
    // nobody.
    EXPECT_EQ(data.NotifyListeners(), 0);
    EXPECT_EQ(listener.heard, 0);
    // Resuming delivers the one call that was held back, and heard goes from 0 to 1.
    EXPECT_EQ(data.ResumeNotify(), 1);
    EXPECT_EQ(listener.heard, 1);
    // Not suspended: resuming does nothing.
    EXPECT_EQ(data.ResumeNotify(), 0);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(CollectedDataRunTest, ReadingsGoToTheirBlocks)
{
    // Set before the readings because the cold free space is kept less the port volume: 45.0 - 1.5
    // = 43.5, checked below.
    data.GetFreeSpaceBlock().PortVolume = 1.5;
    data.AddPoReading(1, 761.0, 4);
    data.AddAlternatePoReading(0, 300.0, 2);
    data.SetMeasuredPo(759.0, 9);
    data.SetMeasuredColdFreeSpace(45.0, 2);
    data.SetMeasuredWarmFreeSpace(16.0, 3);

    const CGasCollPoAndT& po = data.GetPoAndT();
    // The only reading was added at index 1, yet the table counts two rows, since row 0 has to
    // exist below it. The assertion also guards the access to row 1.
    ASSERT_EQ(po.measureEachTable.GetCount(), 2);
    EXPECT_DOUBLE_EQ(po.measureEachTable.GetAt(1).Po, 761.0);
    // The alternate reading lands in psatTable and does not add to measureEachTable.
    ASSERT_EQ(po.psatTable.GetCount(), 1);
    // A single measured Po goes to neither table: it sets its own flag, value and time.
    EXPECT_EQ(po.havePoOverSample, 1);
    EXPECT_DOUBLE_EQ(po.poOverSample.GetValue(), 759.0);
    EXPECT_EQ(po.poOverSampleTime, 9);
    EXPECT_EQ(data.GetColdFreeSpaceState(), 1);
    EXPECT_EQ(data.GetWarmFreeSpaceState(), 1);
    EXPECT_DOUBLE_EQ(data.GetFreeSpaceBlock().MeasuredColdFreeSpace.GetValue(), 43.5);
    // The second argument of the warm reading is kept as its tag.
    EXPECT_EQ(data.GetFreeSpaceBlock().WarmTag, 3);
}

TEST_F(CollectedDataRunTest, ConvertedRunTakesItsIdentityAndTheNewSectionsValues)
{
    // Four values that differ from those of a converted run, so the checks below show that
    // SetLegacyIdentity replaces them and does not merely leave defaults standing.
    data.SetBaseFlag(1);
    data.SetFreeSpaceFactor(0.003);
    data.SetNonidealityCorrection(0.2);
    data.SetEndProgramText(CStr(u"old"));
    SLegacyRunIdentity identity;
    identity.modelText = CStr(u"Model A");
    identity.serialNumber = CStr(u"123");
    identity.portNumber = 2;
    identity.instrumentTypeCode = CGasAdsCollectedData::SecondFamilyTypeCode(3);
    identity.unitNumber = 1;
    data.SetLegacyIdentity(identity);
    EXPECT_EQ(data.GetModelText().ToUtf8(), "Model A");
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "123");
    // The port number is taken over as given, unlike BeginAnalysisRecord, which turns 2 into 3.
    EXPECT_EQ(data.GetPortNumber(), 2);
    EXPECT_EQ(data.GetInstrumentTypeCode(), 14);
    EXPECT_EQ(data.GetBaseFlag(), 0);
    // The factor becomes 0.0075, the value a newly constructed section has, in place of the 0.003
    // set above.
    EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), 0.0075);
    EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), 0.0);
    EXPECT_TRUE(data.GetEndProgramText().IsEmpty());

    EXPECT_EQ(CGasAdsCollectedData::FirstFamilyTypeCode(0), 21);
    EXPECT_EQ(CGasAdsCollectedData::FirstFamilyTypeCode(7), 18);
    EXPECT_EQ(CGasAdsCollectedData::SecondFamilyTypeCode(2), 15);
    EXPECT_EQ(CGasAdsCollectedData::SecondFamilyTypeCode(9), 16);
}

TEST_F(CollectedDataRunTest, PressureVolumeListsMarkTheDataAsRefprops)
{
    data.SetBaseFlag(1);
    // A set base flag does not count as content; the section is empty as long as it has no points.
    EXPECT_TRUE(data.IsEmpty());
    ASSERT_TRUE(data.LoadPressureVolumeLists({100.0, 200.0, 150.0}, {1.0, 2.0, 1.5}, 1));
    EXPECT_FALSE(data.IsEmpty());
    // Without a REFPROP table the container's table serves, and an empty one relates nothing.
    EXPECT_EQ(&data.GetActiveCompressibilityTable(),
              static_cast<const CGasCompressibilityBase*>(&data.GetCompressibilityTable()));
    EXPECT_EQ(data.GetSaturationRelation(), nullptr);
    EXPECT_EQ(data.GetPointCount(), 3);
    // The branch ends at the highest pressure: of 100, 200 and 150 the second is the top, so two
    // points are adsorption and the third is desorption.
    EXPECT_EQ(data.GetAdsorptionPointCount(), 2);
    EXPECT_TRUE(data.IsModelText8620());
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "NIST REFPROP 8.0");
    EXPECT_EQ(data.GetCompressibilityContainer().useFSCorrection, 1);
    // The one row that keeps the base flag.
    EXPECT_EQ(data.GetBaseFlag(), 1);
    // Lists of unequal length are refused before the stored points are touched, so the three
    // loaded earlier remain.
    EXPECT_FALSE(data.LoadPressureVolumeLists({1.0}, {1.0, 2.0}, 0));
    EXPECT_EQ(data.GetPointCount(), 3);
}

TEST_F(LegacyDateTest, DatesAreReadAtTheirFixedPlacesInLocalTime)
{
    struct SCase {
        const char* date;
        const char* time;
        bool dayFirst;
        std::int64_t expected;
    };
    // The zone adds five hours, so 14:05:09 becomes 19:05:09 UTC. The first two rows give the same
    // moment with day and month exchanged. An unknown month name counts as January. Two-digit
    // years turn at 80: 79 is read as 2079 and 80 as 1980. Had summer time been applied, noon in
    // July would give 16:00 and not 17:00.
    const SCase cases[] = {
        {"03/15/95", "14:05:09", false, Utc(1995, 3, 15, 19, 5, 9)},
        {"15/03/95", "14:05:09", true, Utc(1995, 3, 15, 19, 5, 9)},
        {"Mar 15 05", "00:00:00", false, Utc(2005, 3, 15, 5, 0, 0)},
        {"Xyz 15 05", "00:00:00", false, Utc(2005, 1, 15, 5, 0, 0)},
        // Summer: still five hours, as daylight saving is taken as not in force.
        {"07/04/79", "12:00:00", false, Utc(2079, 7, 4, 17, 0, 0)},
        {"07/04/80", "12:00:00", false, Utc(1980, 7, 4, 17, 0, 0)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        EXPECT_EQ(ParseLegacyDateTime(CStr::FromUtf8(c.date), CStr::FromUtf8(c.time), c.dayFirst), c.expected);
    }
}

TEST_F(CollectedDataRunTest, AnalysisStartTakesTheAnalysersIdentity)
{
    // Leaves a web sample number and a point of an earlier run, which BeginAnalysisRecord has to
    // clear.
    data.SetWebIdentity(12, CTimeStamp());
    data.GetPressTable().SetPoint(0, 1.0, 1.0, 0, 1);
    SAnalyserIdentity analyser;
    analyser.instrumentTypeCode = 10;
    analyser.unitNumber = 0xFFFF;
    analyser.serialNumber = CStr(u"4850-017");
    // The port is passed counted from 0 and stored counted from 1, so 2 becomes port 3.
    data.BeginAnalysisRecord(analyser, 2, CStr(u"Vestra 2.01"));
    EXPECT_EQ(data.GetPointCount(), 0);
    EXPECT_EQ(data.GetWebSampleId(), 0);
    EXPECT_EQ(data.GetInstrumentTypeCode(), 10);
    // The letter follows from the type code, counted from A at 0: 10 gives K, as 9 gives J.
    EXPECT_EQ(data.GetInstrumentTypeLetter(), u'K');
    // 0xFFFF, the largest 16-bit number, is kept as it is.
    EXPECT_EQ(data.GetUnitNumber(), 0xFFFF);
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "4850-017");
    EXPECT_EQ(data.GetPortNumber(), 3);
    EXPECT_EQ(data.GetModelText().ToUtf8(), "Vestra 2.01");
    EXPECT_FALSE(data.GetStartTime().IsClear());
    EXPECT_TRUE(data.GetEndTime().IsClear());
    // A run under way has no end: its end reads as no time, not as the start of 1970.
    EXPECT_EQ(data.GetEndTimeText().ToUtf8(), "");
    EXPECT_FALSE(data.GetStartTimeText().IsEmpty());
    // Ending the run stores the program text and stamps the end time, which was clear until now.
    data.EndAnalysisRecord(CStr(u"Vestra 2.02"));
    EXPECT_EQ(data.GetEndProgramText().ToUtf8(), "Vestra 2.02");
    EXPECT_FALSE(data.GetEndTime().IsClear());
    EXPECT_FALSE(data.GetEndTimeText().IsEmpty());
}

TEST_F(CollectedDataRunTest, TheSampleDocumentReachesTheRunRecordThroughItsSection)
{
    CCoordSubset& section = data;
    // The section is known here only as a CCoordSubset, so the cast is settled at run time from
    // the object's real type. It gives null if that type does not offer ISampleRunFields, and the
    // assertion stops the test before run is used.
    ISampleRunFields* run = dynamic_cast<ISampleRunFields*>(&section);
    ASSERT_NE(run, nullptr);
    run->SetRunInstrumentNumber(7);
    run->SetRunInstrumentKind(9);
    run->SetRunSerialNumber(CStr(u"4850-003"));
    run->SetRunMark(1);
    // A start of 0 is still stored as a time, so the start does not read as clear afterwards.
    run->SetRunStart(0);
    EXPECT_EQ(data.GetUnitNumber(), 7);
    EXPECT_EQ(data.GetInstrumentTypeLetter(), u'J');
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "4850-003");
    EXPECT_EQ(data.GetBaseFlag(), 1);
    EXPECT_FALSE(data.GetStartTime().IsClear());
    EXPECT_EQ(run->GetRunStartText().ToUtf8(), data.GetStartTimeText().ToUtf8());
}

TEST_F(CollectedDataRunTest, AdsorptiveLendsItsGasDataOnlyToRecordsThatHadNone)
{
    // Declared before the adsorptive, so it is in place when that is constructed and outlasts it.
    CAdsorptiveLibraryGuard noLibrary;
    CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    // The name and the flag differ from what the records hold or default to, so each check shows
    // whether a value was lent or came from the record.
    adsorptive.GetFpiFileName() = CStr(u"Ar.fpi");
    adsorptive.GetCompressibilityData().useFSCorrection = 1;
    // Version 9 stores neither value here and receives both. Version 10 has its own file name,
    // N2.fpi, so it keeps that and the flag stays 0. Version 13 keeps its own name and its own
    // flag.
    struct SCase {
        std::uint8_t version;
        const char* propertyFile;
        std::uint16_t useFSCorrection;
    };
    // Version 10 keeps its gas table apart (block 1600, not read here); 13 holds its own.
    for (const SCase& c : {SCase{9, "Ar.fpi", 1}, SCase{10, "N2.fpi", 0}, SCase{13, "N2.fpi", 1}}) {
        SCOPED_TRACE(int{c.version});
        // A new section for each case, so that nothing read or lent in the case before can
        // influence the next.
        CGasAdsCollectedData section(nullptr, reports.List());
        std::istringstream in(collected_fixture::Record(reports.List(), c.version), std::ios::binary);
        ASSERT_EQ(section.Read(in), 1);
        // Has to follow the read, because what is lent depends on what the record turned out to
        // hold.
        section.SetAdsorptive(&adsorptive);
        // The addresses are compared: the block refers to the adsorptive's own table and holds no
        // copy, so the adsorptive must outlive the section.
        EXPECT_EQ(section.GetPoAndT().GetAnalysisPsatVsT(), &adsorptive.GetPsatVsT());
        EXPECT_EQ(section.GetPropertyFileName().ToUtf8(), c.propertyFile);
        EXPECT_EQ(section.GetCompressibilityContainer().useFSCorrection, c.useFSCorrection);
    }
    data.SetAdsorptive(nullptr);
    EXPECT_EQ(data.GetPoAndT().GetAnalysisPsatVsT(), nullptr);
}

TEST_F(CollectedDataRunTest, AnalysisConditionsReachEveryBlock)
{
    PoAndTDC po(nullptr, nullptr);
    po.PoType = 4;
    CGasAdsFreespace freeSpace;
    freeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    freeSpace.WarmFreeSpace = 16.0;
    freeSpace.ColdFreeSpace = 45.0;
    CCompressibilityDataContainer gas;
    gas.SetDefaults();
    // Set after SetDefaults, which might otherwise overwrite it.
    gas.useFSCorrection = 1;
    data.SetAnalysisConditions(po, freeSpace, 1, 6.2e-5, CStr(u"N2.fpi"), gas, 0.5);
    EXPECT_EQ(data.GetPoAndT().PoType, 4);
    EXPECT_EQ(data.GetPressTable().GetSharedTopFlag(), 1);
    const CGasCollFreespace& block = data.GetFreeSpaceBlock();
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
    // Warm and cold carry different volumes, so an exchange of the two would show.
    EXPECT_DOUBLE_EQ(block.EnteredWarmFreeSpace.GetValue(), 16.0);
    EXPECT_DOUBLE_EQ(block.EnteredColdFreeSpace.GetValue(), 45.0);
    EXPECT_EQ(block.NonidealitySwitch, 1);
    EXPECT_DOUBLE_EQ(block.NonidealityFactor.GetValue(), 6.2e-5);
    EXPECT_EQ(data.GetPropertyFileName().ToUtf8(), "N2.fpi");
    EXPECT_EQ(data.GetCompressibilityContainer().useFSCorrection, 1);

    // A second call on the same section replaces the earlier conditions: the shared-top flag and
    // the nonideality switch both return to 0.
    po.PoType = 1;
    data.SetAnalysisConditions(po, freeSpace, 0, 0.0, CStr(), gas, 0.0);
    EXPECT_EQ(data.GetPressTable().GetSharedTopFlag(), 0);
    EXPECT_EQ(data.GetFreeSpaceBlock().NonidealitySwitch, 0);
}

}  // namespace VESTRA_TEST_FILE
