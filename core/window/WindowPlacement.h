#pragma once
// A window's placement as the program keeps it between runs: the fields of the Windows
// placement record (show command, minimised and maximised positions, the rectangle of the
// normal state) and the stored text of eleven integers, "%i %i %i %i %i %i %i %i %i %i %i":
// a user value, flags, show command, minimised x and y, maximised x and y, normal left, top,
// right and bottom, in decimal, one blank apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SWindowPlacement {
    // The size of the Windows record, which the stored text never holds.
    static constexpr int kLength = 44;

    // Show commands (the Windows values).
    static constexpr int SW_HIDE = 0;
    static constexpr int SW_SHOWNORMAL = 1;
    static constexpr int SW_SHOWMINIMIZED = 2;
    static constexpr int SW_SHOWMAXIMIZED = 3;
    static constexpr int SW_SHOWNOACTIVATE = 4;
    static constexpr int SW_SHOW = 5;
    static constexpr int SW_MINIMIZE = 6;
    static constexpr int SW_SHOWMINNOACTIVE = 7;
    static constexpr int SW_SHOWNA = 8;
    static constexpr int SW_RESTORE = 9;
    static constexpr int SW_SHOWDEFAULT = 10;
    static constexpr int SW_FORCEMINIMIZE = 11;

    // Flags: restore to maximised after being minimised from the maximised state.
    static constexpr int WPF_SETMINPOSITION = 1;
    static constexpr int WPF_RESTORETOMAXIMIZED = 2;

    int length = 0;
    int flags = 0;
    int showCmd = 0;
    int minX = 0, minY = 0;
    int maxX = 0, maxY = 0;
    // The normal state's rectangle; right and bottom lie just outside it.
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SWindowPlacement&) const = default;
};

struct SStoredPlacement {
    std::int16_t userValue = 0;
    SWindowPlacement placement;
};

// The stored text of a placement, user value first.
std::u16string FormatWindowPlacement(std::int16_t userValue, const SWindowPlacement& placement);

// The placement a stored text holds (its length set to kLength, the user value narrowed to
// 16 bits); nullopt unless the text is exactly eleven decimal integers, each within 32 bits,
// with a known show command and a normal rectangle of positive size. Blanks and tabs around
// and between the numbers are allowed.
std::optional<SStoredPlacement> ParseWindowPlacement(std::u16string_view text);
