/*
 * Implements the analysis and degas servo steps, which share one pattern: fixed defaults, a
 * versioned body and a single record built from the current fields. Bodies older than version 2
 * end after the target, so reading fills in the later fields itself, while writing puts out the
 * full layout. The report text of both is the step name followed by the details. The degas step
 * also asks DegasStepsHidden before it offers an editor or allows insertion; its storage and
 * record output do not depend on that.
 */
#include "scripts/steps/ServoSteps.h"

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "core/text/Format.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"
#include "scripts/steps/StepTime.h"

// GetName is virtual, so one helper serves different steps; the degas temperature step uses it as
// well, with its entries joined by a different separator than in its details.
CStr NamedReportText(const CScrAnlStep& step, const CStr& entries) { return step.GetName() + L": " + entries; }

// ---------------------------------------------------------------- analysis servo

CScrAnlAnalysisSetServoStep::CScrAnlAnalysisSetServoStep() { SetDefaults(); }

void CScrAnlAnalysisSetServoStep::SetDefaults()
{
    servoOn = 1;
    direction = 0;
    target.SetRawValue(760.0);
    maximumRate.SetRawValue(10.0);
    minutes = 1.0;
    checkBox = 1;
}

// Version byte 1, three 16-bit fields 6, two quantities 16 and the double 8 make 31.
std::size_t CScrAnlAnalysisSetServoStep::GetStoredSize() const { return 31; }

std::uint16_t CScrAnlAnalysisSetServoStep::ReadBody(std::istream& in)
{
    // The order must match WriteBody field for field, since the stream carries no field names or
    // lengths.
    ReadLE(in, servoOn);
    ReadLE(in, direction);
    ReadQuantity(in, target);
    if (GetVersionMember() >= 2) {
        ReadQuantity(in, maximumRate);
        ReadLE(in, minutes);
        ReadLE(in, checkBox);
    } else {
        // These fallbacks are not the same as SetDefaults: an old body gets the formatter's
        // default rate instead of 10.0 and a cleared check box instead of a set one. Replacing
        // them with SetDefaults would change how old scripts load, and would also overwrite the
        // fields just read.
        maximumRate.SetRawValue(DScrMaxServoRate::StaticFormatter().GetDefault());
        minutes = 1.0;
        checkBox = 0;
    }
    return StreamOk(in);
}

std::uint16_t CScrAnlAnalysisSetServoStep::WriteBody(std::ostream& out) const
{
    WriteLE(out, servoOn);
    WriteLE(out, direction);
    WriteQuantity(out, target);
    WriteQuantity(out, maximumRate);
    WriteLE(out, minutes);
    WriteLE(out, checkBox);
    return StreamOk(out);
}

std::uint8_t CScrAnlAnalysisSetServoStep::GetVersion() const { return 2; }
bool CScrAnlAnalysisSetServoStep::HasEditor() const { return true; }
std::uint16_t CScrAnlAnalysisSetServoStep::GetTypeCode() const { return kStepAnalysisSetServo; }

std::unique_ptr<CScrAnlStep> CScrAnlAnalysisSetServoStep::Clone() const
{
    return std::make_unique<CScrAnlAnalysisSetServoStep>(*this);
}

void CScrAnlAnalysisSetServoStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    // The flags are reduced to true or false, but direction is passed on as stored. Target, rate
    // and time go into the record even when the servo is off.
    script.AddRecord7(servoOn != 0, direction, target.GetValue(), maximumRate.GetValue(),
                      MinutesToMilliseconds(minutes), checkBox != 0);
}

CStr CScrAnlAnalysisSetServoStep::GetName() const { return CStr(kStrAnalysisServoName); }

CStr CScrAnlAnalysisSetServoStep::GetDetails() const
{
    // With the servo off, the text leaves out the target, rate and time, although the step still
    // holds them.
    if (servoOn == 0)
        return LoadFormat(kFmtAnalysisServoOff) % CStr(kStrServoOff);
    // Zero reads as dose and any other direction as evacuate.
    return LoadFormat(kFmtAnalysisServoOn) % CStr(kStrServoOn) % CStr(direction == 0 ? kStrDose : kStrEvacuate) %
           target.GetSecondText() % maximumRate.FormatWithUnits() % TimeText(minutes);
}

CStr CScrAnlAnalysisSetServoStep::GetReportText() const { return NamedReportText(*this, GetDetails()); }

// ---------------------------------------------------------------- degas servo

CScrAnlDegasSetServoStep::CScrAnlDegasSetServoStep() { SetDefaults(); }

void CScrAnlDegasSetServoStep::SetDefaults()
{
    servoOn = 1;
    target.SetRawValue(760.0);
    maximumRate.SetRawValue(10.0);
    minutes = 1.0;
}

// Version byte 1, the on flag 2, two quantities 16 and the double 8 make 27; compared with the
// analysis servo, the direction and the check box are absent.
std::size_t CScrAnlDegasSetServoStep::GetStoredSize() const { return 27; }

std::uint16_t CScrAnlDegasSetServoStep::ReadBody(std::istream& in)
{
    ReadLE(in, servoOn);
    ReadQuantity(in, target);
    if (GetVersionMember() >= 2) {
        ReadQuantity(in, maximumRate);
        ReadLE(in, minutes);
    } else {
        // As in the analysis servo, an old body takes the formatter's default rate, not the 10.0
        // of a new step.
        maximumRate.SetRawValue(DScrMaxServoRate::StaticFormatter().GetDefault());
        minutes = 1.0;
    }
    return StreamOk(in);
}

std::uint16_t CScrAnlDegasSetServoStep::WriteBody(std::ostream& out) const
{
    WriteLE(out, servoOn);
    WriteQuantity(out, target);
    WriteQuantity(out, maximumRate);
    WriteLE(out, minutes);
    return StreamOk(out);
}

std::uint8_t CScrAnlDegasSetServoStep::GetVersion() const { return 2; }
bool CScrAnlDegasSetServoStep::HasEditor() const { return !DegasStepsHidden(); }
std::uint16_t CScrAnlDegasSetServoStep::GetTypeCode() const { return kStepDegasSetServo; }

std::unique_ptr<CScrAnlStep> CScrAnlDegasSetServoStep::Clone() const
{
    return std::make_unique<CScrAnlDegasSetServoStep>(*this);
}

void CScrAnlDegasSetServoStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    // There is no check for hidden degas steps here, so a step already in a script still produces
    // its record.
    script.AddRecord9(servoOn != 0, target.GetValue(), maximumRate.GetValue(), MinutesToMilliseconds(minutes));
}

bool CScrAnlDegasSetServoStep::MayInsert(Steps, std::size_t) const { return !DegasStepsHidden(); }

CStr CScrAnlDegasSetServoStep::GetName() const { return CStr(kStrDegasServoName); }

CStr CScrAnlDegasSetServoStep::GetDetails() const
{
    if (servoOn == 0)
        return LoadFormat(kFmtDegasServoOff) % CStr(kStrServoOff);
    return LoadFormat(kFmtDegasServoOn) % CStr(kStrServoOn) % target.GetSecondText() %
           maximumRate.FormatWithUnits() % TimeText(minutes);
}

CStr CScrAnlDegasSetServoStep::GetReportText() const { return NamedReportText(*this, GetDetails()); }
