// CGasAdsCollectedData: the shares of the spectrometer's gases in each point, fitted
// to the point's measured spectrum.
#include "isotherm/collected/GasAdsCollectedData.h"

#include <algorithm>
#include <cmath>

#include "calc/numeric/NumNNLS.h"
#include "core/text/Str.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/massspec/MassSpecList.h"

namespace {

// Columns 5 to 9 hold the shares; further gases are fitted but not stored.
constexpr unsigned kShareColumns = 5;
constexpr double kShareTotal = 100.0;

// One row per channel, one column per gas: the gas's share of its signal at the
// channel's mass.
CNumMatrix<double> ResponseMatrix(const CMassSpecList& gases, const CNumVector<double>& channels)
{
    CNumMatrix<double> response(channels.GetCount(), static_cast<unsigned>(gases.GetCount()));
    for (unsigned j = 0; j < channels.GetCount(); ++j) {
        for (int g = 0; g < gases.GetCount(); ++g)
            response.At(j, static_cast<unsigned>(g)) = gases.GetAt(g).RelativeIntensity(channels[j]);
    }
    return response;
}

double ChiSquare(const CNumMatrix<double>& response, const CNumVector<double>& x, const CNumVector<double>& spectrum)
{
    double chiSquare = 0.0;
    for (unsigned j = 0; j < response.GetRows(); ++j) {
        double fitted = 0.0;
        for (unsigned g = 0; g < response.GetColumns(); ++g)
            fitted += response.At(j, g) * x[g];
        // A channel that read nothing cannot scale its misfit; it would make the
        // sum infinite or NaN.
        if (!(spectrum[j] > 0))
            continue;
        const double residual = fitted - spectrum[j];
        chiSquare += residual * residual / spectrum[j];
    }
    return chiSquare;
}

// The least-squares solver cannot come to an end with a value that is not a
// number (a damaged file): such a spectrum, or gas pattern, is not fitted.
bool AllFinite(const CNumVector<double>& values)
{
    for (unsigned i = 0; i < values.GetCount(); ++i) {
        if (!std::isfinite(values[i]))
            return false;
    }
    return true;
}

}  // namespace

void CGasAdsCollectedData::DeconvolveMassSpectra()
{
    CPressureTable& points = m_pressTable->GetPoints();
    static const CMassSpecList noGases;
    points.SyncMassSpecComponents(m_adsorptive != nullptr ? m_adsorptive->GetMassSpecList() : noGases);
    const CMassSpecList& gases = points.GetComponentGases();
    if (gases.GetCount() == 0 || !GetSpectraCheckText().IsEmpty())
        return;
    const CNumMatrix<double> response = ResponseMatrix(gases, m_channels);
    for (unsigned j = 0; j < response.GetRows(); ++j) {
        if (!AllFinite(response[j]))
            return;
    }
    const unsigned rows = std::min<unsigned>(m_spectra.GetRows(), points.GetCount());
    for (unsigned p = 0; p < rows; ++p) {
        const CNumVector<double>& spectrum = m_spectra[p];
        if (!AllFinite(spectrum))
            continue;
        CNumNNLS solver(response, spectrum);
        solver.Run();
        CNumVector<double> x = solver.GetSolution();
        const double chiSquare = ChiSquare(response, x, spectrum);
        double sum = 0.0;
        for (unsigned g = 0; g < x.GetCount(); ++g)
            sum += x[g];
        CPressureData& row = points.GetRow(static_cast<std::uint16_t>(p));
        for (unsigned g = 0; g < x.GetCount() && g < kShareColumns; ++g)
            *row.GetColumn(static_cast<std::uint16_t>(NPressureData::componentPercent1 + g)) =
                sum != 0 ? x[g] * kShareTotal / sum : x[g];
        *row.GetColumn(NPressureData::fitMisfit) = chiSquare;
    }
}
