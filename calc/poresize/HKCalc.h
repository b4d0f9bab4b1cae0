#pragma once
// The Horvath-Kawazoe engine: a micropore size distribution from the low-
// pressure adsorption isotherm. For each point it finds the effective pore
// width at which the mean potential inside a slit (Horvath-Kawazoe), cylinder
// (Saito-Foley) or sphere (Cheng-Yang) pore equals RT ln(P/Po); optionally
// with the Cheng-Yang correction (a Langmuir coverage with a monolayer
// capacity fitted to the isotherm). Everything is computed in the
// constructor; failure is only a status.

#include <cstdint>

#include "calc/poresize/PhysParameterBase.h"
#include "isotherm/numeric/NumVector.h"

struct CHKCalcInput;

class CHKCalc {
public:
    enum EPoreModel : std::int32_t { Slit = 0, Cylinder = 1, Sphere = 2 };

    enum EStatus : std::int32_t {
        Computed = 0,
        TooFewFitPoints = 1,    // computed without the correction
        PoorFit = 2,            // computed without the correction
        CoverageReached = 3,    // widths repeat from the point that reached it
        TooFewPoints = 4,
        NoTemperature = 5,
        NoSmoothedDerivative = 6,  // not computed: the smoothed dV/dW failed
    };

    CHKCalc();
    explicit CHKCalc(const CHKCalcInput& input);

    std::int32_t GetStatus() const { return m_status; }
    void GetPoreWidths(CNumVector<double>& out) const { out = m_widths; }
    void GetCumulativeVolume(CNumVector<double>& out) const { out = m_volumes; }
    void GetDerivative(CNumVector<double>& out) const { out = m_derivatives; }
    const CNumVector<double>& PoreWidths() const { return m_widths; }
    const CNumVector<double>& CumulativeVolumes() const { return m_volumes; }
    const CNumVector<double>& Derivatives() const { return m_derivatives; }

    double GetLargestVolume() const { return m_largestVolume; }
    double GetPressureAtLargestVolume() const { return m_pressureAtLargest; }
    double GetMedianWidth() const { return m_medianWidth; }
    double GetMonolayerCapacity() const { return m_monolayerCapacity; }
    double GetSlitConstant() const { return m_slitConstant; }
    double GetCylinderConstant() const { return m_cylinderConstant; }
    // The interaction parameter times 1e32.
    double GetScaledInteraction() const { return m_interaction; }
    bool HasWidthDecrease() const { return m_widthDecrease != 0; }
    EPoreModel GetPoreModel() const { return m_poreModel; }

    bool UseChengYang() const { return m_chengYang != 0 && m_chengYangFitted != 0; }

    // What the calculation was given, for the report's tables and graphs: the points of
    // the calculation (copies of the input), both parameter sets and the density
    // conversion factor.
    const CNumVector<double>& GetRelativePressures() const { return m_pressures; }
    const CNumVector<double>& GetQuantities() const { return m_quantities; }
    const CPhysParameterBase& GetAdsorbent() const { return m_adsorbent; }
    const CPhysParameterBase& GetAdsorptive() const { return m_adsorptive; }
    double GetDensityConversion() const { return m_densityConversion; }
    // The Kirkwood-Müller terms of the interaction parameter: A_s of the adsorbent and
    // A_a of the adsorptive.
    double GetAdsorbentTerm() const { return m_adsorbentConstant; }
    double GetAdsorptiveTerm() const { return m_adsorptiveConstant; }

    // ln(P/Po) of the geometry's model at the (raw) width W, Å.
    double LogRelativePressure(double width) const;

private:
    void DeriveConstants();
    void FitChengYang(const CHKCalcInput& input);
    // False when a width search did not settle at point j.
    bool FindWidths();
    bool SearchWidth(unsigned j, double logCorrection, double smallest, double& width) const;
    void EffectiveWidths(unsigned settledCount);
    void Summaries();
    double CylinderSum(double width) const;
    double SphereValue(double width) const;

    std::int32_t m_status = TooFewPoints;
    CNumVector<double> m_widths;
    CNumVector<double> m_volumes;
    CNumVector<double> m_derivatives;
    double m_largestVolume = 0;
    double m_pressureAtLargest = 0;
    double m_medianWidth = 0;

    double m_interaction = 0;  // b × 1e32
    double m_diameterSum = 0;  // d_a + d_s
    double m_d0 = 0;
    double m_d0Pow3 = 0;
    double m_d0Pow4 = 0;
    double m_d0Pow6 = 0;
    double m_d0Pow9 = 0;
    double m_sigma = 0;
    double m_sigmaPow4 = 0;
    double m_sigmaPow10 = 0;
    double m_adsorbentDensity = 0;
    double m_adsorptiveDensity = 0;
    double m_adsorbentConstant = 0;   // A_s
    double m_adsorptiveConstant = 0;  // A_a
    double m_slitConstant = 0;
    double m_cylinderConstant = 0;
    double m_sphereAdsorbent = 0;   // A_s / (4 d0^6)
    double m_sphereAdsorptive = 0;  // A_a / (4 d_a^6)

    std::uint8_t m_chengYang = 0;
    std::uint8_t m_chengYangFitted = 0;
    std::uint8_t m_widthDecrease = 0;
    std::uint8_t m_smoothDerivative = 0;
    EPoreModel m_poreModel = Slit;
    CPhysParameterBase m_adsorptive;
    CPhysParameterBase m_adsorbent;
    double m_densityConversion = 1.0;
    double m_temperature = 0;
    double m_enteredInteraction = 1.0;
    std::uint8_t m_computeInteraction = 1;
    double m_monolayerCapacity = 1.0;
    CNumVector<double> m_pressures;
    CNumVector<double> m_quantities;
};

// What the HK report fills in.
struct CHKCalcInput {
    CNumVector<double> relativePressures;  // the adsorption branch
    CNumVector<double> quantities;         // cm³/g STP
    CPhysParameterBase adsorbent;
    CPhysParameterBase adsorptive;
    double densityConversion = 1.0;  // liquid volume per volume of gas at STP
    double temperature = 0;          // K
    CHKCalc::EPoreModel poreModel = CHKCalc::Slit;
    std::uint8_t smoothDerivative = 0;
    std::uint8_t chengYang = 0;
    CNumVector<double> fitPressures;   // every adsorption point from 0 to 1
    CNumVector<double> fitQuantities;
    std::uint8_t computeInteraction = 1;
    double enteredInteraction = 0;
};

// N_s·A_s + N_a·A_a by the Kirkwood-Müller formulas.
double HKInteractionParameter(const CPhysParameterBase& adsorbent, const CPhysParameterBase& adsorptive);

// The Saito-Foley coefficients α_k and β_k, k = 0 … 49 (filled on first use).
struct SSaitoFoleyTable {
    static constexpr int kTerms = 50;
    double alpha[kTerms];
    double beta[kTerms];
};
const SSaitoFoleyTable& SaitoFoleyCoefficients();
