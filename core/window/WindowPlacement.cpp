/*
 * Turns a window placement into a line of eleven integers and back. FormatWindowPlacement and
 * ParseWindowPlacement share no field table, so the order in the one's array and the indexes in
 * the other must be changed together. Parsing gathers all the numbers first, then fills the record
 * and checks it, and the first failure yields nullopt rather than a partial result.
 */
#include "core/window/WindowPlacement.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr std::size_t kFieldCount = 11;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The decimal integer at text[pos] (an optional sign, then digits), advancing pos past it.
std::optional<int> TakeInteger(std::u16string_view text, std::size_t& pos) {
    // std::from_chars works on narrow characters, so the sign and digits are copied over first;
    // each is plain ASCII, which makes the cast lossless.
    std::string ascii;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) ascii += static_cast<char>(text[pos++]);
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') ascii += static_cast<char>(text[pos++]);
    if (ascii.empty() || ascii == "-" || ascii == "+") return std::nullopt;
    // std::from_chars accepts a minus but no plus, so "+7" is parsed from the 7.
    const char* first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    long long value = 0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    // Parsing in 64 bits lets a value such as 3000000000 be read and then refused here; one too
    // long even for 64 bits has already failed above.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::u16string FormatWindowPlacement(std::int16_t userValue, const SWindowPlacement& placement) {
    // The record's length is left out; parsing sets it from kLength.
    const int fields[kFieldCount] = {userValue,      placement.flags, placement.showCmd, placement.minX,
                                     placement.minY, placement.maxX,  placement.maxY,    placement.left,
                                     placement.top,  placement.right, placement.bottom};
    std::u16string text;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i > 0) text += u' ';
        for (const char c : std::to_string(fields[i])) text += static_cast<char16_t>(c);
    }
    return text;
}

std::optional<SStoredPlacement> ParseWindowPlacement(std::u16string_view text) {
    std::array<int, kFieldCount> fields{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::size_t start = pos;
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        // Numbers stand apart: "1 2-3" is no list of three.
        if (i > 0 && pos == start) return std::nullopt;
        const std::optional<int> value = TakeInteger(text, pos);
        if (!value) return std::nullopt;
        fields[i] = *value;
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    // Anything left after the eleventh number, a twelfth included, refuses the whole text.
    if (pos != text.size()) return std::nullopt;

    SStoredPlacement stored;
    // Only the low 16 bits survive: 70000 becomes 4464.
    stored.userValue = static_cast<std::int16_t>(fields[0]);
    SWindowPlacement& placement = stored.placement;
    placement.length = SWindowPlacement::kLength;
    placement.flags = fields[1];
    placement.showCmd = fields[2];
    placement.minX = fields[3];
    placement.minY = fields[4];
    placement.maxX = fields[5];
    placement.maxY = fields[6];
    placement.left = fields[7];
    placement.top = fields[8];
    placement.right = fields[9];
    placement.bottom = fields[10];
    // The known show commands run without gaps from 0 to 11, so a range check covers them.
    if (placement.showCmd < SWindowPlacement::SW_HIDE || placement.showCmd > SWindowPlacement::SW_FORCEMINIMIZE)
        return std::nullopt;
    // Compared in 64 bits: the difference of two 32-bit values may not fit in one.
    if (static_cast<long long>(placement.right) <= placement.left ||
        static_cast<long long>(placement.bottom) <= placement.top)
        return std::nullopt;
    return stored;
}
