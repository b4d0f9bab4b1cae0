#include "tests/acceptance/support/StatusWindowBar.h"

#include <optional>
#include <string>

namespace acceptance {
namespace {

// Port 1's phase bar below the main window's menu bar: the status view's top margin (half a
// line) down, two lines high, its outline on rows 24 and 46 of the main window's client area.
// These rows lie inside it with a margin of a few pixels: neither the outline nor the
// sample's line below it (from row 48) nor the menu bar above.
constexpr int kBarTop = 27, kBarBottom = 44;

}  // namespace

double ShareOfPort1Bar(ProgramSession& desktop, WindowId main, Rgb colour, double from, double to)
{
    const std::string info = desktop.Tool({"xwininfo", "-id", std::to_string(main)});
    const auto number = [&info](const std::string& key) {
        const std::size_t at = info.find(key);
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + key.size()));
    };
    const int width = number("Width:");
    const int left = static_cast<int>(width * from);
    const std::optional<ScreenPixels> bar = ScreenPixels::Read(
        desktop.Display(), main, left, kBarTop, static_cast<int>(width * to) - left, kBarBottom - kBarTop);
    if (!bar)
        throw StepFailed("port 1's phase bar: the main window's pixels could not be read");
    int matching = 0;
    for (int row = 0; row < bar->Height(); ++row)
        for (int column = 0; column < bar->Width(); ++column) {
            const Rgb pixel = bar->At(column, row);
            matching += pixel.red == colour.red && pixel.green == colour.green && pixel.blue == colour.blue;
        }
    return static_cast<double>(matching) / (bar->Width() * bar->Height());
}

}  // namespace acceptance
