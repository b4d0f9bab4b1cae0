#include "logs/eventlog/ValueExpansion.h"

#include <utility>

#include "logs/eventlog/EventTypes.h"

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

}  // namespace NInstLog
