#include "tests/acceptance/support/StatusWindowBar.h"

namespace acceptance {
namespace {

// Port 1's phase bar below the main window's menu bar: the status view's top margin (half a
// line) down, two lines high, its outline on rows 24 and 46 of the main window's client area.
// These rows lie inside it with a margin of a few pixels: neither the outline nor the
// sample's line below it (from row 48) nor the menu bar above.
constexpr int kBarTop = 27, kBarBottom = 44;

}  // namespace

double ShareOfPort1Bar(ProgramSession& desktop, WindowId main, const std::string& colour, double from, double to,
                       const std::string& name)
{
    const std::string info = desktop.Tool({"xwininfo", "-id", std::to_string(main)});
    const auto number = [&info](const std::string& key) {
        const std::size_t at = info.find(key);
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + key.size()));
    };
    const int width = number("Width:");
    const int left = static_cast<int>(width * from);
    const std::string box = std::to_string(static_cast<int>(width * to) - left) + "x" +
                            std::to_string(kBarBottom - kBarTop) + "+" +
                            std::to_string(number("Absolute upper-left X:") + left) + "+" +
                            std::to_string(number("Absolute upper-left Y:") + kBarTop);
    const std::string shot = desktop.Screenshot(name).string();
    return std::stod(desktop.Tool({"convert", shot, "-crop", box, "+repage", "-fill", "black", "+opaque", colour,
                                   "-fill", "white", "-opaque", colour, "-format", "%[fx:mean]", "info:"}));
}

}  // namespace acceptance
