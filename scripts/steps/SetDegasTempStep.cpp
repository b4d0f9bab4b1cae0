/*
 * Implements one step that carries the settings of all degas heaters plus a common wait flag.
 * Storage and the record cover every heater, used or not, while the text lists just the used ones.
 * Entries builds that text for both the details and the report, which differ in the separator and
 * in the leading step name.
 */
#include "scripts/steps/SetDegasTempStep.h"

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "core/text/Format.h"
#include "scripts/records/HeaterBlock.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

CScrAnlSetDegasTempStep::CScrAnlSetDegasTempStep() { SetDefaults(); }

void CScrAnlSetDegasTempStep::SetDefaults()
{
    for (SHeater& heater : heaters) {
        heater.used = 1;
        heater.on = 1;
        heater.target.SetRawValue(373.0);
        heater.rate.SetRawValue(DHeaterRate::StaticFormatter().GetDefault());
    }
    waitUntilDone = 1;
}

// The version byte, 20 bytes per heater (two 16-bit flags and two 8-byte quantities) and the
// 16-bit wait flag: 1 + 240 + 2 = 243.
std::size_t CScrAnlSetDegasTempStep::GetStoredSize() const { return 1 + 20 * kHeaters + 2; }

std::uint16_t CScrAnlSetDegasTempStep::ReadBody(std::istream& in)
{
    // The heaters are stored without an index, so their position in the stream is their number;
    // the same layout is read whatever the version.
    for (SHeater& heater : heaters) {
        ReadLE(in, heater.used);
        ReadLE(in, heater.on);
        ReadQuantity(in, heater.target);
        ReadQuantity(in, heater.rate);
    }
    ReadLE(in, waitUntilDone);
    return StreamOk(in);
}

std::uint16_t CScrAnlSetDegasTempStep::WriteBody(std::ostream& out) const
{
    for (const SHeater& heater : heaters) {
        WriteLE(out, heater.used);
        WriteLE(out, heater.on);
        WriteQuantity(out, heater.target);
        WriteQuantity(out, heater.rate);
    }
    WriteLE(out, waitUntilDone);
    return StreamOk(out);
}

bool CScrAnlSetDegasTempStep::HasEditor() const { return !DegasStepsHidden(); }
std::uint16_t CScrAnlSetDegasTempStep::GetTypeCode() const { return kStepSetDegasTemp; }

std::unique_ptr<CScrAnlStep> CScrAnlSetDegasTempStep::Clone() const
{
    return std::make_unique<CScrAnlSetDegasTempStep>(*this);
}

void CScrAnlSetDegasTempStep::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    SScrHeaterBlock block;
    // Unused heaters are also set, with their used flag false, so that each slot of the block is
    // filled.
    for (std::size_t i = 0; i < kHeaters; ++i)
        block.SetHeater(i, heaters[i].used != 0, heaters[i].on != 0, heaters[i].target.GetValue(),
                        heaters[i].rate.GetValue());
    block.waitUntilDone = waitUntilDone != 0 ? 1 : 0;
    script.AddRecord13(block);
}

bool CScrAnlSetDegasTempStep::MayInsert(Steps, std::size_t) const { return !DegasStepsHidden(); }

CStr CScrAnlSetDegasTempStep::GetName() const { return CStr(kStrDegasTempName); }

CStr CScrAnlSetDegasTempStep::Entries(const wchar_t* separator) const
{
    CStr text;
    for (std::size_t i = 0; i < kHeaters; ++i) {
        const SHeater& heater = heaters[i];
        if (heater.used == 0)
            continue;
        // The number shown is the array position plus one, not a running count: with the first and
        // third heaters used, the text names 1 and 3.
        if (heater.on != 0)
            text += LoadFormat(kFmtHeaterOn) % (i + 1) % heater.rate.FormatWithUnits() %
                    heater.target.FormatWithUnits();
        else
            text += LoadFormat(kFmtHeaterOff) % (i + 1);
        // The separator follows each entry, the last one included, so the wait text starts on its
        // own; without a wait, the text ends in a separator. With no heater used and no wait, it
        // is empty.
        text += CStr(separator);
    }
    if (waitUntilDone != 0)
        text += WaitUntilDoneText();
    return text;
}

CStr CScrAnlSetDegasTempStep::GetDetails() const { return Entries(L"\r\n"); }
CStr CScrAnlSetDegasTempStep::GetReportText() const { return NamedReportText(*this, Entries(L"   ")); }
