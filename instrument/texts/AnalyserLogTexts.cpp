#include "instrument/texts/AnalyserLogTexts.h"

#include <vector>

#include "core/numeric/SaturatingInt.h"
#include "core/text/Format.h"
#include "core/quantities/QuantityTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/LogTagConverters.h"
#include "logs/eventlog/TaggedText.h"

namespace {

// Code c with first <= c < end shows string id firstId + (c - first).
constexpr struct {
    int first;
    int end;
    int firstId;
} kCodeRanges[] = {
    {0, 29, 30280},
    {200, 245, 30328},
    {1000, 1020, 30223},
    {1100, 1126, 30250},
};

struct STag {
    const char16_t* tag;
    const CFmtNum::CExpandType& converter;
};

template <class D>
const CFmtNum::CExpandType& Value()
{
    return *CFmtNum::TBasicConverter<D>::Instance();
}

template <class D>
const CFmtNum::CExpandType& Units()
{
    return *CFmtNum::TBasicUnitsConverter<D>::Instance();
}

const std::shared_ptr<const CLog4810ExpandTypeGas>& GasTag()
{
    static const auto instance = std::make_shared<const CLog4810ExpandTypeGas>();
    return instance;
}

}  // namespace

void RegisterAnalyserLogTexts()
{
    static const bool registered = [] {
        for (const auto& range : kCodeRanges)
            AddStringIdRange(range.first, range.end, range.firstId);
        const STag tags[] = {
            {u"[0]", Value<DGeneric0>()},
            {u"[PR0]", Value<DPressure0>()},
            {u"[PR1]", Value<DPressure1>()},
            {u"[PR2]", Value<DPressure2>()},
            {u"[PR3]", Value<DPressure3>()},
            {u"[PR4]", Value<DPressure4>()},
            {u"[PR5]", Value<DPressure5>()},
            {u"[VAS2]", Value<DVolAdsSpec2>()},
            {u"[VA1]", Value<DVolAds1>()},
            {u"[VAC0]", Value<DMCVacLevel>()},
            {u"[VAC1]", Value<DMCVacLevel1>()},
            {u"[TEMPC0]", Value<DCelsius0>()},
            {u"[PR-U]", Units<DPressure0>()},
            {u"[VAS-U]", Units<DVolAdsSpec2>()},
            {u"[VA-U]", Units<DVolAds1>()},
            {u"[VAC-U]", Units<DMCVacLevel>()},
            {u"[TEMPC-U]", Units<DCelsius0>()},
            {u"[G]", *GasTag()},
        };
        for (const STag& entry : tags)
            RegisterExpandTag(entry.tag, entry.converter);
        return true;
    }();
    static_cast<void>(registered);
}

CStr MakeLogText(std::uint16_t code, std::uint16_t count, const float* values,
                 const std::shared_ptr<const CInstConfigBase>& config)
{
    std::vector<double> numbers;
    if (values)
        numbers.assign(values, values + count);
    return CTaggedText(code, numbers, config.get()).GetText();
}

CStr GasInletName(double number, const CInstConfigBase* config)
{
    const auto* analyser = dynamic_cast<const CInstConfig4810*>(config);
    if (!analyser)
        return {};
    // A NaN or out-of-range number must not reach the integer conversion; whatever lies
    // outside 0 to 5 names no inlet.
    const int index = SaturatingToInt(number, 1);
    if (index < 0 || index >= CInstConfig4810::kInletCount)
        return {};
    // An inlet the user has not named is told by its number, as the configuration lists it.
    const CStr name = analyser->GetInletName(static_cast<std::uint16_t>(index));
    return name.IsEmpty() ? CStr(MakeFormat(u"%d") % (index + 1)) : name;
}

CStr CLog4810ExpandTypeGas::FormatValueIn(double value, const NInstLog::CUnitConfig& context) const
{
    return GasInletName(value, dynamic_cast<const CInstConfigBase*>(&context));
}

std::shared_ptr<const CFmtNum::CExpandType> CLog4810ExpandTypeGas::GetShared() const
{
    return GasTag();
}
