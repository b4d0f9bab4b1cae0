// Refreshing a table of quantities: 10,000 points (a pressure and an amount
// each) shown in the user's units and locale must take well under 50 ms.

#include <benchmark/benchmark.h>

#include <clocale>
#include <locale.h>
#include <vector>

#include "core/quantities/QuantityCatalogue.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 10000;

// A German user with pressures in kPa and amounts in mmol/g: grouping, a
// comma for the point and a unit conversion on every value.
class GermanUserInKilopascal {
public:
    // The locale is switched first, so the formatters are built with it already in force, and the
    // unit choices come last. newlocale returns null when the system lacks de_DE.UTF-8; the switch
    // is then skipped, but the unit choices are still made, which is why the destructor restores
    // them in either case.
    GermanUserInKilopascal()
    {
        m_locale = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        if (m_locale != static_cast<locale_t>(nullptr))
            m_previous = uselocale(m_locale);
        BuildQuantityFormatters();
        GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), 32);
        GetBaseUnits().SetActiveChoice(GasAmountAdsorbed_T::Instance(), 26);
    }
    // uselocale acts on the calling thread alone, so the object has to be destroyed on the thread
    // that made it. The old locale goes back before freelocale, because a locale still in use by a
    // thread must not be freed.
    ~GermanUserInKilopascal()
    {
        GetBaseUnits().RestoreDefaults();
        if (m_locale != static_cast<locale_t>(nullptr)) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    bool HasLocale() const { return m_locale != static_cast<locale_t>(nullptr); }

private:
    locale_t m_locale = static_cast<locale_t>(nullptr);
    // Holds a meaningful value only when m_locale is not null.
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

struct SPoint {
    DPressureAbs pressure;
    DVolumeAds amount;
};

std::vector<SPoint> MakePoints()
{
    std::vector<SPoint> points(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // The raw pressures run from 0.001 to 998.9011 and the amounts from 0 to about 1234.444.
        // Both products are floating point before the division, so i / kPoints is never an integer
        // quotient of 0.
        points[static_cast<std::size_t>(i)].pressure.SetRawValue(0.001 + i * 0.0999);
        points[static_cast<std::size_t>(i)].amount.SetRawValue(1234.5678 * i / kPoints);
    }
    return points;
}

void BM_FormatTableOf10000Points(benchmark::State& state)
{
    GermanUserInKilopascal user;
    if (!user.HasLocale()) {
        state.SkipWithError("de_DE.UTF-8 is not installed");
        return;
    }
    const std::vector<SPoint> points = MakePoints();
    for (auto _ : state) {
        for (const SPoint& point : points) {
            CStr pressure = point.pressure.GetText();
            CStr amount = point.amount.GetText();
            benchmark::DoNotOptimize(pressure);
            benchmark::DoNotOptimize(amount);
        }
    }
    // Two texts are made per point, so an iteration counts as 20,000 items.
    state.SetItemsProcessed(state.iterations() * kPoints * 2);
}
BENCHMARK(BM_FormatTableOf10000Points)->Unit(benchmark::kMillisecond);

void BM_ParseTableOf10000Points(benchmark::State& state)
{
    GermanUserInKilopascal user;
    if (!user.HasLocale()) {
        state.SkipWithError("de_DE.UTF-8 is not installed");
        return;
    }
    const std::vector<SPoint> points = MakePoints();
    // The texts are made before timing starts, under the same locale and units that the parser
    // then works with, so the loop measures parsing alone.
    std::vector<CStr> texts;
    texts.reserve(points.size());
    for (const SPoint& point : points)
        texts.push_back(point.pressure.GetText());
    DPressureAbs typed;
    for (auto _ : state) {
        for (const CStr& text : texts) {
            double value = 0.0;
            benchmark::DoNotOptimize(typed.ParseText(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ParseTableOf10000Points)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
