// The source table. Coefficients of the equations of state are those of the cited
// papers (as tabulated there; the public CoolProp fluid files list the same numbers).
// Nothing here comes from any other analyser program.
#include "tools/gasdata/GasSources.h"

namespace gasdata {
namespace {

// Temperatures of the cryogenic gases: 70 to 100 K by 0.5 K round the nitrogen and
// argon baths, 110 to 260 K by 10 K, and 270 to 330 K by 2.5 K round room temperature.
std::vector<double> CryogenicTemperatures()
{
    // The three runs join without overlap, so the axis rises strictly and holds 61 + 16 + 25 = 102
    // temperatures. Keep it that way when changing a run: a shared end point would appear twice.
    std::vector<double> t;
    // Each value is computed from the integer index rather than by repeated addition, so i = 60
    // gives exactly 100 K. The bath temperatures are not grid points: 77.35 K lies between 77.0 (i
    // = 14) and 77.5 (i = 15), 87.30 K between 87.0 and 87.5.
    for (int i = 0; i <= 60; ++i)
        t.push_back(70.0 + 0.5 * i);
    // Starts at 11 because the first run already ends with 100 K.
    for (int i = 11; i <= 26; ++i)
        t.push_back(10.0 * i);
    for (int i = 0; i <= 24; ++i)
        t.push_back(270.0 + 2.5 * i);
    return t;
}

// Carbon dioxide: 190 to 330 K by 1 K (the dry-ice and ice baths and room temperature).
std::vector<double> CarbonDioxideTemperatures()
{
    // 141 temperatures. They span both the triple point (216.592 K, between 216 and 217) and the
    // critical point (304.1282 K), so the last 26, from 305 K up, have no saturation pressure.
    std::vector<double> t;
    for (int i = 190; i <= 330; ++i)
        t.push_back(i);
    return t;
}

// Citation text only. The weights used in calculations are the numbers assigned in each gas
// function, so a change has to be made in both places. Molecules are sums of these atoms: CO2 is
// 12.0107 + 2 x 15.9994 = 44.0095.
const char* const IupacWeights =
    "IUPAC standard atomic weights 2001 (Pure Appl. Chem. 75, 1107 (2003)): N 14.0067, O 15.9994, "
    "C 12.0107, Ar 39.948, Kr 83.798, He 4.002602";
// Shared by every gas except nitrogen, which names its own source.
const char* const HcbDiameters =
    "Lennard-Jones collision diameter from viscosity: Hirschfelder, Curtiss & Bird, Molecular Theory "
    "of Gases and Liquids (Wiley 1954), table I-A";
// The stored conductivities are ratios to nitrogen, not absolute values: argon's 0.685 stands for
// about 0.685 x 25.97 = 17.8 mW/(m K). A new gas must be divided by the same 25.97.
const char* const Conductivities =
    "dilute-gas thermal conductivity at 300 K relative to nitrogen (25.97 mW/(m K)): N2, O2, Ar from "
    "Lemmon & Jacobsen, Int. J. Thermophys. 25, 21 (2004); Kr, He from Kestin et al., J. Phys. Chem. "
    "Ref. Data 13, 229 (1984); CO2 from Huber et al., J. Phys. Chem. Ref. Data 45, 013102 (2016); "
    "3 digits, about 1 %";

SGasSource Nitrogen()
{
    // The empty braces matter: fields that a gas does not assign, such as the flags or the
    // sublimation equation, get zero or the type's own default instead of an indeterminate value.
    SGasSource gas{};
    gas.fileName = "N2";
    gas.longName = "Nitrogen";
    gas.shortName = "N2";
    gas.numberOfAtoms = 2;
    gas.molecularWeight = 28.0134;
    gas.molecularWeightSource = IupacWeights;
    gas.crossSectionalArea = 0.162;
    gas.crossSectionalAreaSource = "ISO 9277:2010; IUPAC, Sing et al., Pure Appl. Chem. 57, 603 (1985)";
    gas.hardSphereDiameter = 3.86;
    gas.hardSphereDiameterSource = "the program's reset value, kept for nitrogen";
    gas.thermalConductivity = 1.0;
    gas.thermalConductivitySource = Conductivities;
    gas.bathTemperature = 77.35;
    // Makes FillRecord skip ComputeAdsorptiveValues, so the nonideality factor, the density
    // conversion factor and the psat-temperature list stay as a new record has them. The other
    // constants set here are still written. No other gas sets this flag.
    gas.keepResetValues = true;
    gas.equationSource =
        "Span, Lemmon, Jacobsen, Wagner & Yokozeki, J. Phys. Chem. Ref. Data 29, 1361 (2000)";
    // A reference, so the assignments below land in the record that is returned; a copy would be
    // filled and lost.
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 126.192;
    // Molar density in mol/m3, as CFluidState divides densities in mol/m3 by it to get delta. Here
    // 11183.9 x 0.0280134 is about 313.3 kg/m3.
    e.criticalDensity = 11183.9;
    e.criticalPressure = 3.3958e6;
    // The gas constant belongs to the equation, whose coefficients were fitted with it, and
    // therefore differs between gases. Replacing them all by one modern value would shift the
    // pressures, since CFluidState multiplies by it.
    e.gasConstant = 8.31451;
    e.triplePointTemperature = 63.151;
    // Each row is n, t, d, l of the term n delta^d tau^t exp(-delta^l), where l = 0 means no
    // exponential factor. The rows are positional: the tau exponent comes before the delta
    // exponent, so the first row reads 0.9248 delta tau^0.25.
    e.power = {
        {0.924803575275, 0.25, 1, 0},     {-0.492448489428, 0.875, 1, 0},   {0.661883336938, 0.5, 2, 0},
        {-1.92902649201, 0.875, 2, 0},    {-0.0622469309629, 0.375, 3, 0},  {0.349943957581, 0.75, 3, 0},
        {0.564857472498, 0.5, 1, 1},      {-1.61720005987, 0.75, 1, 1},     {-0.481395031883, 2, 1, 1},
        {0.421150636384, 1.25, 3, 1},     {-0.0161962230825, 3.5, 3, 1},    {0.172100994165, 1, 4, 1},
        {0.00735448924933, 0.5, 6, 1},    {0.0168077305479, 3, 6, 1},       {-0.00107626664179, 0, 7, 1},
        {-0.0137318088513, 2.75, 7, 1},   {0.000635466899859, 0.75, 8, 1},  {0.00304432279419, 2.5, 8, 1},
        {-0.0435762336045, 4, 1, 2},      {-0.0723174889316, 6, 2, 2},      {0.0389644315272, 6, 3, 2},
        {-0.021220136391, 3, 4, 2},       {0.00408822981509, 3, 5, 2},      {-5.51990017984e-05, 6, 8, 2},
        {-0.0462016716479, 16, 4, 3},     {-0.00300311716011, 11, 5, 3},    {0.0368825891208, 15, 5, 3},
        {-0.0025585684622, 12, 8, 3},     {0.00896915264558, 12, 3, 4},     {-0.0044151337035, 7, 5, 4},
        {0.00133722924858, 4, 6, 4},      {0.000264832491957, 16, 9, 4},
    };
    // Rows are n, t, d, eta, epsilon, beta, gamma of n delta^d tau^t exp(-eta (delta - epsilon)^2
    // - beta (tau - gamma)^2). The first term's exponential is 1 at delta = 1 and tau = 1.16,
    // which is 126.192 / 1.16 = 108.8 K, and fades quickly away from there.
    e.gaussian = {
        {19.6688194015, 0, 1, 20, 1, 325, 1.16},
        {-20.911560073, 1, 1, 20, 1, 325, 1.16},
        {0.0167788306989, 2, 3, 15, 1, 300, 1.13},
        {2627.67566274, 3, 2, 25, 1, 275, 1.25},
    };
    // The ideal-gas part depends on temperature alone apart from ln delta, so it cancels when
    // Saturation compares the two phases at one temperature. It does not affect the densities
    // found there.
    e.idealGas.c0 = 2.5;
    // powerN and powerT are paired by index and must keep equal lengths; the same holds for the
    // two einstein lists.
    e.idealGas.powerN = {-0.0001934819, -1.247742e-05, 6.678326e-08};
    e.idealGas.powerT = {-1, -2, -3};
    e.idealGas.einsteinN = {1.012941};
    // Vibrational temperature divided by the critical temperature: 26.65788 x 126.192 is about
    // 3364 K. It has to be rescaled if the critical temperature is changed.
    e.idealGas.einsteinT = {26.65788};
    gas.temperatures = CryogenicTemperatures();
    return gas;
}

SGasSource Argon()
{
    SGasSource gas{};
    gas.fileName = "Ar";
    gas.longName = "Argon";
    gas.shortName = "Ar";
    gas.numberOfAtoms = 1;
    gas.molecularWeight = 39.948;
    gas.molecularWeightSource = IupacWeights;
    // The area goes with the 87.30 K bath set below. A change to a 77 K bath would need the other
    // value named in the source text.
    gas.crossSectionalArea = 0.142;
    gas.crossSectionalAreaSource =
        "at 87 K: IUPAC, Thommes et al., Pure Appl. Chem. 87, 1051 (2015) (0.138 nm2 at 77 K in ISO 9277)";
    gas.hardSphereDiameter = 3.418;
    gas.hardSphereDiameterSource = HcbDiameters;
    gas.thermalConductivity = 0.685;
    gas.thermalConductivitySource = Conductivities;
    gas.bathTemperature = 87.30;
    gas.equationSource = "Tegeler, Span & Wagner, J. Phys. Chem. Ref. Data 28, 779 (1999)";
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 150.687;
    // Converts the published mass density to the molar unit used by the equation: 535.6 kg/m3 /
    // 0.039948 kg/mol = 13407.4 mol/m3.
    e.criticalDensity = 535.6 / 0.039948;
    e.criticalPressure = 4.863e6;
    e.gasConstant = 8.31451;
    e.triplePointTemperature = 83.8058;
    // Tiny coefficients cannot be dropped, because they multiply high powers of delta. At the
    // liquid-like delta = 2.5, the row with -8.27e-05 and d = 10 gives 9537 x 8.27e-05 x
    // exp(-2.5), about 0.065 in size before the tau factor.
    e.power = {
        {0.088722304990011, 0, 1, 0},       {0.70514805167298, 0.25, 1, 0},     {-1.682011565409, 1, 1, 0},
        {-0.14909014431486, 2.75, 1, 0},    {-0.1202480460094, 4, 1, 0},        {-0.12164978798599, 0, 2, 0},
        {0.40035933626752, 0.25, 2, 0},     {-0.27136062699129, 0.75, 2, 0},    {0.24211924579645, 2.75, 2, 0},
        {0.005788958318557, 0, 3, 0},       {-0.041097335615341, 2, 3, 0},      {0.024710761541614, 0.75, 4, 0},
        {-0.32181391750702, 3, 1, 1},       {0.33230017695794, 3.5, 1, 1},      {0.031019986287345, 1, 3, 1},
        {-0.030777086002437, 2, 4, 1},      {0.093891137419581, 4, 4, 1},       {-0.090643210682031, 3, 5, 1},
        {-0.00045778349276654, 0, 7, 1},    {-8.2659729025197e-05, 0.5, 10, 1}, {0.00013013415603147, 1, 10, 1},
        {-0.011397840001996, 1, 2, 2},      {-0.024455169960535, 7, 2, 2},      {-0.064324067175955, 5, 4, 2},
        {0.058889471093674, 6, 4, 2},       {-0.00064933552112965, 6, 8, 2},    {-0.013889862158435, 10, 3, 3},
        {0.4048983929691, 13, 5, 3},        {-0.38612519594749, 14, 5, 3},      {-0.18817142332233, 11, 6, 3},
        {0.15977647596482, 14, 6, 3},       {0.053985518513856, 8, 7, 3},       {-0.028953417958014, 14, 7, 3},
        {-0.013025413381384, 6, 8, 3},      {0.0028948696775778, 7, 9, 3},      {-0.0022647134304796, 24, 5, 4},
        {0.0017616456196368, 22, 6, 4},
    };
    e.gaussian = {
        {0.0058552454482774, 3, 2, 20, 1, 250, 1.11},
        {-0.69251908270028, 1, 1, 20, 1, 375, 1.14},
        {1.5315490030516, 0, 2, 20, 1, 300, 1.17},
        {-0.0027380447449783, 0, 3, 20, 1, 225, 1.11},
    };
    e.idealGas.c0 = 1.5;
    // Triple-point temperature (K) and pressure (Pa), then coefficients and exponents paired by
    // index. The terms are powers of 1 - T/Tt, so they vanish at 83.8058 K and leave 68891 Pa. The
    // 28 grid temperatures from 70 to 83.5 K lie below this point.
    gas.sublimation = SSublimationEquation{
        83.8058, 68891, {-11.391604, -0.39513}, {1, 2.7},
        "Tegeler, Span & Wagner, J. Phys. Chem. Ref. Data 28, 779 (1999), sublimation-pressure equation"};
    gas.temperatures = CryogenicTemperatures();
    return gas;
}

SGasSource Krypton()
{
    SGasSource gas{};
    gas.fileName = "Kr";
    gas.longName = "Krypton";
    gas.shortName = "Kr";
    gas.numberOfAtoms = 1;
    gas.molecularWeight = 83.798;
    gas.molecularWeightSource = IupacWeights;
    gas.crossSectionalArea = 0.202;
    gas.crossSectionalAreaSource = "at 77 K: ISO 9277:2010, annex C";
    gas.hardSphereDiameter = 3.61;
    gas.hardSphereDiameterSource = HcbDiameters;
    gas.thermalConductivity = 0.366;
    gas.thermalConductivitySource = Conductivities;
    // Below the triple point of 115.775 K, yet no sublimation equation is given, unlike for argon
    // and carbon dioxide: krypton's Po refers to the supercooled liquid, not the solid.
    gas.bathTemperature = 77.35;
    // Its Po at 77 K lies far below the 1000-torr transducer's resolution.
    gas.kryptonAnalysis = true;
    gas.equationSource = "Lemmon & Span, J. Chem. Eng. Data 51, 785 (2006), valid from the triple point up and "
                         "in the gas; the liquid below the triple point follows the Po convention below";
    // The equation extrapolated 38 K below its range gives 3.685 mmHg at 77.35 K, 40 %
    // above the value every krypton BET analysis is reduced with.
    gas.bathPoConvention = 2.63;
    // The density conversion factor and liquid molar volume stay the equation's liquid at
    // 77.35 K (30.78 cm3/mol), an extrapolation as well: no published density of the
    // krypton adsorbate near 77 K was found to replace it. The published liquid densities
    // end at the triple point (2451 kg/m3 at 115.95 K, Merck Index), and the confined
    // phase is reported only as having the supercooled liquid's density (Thommes, Stud.
    // Surf. Sci. Catal. 165, 551 (2007), at 87.3 K), without a value at 77 K.
    gas.bathPoConventionSource = "ISO 9277:2010, krypton at 77.35 K: Po of the supercooled liquid, 0.35 kPa "
                                 "(2.63 mmHg; Beebe, Beckwith & Honig, J. Am. Chem. Soc. 67, 1554 (1945))";
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 209.48;
    // Already molar, so no division by the molar mass as for argon.
    e.criticalDensity = 10850;
    e.criticalPressure = 5.525e6;
    e.gasConstant = 8.314472;
    e.triplePointTemperature = 115.775;
    e.power = {
        {0.83561, 0.25, 1, 0},    {-2.3725, 1.125, 1, 0},   {0.54567, 1.5, 1, 0},     {0.014361, 1.375, 2, 0},
        {0.066502, 0.25, 3, 0},   {0.0001931, 0.875, 7, 0}, {0.16818, 0.625, 2, 1},   {-0.033133, 1.75, 5, 1},
        {-0.15008, 3.625, 1, 2},  {-0.022897, 3.625, 4, 2}, {-0.021454, 14.5, 3, 3},  {0.0069397, 12, 4, 3},
    };
    e.idealGas.c0 = 1.5;
    gas.temperatures = CryogenicTemperatures();
    return gas;
}

SGasSource Oxygen()
{
    SGasSource gas{};
    gas.fileName = "O2";
    gas.longName = "Oxygen";
    gas.shortName = "O2";
    gas.numberOfAtoms = 2;
    gas.molecularWeight = 31.9988;
    gas.molecularWeightSource = IupacWeights;
    gas.crossSectionalArea = 0.141;
    gas.crossSectionalAreaSource = "McClellan & Harnsberger, J. Colloid Interface Sci. 23, 577 (1967)";
    gas.hardSphereDiameter = 3.433;
    gas.hardSphereDiameterSource = HcbDiameters;
    gas.thermalConductivity = 1.02;
    gas.thermalConductivitySource = Conductivities;
    gas.bathTemperature = 77.35;
    gas.equationSource = "Schmidt & Wagner, Fluid Phase Equilib. 19, 175 (1985), as adopted by Stewart, "
                         "Jacobsen & Wagner, J. Phys. Chem. Ref. Data 20, 917 (1991)";
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 154.581;
    e.criticalDensity = 13630;
    e.criticalPressure = 5.043e6;
    e.gasConstant = 8.31434;
    e.triplePointTemperature = 54.361;
    // Exponents of tau may be negative or fractional, as in the fourth row (-0.5), so they cannot
    // be held as integers.
    e.power = {
        {0.3983768749, 0, 1, 0},      {-1.846157454, 1.5, 1, 0},     {0.4183473197, 2.5, 1, 0},
        {0.02370620711, -0.5, 2, 0},  {0.09771730573, 1.5, 2, 0},    {0.03017891294, 2, 2, 0},
        {0.02273353212, 0, 3, 0},     {0.01357254086, 1, 3, 0},      {-0.04052698943, 2.5, 3, 0},
        {0.0005454628515, 0, 6, 0},   {0.0005113182277, 2, 7, 0},    {2.953466883e-07, 5, 7, 0},
        {-8.687645072e-05, 2, 8, 0},  {-0.2127082589, 5, 1, 2},      {0.08735941958, 6, 1, 2},
        {0.127550919, 3.5, 2, 2},     {-0.09067701064, 5.5, 2, 2},   {-0.03540084206, 3, 3, 2},
        {-0.03623278059, 7, 3, 2},    {0.0132769929, 6, 5, 2},       {-0.0003254111865, 8.5, 6, 2},
        {-0.008313582932, 4, 7, 2},   {0.002124570559, 6.5, 8, 2},   {-0.0008325206232, 5.5, 10, 2},
        {-2.626173276e-05, 22, 2, 4}, {0.002599581482, 11, 3, 4},    {0.009984649663, 18, 3, 4},
        {0.002199923153, 11, 4, 4},   {-0.02591350486, 23, 4, 4},    {-0.1259630848, 17, 5, 4},
        {0.1478355637, 18, 5, 4},     {-0.01011251078, 23, 5, 4},
    };
    e.idealGas.c0 = 2.51808732;
    // Five pairs, matched by index with einsteinT; reordering one list alone changes the equation
    // without any error.
    e.idealGas.einsteinN = {1.02323928, 0.784357918, 0.00337183363, -0.0170864084, 0.0463751562};
    e.idealGas.einsteinT = {14.5316979447668, 72.8419165356674, 7.7710849975094, 0.446425786480874, 34.4677188658373};
    gas.temperatures = CryogenicTemperatures();
    return gas;
}

SGasSource CarbonDioxide()
{
    SGasSource gas{};
    gas.fileName = "CO2";
    gas.longName = "Carbon dioxide";
    gas.shortName = "CO2";
    gas.numberOfAtoms = 3;
    gas.molecularWeight = 44.0095;
    gas.molecularWeightSource = IupacWeights;
    gas.crossSectionalArea = 0.195;
    gas.crossSectionalAreaSource = "McClellan & Harnsberger, J. Colloid Interface Sci. 23, 577 (1967), as "
                                   "listed in ISO 9277:2010 annex C";
    gas.hardSphereDiameter = 3.996;
    gas.hardSphereDiameterSource = HcbDiameters;
    gas.thermalConductivity = 0.646;
    gas.thermalConductivitySource = Conductivities;
    // Between the triple and critical temperatures, so a vapour-liquid equilibrium exists at the
    // bath.
    gas.bathTemperature = 273.15;
    gas.equationSource = "Span & Wagner, J. Phys. Chem. Ref. Data 25, 1509 (1996)";
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 304.1282;
    // The divisor is the equation's molar mass, 44.0098 g/mol, and not the 44.0095 stored as
    // molecularWeight. The result is 10624.9 mol/m3.
    e.criticalDensity = 467.6 / 0.0440098;
    e.criticalPressure = 7.3773e6;
    e.gasConstant = 8.31451;
    e.triplePointTemperature = 216.592;
    e.power = {
        {0.388568232032, 0, 1, 0},      {2.93854759427, 0.75, 1, 0},     {-5.5867188535, 1, 1, 0},
        {-0.767531995925, 2, 1, 0},     {0.317290055804, 0.75, 2, 0},    {0.548033158978, 2, 2, 0},
        {0.122794112203, 0.75, 3, 0},   {2.16589615432, 1.5, 1, 1},      {1.58417351097, 1.5, 2, 1},
        {-0.231327054055, 2.5, 4, 1},   {0.0581169164314, 0, 5, 1},      {-0.553691372054, 1.5, 5, 1},
        {0.489466159094, 2, 5, 1},      {-0.0242757398435, 0, 6, 1},     {0.0624947905017, 1, 6, 1},
        {-0.121758602252, 2, 6, 1},     {-0.370556852701, 3, 1, 2},      {-0.0167758797004, 6, 1, 2},
        {-0.11960736638, 3, 4, 2},      {-0.0456193625088, 6, 4, 2},     {0.0356127892703, 8, 4, 2},
        {-0.00744277271321, 6, 7, 2},   {-0.00173957049024, 0, 8, 2},    {-0.0218101212895, 7, 2, 3},
        {0.0243321665592, 12, 3, 3},    {-0.0374401334235, 16, 3, 3},    {0.143387157569, 22, 5, 4},
        {-0.134919690833, 24, 5, 4},    {-0.0231512250535, 16, 6, 4},    {0.0123631254929, 24, 7, 4},
        {0.00210583219729, 8, 8, 4},    {-0.000339585190264, 2, 10, 4},  {0.00559936517716, 28, 4, 5},
        {-0.000303351180556, 14, 8, 6},
    };
    e.gaussian = {
        {-213.654886883, 1, 2, 25, 1, 325, 1.16},
        {26641.5691493, 0, 2, 25, 1, 300, 1.19},
        {-24027.2122046, 1, 2, 25, 1, 300, 1.19},
        {-283.41603424, 3, 3, 15, 1, 275, 1.25},
        {212.472844002, 3, 3, 20, 1, 275, 1.22},
    };
    // Terms that matter only near the critical point. Their factor exp(-D (tau - 1)^2), with D =
    // 275 as the last number of each row, is already down to about 0.03 at 273.15 K, where tau =
    // 1.1134.
    e.nonAnalytic = {
        {-0.666422765408, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
        {0.726086323499, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
        {0.0550686686128, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275},
    };
    e.idealGas.c0 = 2.5;
    e.idealGas.einsteinN = {1.99427042, 0.62105248, 0.41195293, 1.04028922, 0.08327678};
    e.idealGas.einsteinT = {3.15163, 6.1119, 6.77708, 11.32384, 27.08792};
    gas.sublimation = SSublimationEquation{
        216.592, 517950, {-14.740846, 2.4327015, -5.3061778}, {1, 1.9, 2.9},
        "Span & Wagner, J. Phys. Chem. Ref. Data 25, 1509 (1996), sublimation-pressure equation"};
    gas.temperatures = CarbonDioxideTemperatures();
    return gas;
}

SGasSource Helium()
{
    SGasSource gas{};
    gas.fileName = "He";
    gas.longName = "Helium";
    gas.shortName = "He";
    gas.numberOfAtoms = 1;
    gas.molecularWeight = 4.002602;
    gas.molecularWeightSource = IupacWeights;
    // Worked through with a liquid density of about 125 kg/m3: 0.0532 nm3 per atom, to the power
    // 2/3 is 0.141, times 1.091 gives 0.154 nm2.
    gas.crossSectionalArea = 0.154;
    gas.crossSectionalAreaSource =
        "not adsorbed at the bath temperatures; 1.091 (M/(rho N_A))^(2/3) (ISO 9277) from the liquid at "
        "its normal boiling point";
    gas.hardSphereDiameter = 2.576;
    gas.hardSphereDiameterSource = HcbDiameters;
    gas.thermalConductivity = 5.99;
    gas.thermalConductivitySource = Conductivities;
    gas.bathTemperature = 77.35;
    // The bath is far above the critical temperature of 5.1953 K, where Saturation returns
    // nothing. FillRecord passes the flag on as 1.
    gas.nonCondensing = true;
    gas.equationSource = "Ortiz-Vega, Hall, Holste, Arp, Harvey & Lemmon, reference equation of state "
                         "for helium-4 (NIST, 2023 revision)";
    SEquationOfState& e = gas.equation;
    e.criticalTemperature = 5.1953;
    e.criticalDensity = 17383.7;
    // Code that reads this field must expect the 0 and not divide by it; CFluidState uses only the
    // critical temperature and density.
    e.criticalPressure = 0;  // given by the equation at the critical point
    e.gasConstant = 8.3144598;
    e.triplePointTemperature = 2.1768;  // the lambda point, the lower end of the equation
    e.power = {
        {0.015559018, 1.0, 4, 0},  {3.0638932, 0.425, 1, 0},  {-4.2420844, 0.63, 1, 0},
        {0.054418088, 0.69, 2, 0}, {-0.18971904, 1.83, 2, 0}, {0.087856262, 0.575, 3, 0},
        {2.2833566, 0.925, 1, 1},  {-0.53331595, 1.585, 1, 2}, {-0.53296502, 1.69, 3, 2},
        {0.99444915, 1.51, 2, 1},  {-0.30078896, 2.9, 2, 2},  {-1.6432563, 0.8, 1, 1},
    };
    // On this gas's temperature grid tau is at most 5.1953 / 70 = 0.074, far from the centre of
    // the last, very narrow term (tau = 1.076). Its exponential underflows to 0 there.
    e.gaussian = {
        {0.8029102, 1.26, 2, 1.5497, 0.596, 0.2471, 3.15},
        {0.026838669, 3.51, 1, 9.245, 0.3423, 0.0983, 2.54505},
        {0.04687678, 2.785, 2, 4.76323, 0.761, 0.1556, 1.2513},
        {-0.14832766, 1.0, 1, 6.3826, 0.9747, 2.6782, 1.9416},
        {0.03016211, 4.22, 1, 8.7023, 0.5868, 2.7077, 0.5984},
        {-0.019986041, 0.83, 3, 0.255, 0.5627, 0.6621, 2.2282},
        {0.14283514, 1.575, 2, 0.3523, 2.5346, 0.1775, 1.606},
        {0.007418269, 3.447, 2, 0.1492, 3.6763, 0.4821, 3.815},
        {-0.22989793, 0.73, 3, 0.05, 4.5245, 0.3069, 1.61958},
        {0.79224829, 1.634, 2, 0.1668, 5.039, 0.1758, 0.6407},
        {-0.049386338, 6.13, 2, 42.2358, 0.959, 1357.6577, 1.076},
    };
    e.idealGas.c0 = 1.5;
    gas.temperatures = CryogenicTemperatures();
    return gas;
}

}  // namespace

// The order of the list is the order in which GetGasDataFileNames names the files and WriteGasData
// writes them. Each fileName must be unique, or a later gas would replace an earlier one's files.
const std::vector<SGasSource>& GetGasSources()
{
    // Built once, on the first call, and kept until the program ends, so references and pointers
    // to its elements stay valid.
    static const std::vector<SGasSource> gases = {Nitrogen(), Argon(), Krypton(), Oxygen(), CarbonDioxide(), Helium()};
    return gases;
}

// Exact, case-sensitive match on the name without extension: "N2" is found, "n2" and "N2.FPI" give
// null. The caller does not own the result and must check it for null.
const SGasSource* FindGasSource(const std::string& fileName)
{
    // The loop variable has to be a reference: the address of a copy would dangle after the
    // return.
    for (const SGasSource& gas : GetGasSources())
        if (fileName == gas.fileName)
            return &gas;
    return nullptr;
}

// 6 + 100 + 10 = 116 pressures in mmHg, strictly rising from 0.5 to 1500.
std::vector<double> GetPressureAxis()
{
    // Fine steps where the isotherms of the heavy gases end (krypton at 77 K near 2.6
    // mmHg), 10 mmHg steps to 1000 mmHg, then 50 mmHg steps past the manifold's range.
    std::vector<double> p = {0.5, 1, 2, 3, 5, 7.5};
    // Continues from 7.5 with 10 and ends at 1000.
    for (int i = 1; i <= 100; ++i)
        p.push_back(10.0 * i);
    // Starts at 21, giving 1050, because 20 would repeat the 1000 of the previous run. The end,
    // 1500, lies well past the 925 that FillRecord sets as the maximum manifold pressure.
    for (int i = 21; i <= 30; ++i)
        p.push_back(50.0 * i);
    return p;
}

}  // namespace gasdata
