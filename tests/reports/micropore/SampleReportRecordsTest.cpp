// The stored records of the sample-log, options, reference-isotherm and validation
// reports: the bytes written, and every older version read from bytes built here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/OptionsReportType.h"
#include "reports/micropore/SmpLogReportType.h"
#include "reports/micropore/ValidationReportType.h"
#include "tests/reports/micropore/SampleReportRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CSampleReportRecordBytes;

// Also checks that the size the record announces equals the number of bytes it writes, so each
// caller tests both.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    EXPECT_NE(record.Write(out), 0);
    EXPECT_EQ(out.str().size(), record.GetStoredSize());
    return out.str();
}

// Reports just whether the read succeeded; bytes left over after the record are not noticed.
bool ReadInto(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0;
}

// The drop must not exceed the length: the subtraction is unsigned, would wrap, and nothing would
// be cut.
std::string Cut(const std::string& bytes, std::size_t drop) { return bytes.substr(0, bytes.size() - drop); }

}  // namespace

TEST(SampleReportRecords, PageFlagRecordsOfEveryVersion)
{
    struct SCase {
        const char* what;
        bool options;  // else the sample log
        std::string bytes;
        bool reads;
        std::int16_t flag;
    };
    // A refused or shortened record is expected to leave the flag at its default of 1. The
    // shortened options v1 case loses the two flag bytes and the last byte of the list block, so
    // reading stops inside the block.
    const SCase cases[] = {
        {"sample log v2", false, Bytes::Head(2, false).I16(0).Str(), true, 0},
        {"sample log v1: titles, then the flag", false, Bytes::Head(1, true).I16(0).Str(), true, 0},
        {"sample log v0", false, Bytes::Head(0, true).I16(5).Str(), true, 5},
        {"sample log v3 is refused", false, Bytes::Head(3, false).I16(0).Str(), false, 1},
        {"sample log cut", false, Bytes::Head(2, false).U8(0).Str(), false, 1},
        {"options v3", true, Bytes::Head(3, false).I16(0).Str(), true, 0},
        {"options v2: titles, then the flag", true, Bytes::Head(2, true).I16(0).Str(), true, 0},
        {"options v1: titles, the old list block, the flag", true, Bytes::Head(1, true).ListBlock(2).I16(0).Str(),
         true, 0},
        {"options v0", true, Bytes::Head(0, true).ListBlock(0).I16(0).Str(), true, 0},
        {"options v1 whose list block ends early keeps the flag", true,
         Cut(Bytes::Head(1, true).ListBlock(2).Str(), 3), false, 1},
        {"options v4 is refused", true, Bytes::Head(4, false).I16(0).Str(), false, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CPageFlagReportType> record;
        if (c.options)
            record = std::make_unique<COptionsReportType>(nullptr, 0);
        else
            record = std::make_unique<CSmpLogReportType>(nullptr, 0);
        // 7 is a value that no case expects, so a read that left the flag alone would show, on
        // failure as well as on success.
        record->SetPageFlag(7);
        EXPECT_EQ(ReadInto(*record, c.bytes), c.reads);
        EXPECT_EQ(record->GetPageFlag(), c.flag);
    }
    CSmpLogReportType log(nullptr, 0);
    log.SetPageFlag(0);
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    // They are version 2 and the flag as two bytes, low byte first.
    EXPECT_EQ(Written(log), std::string("\x02\x00\x00", 3));
    COptionsReportType options(nullptr, 0);
    // Version 3 with the flag untouched, so this also pins its default of 1.
    EXPECT_EQ(Written(options), std::string("\x03\x01\x00", 3));
}

TEST(SampleReportRecords, ReferenceIsothermRecord)
{
    CManuIsothermReport report(nullptr, 0);
    report.SetGraphShown(ManufactIsoGraph1, 1);
    report.SetPlotOverlays(0);
    report.SetReferenceQuantity(250.5);
    // The third flag is on by default and the first was switched on above, which gives 1, 0, 1, 0.
    const std::string expected = Bytes::Head(2, false).Flags({1, 0, 1, 0}).I16(0).F64(250.5).Str();
    // 1 version byte, 4 x 2 for the shown flags, 2 for the overlays and 8 for the reference
    // quantity.
    ASSERT_EQ(expected.size(), 19u);
    EXPECT_EQ(Written(report), expected);
    // Shown flags from byte 1, overlays at byte 9, the reference quantity at byte 11.
    EXPECT_EQ(expected.substr(9, 2), std::string("\x00\x00", 2));
    EXPECT_EQ(expected.substr(11), Bytes().F64(250.5).Str());

    struct SCase {
        const char* what;
        std::string bytes;
        bool reads;
        std::int16_t graph4;
        std::int16_t overlays;
        double reference;
    };
    // The cut record holds overlays 0 and loses half of its last number. Overlays 1 and reference
    // 400 are expected afterwards, so values read before the failure must not survive it.
    const SCase cases[] = {
        {"v2", Bytes::Head(2, false).Flags({0, 0, 1, 1}).I16(0).F64(123).Str(), true, 1, 0, 123},
        {"v1: titles first", Bytes::Head(1, true).Flags({0, 0, 1, 1}).I16(0).F64(50).Str(), true, 1, 0, 50},
        {"v0", Bytes::Head(0, true).Flags({0, 0, 1, 1}).I16(1).F64(60).Str(), true, 1, 1, 60},
        {"v3 gives the defaults", Bytes::Head(3, false).Flags({0, 0, 1, 1}).I16(0).F64(123).Str(), false, 0, 1,
         400},
        {"cut", Cut(expected, 4), false, 0, 1, 400},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CManuIsothermReport read(nullptr, 0);
        EXPECT_EQ(ReadInto(read, c.bytes), c.reads);
        EXPECT_EQ(read.GetGraphShown(ManufactIsoGraph4), c.graph4);
        // This holds in every case, from the record when it reads and from the default when it
        // doesn't; graph 4 is the one that tells the two apart.
        EXPECT_EQ(read.GetGraphShown(ManufactIsoGraph3), 1);
        EXPECT_EQ(read.GetPlotOverlays(), c.overlays);
        EXPECT_EQ(read.GetReferenceQuantity(), c.reference);
    }
}

TEST(SampleReportRecords, ValidationRecord)
{
    CValidationReportType report(nullptr, 0);
    Bytes defaults = Bytes::Head(3, false);
    // Flags 2 and 3 are the two that a new report has switched on.
    for (int k = 0; k < 22; ++k)
        defaults.I16(k == 2 || k == 3 ? 1 : 0);
    // 1 version byte and 22 flags of two bytes.
    ASSERT_EQ(defaults.Size(), 45u);
    EXPECT_EQ(Written(report), defaults.Str());

    // Gives bare flags without a version byte, so one helper serves the 20-flag and 22-flag
    // layouts.
    const auto flags = [](int count, std::int16_t value) {
        Bytes bytes;
        for (int k = 0; k < count; ++k)
            bytes.I16(value);
        return bytes.Str();
    };
    struct SCase {
        const char* what;
        std::string bytes;
        bool reads;
        std::int16_t flag0;
        std::int16_t flag19;
        std::int16_t flag21;
    };
    // The older two versions store 20 flags, so index 19 is the last one read and index 21 must
    // come out as 0. The cut case is one flag short.
    const SCase cases[] = {
        {"v3", Bytes::Head(3, false).Raw(flags(22, 1)).Str(), true, 1, 1, 1},
        {"v2: titles, then 22 flags", Bytes::Head(2, true).Raw(flags(22, 1)).Str(), true, 1, 1, 1},
        {"v1: titles, 20 flags, 120 and 121 off", Bytes::Head(1, true).Raw(flags(20, 1)).Str(), true, 1, 1, 0},
        {"v0", Bytes::Head(0, true).Raw(flags(20, 1)).Str(), true, 1, 1, 0},
        {"v4 gives the defaults", Bytes::Head(4, false).Raw(flags(22, 1)).Str(), false, 0, 0, 0},
        {"cut", Bytes::Head(3, false).Raw(flags(21, 1)).Str(), false, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CValidationReportType read(nullptr, 0);
        // Switched on beforehand so that the 0 expected for the older and the refused records must
        // come from the read, not from the starting state.
        read.SetSelection(CValidationReportType::DHDesorption, 1);
        EXPECT_EQ(ReadInto(read, c.bytes), c.reads);
        EXPECT_EQ(read.GetSelection(CValidationReportType::Summary), c.flag0);
        EXPECT_EQ(read.GetSelection(CValidationReportType::DFTSurfaceEnergy), c.flag19);
        EXPECT_EQ(read.GetSelection(CValidationReportType::DHDesorption), c.flag21);
        // The refused records hold nothing but ones, so the 0 for Summary above and the 1 for
        // these two together show the defaults and not the record's flags.
        if (!c.reads) {
            EXPECT_EQ(read.GetSelection(CValidationReportType::Isotherm), 1);
            EXPECT_EQ(read.GetSelection(CValidationReportType::BET), 1);
        }
    }
}

}  // namespace VESTRA_TEST_FILE
