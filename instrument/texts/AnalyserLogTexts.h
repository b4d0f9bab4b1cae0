#pragma once
// The analyser's event texts: its message-code ranges and tags, registered once into
// the event texts' registries (logs/eventlog/TaggedText.h), the gas inlet tag "[G]",
// and the text of one event as the analyser reports it (a code and a few floats).

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "logs/eventlog/ExpandType.h"

class CInstConfigBase;

// Registers the four code ranges and the 18 tags, in the order of their tables. The
// analyser's start-up calls it; further calls change nothing.
void RegisterAnalyserLogTexts();

// The text of the event code with its values in the user's units; config: the unit's
// configuration, or null (the gas tag then stays as it is).
CStr MakeLogText(std::uint16_t code, std::uint16_t count, const float* values,
                 const std::shared_ptr<const CInstConfigBase>& config);

// The name of the analyser inlet whose index is the number (cut to a whole number);
// empty without an analyser configuration or for an index outside 0 to 5.
CStr GasInletName(double number, const CInstConfigBase* config);

class CLog4810ExpandTypeGas : public CFmtNum::CExpandType {
public:
    CStr FormatValueIn(double value, const NInstLog::CUnitConfig& context) const override;
    bool TakesValue() const override { return true; }
    bool UsesContext() const override { return true; }
    int Kind() const override { return NoItem; }
    std::shared_ptr<const CFmtNum::CExpandType> GetShared() const override;
};
