/*
 * Assembles, byte by byte, the analysis conditions record as each stored version lays it out, so
 * that reading old versions can be tested without old files. FillSourceBlocks puts known values
 * into the blocks of a record, Body joins their written bytes with the fields that belong to the
 * version, and Record puts the version byte in front. The blocks are written by their own classes,
 * so only the layout around them is spelled out here.
 */
#include "tests/conditions/analysiscond/AnalysisCondBytes.h"

#include <sstream>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "tests/support/LittleEndianBytes.h"

namespace anlcond_test {

std::string U8(std::uint8_t value)
{
    return CLittleEndianBytes().U8(value).Str();
}

std::string U16(std::uint16_t value)
{
    return CLittleEndianBytes().U16(value).Str();
}

std::string F64(double value)
{
    return CLittleEndianBytes().F64(value).Str();
}

std::string StreamText(const std::u16string& text)
{
    return CLittleEndianBytes().Text(text).Str();
}

std::string Ansi(const std::string& text, std::size_t n)
{
    return CLittleEndianBytes().Ansi(text, n).Str();
}

std::string BlockBytes(const CDataContainer& block)
{
    std::ostringstream out;
    block.Write(out);
    return out.str();
}

// Touches each of the eight blocks that Body copies, so a reader that skips or swaps one gives
// visibly wrong values. Call it before Body or Record, which take the blocks as they are at that
// moment.
void FillSourceBlocks(CGasAdsAnalysisCond& record)
{
    record.Preparation.EvacTime = 7.75;
    record.FreeSpace.ColdFreeSpace.SetRawValue(33.0);
    const CGasAdsAnalysisEquil::SEquil entries[] = {{5, 0.1}, {9, 1.0}};
    record.Equilibration.SetEntries(entries, 2);
    record.Equilibration.SetAnalysisMethod(CGasAdsAnalysisEquil::EnumAnalysisMethod::Parameter);
    record.Equilibration.SetMethodParameter(77);
    record.Backfill.BackfillOn = 0;
    record.Backfill.BackfillGasOn = 0;
    record.Backfill.BackfillGasName = CStr(u"Ar");
    record.PressureTable.InsertRow(CPressureData(0, 0.05, 0, 0, 0), 0);
    record.PressureTable.InsertRow(CPressureData(0, 0.25, 0, 0, 0), 1);
    record.PressureTable.SetPressureModeDirect(CPressureTableBase::kAbsoluteMode);
    record.PressureOptions.SecondDose = 0.5;
    record.PressureOptions.MaxVolumeIncrement = 99.0;
    record.DoseOptions.InsertRow(new CGasAdsDoseOptEntry(), 0);
    record.PoAndT.enteredPo.SetRawValue(612.0);
}

namespace {

// Version 1 has a 60-byte field, versions 2 to 8 one of 41 bytes, and later versions stream text.
std::string Description(std::uint8_t version)
{
    if (version == 1)
        return Ansi(kOldDescription, 60);
    if (version <= 8)
        return Ansi(kFullAnsiDescription, 41);
    return StreamText(kStreamDescription);
}

// Six 16-bit words and five doubles, 52 bytes in all, stored in place of the blocks that versions
// up to 4 lack.
std::string LegacyOptions()
{
    return U16(kLegacyInterval) + U16(kLegacyMaxIncrementOn) + F64(kLegacyMaxVolumeIncrement) +
           F64(kLegacyRelTolerance) + F64(kLegacyAbsTolerance) + U16(kLegacyDelay) + U16(kLegacyEvacRateOff) +
           F64(kLegacyEvacPress) + U16(kLegacyTimedStepOn) + U16(kLegacyTimedStepTime) + F64(kLegacyEvacTime);
}

}  // namespace

std::string Body(std::uint8_t version, const CGasAdsAnalysisCond& s)
{
    std::string body = Description(version);
    if (version <= 4) {
        body += LegacyOptions();
        // Versions 3 and 4 have seven bytes here, a byte and three words, where versions 1 and 2
        // have a single word.
        if (version >= 3)
            body += U8(0xAA) + U16(0) + U16(0) + U16(0);
        else
            body += U16(0);
        body += BlockBytes(s.PressureTable) + BlockBytes(s.FreeSpace) + BlockBytes(s.PressureOptions) +
                BlockBytes(s.PoAndT);
    } else {
        body += U16(1);
        body += BlockBytes(s.Preparation) + BlockBytes(s.FreeSpace) + BlockBytes(s.Equilibration) +
                BlockBytes(s.Backfill) + BlockBytes(s.PressureTable) + BlockBytes(s.PressureOptions) +
                BlockBytes(s.DoseOptions) + BlockBytes(s.PoAndT);
        // The trailing words add up: version 7 has none, version 8 one and version 11 two.
        if (version >= 8)
            body += U16(1);
        if (version >= 11)
            body += U16(1);
    }
    // Version 6 alone ends with these 14 bytes.
    if (version == 6)
        body += U16(kVersion6Method) + F64(kVersion6EvacRateMin) + U16(kVersion6Parameter) + U16(0xBEEF);
    return body;
}

std::string Record(std::uint8_t version, const CGasAdsAnalysisCond& source)
{
    return U8(version) + Body(version, source);
}

}  // namespace anlcond_test
