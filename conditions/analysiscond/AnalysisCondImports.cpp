// The analysis conditions of older programs' sample files: the ".MGD", "SK", "SM" and
// "SI" byte images and the high-pressure importer. Each import reads every value it
// needs first and changes the record only when all of them are there and sound: a
// short image, a count beyond its array, a value that is no number or a Po of 0 for
// absolute pressures leave the record as it was and answer false.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "sample/highpressure/KelvraSample.h"

namespace {

constexpr unsigned int kHighPressureModelText = 8620;
constexpr unsigned int kPointsLeftOutText = 1791;
constexpr const wchar_t* kRefPropName = L"NIST REFPROP 8.0";
constexpr double kLiquidNitrogenTemperature = 77.15;
constexpr double kFixedEvacuationPressure = 10.0;
constexpr double kSourceKind4EvacuationTime = 0.25;
constexpr std::uint16_t kRelativePressuresMode = 1;
constexpr std::uint16_t kSourceKind4 = 4;
// The Po option a measured Po of source kind 4 takes.
constexpr std::uint16_t kSourceKind4MeasuredPoOption = 2;
// The description field at the start of the "SK", "SM" and "SI" images.
constexpr std::size_t kDescriptionBytes = 25;
// Room of the pressure arrays: up to the per-point flag bytes behind them, and in
// ".MGD" images up to the next field.
constexpr int kPointRoom = 200;
constexpr int kMgdListRoom = 1000;

// Little-endian values at offsets of a source image. A read past the end, or a
// single-precision value that is no finite number, gives 0 and marks the image
// unsound, so that an import checks once before it changes anything.
class CSourceImage {
public:
    explicit CSourceImage(std::span<const std::uint8_t> image) : m_image(image) {}

    bool IsSound() const { return m_sound; }
    void MarkUnsound() { m_sound = false; }

    std::uint8_t Byte(std::size_t at) { return Has(at, 1) ? m_image[at] : 0; }
    std::uint16_t U16(std::size_t at)
    {
        return Has(at, 2) ? static_cast<std::uint16_t>(m_image[at] | (m_image[at + 1] << 8)) : 0;
    }
    std::int16_t I16(std::size_t at) { return static_cast<std::int16_t>(U16(at)); }
    double F32(std::size_t at)
    {
        if (!Has(at, 4))
            return 0.0;
        const std::uint32_t bits = static_cast<std::uint32_t>(m_image[at]) | (m_image[at + 1] << 8) |
                                   (m_image[at + 2] << 16) | (static_cast<std::uint32_t>(m_image[at + 3]) << 24);
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            m_sound = false;
            return 0.0;
        }
        return static_cast<double>(value);
    }
    // A zero-terminated ANSI text within its field.
    CStr Text(std::size_t at, std::size_t width)
    {
        CStr text;
        if (!Has(at, width))
            return text;
        const char* start = reinterpret_cast<const char*>(m_image.data() + at);
        text.Assign(start, static_cast<int>(strnlen(start, width)));
        return text;
    }
    std::vector<std::uint8_t> Bytes(std::size_t at, std::size_t n)
    {
        if (n == 0 || !Has(at, n))
            return {};
        return std::vector<std::uint8_t>(m_image.begin() + at, m_image.begin() + at + n);
    }
    // count values from the array at `at`, starting with element `first`; a count
    // above the array's room marks the image unsound.
    std::vector<double> Pressures(int count, std::size_t at, int room, int first = 0)
    {
        std::vector<double> values;
        if (count > room) {
            m_sound = false;
            return values;
        }
        for (int i = first; i < count; ++i)
            values.push_back(F32(at + 4 * static_cast<std::size_t>(i)));
        return values;
    }

private:
    bool Has(std::size_t at, std::size_t n)
    {
        if (at <= m_image.size() && n <= m_image.size() - at)
            return true;
        m_sound = false;
        return false;
    }

    std::span<const std::uint8_t> m_image;
    bool m_sound = true;
};

// The Po option and the Po that absolute pressures are divided by.
struct SPoInUse {
    std::uint16_t poType = static_cast<std::uint16_t>(PoEnum::Enter);
    double po = 0.0;
};

SPoInUse ChoosePo(std::uint8_t measuredByte, double measuredPo, double sourcePo, std::uint16_t measuredOption)
{
    if (measuredByte != 0 && measuredPo != 0.0)
        return {measuredOption, measuredPo};
    return {static_cast<std::uint16_t>(PoEnum::Enter), sourcePo};
}

// The relative pressures of a source's pressures; none when absolute pressures
// meet a Po that is no positive number or a quotient that is not finite.
std::optional<std::vector<double>> ToRelative(std::vector<double> pressures, std::uint16_t mode, double po)
{
    if (mode == kRelativePressuresMode)
        return pressures;
    if (!std::isfinite(po) || po <= 0.0)
        return std::nullopt;
    for (double& p : pressures) {
        p /= po;
        if (!std::isfinite(p))
            return std::nullopt;
    }
    return pressures;
}

void ReplacePressures(CPressureTable& table, const std::vector<double>& relative)
{
    table.Clear();
    for (double p : relative) {
        CPressureData row;
        *row.GetColumn(NPressureData::relativePressure) = p;
        table.InsertRow(row, table.GetCount());
    }
}

void SetN2Backfill(CGasAdsAnalysisBackf& backfill)
{
    backfill.BackfillOn = 1;
    backfill.BackfillGasOn = 1;
    backfill.BackfillGasName = CStr(u"N2");
}

// The "SI" pressures in the order of one adsorption and one desorption: from the
// first smallest, rising up to the first largest, then falling; a pressure against
// the direction is skipped. True in skipped when one was.
std::vector<double> RisingThenFalling(const std::vector<double>& pressures, bool& skipped)
{
    std::vector<double> kept;
    skipped = false;
    if (pressures.empty())
        return kept;
    const auto imax = static_cast<std::size_t>(std::max_element(pressures.begin(), pressures.end()) - pressures.begin());
    const auto imin = static_cast<std::size_t>(std::min_element(pressures.begin(), pressures.end()) - pressures.begin());
    double previous = 0.0;
    bool rising = true;
    for (std::size_t i = imin; i < pressures.size(); ++i) {
        const double p = pressures[i];
        if (rising ? p < previous : p > previous) {
            skipped = true;
            continue;
        }
        kept.push_back(p);
        previous = p;
        if (i == imax)
            rising = false;
    }
    return kept;
}

// The settings block that the "SK" and "SI" images share, at the same places.
struct SSharedSettings {
    CStr description;
    std::uint8_t evacRateOff = 0;
    std::uint8_t timedStepOn = 0;
    std::uint16_t timedStepTime = 0;
    std::uint16_t interval = 0;
    double pressureValue = 0.0;
    double percentage = 0.0;
    std::uint8_t poMeasured = 0;
    std::int16_t measurementInterval = 0;
    double sourcePo = 0.0;
};

SSharedSettings ReadSharedSettings(CSourceImage& source)
{
    SSharedSettings settings;
    settings.description = source.Text(0, kDescriptionBytes);
    settings.evacRateOff = source.Byte(25);
    settings.timedStepOn = source.Byte(26);
    settings.timedStepTime = source.U16(27);
    settings.interval = source.U16(29);
    settings.pressureValue = source.F32(31);
    settings.percentage = source.F32(35);
    settings.poMeasured = source.Byte(39);
    settings.measurementInterval = source.I16(40);
    settings.sourcePo = source.F32(42);
    return settings;
}

// What both imports set from the shared block: preparation, equilibration, pressure
// tolerances, Po and temperature, the nitrogen backfill; neither dosing by maximum
// increment nor the second dose.
void ApplySharedSettings(const SSharedSettings& settings, const SPoInUse& po, CGasAdsAnalysisCond& record)
{
    record.Description = settings.description;
    record.Preparation.EvacRateOff = settings.evacRateOff != 0 ? 1 : 0;
    record.Preparation.TimedStepOn = settings.timedStepOn != 0 ? 1 : 0;
    record.Preparation.TimedStepTime = settings.timedStepTime;
    record.Preparation.EvacPress = kFixedEvacuationPressure;
    record.Equilibration.SetSingleInterval(settings.interval);
    record.PressureOptions.AbsPressureTolerance = settings.pressureValue;
    record.PressureOptions.RelPressureTolerance = settings.percentage;
    record.PressureOptions.MaxIncrementOn = 0;
    record.PressureOptions.SecondDoseOn = 0;
    record.PoAndT.PoType = po.poType;
    record.PoAndT.SetPo(settings.sourcePo);
    record.PoAndT.measurementInterval = settings.measurementInterval;
    record.PoAndT.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    record.PoAndT.enteredTemperature = kLiquidNitrogenTemperature;
    SetN2Backfill(record.Backfill);
}

}  // namespace

bool CGasAdsAnalysisCond::ImportMgd(const CStr&, std::span<const std::uint8_t> image)
{
    CSourceImage source(image);
    const double evacTime = source.F32(256);
    const std::uint16_t interval = source.U16(8282);
    const double po = source.F32(8524);
    std::vector<double> pressures = source.Pressures(source.I16(274), 278, kMgdListRoom);
    // Entry 0 of the second list is not a point.
    const std::vector<double> second = source.Pressures(source.I16(4278), 4280, kMgdListRoom, 1);
    pressures.insert(pressures.end(), second.begin(), second.end());
    if (!source.IsSound())
        return false;

    Reset();
    Preparation.EvacTime = evacTime;
    Equilibration.SetSingleInterval(interval);
    FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
    PoAndT.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    PoAndT.SetPo(po);
    PoAndT.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    PoAndT.enteredTemperature = kLiquidNitrogenTemperature;
    ReplacePressures(PressureTable, pressures);
    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    return true;
}

bool CGasAdsAnalysisCond::ImportHIsh(const CStr&, const CKelvraSample& source)
{
    const double values[] = {source.GetFirstFreeSpace(), source.GetSecondFreeSpace(), source.GetPo(),
                             source.GetAnalysisTemperature()};
    if (!source.IsOk() || !std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return false;

    Description = CStr(kHighPressureModelText) + L"  (" + kRefPropName + L")";
    FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
    FreeSpace.WarmFreeSpace = source.GetFirstFreeSpace();
    FreeSpace.ColdFreeSpace = source.GetSecondFreeSpace();
    PoAndT.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    PoAndT.SetPo(source.GetPo());
    PoAndT.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    PoAndT.enteredTemperature = source.GetAnalysisTemperature();
    AbsolutePressure = 1;
    ModelOptionFlag = 0;
    // The points stay as they are; they are absolute pressures from now on.
    PressureTable.SetPressureModeDirect(CPressureTableBase::kAbsoluteMode);
    return true;
}

bool CGasAdsAnalysisCond::ImportSk(const CStr&, std::uint16_t mode, std::span<const std::uint8_t> image,
                                   double measuredPo)
{
    CSourceImage source(image);
    const SSharedSettings settings = ReadSharedSettings(source);
    const std::uint16_t outgasDuration = source.U16(40);
    const SPoInUse po = ChoosePo(settings.poMeasured, measuredPo, settings.sourcePo,
                                 static_cast<std::uint16_t>(PoEnum::MeasureInterval));
    const bool outgasLayout = source.Byte(62) == 1;
    const std::vector<double> pressures = source.Pressures(source.I16(88), 90, kPointRoom);
    const std::vector<std::uint8_t> flags = source.Bytes(890, pressures.size());
    const auto relative = ToRelative(pressures, mode, po.po);
    if (!source.IsSound() || !relative)
        return false;

    ApplySharedSettings(settings, po, *this);
    PressureOptions.LowPressureDoseOn = 0;
    if (outgasLayout) {
        FreeSpace.MeasureSwitch = 0;
        FreeSpace.OutgasSwitch = 1;
        FreeSpace.OutgasDuration = outgasDuration;
    }
    ReplacePressures(PressureTable, *relative);
    PressureTable.SetSelectionsFromOldFlags(flags);
    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    return true;
}

bool CGasAdsAnalysisCond::ImportSm(const CStr&, std::uint16_t mode, std::span<const std::uint8_t> image,
                                   double measuredPo)
{
    CSourceImage source(image);
    const CStr description = source.Text(0, kDescriptionBytes);
    const double evacTime = source.F32(25);
    const std::uint8_t evacRateOff = source.Byte(29);
    const double evacPress = source.F32(30);
    const bool timedStep = source.Byte(34) != 0;
    const std::uint16_t timedStepTime = source.U16(35);
    const std::uint16_t outgasDuration = source.U16(37);
    const double temperature = source.F32(39);
    const double lowPressureDose = source.F32(44);
    const std::int16_t measurementInterval = source.I16(49);
    const double sourcePo = source.F32(51);
    const SPoInUse po = ChoosePo(source.Byte(48), measuredPo, sourcePo,
                                 static_cast<std::uint16_t>(PoEnum::MeasureInterval));
    const std::uint16_t interval = source.U16(55);
    const double pressureValue = source.F32(57);
    const double percentage = source.F32(61);
    const double lowerBound = source.F32(65);
    const double upperBound = source.F32(69);
    const bool entered = source.Byte(73) == 0;
    const double warm = source.F32(74);
    const double cold = source.F32(78);
    const double evacuationTime = source.F32(82);
    const std::vector<double> pressures = source.Pressures(source.I16(115), 117, kPointRoom);
    const std::vector<std::uint8_t> flags = source.Bytes(917, pressures.size());
    const auto relative = ToRelative(pressures, mode, po.po);
    if (!source.IsSound() || !relative)
        return false;

    Description = description;
    Preparation.EvacTime = evacTime;
    Preparation.EvacRateOff = evacRateOff != 0 ? 1 : 0;
    Preparation.EvacPress = evacPress;
    Preparation.TimedStepOn = timedStep ? 1 : 0;
    Preparation.TimedStepTime = timedStepTime;
    FreeSpace.OutgasSwitch = timedStep ? 1 : 0;
    FreeSpace.OutgasDuration = outgasDuration;
    PoAndT.enteredTemperature = temperature;
    PressureOptions.SecondDose = lowPressureDose;
    PoAndT.PoType = po.poType;
    PoAndT.SetPo(sourcePo);
    PoAndT.measurementInterval = measurementInterval;
    Equilibration.SetSingleInterval(interval);
    PressureOptions.AbsPressureTolerance = pressureValue;
    PressureOptions.RelPressureTolerance = percentage;
    PressureOptions.SecondLowerLimit = lowerBound;
    PressureOptions.SecondUpperLimit = upperBound;
    FreeSpace.FreeSpaceType = entered ? EnumFreeSpaceType::Entered : EnumFreeSpaceType::Measured;
    if (entered && warm != 0.0)
        FreeSpace.WarmFreeSpace = warm;
    if (entered && cold != 0.0)
        FreeSpace.ColdFreeSpace = cold;
    FreeSpace.EvacuationTime = evacuationTime;
    PressureOptions.MaxIncrementOn = 0;
    PressureOptions.LowPressureDoseOn = 0;
    PressureOptions.SecondDoseOn = 1;
    SetN2Backfill(Backfill);
    PoAndT.temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    ReplacePressures(PressureTable, *relative);
    PressureTable.SetSelectionsFromOldFlagsMicropore(flags);
    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    return true;
}

bool CGasAdsAnalysisCond::ImportSi(CStr& message, std::uint16_t mode, std::span<const std::uint8_t> image,
                                   double measuredPo, std::uint16_t sourceKind, std::uint16_t evacuationFlag)
{
    CSourceImage source(image);
    const bool kind4 = sourceKind == kSourceKind4;
    const SSharedSettings settings = ReadSharedSettings(source);
    const SPoInUse po = ChoosePo(settings.poMeasured, measuredPo, settings.sourcePo,
                                 kind4 ? kSourceKind4MeasuredPoOption
                                       : static_cast<std::uint16_t>(PoEnum::MeasureInterval));
    const double firstDose = source.F32(46);
    const std::vector<double> pressures = source.Pressures(source.U16(87), 89, kPointRoom);
    bool skipped = false;
    const std::vector<double> kept = RisingThenFalling(pressures, skipped);
    const bool startsAboveMinimum =
        !pressures.empty() && std::min_element(pressures.begin(), pressures.end()) != pressures.begin();
    const std::vector<std::uint8_t> flags = source.Bytes(889, kept.size());
    const auto relative = ToRelative(kept, mode, po.po);
    if (!source.IsSound() || !relative)
        return false;

    ApplySharedSettings(settings, po, *this);
    PressureOptions.LowPressureDoseOn = firstDose > 0.0 ? 1 : 0;
    if (firstDose > 0.0)
        PressureOptions.LowPressureDose = firstDose;
    if (kind4) {
        FreeSpace.OutgasDuration = static_cast<double>(settings.measurementInterval);
        FreeSpace.MeasureSwitch = evacuationFlag == 0 ? 0 : 1;
        if (evacuationFlag != 0)
            FreeSpace.EvacuationTime = kSourceKind4EvacuationTime;
        FreeSpace.OutgasSwitch = 1;
    }
    ReplacePressures(PressureTable, *relative);
    PressureTable.SetSelectionsFromOldFlags(flags);
    PressureTable.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    if (skipped || startsAboveMinimum)
        message += CStr(kPointsLeftOutText);
    return true;
}
