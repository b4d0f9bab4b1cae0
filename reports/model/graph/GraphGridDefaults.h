#pragma once
// SGraphGridDefaults: the user's default grid of report graphs (which grid levels a
// linear or a logarithmic x or y axis gets, and whether major and minor lines are dotted),
// and the switch that makes the graphs of the interactive report editors non-interactive.
// The application's defaults own the setting and keep the program's copy current; report
// types and report windows apply it to new axes without reaching the application. Until
// the defaults set it, every flag is off and axes get no grid.

#include <array>
#include <cstdint>

class CRSGraphAxisData;

// Posted (no parameters) to the main window after the grid defaults changed; the main
// window raises it to its message handlers, and open live graphs apply the grid again.
inline constexpr unsigned int kGraphDefaultsChangedMessage = 1324;

struct SGraphGridDefaults {
    // x axis: log major, log minor, linear major, linear minor; then the same for y.
    std::array<bool, 8> grid{};
    bool majorDotted = false;  // major lines dotted, else solid
    bool minorDotted = false;
    // Non-zero: the interactive editors' graphs take no drags, clicks or context menu.
    // Held for the session only; no settings file entry keeps it.
    std::uint16_t nonInteractiveGraphs = 0;

    // Major and minor grid styles of an x axis, by its linear flag.
    void SetXAxisGrid(CRSGraphAxisData& axis) const;
    // The same for a y axis; a right y axis (kind 3) gets no grid.
    void SetYAxisGrid(CRSGraphAxisData& axis) const;
};

// The program's grid defaults.
const SGraphGridDefaults& GetGraphGridDefaults();
void SetGraphGridDefaults(const SGraphGridDefaults& defaults);
