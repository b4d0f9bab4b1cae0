#include "instrument/system/ScriptLogItemText.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "scripts/editing/unit/ScrLogMonitor.h"

using Fields = SScriptLogItemFields;

std::uint16_t ScriptLogArgumentCount(const CScrLogItem& item)
{
    // The analyser's own size field may claim more than it delivered, or less than a header.
    const std::size_t size = std::min<std::size_t>(item.GetLength(), item.GetSize());
    if (size < CScrLogItem::kArgumentsAt) return 0;
    return static_cast<std::uint16_t>(std::min((size - CScrLogItem::kArgumentsAt) / 4, Fields::kMaxArguments));
}

std::array<float, Fields::kMaxArguments> ScriptLogArguments(const CScrLogItem& item)
{
    std::array<float, Fields::kMaxArguments> values{};
    const std::uint16_t count = ScriptLogArgumentCount(item);
    for (std::uint16_t i = 0; i < count; ++i)
        values[i] = std::bit_cast<float>(item.Long(CScrLogItem::kArgumentsAt + 4u * i));
    return values;
}

CStr ScriptLogItemText(const CScrLogItem& item, const CScrLogMonitor* stepText,
                       const std::shared_ptr<const CInstConfig4810>& config)
{
    const std::uint16_t code = item.Word(CScrLogItem::kMessageIdAt);
    const std::uint16_t kind = item.Word(CScrLogItem::kKindAt);
    const auto values = ScriptLogArguments(item);
    const std::uint16_t count = ScriptLogArgumentCount(item);
    switch (kind) {
    case 0:
        if (code == 0) return stepText ? stepText->GetStepText(item.Word(Fields::kValueAt)) : CStr();
        {
            boost::wformat format = LoadFormat(Fields::kFirstFormatId + code);
            for (const float value : values) format % static_cast<double>(value);
            return CStr(format);
        }
    case 1:
        return MakeLogText(code, count, values.data(), config);
    case 2:
        return MakeLogText(static_cast<std::uint16_t>(code + Fields::kKind2CodeBase), count, values.data(), config);
    default:
        return CStr();
    }
}

SScriptLogLines ScriptLogItemLines(const CScrLogItem& item)
{
    const std::uint16_t flags = item.Word(CScrLogItem::kFlagsAt);
    SScriptLogLines lines;
    lines.statusLine = (flags & Fields::kStatusLineFlag) != 0;
    for (int bit = 0; bit < Fields::kNumberedLines; ++bit)
        if (flags & (1u << bit)) lines.lines.push_back(bit);
    if (flags & Fields::kValueLineFlag) {
        const int line = item.Word(Fields::kValueAt);
        // A line both flags choose gets the text once.
        if (std::find(lines.lines.begin(), lines.lines.end(), line) == lines.lines.end()) {
            lines.lines.push_back(line);
            std::sort(lines.lines.begin(), lines.lines.end());
        }
    }
    return lines;
}

void FormatScriptLogItem(const CScrLogItem& item, CScrLogMonitor& monitor, std::shared_ptr<CInstConfigBase> config)
{
    const auto analyser = std::dynamic_pointer_cast<const CInstConfig4810>(std::shared_ptr<const CInstConfigBase>(config));
    if (!analyser) return;
    const CStr text = ScriptLogItemText(item, &monitor, analyser);
    const SScriptLogLines lines = ScriptLogItemLines(item);
    const std::uint32_t elapsed = item.GetElapsed();
    if (lines.statusLine) monitor.WriteEventLog(elapsed, text);
    monitor.WriteSampleLogs(lines.lines, elapsed, text, lines.statusLine);
}
