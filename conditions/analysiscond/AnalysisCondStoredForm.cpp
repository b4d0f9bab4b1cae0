// The stored body of the analysis-condition record (version 11) and the reading of
// versions 1 to 10.
//
// What each older version lacks: 1 keeps a 60-byte and 2 to 8 a 41-byte ANSI
// description; 1 to 4 keep some options in the record itself and no block list (3 and 4
// add a spare byte and the two backfill switches); 5 is the first with the block list;
// 6 keeps the equilibration method, its parameter and the preparation's evacuation rate
// after the blocks, 5 none of them; 8 adds the absolute-pressure flag, 9 the CStr
// description, 10 the adsorptive child sections (read by ReadFromFile), 11 the model
// option flag.

#include <istream>
#include <ostream>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "core/io/BinaryIO.h"

namespace {

constexpr int kVersion1DescriptionBytes = 60;
constexpr int kAnsiDescriptionBytes = 41;
constexpr std::uint8_t kLastLegacyVersion = 4;
constexpr std::uint8_t kFirstAbsolutePressureVersion = 8;
constexpr std::uint8_t kFirstStreamDescriptionVersion = 9;
constexpr std::uint8_t kFirstModelOptionVersion = 11;
constexpr std::uint8_t kLastVersionWithMethodValues = 6;

// What versions before 6 did not keep: the equilibration method, the preparation's
// evacuation rate per minute and the method parameter.
constexpr std::uint16_t kOldAnalysisMethod = 0;
constexpr double kOldEvacRateMin = 300.0;
constexpr std::uint16_t kOldMethodParameter = 10;

// The options versions 1 to 4 kept in the record, in stored order.
struct SLegacyOptions {
    std::uint16_t equilibrationInterval = 0;   // L1
    std::uint16_t maxIncrementOn = 0;          // L2
    double maxVolumeIncrement = 0;             // L3
    double relPressureTolerance = 0;           // L4
    double absPressureTolerance = 0;           // L5
    std::uint16_t highPressureDelay = 0;       // L6
    std::uint16_t evacRateOff = 0;             // L7
    double evacPress = 0;                      // L8
    std::uint16_t timedStepOn = 0;             // L9
    std::uint16_t timedStepTime = 0;           // L10
    double evacTime = 0;                       // L11

    bool Read(std::istream& in)
    {
        ReadLE(in, equilibrationInterval);
        ReadLE(in, maxIncrementOn);
        ReadLE(in, maxVolumeIncrement);
        ReadLE(in, relPressureTolerance);
        ReadLE(in, absPressureTolerance);
        ReadLE(in, highPressureDelay);
        ReadLE(in, evacRateOff);
        ReadLE(in, evacPress);
        ReadLE(in, timedStepOn);
        ReadLE(in, timedStepTime);
        ReadLE(in, evacTime);
        return !in.fail();
    }
};

// Reads the blocks in order with their versioned reads, stopping at the first that fails.
bool ReadBlocks(std::istream& in, std::initializer_list<CDataContainer*> blocks)
{
    for (CDataContainer* block : blocks)
        if (!block->Read(in))
            return false;
    return true;
}

}  // namespace

std::size_t CGasAdsAnalysisCond::GetStoredSize() const
{
    constexpr std::size_t kVersionByteAndWords = 1 + 3 * 2;
    return Preparation.GetStoredSize() + FreeSpace.GetStoredSize() + Equilibration.GetStoredSize() +
           Backfill.GetStoredSize() + PressureTable.GetStoredSize() + PressureOptions.GetStoredSize() +
           DoseOptions.GetStoredSize() + PoAndT.GetStoredSize() +
           static_cast<std::size_t>(Description.GetStreamSize()) + kVersionByteAndWords;
}

std::uint16_t CGasAdsAnalysisCond::WriteBody(std::ostream& out) const
{
    Description.Write(out);
    WriteLE(out, static_cast<std::uint16_t>(IsoCollectType));
    // Every field is written even after a block failed; the stream state tells.
    Preparation.Write(out);
    FreeSpace.Write(out);
    Equilibration.Write(out);
    Backfill.Write(out);
    PressureTable.Write(out);
    PressureOptions.Write(out);
    DoseOptions.Write(out);
    PoAndT.Write(out);
    WriteLE(out, AbsolutePressure);
    WriteLE(out, ModelOptionFlag);
    return StreamOk(out);
}

std::uint16_t CGasAdsAnalysisCond::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version == 1)
        Description.ReadAnsi(in, kVersion1DescriptionBytes);
    else if (version < kFirstStreamDescriptionVersion)
        Description.ReadAnsi(in, kAnsiDescriptionBytes);
    else
        Description.Read(in);
    bool ok = !in.fail();
    AbsolutePressure = 0;
    // Conditions read are another set: an absolute force's memory of the last set has no say.
    PoAndT.ForgetPairBeforeForce();

    if (version > kLastLegacyVersion) {
        std::uint16_t collectType = 0;
        ReadLE(in, collectType);
        IsoCollectType = static_cast<EIsoCollectType>(collectType);
        if (!in.fail())
            ReadBlocks(in, {&Preparation, &FreeSpace, &Equilibration, &Backfill, &PressureTable, &PressureOptions,
                            &DoseOptions, &PoAndT});
        if (version >= kFirstAbsolutePressureVersion)
            ReadLE(in, AbsolutePressure);
        ModelOptionFlag = 0;
        if (version >= kFirstModelOptionVersion)
            ReadLE(in, ModelOptionFlag);
    } else {
        SLegacyOptions legacy;
        ok = legacy.Read(in) && ok;
        std::uint16_t gasSelector = 0;
        if (version >= 3) {
            std::uint8_t spare = 0;
            std::int16_t backfillOn = 0;
            std::int16_t backfillGasOn = 0;
            ReadLE(in, spare);
            ReadLE(in, gasSelector);
            ReadLE(in, backfillOn);
            ReadLE(in, backfillGasOn);
            Backfill.BackfillOn = backfillOn;
            Backfill.BackfillGasOn = backfillGasOn;
        } else {
            ReadLE(in, gasSelector);
        }
        if (ok && !in.fail())
            ReadBlocks(in, {&PressureTable, &FreeSpace, &PressureOptions, &PoAndT});
        // The record's own values go over what the blocks read.
        PressureOptions.MaxIncrementOn = static_cast<std::int16_t>(legacy.maxIncrementOn);
        PressureOptions.MaxVolumeIncrement = legacy.maxVolumeIncrement;
        PressureOptions.RelPressureTolerance = legacy.relPressureTolerance;
        PressureOptions.AbsPressureTolerance = legacy.absPressureTolerance;
        Preparation.EvacRateOff = static_cast<std::int16_t>(legacy.evacRateOff);
        Preparation.EvacPress = legacy.evacPress;
        Preparation.EvacTime = legacy.evacTime;
        Preparation.TimedStepOn = static_cast<std::int16_t>(legacy.timedStepOn);
        Preparation.TimedStepTime = legacy.timedStepTime;
        Equilibration.SetSingleInterval(legacy.equilibrationInterval);
        Equilibration.SetHighPressureDelay(legacy.highPressureDelay);
        Backfill.BackfillGasName = CStr(gasSelector == 0 ? u"He" : u"N2");
        IsoCollectType = EIsoCollectType::PressureTable;
    }

    if (version <= kLastVersionWithMethodValues) {
        std::uint16_t method = kOldAnalysisMethod;
        double evacRateMin = kOldEvacRateMin;
        std::uint16_t parameter = kOldMethodParameter;
        if (version == kLastVersionWithMethodValues) {
            std::uint16_t dropped = 0;
            ReadLE(in, method);
            ReadLE(in, evacRateMin);
            ReadLE(in, parameter);
            ReadLE(in, dropped);
        }
        Equilibration.SetAnalysisMethod(static_cast<CGasAdsAnalysisEquil::EnumAnalysisMethod>(method));
        Equilibration.SetMethodParameter(parameter);
        Preparation.EvacRateMin = evacRateMin;
    }

    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    return StreamOk(in);
}
