// The conversions of older programs' sample files into analysis conditions, driven by
// byte images laid out here at the offsets of each source kind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "sample/highpressure/KelvraSample.h"
#include "tests/sample/highpressure/KelvraTestFiles.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// A zero-filled buffer with setters that take byte offsets and return the image, so that a layout
// reads as one chain. Fields a test does not set are 0 to the importer.
class CLegacyImage {
public:
    explicit CLegacyImage(std::size_t size) : m_bytes(size, 0) {}
    // The type decides how many bytes are written, so integer fields name it explicitly: a plain
    // 30 would be an int and overwrite four bytes instead of two. Copying with memcpy allows the
    // odd offsets of these layouts, such as 27 or 31. Offsets are not checked, so the value has to
    // fit inside the image.
    template <class T> CLegacyImage& Put(std::size_t at, T value)
    {
        std::memcpy(&m_bytes[at], &value, sizeof(T));  // the test hosts are little-endian
        return *this;
    }
    CLegacyImage& Byte(std::size_t at, std::uint8_t v) { return Put(at, v); }
    CLegacyImage& F32(std::size_t at, float v) { return Put(at, v); }
    // Copies no terminator; the zero fill behind the text provides it. "Alumina 3" at 0 takes
    // bytes 0 to 8, and byte 9 is still 0.
    CLegacyImage& Text(std::size_t at, const char* text)
    {
        std::memcpy(&m_bytes[at], text, std::strlen(text));
        return *this;
    }
    // Packs the values four bytes apart: three values from 278 land at 278, 282 and 286.
    CLegacyImage& Floats(std::size_t at, std::initializer_list<float> values)
    {
        for (float v : values) {
            F32(at, v);
            at += 4;
        }
        return *this;
    }
    // Gives the spoiling cases access to the size itself, so that they can cut an image short or
    // empty it.
    std::vector<std::uint8_t>& Bytes() { return m_bytes; }
    // A view, not a copy. A call such as MgdImage().Span() inside an argument list works because
    // the temporary image lives until the whole call expression ends.
    std::span<const std::uint8_t> Span() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Turns the record into its stored bytes, so that one comparison before and after an import covers
// everything WriteBody stores.
std::string Body(const CGasAdsAnalysisCond& record)
{
    std::ostringstream out(std::ios::binary);
    record.WriteBody(out);
    return out.str();
}

// Keeps the row order, so the comparisons check the sequence of the points as well as their
// values.
std::vector<double> RelativePressures(const CGasAdsAnalysisCond& record)
{
    std::vector<double> values;
    for (std::uint16_t i = 0; i < record.PressureTable.GetCount(); ++i)
        values.push_back(*record.PressureTable.GetRow(i).GetColumn(NPressureData::relativePressure));
    return values;
}

// The images hold floats, and 0.1f widened to double is not the double 0.1. Exact comparisons need
// the widened value.
double F(float v)
{
    return static_cast<double>(v);
}

// A record that differs from the reset one, so that a refused import shows.
void Touch(CGasAdsAnalysisCond& record)
{
    record.Description = CStr(u"Before");
    record.AbsolutePressure = 1;
    record.Preparation.EvacTime = 3.0;
    record.PressureTable.Clear();
    // The single point 0.42 appears in no image, so finding it after an import means that the
    // table was left alone.
    record.PressureTable.InsertRow(CPressureData(0.0, 0.42), 0);
}

// ".MGD": evacuation time 2.5, interval 30, Po 750, the points 0.1, 0.2, 0.3 and, from
// the second list (whose entry 0 is no point), 0.25 and 0.15.
CLegacyImage MgdImage()
{
    // The Po at 8524 takes the last four bytes of the 8528. The first list starts at 278 and the
    // second count is at 4278, which leaves room for 1000 floats between them. The second count of
    // 3 includes entry 0, so it gives only two points.
    CLegacyImage image(8528);
    image.F32(256, 2.5f).Put<std::uint16_t>(8282, 30).F32(8524, 750.0f);
    image.Put<std::int16_t>(274, 3).Floats(278, {0.1f, 0.2f, 0.3f});
    return image.Put<std::int16_t>(4278, 3).Floats(4280, {0.99f, 0.25f, 0.15f});
}

TEST(AnalysisCondImportMgd, StartsFromTheResetRecord)
{
    CGasAdsAnalysisCond record{nullptr};
    Touch(record);
    // The record was touched before, so the checks also show that old values are gone: the
    // description is no longer "Before" and AbsolutePressure is back from 1 to 0.
    ASSERT_TRUE(record.ImportMgd(CStr(), MgdImage().Span()));
    EXPECT_EQ(record.Description, CStr(2628u));
    EXPECT_EQ(record.AbsolutePressure, 0);
    EXPECT_EQ(record.Preparation.EvacTime, 2.5);
    EXPECT_EQ(record.Equilibration.GetEquilInterval(0), 30);
    EXPECT_EQ(record.PoAndT.PoType, 0);
    EXPECT_EQ(record.PoAndT.GetPo().GetValue(), 750.0);
    EXPECT_DOUBLE_EQ(record.PoAndT.enteredTemperature.GetValue(), 77.15);
    EXPECT_EQ(record.FreeSpace.FreeSpaceType, EnumFreeSpaceType::Measured);
    // Three points of the first list, then two of the second, in file order without sorting. The
    // 0.99 in entry 0 is left out.
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{F(0.1f), F(0.2f), F(0.3f), F(0.25f), F(0.15f)}));
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);
}

TEST(AnalysisCondImportMgd, RefusesWhatItCannotReadWhole)
{
    struct Case {
        const char* name;
        void (*spoil)(CLegacyImage&);
    };
    // Each case breaks one thing. 1001 is one more than a list can hold, and 8527 bytes cut off
    // the last byte of the Po. Offset 282 is the second point of the first list; its bit pattern
    // is a NaN, and the one written at 8524 is positive infinity.
    const Case cases[] = {
        {"count beyond the first list", [](CLegacyImage& i) { i.Put<std::int16_t>(274, 1001); }},
        {"count beyond the second list", [](CLegacyImage& i) { i.Put<std::int16_t>(4278, 1001); }},
        {"image without the Po", [](CLegacyImage& i) { i.Bytes().resize(8527); }},
        {"empty image", [](CLegacyImage& i) { i.Bytes().clear(); }},
        {"pressure that is no number", [](CLegacyImage& i) { i.Put<std::uint32_t>(282, 0x7FC00000u); }},
        {"infinite Po", [](CLegacyImage& i) { i.Put<std::uint32_t>(8524, 0x7F800000u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLegacyImage image = MgdImage();
        c.spoil(image);
        CGasAdsAnalysisCond record{nullptr};
        Touch(record);
        // Taken after Touch and before the import. A successful import starts from the reset
        // record, so the comparison also shows that a refusal comes before any reset.
        const std::string before = Body(record);
        EXPECT_FALSE(record.ImportMgd(CStr(), image.Span()));
        EXPECT_EQ(Body(record), before);
    }
}

// "SK": description, switches, tolerances, Po 800 and the pressures 80, 160, 400 mmHg.
CLegacyImage SkImage()
{
    CLegacyImage image(1024);
    // Byte 26 holds 2 but TimedStepOn is expected to be 1: the importer derives the switch from
    // the byte instead of copying it.
    image.Text(0, "Alumina 3").Byte(25, 1).Byte(26, 2).Put<std::uint16_t>(27, 90).Put<std::uint16_t>(29, 15);
    image.F32(31, 4.0f).F32(35, 2.5f).Put<std::int16_t>(40, 120).F32(42, 800.0f);
    return image.Put<std::int16_t>(88, 3).Floats(90, {80.0f, 160.0f, 400.0f});
}

TEST(AnalysisCondImportSk, SetsItsMembersAndDividesByThePoInUse)
{
    CGasAdsAnalysisCond record{nullptr};
    // Switched on beforehand, so that the zeros expected below can only come from the import.
    record.PressureOptions.SecondDoseOn = 1;
    record.PressureOptions.LowPressureDoseOn = 1;
    record.PressureOptions.MaxIncrementOn = 1;
    const std::uint16_t measureSwitch = record.FreeSpace.MeasureSwitch;
    ASSERT_TRUE(record.ImportSk(CStr(), 0, SkImage().Span(), 0.0));
    EXPECT_EQ(record.Description, CStr(u"Alumina 3"));
    EXPECT_EQ(record.Preparation.EvacRateOff, 1);
    EXPECT_EQ(record.Preparation.TimedStepOn, 1);
    EXPECT_EQ(record.Preparation.TimedStepTime, 90);
    // Nothing in the image holds 10; the importer supplies this pressure, and likewise the
    // backfill gas "N2" further down.
    EXPECT_EQ(record.Preparation.EvacPress, 10.0);
    EXPECT_EQ(record.Equilibration.GetEquilInterval(0), 15);
    EXPECT_EQ(record.PressureOptions.AbsPressureTolerance, 4.0);
    EXPECT_EQ(record.PressureOptions.RelPressureTolerance, 2.5);
    EXPECT_EQ(record.PressureOptions.SecondDoseOn, 0);
    EXPECT_EQ(record.PressureOptions.LowPressureDoseOn, 0);
    EXPECT_EQ(record.PressureOptions.MaxIncrementOn, 0);
    EXPECT_EQ(record.PoAndT.PoType, 0);
    EXPECT_EQ(record.PoAndT.GetPo().GetValue(), 800.0);
    EXPECT_EQ(record.PoAndT.measurementInterval.GetValue(), 120.0);
    EXPECT_EQ(record.Backfill.BackfillOn, 1);
    EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"N2"));
    EXPECT_EQ(record.FreeSpace.MeasureSwitch, measureSwitch);  // byte 62 is not 1
    // Mode 0 with no measured Po divides by the 800 of the file: 80, 160 and 400 become 0.1, 0.2
    // and 0.5.
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{0.1, 0.2, 0.5}));
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);

    // Mode 1: relative already.
    ASSERT_TRUE(record.ImportSk(CStr(), 1, SkImage().Span(), 0.0));
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{80.0, 160.0, 400.0}));

    // A measured Po: option 1, the pressures over it; the entered Po is still the file's.
    CLegacyImage measured = SkImage();
    // Byte 39 selects the measured Po and byte 62 the outgas test, whose duration is the 120
    // stored at 40. The last argument, 400, now replaces 800 as the divisor, so 80, 160 and 400
    // give 0.2, 0.4 and 1.0.
    measured.Byte(39, 1).Byte(62, 1);
    ASSERT_TRUE(record.ImportSk(CStr(), 0, measured.Span(), 400.0));
    EXPECT_EQ(record.PoAndT.PoType, 1);
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{0.2, 0.4, 1.0}));
    EXPECT_EQ(record.FreeSpace.MeasureSwitch, 0);
    EXPECT_EQ(record.FreeSpace.OutgasSwitch, 1);
    EXPECT_EQ(record.FreeSpace.OutgasDuration.GetValue(), 120.0);
}

TEST(AnalysisCondImportImages, RefuseWhatTheyCannotConvert)
{
    struct Case {
        const char* name;
        std::size_t countAt;  // where the point count is
        std::size_t poAt;     // where the file's Po is
        std::size_t flagsAt;  // where the per-point flags begin
    };
    // In all three layouts the pressures begin two bytes after the count and the flags 800 bytes
    // after that, for example 88 + 2 + 800 = 890 for "SK". That is room for 200 floats, which is
    // why a count of 201 is refused.
    const Case kinds[] = {{"SK", 88, 42, 890}, {"SM", 115, 51, 917}, {"SI", 87, 42, 889}};
    for (const Case& kind : kinds) {
        // Hides the differing signatures behind one call, so the same cases run against each
        // importer; only ImportSi takes two further arguments.
        const auto import = [&](CGasAdsAnalysisCond& record, std::uint16_t mode, const CLegacyImage& image) {
            CStr message;
            const std::string name = kind.name;
            if (name == "SK")
                return record.ImportSk(message, mode, image.Span(), 0.0);
            if (name == "SM")
                return record.ImportSm(message, mode, image.Span(), 0.0);
            return record.ImportSi(message, mode, image.Span(), 0.0, 4, 1);
        };
        const auto sound = [&] {
            CLegacyImage image(1024);
            image.F32(kind.poAt, 800.0f).Put<std::int16_t>(kind.countAt, 2).Floats(kind.countAt + 2, {80.0f, 160.0f});
            return image;
        };
        {
            // The unspoiled image has to be accepted first; otherwise a refusal below could have a
            // cause other than the spoiled field.
            CGasAdsAnalysisCond record{nullptr};
            EXPECT_TRUE(import(record, 0, sound())) << kind.name;
        }
        struct Spoil {
            const char* what;
            std::uint16_t mode;
            // These lambdas capture the current kind for its offsets, so a plain function pointer,
            // as in the ".MGD" cases, could not hold them.
            std::function<void(CLegacyImage&)> spoil;
        };
        // The Po cases run in mode 0, where the pressures are divided by it; the others run in
        // mode 1. Cutting at flagsAt + 1 leaves one flag byte for two points, and cutting at
        // countAt + 4 ends inside the first pressure. countAt + 6 is the second pressure, and the
        // pattern written there is negative infinity.
        const Spoil spoils[] = {
            {"Po of 0 with absolute pressures", 0, [&](CLegacyImage& i) { i.F32(kind.poAt, 0.0f); }},
            {"negative Po", 0, [&](CLegacyImage& i) { i.F32(kind.poAt, -5.0f); }},
            {"count beyond the array", 1, [&](CLegacyImage& i) { i.Put<std::int16_t>(kind.countAt, 201); }},
            {"image ends in the flags", 1, [&](CLegacyImage& i) { i.Bytes().resize(kind.flagsAt + 1); }},
            {"image ends in the pressures", 1, [&](CLegacyImage& i) { i.Bytes().resize(kind.countAt + 4); }},
            {"pressure that is no number", 1,
             [&](CLegacyImage& i) { i.Put<std::uint32_t>(kind.countAt + 6, 0xFF800000u); }},
            {"infinite Po", 0, [&](CLegacyImage& i) { i.Put<std::uint32_t>(kind.poAt, 0x7F800000u); }},
        };
        for (const Spoil& s : spoils) {
            SCOPED_TRACE(std::string(kind.name) + ": " + s.what);
            CLegacyImage image = sound();
            s.spoil(image);
            CGasAdsAnalysisCond record{nullptr};
            Touch(record);
            const std::string before = Body(record);
            EXPECT_FALSE(import(record, s.mode, image));
            EXPECT_EQ(Body(record), before);
        }
    }
}

TEST(AnalysisCondImportSm, SetsItsMembers)
{
    CLegacyImage image(1024);
    // The numeric values differ from one another, so a field read from a neighbour's offset fails
    // its check. They are also exact in binary, which lets the floats be compared with plain
    // double literals.
    image.Text(0, "Carbon").F32(25, 1.5f).Byte(29, 0).F32(30, 7.5f).Byte(34, 1).Put<std::uint16_t>(35, 60);
    image.Put<std::uint16_t>(37, 600).F32(39, 87.25f).F32(44, 0.5f).Put<std::int16_t>(49, 90).F32(51, 760.0f);
    image.Put<std::uint16_t>(55, 20).F32(57, 3.0f).F32(61, 4.0f).F32(65, 0.25f).F32(69, 50.0f);
    image.Byte(73, 0).F32(74, 12.5f).F32(78, 0.0f).F32(82, 0.75f);
    image.Put<std::int16_t>(115, 2).Floats(117, {76.0f, 380.0f});

    CGasAdsAnalysisCond record{nullptr};
    // Remembered before the import, because the image gives 0 for this value and the record's own
    // is expected to remain.
    const double cold = record.FreeSpace.ColdFreeSpace.GetValue();
    ASSERT_TRUE(record.ImportSm(CStr(), 0, image.Span(), 0.0));
    EXPECT_EQ(record.Description, CStr(u"Carbon"));
    EXPECT_EQ(record.Preparation.EvacTime, 1.5);
    EXPECT_EQ(record.Preparation.EvacRateOff, 0);
    EXPECT_EQ(record.Preparation.EvacPress, 7.5);
    EXPECT_EQ(record.Preparation.TimedStepOn, 1);
    EXPECT_EQ(record.Preparation.TimedStepTime, 60);
    EXPECT_EQ(record.FreeSpace.OutgasSwitch, 1);
    EXPECT_EQ(record.FreeSpace.OutgasDuration.GetValue(), 600.0);
    EXPECT_EQ(record.PoAndT.enteredTemperature.GetValue(), 87.25);
    EXPECT_EQ(record.PressureOptions.SecondDose, 0.5);
    EXPECT_EQ(record.PressureOptions.SecondDoseOn, 1);
    EXPECT_EQ(record.PressureOptions.SecondLowerLimit, 0.25);
    EXPECT_EQ(record.PressureOptions.SecondUpperLimit, 50.0);
    EXPECT_EQ(record.PressureOptions.AbsPressureTolerance, 3.0);
    EXPECT_EQ(record.PressureOptions.RelPressureTolerance, 4.0);
    EXPECT_EQ(record.PoAndT.measurementInterval.GetValue(), 90.0);
    EXPECT_EQ(record.Equilibration.GetEquilInterval(0), 20);
    EXPECT_EQ(record.FreeSpace.FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_EQ(record.FreeSpace.WarmFreeSpace.GetValue(), 12.5);
    EXPECT_EQ(record.FreeSpace.ColdFreeSpace.GetValue(), cold);  // 0 is not taken
    EXPECT_EQ(record.FreeSpace.EvacuationTime.GetValue(), 0.75);
    // Divided by the 760 at offset 51: 76 gives 0.1 and 380 gives 0.5.
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{0.1, 0.5}));
}

CLegacyImage SiImage(std::initializer_list<float> pressures)
{
    CLegacyImage image(1024);
    image.Text(0, "Silica").F32(42, 1.0f).F32(46, 0.75f).Put<std::int16_t>(40, 45);
    return image.Put<std::uint16_t>(87, static_cast<std::uint16_t>(pressures.size())).Floats(89, pressures);
}

TEST(AnalysisCondImportSi, KeepsOneRiseAndOneFall)
{
    CGasAdsAnalysisCond record{nullptr};
    CStr message(u"Read. ");
    ASSERT_TRUE(record.ImportSi(message, 1, SiImage({0.3f, 0.1f, 0.2f, 0.5f, 0.4f, 0.45f, 0.2f}).Span(), 0.0, 0, 0));
    // Seven points go in and five remain. 0.3 is dropped because the lower 0.1 follows it on the
    // way up to 0.5, and 0.45 because it rises again after the fall to 0.4 has begun.
    EXPECT_EQ(RelativePressures(record), (std::vector<double>{F(0.1f), F(0.2f), F(0.5f), F(0.4f), F(0.2f)}));
    // The notice about dropped points is appended, so text the caller already had in the message
    // is kept.
    EXPECT_EQ(message, CStr(u"Read. ") + CStr(1791u));
    EXPECT_EQ(record.PressureOptions.LowPressureDoseOn, 1);
    EXPECT_EQ(record.PressureOptions.LowPressureDose, 0.75);

    CStr quiet;
    // These points already rise once and fall once. All five stay and the message remains empty,
    // so the notice appears only when points were dropped.
    ASSERT_TRUE(record.ImportSi(quiet, 1, SiImage({0.1f, 0.2f, 0.5f, 0.4f, 0.2f}).Span(), 0.0, 0, 0));
    EXPECT_EQ(record.PressureTable.GetCount(), 5);
    EXPECT_TRUE(quiet.IsEmpty());
}

TEST(AnalysisCondImportSi, SourceKind4)
{
    CGasAdsAnalysisCond record{nullptr};
    CStr message;
    CLegacyImage image = SiImage({0.1f});
    image.Byte(39, 1);
    // With source kind 4 and a Po of 700 passed in, byte 39 leads to Po type 2, where the "SK"
    // import gives 1. The last argument sets MeasureSwitch, as the repeated call with 0 shows.
    ASSERT_TRUE(record.ImportSi(message, 1, image.Span(), 700.0, 4, 1));
    EXPECT_EQ(record.PoAndT.PoType, 2);
    EXPECT_EQ(record.FreeSpace.MeasureSwitch, 1);
    EXPECT_EQ(record.FreeSpace.EvacuationTime.GetValue(), 0.25);
    EXPECT_EQ(record.FreeSpace.OutgasSwitch, 1);
    EXPECT_EQ(record.FreeSpace.OutgasDuration.GetValue(), 45.0);
    ASSERT_TRUE(record.ImportSi(message, 1, image.Span(), 700.0, 4, 0));
    EXPECT_EQ(record.FreeSpace.MeasureSwitch, 0);
    // A dose of 0 switches LowPressureDoseOn off again; with 0.75 in the same place the switch is
    // on.
    image.F32(46, 0.0f);
    ASSERT_TRUE(record.ImportSi(message, 1, image.Span(), 0.0, 3, 0));
    EXPECT_EQ(record.PoAndT.PoType, 0);
    EXPECT_EQ(record.PressureOptions.LowPressureDoseOn, 0);
}

TEST(AnalysisCondImportHIsh, TakesFreeSpacePoAndTemperatureOnly)
{
    TempFolder folder;
    // The companion shares the stem run1 and is written before the importer is constructed, which
    // is given only the ".HIsh" file.
    kelvra_image::WriteImage(folder / "run1.HiHe", kelvra_image::Companion());
    const CFileSpec file = kelvra_image::WriteImage(folder / "run1.HIsh", kelvra_image::SampleFile());
    const CKelvraSample importer(file, kelvra_image::IdealGas());
    ASSERT_TRUE(importer.IsOk());

    CGasAdsAnalysisCond record{nullptr};
    Touch(record);
    ASSERT_TRUE(record.ImportHIsh(CStr(), importer));
    EXPECT_EQ(record.Description, CStr(8620u) + L"  (NIST REFPROP 8.0)");
    EXPECT_DOUBLE_EQ(record.FreeSpace.WarmFreeSpace.GetValue(), 9.10499979654948);
    EXPECT_DOUBLE_EQ(record.FreeSpace.ColdFreeSpace.GetValue(), 18.20999959309896);
    EXPECT_DOUBLE_EQ(record.PoAndT.GetPo().GetValue(), 785.0);
    EXPECT_DOUBLE_EQ(record.PoAndT.enteredTemperature.GetValue(), 78.5);
    // From here on the checks are mostly for what Touch left behind: the absolute-pressure flag,
    // the 0.42 point and the evacuation time 3.0 survive, unlike in ImportMgd, which starts from
    // the reset record.
    EXPECT_EQ(record.AbsolutePressure, 1);
    EXPECT_EQ(record.ModelOptionFlag, 0);
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kAbsoluteMode);
    EXPECT_EQ(RelativePressures(record), std::vector<double>{0.42});
    EXPECT_EQ(record.Preparation.EvacTime, 3.0);

    // An importer that failed converts nothing.
    const CKelvraSample missing(CFileSpec(CStr::FromUtf8((folder / "none.HIsh").string())), kelvra_image::IdealGas());
    CGasAdsAnalysisCond other{nullptr};
    const std::string before = Body(other);
    // The file was never written, yet constructing the importer does not end the test; the failure
    // surfaces only here, as a refused import that leaves the stored bytes as they were.
    EXPECT_FALSE(other.ImportHIsh(CStr(), missing));
    EXPECT_EQ(Body(other), before);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
