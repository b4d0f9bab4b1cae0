/*
 * Turns one delivered log item into its text and its line numbers, and checks the limits on how
 * much of the item is used. The configuration and the registered texts are made once and shared by
 * every run, while the item is new each time. The seeds pair a true or false size field with
 * argument bytes of any length.
 */
#include "tests/fuzz/ScriptLogItemFuzzTarget.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/CoreLibrary.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/ScriptLogItemText.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Le16(std::uint16_t value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// A header: size, number, elapsed, code, flags, kind, value; then the arguments' bytes.
std::string Item(std::uint16_t size, std::uint16_t code, std::uint16_t flags, std::uint16_t kind,
                 std::uint16_t value, const std::string& arguments)
{
    // Eight 16-bit fields make a 16-byte header. The size is written as given and not worked out,
    // so an item can claim 400 bytes and be 20 long.
    return Le16(size) + Le16(1) + Le16(0) + Le16(0) + Le16(code) + Le16(flags) + Le16(kind) + Le16(value) + arguments;
}

std::string Floats(std::initializer_list<float> values)
{
    std::string bytes;
    for (const float value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

}  // namespace

int FuzzScriptLogItem(const std::uint8_t* data, std::size_t size)
{
    // Runs on the first call only; the texts have to be registered before one is made.
    static const std::shared_ptr<const CInstConfig4810> config = [] {
        RegisterCoreLibrary();
        RegisterAnalyserLogTexts();
        return std::make_shared<const CInstConfig4810>(1);
    }();
    // A longer input would lose its high bits in the cast below: 65536 would become 0.
    if (size > 0xFFFF) return 0;
    // The item's own copy, exactly as long as delivered, so a read past it is caught.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const CScrLogItem item(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
    const std::uint16_t count = ScriptLogArgumentCount(item);
    Check(count <= 8);
    // Measured against the delivered bytes, not the claimed size: 8 arguments need 16 + 32 = 48.
    Check(count == 0 || size >= 16u + 4u * count);
    const CStr text = ScriptLogItemText(item, nullptr, config);
    // Making the text must not change what a second call gives.
    Check(text == ScriptLogItemText(item, nullptr, config));
    const SScriptLogLines lines = ScriptLogItemLines(item);
    // Sorted and without equal neighbours means strictly ascending, so no line occurs twice.
    Check(std::is_sorted(lines.lines.begin(), lines.lines.end()));
    Check(std::adjacent_find(lines.lines.begin(), lines.lines.end()) == lines.lines.end());
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeScriptLogItemSeeds()
{
    return {
        {"seed-message-eight-values", Item(48, 5, 0x1000, 0, 0, Floats({1, 2, 3, 4, 5, 6, 7, 8}))},
        {"seed-event-kind1", Item(16, 3, 0x2004, 1, 2, "")},
        {"seed-event-kind2-values", Item(24, 10, 0x0800, 2, 0, Floats({1.5f, 900.0f}))},
        {"seed-size-claims-more", Item(400, 5, 0x1000, 0, 0, Floats({1}))},
        {"seed-size-below-header", Item(10, 5, 0x3FFF, 1, 11, Floats({1, 2}))},
        {"seed-ten-bytes", Item(40, 5, 0, 0, 0, "").substr(0, 10)},
        {"seed-step-text", Item(16, 0, 0x2000, 0, 65535, "")},
    };
}
