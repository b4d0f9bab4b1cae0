#pragma once
// The analyser's texts of its script log items. An item as the analyser sends it (read in
// place through CScrLogItem): u16 size at 0, the item's number at 2, elapsed time at 4,
// message code at 8, the destination flags at 10, kind at 12, a 16-bit value (the port or
// step the item concerns) at 14, then up to 8 arguments as 32-bit floats from 16.
//
// Kind 0 with a code: format 30309 + code with the 8 arguments as doubles; kind 0 code 0:
// the text of the step in the value from the monitor's script; kind 1: the event text of
// the code, kind 2 of code + 1100, in the user's units. The flags choose where the text
// goes: bit 12 the monitor's status line (the unit's event log), bit 13 the line of the
// item's value, bits 0 to 11 the line of that number (a line is a port's sample log, or
// the sample log of the run on the channel when the run linked one).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CInstConfig4810;
class CInstConfigBase;
class CScrLogItem;
class CScrLogMonitor;

struct SScriptLogItemFields {
    static constexpr std::size_t kValueAt = 14;
    static constexpr std::size_t kMaxArguments = 8;
    static constexpr unsigned kFirstFormatId = 30309;
    static constexpr std::uint16_t kKind2CodeBase = 1100;
    static constexpr std::uint16_t kStatusLineFlag = 0x1000;
    static constexpr std::uint16_t kValueLineFlag = 0x2000;
    static constexpr int kNumberedLines = 12;
};

// The arguments the item carries: (size - 16) / 4 by its own size field, at most 8, and
// only those wholly inside the delivered bytes; the rest read 0.
std::uint16_t ScriptLogArgumentCount(const CScrLogItem& item);
std::array<float, SScriptLogItemFields::kMaxArguments> ScriptLogArguments(const CScrLogItem& item);

// The item's text; stepText gives the current script's step texts (kind 0, code 0).
CStr ScriptLogItemText(const CScrLogItem& item, const CScrLogMonitor* stepText,
                       const std::shared_ptr<const CInstConfig4810>& config);

// The lines the flags choose, each once: the status line when statusLine is set, then
// the numbered lines in increasing order.
struct SScriptLogLines {
    bool statusLine = false;
    std::vector<int> lines;
};
SScriptLogLines ScriptLogItemLines(const CScrLogItem& item);

// The formatter of both log monitors of an analyser unit; nothing for another unit's
// configuration.
void FormatScriptLogItem(const CScrLogItem& item, CScrLogMonitor& monitor, std::shared_ptr<CInstConfigBase> config);
