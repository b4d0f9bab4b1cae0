#include "scripts/steps/WaitStep.h"

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "core/text/Format.h"
#include "scripts/records/PressureSensors.h"
#include "scripts/records/Script4810.h"
#include "scripts/records/WaitBlock.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"
#include "scripts/steps/StepTime.h"

namespace {

bool IsMicronSensor(std::uint16_t sensor) { return sensor == 2 || sensor == 4; }

CStr SensorName(std::uint16_t sensor) { return CStr(PressureSensorName(sensor)); }

CStr DirectionText(std::uint16_t direction) { return CStr(direction == 1 ? kStrAbove : kStrBelow); }

}  // namespace

CScrAnlWaitStep::CScrAnlWaitStep() { SetDefaults(); }

void CScrAnlWaitStep::SetDefaults()
{
    waitType = kMinutes;
    seconds = 1.0;
    minutes = 1.0;
    pressureTimeout = 1.0;
    pressureRateTimeout = 1.0;
    pressureLimit.SetRawValue(760.0);
    secondPressureLimit.SetRawValue(760.0);
    sensor = 0;
    direction3 = 0;
    direction4 = 0;
    pressureRateLimit.SetRawValue(100.0);
    temperatureTimeout = 1.0;
    temperatureRateTimeout = 1.0;
    heaterTarget.SetRawValue(373.0);
    secondHeaterTarget.SetRawValue(373.0);
    heater = 1;
    temperatureRateLimit.SetRawValue(100.0);
    prompt = L"Prompt";
}

std::size_t CScrAnlWaitStep::GetStoredSize() const { return 107 + static_cast<std::size_t>(prompt.GetStreamSize()); }

std::uint16_t CScrAnlWaitStep::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    ReadLE(in, waitType);
    ReadLE(in, seconds);
    ReadLE(in, minutes);
    ReadLE(in, pressureTimeout);
    ReadLE(in, pressureRateTimeout);
    ReadQuantity(in, pressureLimit);
    ReadQuantity(in, secondPressureLimit);
    ReadLE(in, sensor);
    ReadQuantity(in, pressureRateLimit);
    ReadLE(in, temperatureTimeout);
    ReadLE(in, temperatureRateTimeout);
    ReadQuantity(in, heaterTarget);
    ReadQuantity(in, secondHeaterTarget);
    ReadLE(in, heater);
    ReadQuantity(in, temperatureRateLimit);
    if (version >= 2) {
        ReadLE(in, direction3);
        ReadLE(in, direction4);
    } else {
        direction3 = 0;
        direction4 = 0;
    }
    if (version >= 3)
        ReadStoredText(in, prompt);
    else
        prompt.ReadAnsi(in, kAnsiPromptBytes);
    // Without a degas side its sensors are read as the analyser's own.
    if (DegasStepsHidden()) {
        if (sensor == 3)
            sensor = 0;
        else if (sensor == 4)
            sensor = 2;
    }
    return StreamOk(in);
}

std::uint16_t CScrAnlWaitStep::WriteBody(std::ostream& out) const
{
    WriteLE(out, waitType);
    WriteLE(out, seconds);
    WriteLE(out, minutes);
    WriteLE(out, pressureTimeout);
    WriteLE(out, pressureRateTimeout);
    WriteQuantity(out, pressureLimit);
    WriteQuantity(out, secondPressureLimit);
    WriteLE(out, sensor);
    WriteQuantity(out, pressureRateLimit);
    WriteLE(out, temperatureTimeout);
    WriteLE(out, temperatureRateTimeout);
    WriteQuantity(out, heaterTarget);
    WriteQuantity(out, secondHeaterTarget);
    WriteLE(out, heater);
    WriteQuantity(out, temperatureRateLimit);
    WriteLE(out, direction3);
    WriteLE(out, direction4);
    prompt.Write(out);
    return StreamOk(out);
}

std::uint8_t CScrAnlWaitStep::GetVersion() const { return 3; }
bool CScrAnlWaitStep::HasEditor() const { return true; }
std::uint16_t CScrAnlWaitStep::GetTypeCode() const { return kStepWait; }
std::unique_ptr<CScrAnlStep> CScrAnlWaitStep::Clone() const { return std::make_unique<CScrAnlWaitStep>(*this); }

namespace {

// A wait block; timed waits end at their time-out, the others have none.
SScrWaitBlock Block(double limit, bool timed, double timeoutMinutes, std::uint16_t selector, std::uint16_t sensor)
{
    SScrWaitBlock block;
    block.limit = limit;
    block.timeoutMs = timed ? MinutesToMilliseconds(timeoutMinutes) : 0;
    block.timeoutOn = timed ? 1 : 0;
    block.selector = static_cast<std::uint8_t>(selector);
    block.sensor = sensor;
    return block;
}

}  // namespace

void CScrAnlWaitStep::AppendRecords(CScrScript4810& script, std::uint16_t runningNumber, CRecordingRegistry*) const
{
    // The analyser numbers its heaters 0 to 11; a stored heater outside 1 to 12 (a damaged
    // step) has no selector, and heater 0 would go out as 255.
    const bool heaterWait = waitType == kHeater || waitType == kHeaterTimeout || waitType == kHeaterStable ||
                            waitType == kHeaterStableTimeout;
    if (heaterWait && (heater < 1 || heater > kHeaterCount)) {
        script.SetRefusedStep();
        return;
    }
    const std::uint16_t heaterSelector = static_cast<std::uint16_t>(heater - 1);
    switch (waitType) {
    case kMinutes:
        script.AddRecord0(MinutesToMilliseconds(minutes));
        return;
    case kSeconds:
        script.AddRecord0(SecondsToMilliseconds(seconds));
        return;
    case kOperator:
        script.AddRecord1(0, runningNumber);
        return;
    case kPressure:
        script.AddRecord2(Block(pressureLimit, false, 0, direction3, sensor));
        return;
    case kPressureTimeout:
        script.AddRecord2(Block(secondPressureLimit, true, pressureTimeout, direction4, sensor));
        return;
    case kPressureStable:
    case kPressureStableTimeout:
        script.AddRecord3(Block(pressureRateLimit, waitType == kPressureStableTimeout, pressureRateTimeout, 0, sensor));
        return;
    case kHeater:
        script.AddRecord4(Block(heaterTarget, false, 0, heaterSelector, 0));
        return;
    case kHeaterTimeout:
        script.AddRecord4(Block(secondHeaterTarget, true, temperatureTimeout, heaterSelector, 0));
        return;
    case kHeaterStable:
    case kHeaterStableTimeout:
        script.AddRecord5(
            Block(temperatureRateLimit, waitType == kHeaterStableTimeout, temperatureRateTimeout, heaterSelector, 0));
        return;
    default:
        return;  // not a wait this build knows: nothing is sent
    }
}

CStr CScrAnlWaitStep::GetName() const { return CStr(kStrWaitName); }

CStr CScrAnlWaitStep::GetDescription() const
{
    switch (waitType) {
    case kMinutes:
        return LoadFormat(kFmtWaitMinutes) % TimeText(minutes);
    case kSeconds:
        return LoadFormat(kFmtWaitSeconds) % TimeText(seconds);
    case kOperator:
        return LoadFormat(kFmtWaitOperator) % prompt;
    case kPressure:
        return LoadFormat(kFmtWaitPressure) % DirectionText(direction3) % pressureLimit.FormatWithUnits() %
               SensorName(sensor);
    case kPressureTimeout:
        return LoadFormat(kFmtWaitPressureTimeout) % DirectionText(direction4) %
               secondPressureLimit.FormatWithUnits() % SensorName(sensor) % TimeText(pressureTimeout);
    case kPressureStable:
        return LoadFormat(kFmtWaitPressureStable) % SensorName(sensor) % pressureRateLimit.GetSecondText() %
               CStr(IsMicronSensor(sensor) ? kStrRateUnitMicron : kStrRateUnitMillimetre);
    case kPressureStableTimeout:
        return LoadFormat(kFmtWaitPressureStableTimeout) % SensorName(sensor) % TimeText(pressureRateTimeout) %
               pressureRateLimit.GetSecondText() % (IsMicronSensor(sensor) ? L"µmHg/min" : L"mmHg/min");
    case kHeater:
        return LoadFormat(kFmtWaitHeater) % heaterTarget.GetSecondText() % heater;
    case kHeaterTimeout:
        return LoadFormat(kFmtWaitHeaterTimeout) % secondHeaterTarget.GetSecondText() %
               TimeText(temperatureTimeout) % heater;
    case kHeaterStable:
        return LoadFormat(kFmtWaitHeaterStable) % heater % temperatureRateLimit.GetSecondText();
    case kHeaterStableTimeout:
        return LoadFormat(kFmtWaitHeaterStableTimeout) % TimeText(temperatureRateTimeout) % heater %
               temperatureRateLimit.GetSecondText();
    default:
        return {};
    }
}

std::uint16_t CScrAnlWaitStep::GetRunningCount() const { return 1; }
CStr CScrAnlWaitStep::GetRunningText(int) const { return prompt; }

bool CScrAnlWaitStep::GetWaitSeconds(double& value) const
{
    if (waitType != kSeconds)
        return false;
    value = seconds;
    return true;
}

bool CScrAnlWaitStep::GetWaitMinutes(double& value) const
{
    if (waitType != kMinutes)
        return false;
    value = minutes;
    return true;
}
