/*
 * Edits a list of volumes in place and turns it into text and back. The functions share no state:
 * they work on the vector they are given and rely on the order it already has. The displayed text
 * decides whether two volumes count as equal, the numbers themselves where a volume goes. Taking a
 * list from a file needs two steps: ReadQuantityList collects the numbers, then Load holds them to
 * the range and sorts them in.
 */
#include "sample/hoa/HOAVolumeList.h"

#include <algorithm>
#include <charconv>

#include "core/quantities/QuantityTypes.h"
#include "sample/hoa/HOATextReader.h"

namespace hoa_volumes {

namespace {

constexpr int kQuantityListDigits = 6;

const TFormatter<double>& Format()
{
    return DVolumeAds::StaticFormatter();
}

bool ShowsSame(double a, double b)
{
    return Format().Format(a).Trim() == Format().Format(b).Trim();
}

double Held(double value)
{
    DVolumeAds volume;
    return volume.SetValue(value);
}

}  // namespace

void Reset(std::vector<double>& volumes)
{
    volumes.assign(1, Held(Format().GetDefault()));
}

bool InsertBefore(std::vector<double>& volumes, std::size_t row)
{
    if (volumes.size() >= kMaxVolumes || row >= volumes.size() || ShowsSame(volumes[row], Format().GetDefault()))
        return false;
    // Row 0 has no volume before it, so 0 takes that place: with 10 and 20 in the list, row 0 gets
    // 5 and row 1 gets 15.
    const double value = row == 0 ? volumes[0] / 2 : (volumes[row - 1] + volumes[row]) / 2;
    volumes.insert(volumes.begin() + static_cast<std::ptrdiff_t>(row), value);
    return true;
}

bool Delete(std::vector<double>& volumes, std::size_t row)
{
    // A row past the end erases nothing.
    if (row < volumes.size())
        volumes.erase(volumes.begin() + static_cast<std::ptrdiff_t>(row));
    if (!volumes.empty())
        return false;
    Reset(volumes);
    return true;
}

bool Append(std::vector<double>& volumes)
{
    if (volumes.empty() || volumes.size() >= kMaxVolumes)
        return false;
    const double last = volumes.back();
    // A single volume has 0 before it, so 10 is followed by 20, and 10, 25 by 40.
    const double before = volumes.size() > 1 ? volumes[volumes.size() - 2] : 0.0;
    volumes.push_back(2 * last - before);
    return true;
}

void AddRange(std::vector<double>& volumes, double minimum, double maximum, unsigned points)
{
    // Fewer than two points leave the list untouched and would make the divisor below zero or wrap
    // it.
    if (points < 2)
        return;
    if (volumes.size() == 1 && ShowsSame(volumes[0], Format().GetDefault()))
        volumes.clear();
    // From 0 to 10 in 5 points the step is 10 / 4 = 2.5.
    const double step = (maximum - minimum) / (points - 1);
    for (unsigned e = 0; e < points && volumes.size() < kMaxVolumes; ++e) {
        const double value = minimum + e * step;
        // The text test catches a volume slightly below the value that displays alike, which the
        // number test alone would pass over.
        const auto at = std::find_if(volumes.begin(), volumes.end(),
                                     [&](double v) { return ShowsSame(v, value) || v >= value; });
        if (at != volumes.end() && ShowsSame(*at, value))
            continue;
        volumes.insert(at, value);
    }
    if (volumes.empty())
        Reset(volumes);
}

bool FitsAt(const std::vector<double>& volumes, std::size_t row, double value)
{
    // With -1 as the lower bound, a volume of 0 still fits in the first row.
    const double previous = row > 0 && row - 1 < volumes.size() ? volumes[row - 1] : -1.0;
    const double next = row + 1 < volumes.size() ? volumes[row + 1] : Format().GetMaximum();
    return previous < value && value < next;
}

void Load(std::vector<double>& volumes, const std::vector<double>& numbers)
{
    // The default volume stays in the list and counts toward the limit, so at most 999 numbers are
    // taken.
    Reset(volumes);
    for (double number : numbers) {
        if (volumes.size() >= kMaxVolumes)
            break;
        const double value = Held(number);
        volumes.insert(std::upper_bound(volumes.begin(), volumes.end(), value), value);
    }
}

std::string FormatQuantityList(const std::vector<double>& volumes)
{
    std::string out;
    for (double volume : volumes) {
        // Six significant digits with sign, point and exponent stay far below 64 characters.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, volume, std::chars_format::general,
                                          kQuantityListDigits);
        out.append(buffer, result.ptr);
        out += '\n';
    }
    return out;
}

bool ReadQuantityList(std::string_view text, std::vector<double>& numbers)
{
    CHOATextReader in(text);
    while (!in.OnlySpaceLeft()) {
        const std::optional<double> number = in.ReadDouble();
        if (!number)
            return false;
        // Appended to what the vector already holds; it is not cleared first.
        numbers.push_back(*number);
    }
    return true;
}

}  // namespace hoa_volumes
