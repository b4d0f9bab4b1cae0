#include "logs/eventlog/ValueExpansion.h"

#include <bit>
#include <utility>

#include "logs/eventlog/EventTypes.h"
#include "logs/eventlog/TaggedText.h"

namespace NInstLog {

void ApplyExpansion(SEvent& event, const SEventDesc& desc, const SExpansion& expansion)
{
    event.text = expansion.text;
    for (std::size_t i = 0; i < expansion.values.size(); ++i) {
        const SEventParamEntry* entry = i < desc.params.size() ? &desc.params[i] : nullptr;
        SEventParam param;
        param.paramId = entry ? entry->paramId : 0;
        if (expansion.values[i].isText) {
            param.kind = SEventParam::Text;
            param.text = expansion.values[i].text;
        } else {
            param.kind = SEventParam::Number;
            TFormatter<double>& formatter = entry && entry->formatter ? *entry->formatter : DefaultParamFormatter();
            param.number = TFormattedNumeric<double>(formatter, expansion.values[i].number);
        }
        event.params.push_back(std::move(param));
    }
}

SExpansion ExpandEventValues(const SEventDesc& desc, const std::vector<std::uint64_t>& values,
                             const CUnitConfig* unit)
{
    std::vector<double> numbers;
    numbers.reserve(values.size());
    for (const std::uint64_t bits : values)
        numbers.push_back(std::bit_cast<double>(bits));
    const CTaggedText expanded(desc.code, numbers, unit);
    SExpansion expansion;
    expansion.text = expanded.GetText();
    for (const CTaggedText::CItem& item : expanded.GetItems()) {
        SExpandedValue value;
        value.isText = !item.IsValue();
        value.number = item.GetValue();
        value.text = item.GetText();
        expansion.values.push_back(std::move(value));
    }
    return expansion;
}

CStr ExpandEventText(const SEvent& event, const CUnitConfig* unit)
{
    if (!event.desc)
        return event.text;
    CTaggedText::Items items;
    for (const SEventParam& param : event.params) {
        items.push_back(param.kind == SEventParam::Text ? CTaggedText::CItem::Text(param.text)
                                                         : CTaggedText::CItem::Value(param.number.GetValue()));
    }
    const CTaggedText expanded(event.desc->code, items, unit);
    return expanded.GetText().IsEmpty() ? event.text : expanded.GetText();
}

}  // namespace NInstLog
