/*
 * Holds the settings of the step that opens a repeat block and turns them into the script's repeat
 * record. The settings of all three repeat kinds are kept, read and written together, and
 * repeatKind picks which of them AppendRecords and GetDescription use. For the two conditional
 * kinds, the limit, two further numbers and the source index are packed into a fixed 16-byte
 * block, with the limit narrowed by ToSingle. CreateClosingStep supplies the matching step that
 * ends the block.
 */
#include "scripts/steps/RepeatStartStep.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "core/text/Format.h"
#include "scripts/editing/ControlSteps.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"

namespace {

// The position in this table is the stored source index: 0 to 2 are the mmHg entries, 3 to 8 the
// sample ports, 9 to 14 the Po ports and 15 the degas port. Reordering it would rename the sources
// of scripts already saved.
constexpr std::u16string_view kPressureSources[] = {
    u"1000 mmHg",   u"10 mmHg",     u"1 mmHg",      u"Sample Port 1", u"Sample Port 2", u"Sample Port 3",
    u"Sample Port 4", u"Sample Port 5", u"Sample Port 6", u"Po Port 1",     u"Po Port 2",     u"Po Port 3",
    u"Po Port 4",   u"Po Port 5",   u"Po Port 6",   u"Degas Port"};
constexpr std::u16string_view kOutgasSources[] = {u"Vacuum Analysis Port", u"Vacuum Degas Port"};

// The 16-byte condition block of a conditional repeat.
std::array<std::uint8_t, 16> ConditionBlock(double limit, std::uint16_t a, std::uint16_t b, std::uint16_t source)
{
    // Bytes 0 to 3 hold the limit, 4 and 5 a, 6 and 7 b, 8 to 11 the source, and 12 to 15 stay
    // zero from this initialisation. The default pressure condition (100.0, 1, 11, 0) gives 00 00
    // C8 42 01 00 0B 00 and then eight zero bytes.
    std::array<std::uint8_t, 16> block{};
    const float single = ToSingle(limit);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    // Shifting out the low byte first gives little-endian order whatever the byte order of the
    // host.
    const auto put = [&block](std::size_t offset, std::uint32_t value, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i)
            block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(0, bits, 4);
    put(4, a, 2);
    put(6, b, 2);
    put(8, static_cast<std::uint32_t>(static_cast<std::int32_t>(source)), 4);
    return block;
}

}  // namespace

float ToSingle(double value)
{
    // NaN has to be caught first, because both range comparisons below are false for it.
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest)
        return std::numeric_limits<float>::infinity();
    if (value < -kLargest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

CStr RepeatPressureSourceName(std::uint16_t source)
{
    // The index is unsigned, so the upper bound is the whole check: 15 gives "Degas Port", 16 an
    // empty string.
    return source < std::size(kPressureSources) ? CStr(kPressureSources[source]) : CStr();
}

CStr RepeatOutgasSourceName(std::uint16_t source)
{
    return source < std::size(kOutgasSources) ? CStr(kOutgasSources[source]) : CStr();
}

CScrAnlRepeatStart::CScrAnlRepeatStart() { SetDefaults(); }

void CScrAnlRepeatStart::SetDefaults()
{
    repeatCount = 1;
    maxPressureRepeats = 1;
    maxOutgasRepeats = 1;
    repeatKind = kCounted;
    pressureSource = 0;
    outgasSource = 0;
    pressureRateLimit.SetRawValue(100.0);
    outgasRateLimit.SetRawValue(100.0);
    pressureA = 1;
    outgasA = 1;
    pressureB = 11;
    outgasB = 11;
}

// One version byte, ten 16-bit fields (20 bytes) and two quantities of 8 bytes make 37. A field
// added to WriteBody must be counted here too.
std::size_t CScrAnlRepeatStart::GetStoredSize() const { return 37; }

std::uint16_t CScrAnlRepeatStart::ReadBody(std::istream& in)
{
    // A body older than version 2 holds just the count, so the defaults supply the rest, including
    // the counted kind. Without the reset, a reused object would keep its earlier condition.
    SetDefaults();
    ReadLE(in, repeatCount);
    if (GetVersionMember() >= 2) {
        ReadLE(in, maxPressureRepeats);
        ReadLE(in, maxOutgasRepeats);
        ReadLE(in, repeatKind);
        ReadLE(in, pressureSource);
        ReadLE(in, outgasSource);
        ReadQuantity(in, pressureRateLimit);
        ReadQuantity(in, outgasRateLimit);
        ReadLE(in, pressureA);
        ReadLE(in, outgasA);
        ReadLE(in, pressureB);
        ReadLE(in, outgasB);
    }
    return StreamOk(in);
}

std::uint16_t CScrAnlRepeatStart::WriteBody(std::ostream& out) const
{
    WriteLE(out, repeatCount);
    WriteLE(out, maxPressureRepeats);
    WriteLE(out, maxOutgasRepeats);
    WriteLE(out, repeatKind);
    WriteLE(out, pressureSource);
    WriteLE(out, outgasSource);
    WriteQuantity(out, pressureRateLimit);
    WriteQuantity(out, outgasRateLimit);
    WriteLE(out, pressureA);
    WriteLE(out, outgasA);
    WriteLE(out, pressureB);
    WriteLE(out, outgasB);
    return StreamOk(out);
}

std::uint8_t CScrAnlRepeatStart::GetVersion() const { return 2; }
bool CScrAnlRepeatStart::HasEditor() const { return true; }
std::uint16_t CScrAnlRepeatStart::GetTypeCode() const { return kStepRepeatStart; }
std::unique_ptr<CScrAnlStep> CScrAnlRepeatStart::Clone() const { return std::make_unique<CScrAnlRepeatStart>(*this); }

void CScrAnlRepeatStart::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    switch (repeatKind) {
    case kCounted:
        script.AddRecord32754(repeatCount);
        return;
    case kPressureStable:
        // The second argument tells the two conditions apart: 0 for pressure, 1 for outgas.
        script.AddRepeatCondition(maxPressureRepeats, 0,
                                  ConditionBlock(pressureRateLimit, pressureA, pressureB, pressureSource));
        return;
    case kOutgasLow:
        script.AddRepeatCondition(maxOutgasRepeats, 1, ConditionBlock(outgasRateLimit, outgasA, outgasB, outgasSource));
        return;
    default:
        return;  // a kind this build does not know repeats nothing
    }
}

CStr CScrAnlRepeatStart::GetName() const { return CStr(kStrRepeatStartName); }

CStr CScrAnlRepeatStart::GetDescription() const
{
    switch (repeatKind) {
    case kCounted:
        return LoadFormat(kFmtRepeatCounted) % repeatCount;
    case kPressureStable:
        return MakeFormat(CStr(kFmtRepeatPressure)) % RepeatPressureSourceName(pressureSource) % maxPressureRepeats %
               pressureRateLimit.GetSecondText() % L"mmHg/min" % pressureA % pressureB;
    case kOutgasLow:
        return LoadFormat(kFmtRepeatOutgas) % RepeatOutgasSourceName(outgasSource) % maxOutgasRepeats %
               outgasRateLimit.FormatWithUnits() % outgasA % outgasB;
    default:
        return {};
    }
}

bool CScrAnlRepeatStart::IsRepeatStart() const { return true; }

std::unique_ptr<CScrAnlStep> CScrAnlRepeatStart::CreateClosingStep() const
{
    return std::make_unique<CScrAnlRepeatStop>(kStepRepeatStop);
}
