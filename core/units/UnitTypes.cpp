/*
 * Defines the unit types as constant tables and gives each type one shared instance. Conversion
 * starts from the base unit: the row with the active choice id supplies a factor and an offset,
 * and no row combines a factor other than 1 with an offset other than 0. Types that follow another
 * receive its choice id unchanged, so related lists must use the same id for the same unit. The
 * logarithmic and square-root lists are computed from the linear ones when their type is first
 * built. Everything lives until the program ends, so pointers to types and lists stay valid.
 */
#include "core/units/UnitTypes.h"

#include <array>
#include <cmath>

// The catalogue of unit types: choices {id, first label, second label,
// factor, offset} from the base unit of each family, each list closed by the
// end marker. Base units: gas pressure mmHg (34), pressure psi (12), adsorbed
// amount cm3 STP/g (27), temperature K (54, 57), force lbf (46), height inch
// (48), vacuum level umHg (34), small length Angstrom (1).

namespace {

// A type receives its list as a bare pointer, so this closing row is the only sign of where the
// list stops.
constexpr SUnitsChoice End{kUnitsEndMarker, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0};

// Single-precision -273.15 widened: the offset between kelvin and Celsius as
// the stored temperatures carry it.
constexpr double kCelsiusOffset = static_cast<double>(-273.15f);

// Gas-pressure factors from mmHg.
constexpr double kKPa = 0.1333224;
// Ten times kKPa: 760 mmHg gives 1013.25024 here and 101.325024 there.
constexpr double kMbar = 1.333224;
// 1 / 760, so 760 mmHg shows as 1.
constexpr double kAtm = 0.0013157894736842105;
// Rounded on its own rather than taken from kMbar: 760 mmHg gives 1.0132472. Deriving it from
// kMbar would change displayed values in the sixth digit.
constexpr double kBar = 0.00133322;
// 14.696 / 760, so 760 mmHg shows as 14.696.
constexpr double kPsi = 0.01933684210526316;

// Adsorbed-amount factors from cm3 STP/g.
constexpr double kMmolPerG = 0.04461477373617499;
// 1000 times kMmolPerG, which is 1 / 22.4141: an amount of 22.4141 cm3 STP/g shows as 1 in the
// first unit and as 1000 in this one.
constexpr double kUmolPerG = 44.614773736174996;

// 25 Angstrom shows as 2.5 with choice 0 and as 0.0025 with choice 18. The squared, inverse and
// differential lists below reuse these ids, because their types follow this one.
constexpr SUnitsChoice kSmallLength[] = {
    {1, 1045, 1044, 1.0, 0.0}, {0, 1042, 1041, 0.1, 0.0}, {18, 1120, 1121, 0.0001, 0.0}, End};
// Factors are the squares of those for the plain length: 0.1 becomes 0.01 and 0.0001 becomes
// 1e-08. A change to a length factor has to be carried over here by hand.
constexpr SUnitsChoice kSmallLengthSqr[] = {
    {1, 1045, 1046, 1.0, 0.0}, {0, 1042, 1043, 0.01, 0.0}, {18, 1120, 1124, 1e-08, 0.0}, End};
// Factors are the reciprocals of the length factors, since a value per Angstrom grows when the
// unit gets longer: 0.04 shows as 0.4 with choice 0 and as 400 with choice 18.
constexpr SUnitsChoice kSmallLengthInv[] = {
    {1, 1113, 1112, 1.0, 0.0}, {0, 1111, 1110, 10.0, 0.0}, {18, 1122, 1123, 10000.0, 0.0}, End};
// Choice 3 halves the value: 40 shows as 20.
constexpr SUnitsChoice kCircleArea[] = {{2, 1048, 1047, 1.0, 0.0}, {3, 1050, 1049, 0.5, 0.0}, End};
// Here choice 3 doubles, as the reciprocal of 0.5, so a value and its inverse stay consistent: 40
// and 0.025 show as 20 and 0.05.
constexpr SUnitsChoice kCircleAreaInv[] = {{2, 1048, 1047, 1.0, 0.0}, {3, 1050, 1049, 2.0, 0.0}, End};
// Choice 4 turns a fraction into a percentage, 0.25 into 25, and uses the same label ids as
// kPercentage.
constexpr SUnitsChoice kRelationValue[] = {{5, 1052, 1051, 1.0, 0.0}, {4, 1054, 1053, 100.0, 0.0}, End};
// Both factors are 1, so switching between 6 and 7 changes the label and leaves the number alone.
// Cumulative_Std_T uses this list as well.
constexpr SUnitsChoice kCumulative[] = {{6, 1056, 1055, 1.0, 0.0}, {7, 1058, 1057, 1.0, 0.0}, End};
constexpr SUnitsChoice kCumulativeSieve[] = {{6, 1060, 1059, 1.0, 0.0}, {7, 1062, 1061, 1.0, 0.0}, End};

// From psi: 14.696 shows as 1 with choice 15 and as 760 with choice 14. The factors carry
// different precision, so they are not exact powers of ten of each other: 100 psi is
// 689.47332607512255 with choice 21 but 0.6894757 with choice 13.
constexpr SUnitsChoice kPressure[] = {
    {12, 1114, 1115, 1.0, 0.0},
    {22, 1188, 1187, 6894.733260751225, 0.0},
    {23, 1276, 1277, 0.070306958, 0.0},
    {13, 1116, 1117, 0.006894757, 0.0},
    {21, 1137, 1138, 6.8947332607512255, 0.0},
    {14, 1139, 1140, 51.71475231355471, 0.0},
    {16, 1172, 1171, 68.94801306477953, 0.0},
    {17, 1245, 1244, 0.06894733260751225, 0.0},
    {15, 1247, 1246, 0.06804572672836146, 0.0},
    End};
// The choice selects a label only; the number is the same for both.
constexpr SUnitsChoice kViscosity[] = {{19, 1133, 1134, 1.0, 0.0}, {20, 1135, 1136, 1.0, 0.0}, End};
// Uses pressure ids, but its type is a leader with a settings key of its own, so a new choice for
// Pressure_T does not reach it.
constexpr SUnitsChoice kPressureRate[] = {{12, 1141, 1142, 1.0, 0.0}, {13, 1143, 1144, 0.006894757, 0.0}, End};
// Reciprocals of the matching kPressure factors, rounded: 1 / 0.006894757 is about 145.0377. A
// value of 2 per psi shows as 290.07547546 with choice 13.
constexpr SUnitsChoice kPressureInv[] = {{12, 1145, 1146, 1.0, 0.0},
                                         {13, 1147, 1148, 145.03773773, 0.0},
                                         {21, 1149, 1150, 0.1450377377, 0.0},
                                         {14, 1151, 1152, 0.0193367747, 0.0},
                                         End};
// Squares of the factors in kPressureInv, such as 145.03773773 squared, about 21035.945. The
// first-form label ids are those of kPressureInv; only the second form tells the two apart.
constexpr SUnitsChoice kPressureInvSqr[] = {{12, 1145, 1154, 1.0, 0.0},
                                            {13, 1147, 1156, 21035.9453658, 0.0},
                                            {21, 1149, 1158, 0.0210359454, 0.0},
                                            {14, 1151, 1160, 0.0003739109, 0.0},
                                            End};

// The base unit is the middle row, so a list need not start with it. 22.4141 cm3 STP/g shows as 1
// with choice 26 and as 1000 with choice 28.
constexpr SUnitsChoice kGasAmountAdsorbed[] = {
    {26, 1166, 1165, kMmolPerG, 0.0}, {27, 1168, 1167, 1.0, 0.0}, {28, 1251, 1250, kUmolPerG, 0.0}, End};
// Same factors as kGasAmountAdsorbed under other label ids; both lists share the constants, so
// they cannot drift apart.
constexpr SUnitsChoice kGasAmountAdsorbedAbs[] = {
    {26, 1162, 1161, kMmolPerG, 0.0}, {27, 1164, 1163, 1.0, 0.0}, {28, 1253, 1252, kUmolPerG, 0.0}, End};
// Reciprocals of the amount factors: 1 / kMmolPerG is 22.4141. A value of 2 per base unit shows as
// 44.8282 with choice 26 and as 0.0448282 with choice 28.
constexpr SUnitsChoice kGasAmountAdsorbedInv[] = {
    {26, 1206, 1205, 22.4141, 0.0}, {27, 1208, 1207, 1.0, 0.0}, {28, 1255, 1254, 0.0224141, 0.0}, End};
constexpr SUnitsChoice kGasAmountPerMin[] = {
    {26, 2973, 2972, kMmolPerG, 0.0}, {27, 1083, 1084, 1.0, 0.0}, {28, 2975, 2974, kUmolPerG, 0.0}, End};

// Choices 29 and 31 keep the number and differ by label; choice 30 halves it, so 50 shows as 25.
constexpr SUnitsChoice kBJHPoreDim[] = {
    {29, 1170, 1169, 1.0, 0.0}, {30, 1050, 1049, 0.5, 0.0}, {31, 1048, 1047, 1.0, 0.0}, End};
// The inverse doubles where the plain list halves. Its type follows BJHPoreDim_T but also has a
// settings key, so a stored value can give it a different choice on loading.
constexpr SUnitsChoice kBJHPoreDimInv[] = {
    {29, 1170, 1169, 1.0, 0.0}, {30, 1050, 1049, 2.0, 0.0}, {31, 1048, 1047, 1.0, 0.0}, End};

// The order and number of rows matter beyond this list: TransformedGasPressure copies it by
// position into an array of seven, and GasSqrtPressureChoices assigns six label pairs by position.
// A new row needs both adjusted.
constexpr SUnitsChoice kGasPressure[] = {
    {32, 1137, 1138, kKPa, 0.0}, {33, 1172, 1171, kMbar, 0.0}, {34, 1139, 1140, 1.0, 0.0},
    {35, 1247, 1246, kAtm, 0.0}, {36, 1245, 1244, kBar, 0.0},  {37, 1114, 1115, kPsi, 0.0},
    End};
constexpr SUnitsChoice kGasPressureRate[] = {
    {32, 1196, 1195, 0.133322, 0.0}, {33, 1198, 1197, 1.33322, 0.0}, {34, 1200, 1199, 1.0, 0.0},
    {35, 1319, 1318, kAtm, 0.0},     {36, 1321, 1320, kBar, 0.0},    {37, 1323, 1322, kPsi, 0.0},
    End};
// Same factors as kGasPressureRate; only the label ids differ.
constexpr SUnitsChoice kGasPressureRateMin[] = {
    {32, 1218, 1217, 0.133322, 0.0}, {33, 1220, 1219, 1.33322, 0.0}, {34, 1222, 1221, 1.0, 0.0},
    {35, 1325, 1324, kAtm, 0.0},     {36, 1327, 1326, kBar, 0.0},    {37, 1329, 1328, kPsi, 0.0},
    End};
// The base here is umHg although the ids are those of kGasPressure, so each id stands for a unit
// of a smaller scale. 100 umHg shows as 13.3322 with choice 32 and as 133.322 with choice 33.
constexpr SUnitsChoice kGasVacLevel[] = {
    {32, 1188, 1187, 0.133322, 0.0}, {33, 1174, 1173, 1.33322, 0.0}, {34, 1190, 1189, 1.0, 0.0}, End};
// Has the factors of kGasVacLevel and, like it, rows for 32 to 34 only.
constexpr SUnitsChoice kGasOutgasRate[] = {
    {32, 1211, 1210, 0.133322, 0.0}, {33, 1213, 1212, 1.33322, 0.0}, {34, 1215, 1214, 1.0, 0.0}, End};
const SUnitsChoice kGasPressureInv[] = {
    {32, 1149, 1150, 7.500615050434135, 0.0}, {33, 1224, 1223, 0.7500615050434136, 0.0},
    {34, 1151, 1152, 1.0, 0.0},               {35, 1314, 1315, 760.0, 0.0},
    {36, 1316, 1317, 1.0 / 0.00133322, 0.0},  {37, 1145, 1146, 51.71475231355471, 0.0},
    End};

// In this list and the four after it both factors are 1: 38 and 39 select labels and leave the
// number alone. All five share the two ids because the other four types follow GasPressureSym_T.
constexpr SUnitsChoice kGasPressureSym[] = {{38, 1176, 1175, 1.0, 0.0}, {39, 1180, 1179, 1.0, 0.0}, End};
constexpr SUnitsChoice kGasRelativePressure[] = {{38, 1202, 1201, 1.0, 0.0}, {39, 1204, 1203, 1.0, 0.0}, End};
constexpr SUnitsChoice kGasPo[] = {{38, 1178, 1177, 1.0, 0.0}, {39, 1182, 1181, 1.0, 0.0}, End};
// The two label ids in a row are equal, so both label forms read the same.
constexpr SUnitsChoice kGasInvRelativePressure[] = {{38, 2971, 2971, 1.0, 0.0}, {39, 2970, 2970, 1.0, 0.0}, End};
constexpr SUnitsChoice kGasPressureInvSym[] = {{38, 1473, 1472, 1.0, 0.0}, {39, 1475, 1474, 1.0, 0.0}, End};

// Kelvin is held and choice 53 adds the offset: 300 shows as about 26.850006. The last digits come
// from the single-precision constant, and writing -273.15 as a double would change them.
constexpr SUnitsChoice kAbsTemp[] = {{54, 1186, 1185, 1.0, 0.0}, {53, 1184, 1183, 1.0, kCelsiusOffset}, End};
// A rate has no offset, because it cancels in a difference: 10 kelvin per unit of time is also 10
// Celsius degrees.
constexpr SUnitsChoice kAbsTempRate[] = {{54, 1194, 1193, 1.0, 0.0}, {53, 1192, 1191, 1.0, 0.0}, End};
// Holds Celsius; shows kelvin for 54.
constexpr SUnitsChoice kAbsTempInternalC[] = {
    {54, 1186, 1185, 1.0, -kCelsiusOffset}, {53, 1184, 1183, 1.0, 0.0}, End};
// The same conversion and labels as kAbsTemp under separate ids. AbsAnlTemp_T is a leader of its
// own, so this temperature can be shown in Celsius while AbsTemp_T stays in kelvin.
constexpr SUnitsChoice kAbsAnlTemp[] = {{57, 1186, 1185, 1.0, 0.0}, {56, 1184, 1183, 1.0, kCelsiusOffset}, End};
// A temperature difference: both choices convert by 1.
constexpr SUnitsChoice kRelTemp[] = {{54, 1186, 1185, 1.0, 0.0}, {53, 1184, 1183, 1.0, 0.0}, End};

// Scales like an inverse length, by 1 / 0.1 and 1 / 0.0001, since the value is per unit of the
// length its type follows: 0.002 shows as 0.02 with choice 0 and as 20 with choice 18.
constexpr SUnitsChoice kDifferentialVolume[] = {
    {1, 1074, 1073, 1.0, 0.0}, {0, 1072, 1071, 10.0, 0.0}, {18, 3142, 3141, 10000.0, 0.0}, End};
// The same factors as for the differential volume, for the same reason.
constexpr SUnitsChoice kDifferentialArea[] = {
    {1, 1078, 1077, 1.0, 0.0}, {0, 1076, 1075, 10.0, 0.0}, {18, 3144, 3143, 10000.0, 0.0}, End};

// Both rows convert by 1. The default choice, 58, is the second row, so the first row of a list
// must not be taken for the default.
constexpr SUnitsChoice kLengthVolume[] = {{59, 1225, 1226, 1.0, 0.0}, {58, 1227, 1228, 1.0, 0.0}, End};
constexpr SUnitsChoice kVolumeAbsolute[] = {{60, 1229, 1230, 1.0, 0.0}, {61, 1231, 1232, 1.0, 0.0}, End};
// Each row is ten times the one before: 0.5 shows as 5, 50 and 500 with choices 63, 64 and 65.
constexpr SUnitsChoice kVolumeSpecific[] = {{62, 1233, 1234, 1.0, 0.0},
                                            {63, 1235, 1236, 10.0, 0.0},
                                            {64, 1237, 1238, 100.0, 0.0},
                                            {65, 1239, 1240, 1000.0, 0.0},
                                            End};

// There is no offset, so a reading of 0 stays 0 in either unit. 10 shows as 68.947332607512255
// with choice 21.
constexpr SUnitsChoice kGaugePressure[] = {{12, 1256, 1257, 1.0, 0.0}, {21, 1258, 1259, 6.8947332607512255, 0.0}, End};
constexpr SUnitsChoice kGaugePressureRate[] = {
    {12, 1272, 1273, 1.0, 0.0}, {21, 1274, 1275, 6.8947332607512255, 0.0}, End};
// The factor is 1 / 2.54, so 2.54 shows as 1 with choice 48. Length, area and volume have separate
// ids and are separate leaders: switching one does not switch the others.
constexpr SUnitsChoice kLengthCm[] = {{47, 1260, 1261, 1.0, 0.0}, {48, 1266, 1267, 0.39370078740157477, 0.0}, End};
// The square of the length factor: 6.4516 shows as 1 with choice 50.
constexpr SUnitsChoice kAreaCm[] = {{49, 1262, 1263, 1.0, 0.0}, {50, 1268, 1269, 0.15500031000061998, 0.0}, End};
// The cube of the length factor: 16.387064 shows as 1 with choice 52.
constexpr SUnitsChoice kVolumeCm[] = {{51, 1264, 1265, 1.0, 0.0}, {52, 1270, 1271, 0.06102374409473227, 0.0}, End};
// From lbf: 10 shows as 44.4822216 with choice 44 and as a thousandth of that with choice 45.
constexpr SUnitsChoice kForce[] = {
    {46, 1278, 1279, 1.0, 0.0}, {44, 1280, 1281, 4.44822216, 0.0}, {45, 1282, 1283, 0.00444822216, 0.0}, End};
// From inches: 2 shows as 0.0508, 50.8 and 5.08 with choices 24, 25 and 47. Ids 47 and 48 mean the
// same units as in kLengthCm, but here 48 is the base, so the factors are the other way round.
constexpr SUnitsChoice kHeight[] = {{48, 1266, 1267, 1.0, 0.0},
                                    {24, 1284, 1285, 0.0254, 0.0},
                                    {25, 1287, 1288, 25.4, 0.0},
                                    {47, 1260, 1261, 2.54, 0.0},
                                    End};
// Squares of the kHeight factors, row by row: 2.54 squared is 6.4516 and 25.4 squared is 645.16.
// Height_Sqr_T follows Height_T, so the ids must match.
constexpr SUnitsChoice kHeightSqr[] = {{48, 1268, 1269, 1.0, 0.0},
                                       {24, 1284, 1286, 0.00064516, 0.0},
                                       {25, 1287, 1289, 645.16, 0.0},
                                       {47, 1262, 1263, 6.4516, 0.0},
                                       End};

// Choice 67 multiplies by 1000: 0.25 shows as 250.
constexpr SUnitsChoice kIntrusion[] = {{66, 1426, 1425, 1.0, 0.0}, {67, 1428, 1427, 1000.0, 0.0}, End};
constexpr SUnitsChoice kIntrusionSpecific[] = {{66, 1430, 1429, 1.0, 0.0}, {67, 1432, 1431, 1000.0, 0.0}, End};
constexpr SUnitsChoice kIntrusionEquil[] = {{66, 1434, 1433, 1.0, 0.0}, {67, 1436, 1435, 1.0, 0.0}, End};

// A single-unit type: one choice converting by 1.
#define SINGLE_UNIT(Name, first, second) \
    constexpr SUnitsChoice Name[] = {{kSingleUnitsChoice, first, second, 1.0, 0.0}, End}
// The types built on these lists are all marked fixed in the table below, so GetActiveChoice
// answers kNoUnitsChoice for them and CBaseUnits holds no entry.
SINGLE_UNIT(kVolume, 1064, 1063);
SINGLE_UNIT(kVolumeSTP, 1066, 1065);
SINGLE_UNIT(kEnergy, 1068, 1067);
SINGLE_UNIT(kSurfaceArea, 1070, 1069);
// Used by both Weight_T and Mass_T, so a new label id here changes both.
SINGLE_UNIT(kMass, 1118, 1119);
SINGLE_UNIT(kTemperature, 1125, 1126);
SINGLE_UNIT(kTimeMinutes, 1127, 1128);
SINGLE_UNIT(kTimeSeconds, 1129, 1130);
SINGLE_UNIT(kTimeMicroSeconds, 1131, 1132);
// One label id serves both forms, so the requested form makes no difference.
SINGLE_UNIT(kFreeSpaceVolume, 1464, 1464);
SINGLE_UNIT(kDensity, 1882, 1882);
SINGLE_UNIT(kArea, 1080, 1079);
SINGLE_UNIT(kConductivity, 1243, 1243);
SINGLE_UNIT(kPercentage, 1054, 1053);
SINGLE_UNIT(kMolarEnergy, 1081, 1082);
SINGLE_UNIT(kGasFlowRate, 1083, 1084);
SINGLE_UNIT(kTubeDiameter, 1455, 1455);
SINGLE_UNIT(kAtomicArea, 1467, 1467);
SINGLE_UNIT(kTimeHours, 2720, 2721);
SINGLE_UNIT(kGraphicSize, 1266, 1267);
SINGLE_UNIT(kPercentPerMin, 3318, 3319);
SINGLE_UNIT(kPercentPerMinSquared, 3320, 3321);
SINGLE_UNIT(kPercentFullScale, 3323, 3324);
SINGLE_UNIT(kPercentFullScalePerMin, 3325, 3326);
SINGLE_UNIT(kCurrent, 3356, 3357);
#undef SINGLE_UNIT

// Its first row carries kNoUnitsChoice itself and converts by 1.
constexpr SUnitsChoice kInvalid[] = {{kNoUnitsChoice, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0}, End};

// The logarithmic and square-root types follow the linear ones: log10 of a
// value in a unit is log10 of the base value plus log10 of the factor, and a
// square root scales by the square root of the factor. Computed once, before
// the type that uses them is registered.
using GasPressureList = std::array<SUnitsChoice, 7>;

// Copies kGasPressure row by row and applies the transform to its factors. The array and
// kGasPressure must have the same length, because one index runs over both, end marker included.
template <class Transform>
GasPressureList TransformedGasPressure(Transform transform, bool asOffset)
{
    GasPressureList list{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = kGasPressure[i];
        list[i].firstLabelId = list[i].secondLabelId = kNoUnitsLabelId;
        // The linear factor must not remain in a logarithmic row, where it would scale the
        // logarithm. The square-root case sets its own factor below.
        list[i].factor = 1.0;
        // The end marker is copied without a transform. A factor of 1 is skipped because its
        // logarithm is 0 and its root is 1, which the row already holds.
        if (list[i].id != kUnitsEndMarker && kGasPressure[i].factor != 1.0) {
            // For choice 35 and log10 the offset is about -2.880814: 760 mmHg is held as 2.880814
            // and shows as 0. With the square root the factor is about 0.036274, which turns
            // 27.568098 into 1.
            if (asOffset)
                list[i].offset = transform(kGasPressure[i].factor);
            else
                list[i].factor = transform(kGasPressure[i].factor);
        }
    }
    return list;
}

const SUnitsChoice* GasLogPressureChoices()
{
    // A static local, so the pointer returned stays valid for the type that receives it.
    static const GasPressureList list = TransformedGasPressure([](double f) { return std::log10(f); }, true);
    return list.data();
}

const SUnitsChoice* GasLnPressureChoices()
{
    // As above with the natural logarithm: the offset for choice 35 is about -6.633318, the
    // negative of ln 760.
    static const GasPressureList list = TransformedGasPressure([](double f) { return std::log(f); }, true);
    return list.data();
}

const SUnitsChoice* GasSqrtPressureChoices()
{
    static const GasPressureList list = [] {
        GasPressureList l = TransformedGasPressure([](double f) { return std::sqrt(f); }, false);
        // Pairs of first and second label, in the row order of kGasPressure: the first pair
        // belongs to choice 32 and the last to 37.
        const std::uint16_t labels[6][2] = {{1291, 1290}, {1293, 1292}, {1295, 1294},
                                            {1297, 1296}, {1299, 1298}, {1301, 1300}};
        // Stops at six so that the end marker in the seventh place keeps its own ids.
        for (std::size_t i = 0; i < 6; ++i) {
            l[i].firstLabelId = labels[i][0];
            l[i].secondLabelId = labels[i][1];
        }
        return l;
    }();
    return list.data();
}

const SUnitsChoice* GasLogAmountAdsorbedChoices()
{
    // Holds log10 of the amount, so the units differ by an offset. 22.4141 cm3 STP/g is held as
    // about 1.350521 and shows as 0 with choice 26 and as 3 with choice 28.
    static const std::array<SUnitsChoice, 4> list = {{
        {26, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, std::log10(kMmolPerG)},
        {27, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, 0.0},
        {28, kNoUnitsLabelId, kNoUnitsLabelId, 1.0, std::log10(kUmolPerG)},
        End,
    }};
    return list.data();
}

}  // namespace

// Instance() builds its object on the first call, so a type can be used from another file's static
// initialiser whatever the order of files. The id, list, settings key and two flags go to
// CUnitsType unchanged. An empty key keeps a type out of loading and saving.
#define DEFINE_UNIT_TYPE(Name, typeId, choices, key, shown, fixed)      \
    const Name& Name::Instance()                                       \
    {                                                                  \
        static const Name instance;                                    \
        return instance;                                               \
    }                                                                  \
    Name::Name() : CUnitsType(typeId, choices, CStr(key), shown, fixed) \
    {                                                                  \
    }                                                                  \
    Name::~Name() = default;

namespace {
// S and F have the same value, so only the column decides the meaning: S written in the last
// column would compile and make the type fixed.
constexpr bool S = true;   // shown
constexpr bool F = true;   // fixed
constexpr bool N = false;  // not shown, not fixed
}  // namespace

// clang-format off
DEFINE_UNIT_TYPE(InvalidUnits_T,           100, kInvalid,                      L"",                   N, F)
DEFINE_UNIT_TYPE(SmallLength_T,            101, kSmallLength,                  L"Length",             S, N)
DEFINE_UNIT_TYPE(SmallLength_Sqr_T,        102, kSmallLengthSqr,               L"",                   S, N)
DEFINE_UNIT_TYPE(SmallLength_Inv_T,        103, kSmallLengthInv,               L"",                   S, N)
DEFINE_UNIT_TYPE(CircleArea_T,             104, kCircleArea,                   L"Poresize",           N, N)
DEFINE_UNIT_TYPE(CircleArea_Inv_T,         105, kCircleAreaInv,                L"",                   N, N)
DEFINE_UNIT_TYPE(RelationValue_T,          106, kRelationValue,                L"Relation",           S, N)
DEFINE_UNIT_TYPE(Cumulative_T,             107, kCumulative,                   L"Cumulative",         S, N)
DEFINE_UNIT_TYPE(Cumulative_Std_T,         108, kCumulative,                   L"",                   N, N)
DEFINE_UNIT_TYPE(Cumulative_Sieve_T,       109, kCumulativeSieve,              L"",                   N, N)
DEFINE_UNIT_TYPE(Volume_T,                 110, kVolume,                       L"",                   S, F)
DEFINE_UNIT_TYPE(Volume_STP_T,             111, kVolumeSTP,                    L"",                   S, F)
DEFINE_UNIT_TYPE(Energy_T,                 112, kEnergy,                       L"",                   S, F)
DEFINE_UNIT_TYPE(SurfaceArea_T,            113, kSurfaceArea,                  L"",                   S, F)
DEFINE_UNIT_TYPE(Pressure_T,               114, kPressure,                     L"Pressure",           S, N)
DEFINE_UNIT_TYPE(Weight_T,                 115, kMass,                         L"",                   S, F)
DEFINE_UNIT_TYPE(Temperature_T,            116, kTemperature,                  L"",                   S, F)
DEFINE_UNIT_TYPE(Time_Minutes_T,           117, kTimeMinutes,                  L"",                   S, F)
DEFINE_UNIT_TYPE(Time_Seconds_T,           118, kTimeSeconds,                  L"",                   S, F)
DEFINE_UNIT_TYPE(Time_MicroSeconds_T,      119, kTimeMicroSeconds,             L"",                   S, F)
DEFINE_UNIT_TYPE(Viscosity_T,              120, kViscosity,                    L"Viscosity",          S, N)
DEFINE_UNIT_TYPE(PressureRate_T,           121, kPressureRate,                 L"PressureRate",       S, N)
DEFINE_UNIT_TYPE(Pressure_Inv_T,           122, kPressureInv,                  L"",                   S, N)
DEFINE_UNIT_TYPE(Pressure_Inv_Sqr_T,       123, kPressureInvSqr,               L"",                   S, N)
DEFINE_UNIT_TYPE(Mass_T,                   124, kMass,                         L"",                   S, F)
DEFINE_UNIT_TYPE(GasAmountAdsorbed_T,      125, kGasAmountAdsorbed,            L"GasAdsorbed",        S, N)
DEFINE_UNIT_TYPE(GasAmountAdsorbedAbs_T,   126, kGasAmountAdsorbedAbs,         L"",                   S, N)
DEFINE_UNIT_TYPE(BJHPoreDim_T,             127, kBJHPoreDim,                   L"BJHPoreDim",         N, N)
DEFINE_UNIT_TYPE(GasPressure_T,            128, kGasPressure,                  L"GasPressure",        S, N)
DEFINE_UNIT_TYPE(GasPressureRate_T,        129, kGasPressureRate,              L"GasPressureRate",    S, N)
DEFINE_UNIT_TYPE(GasVacLevel_T,            130, kGasVacLevel,                  L"",                   S, N)
DEFINE_UNIT_TYPE(GasPressureSym_T,         131, kGasPressureSym,               L"GasPressureSym",     N, N)
DEFINE_UNIT_TYPE(AbsTemp_T,                132, kAbsTemp,                      L"AbsTemp",            S, N)
DEFINE_UNIT_TYPE(AbsTempRate_T,            133, kAbsTempRate,                  L"AbsTempRate",        N, N)
DEFINE_UNIT_TYPE(AbsTempInternalC_T,       134, kAbsTempInternalC,             L"AbsTempInternalC",   S, N)
DEFINE_UNIT_TYPE(GasLogAmountAdsorbed_T,   135, GasLogAmountAdsorbedChoices(), L"",                   S, N)
DEFINE_UNIT_TYPE(GasLogPressure_T,         136, GasLogPressureChoices(),       L"",                   S, N)
DEFINE_UNIT_TYPE(GasLnPressure_T,          137, GasLnPressureChoices(),        L"",                   S, N)
DEFINE_UNIT_TYPE(GasRelativePressure_T,    138, kGasRelativePressure,          L"",                   S, N)
DEFINE_UNIT_TYPE(GasAmountAdsorbedInv_T,   139, kGasAmountAdsorbedInv,         L"",                   S, N)
DEFINE_UNIT_TYPE(BJHPoreDim_Inv_T,         140, kBJHPoreDimInv,                L"BJHPoreDim_Inv",     N, N)
DEFINE_UNIT_TYPE(DifferentialVolume_T,     141, kDifferentialVolume,           L"DifferentialVolume", S, N)
DEFINE_UNIT_TYPE(DifferentialArea_T,       142, kDifferentialArea,             L"DifferentialArea",   S, N)
DEFINE_UNIT_TYPE(GasOutgasRate_T,          143, kGasOutgasRate,                L"GasOutgasRate",      S, N)
DEFINE_UNIT_TYPE(GasPo_T,                  144, kGasPo,                        L"",                   S, N)
DEFINE_UNIT_TYPE(freeSpaceVolume_T,        145, kFreeSpaceVolume,              L"",                   S, F)
DEFINE_UNIT_TYPE(Density_T,                146, kDensity,                      L"",                   S, F)
DEFINE_UNIT_TYPE(GasPressureRateMin_T,     147, kGasPressureRateMin,           L"GasPressureRate",    S, N)
DEFINE_UNIT_TYPE(GasPressureInv_T,         148, kGasPressureInv,               L"",                   S, N)
DEFINE_UNIT_TYPE(AbsAnlTemp_T,             149, kAbsAnlTemp,                   L"AbsAnlTemp",         S, N)
DEFINE_UNIT_TYPE(LengthVolume_T,           150, kLengthVolume,                 L"LengthVolume",       S, N)
DEFINE_UNIT_TYPE(VolumeAbsolute_T,         151, kVolumeAbsolute,               L"VolumeAbsolute",     S, N)
DEFINE_UNIT_TYPE(VolumeSpecific_T,         152, kVolumeSpecific,               L"VolumeSpecific",     S, N)
DEFINE_UNIT_TYPE(Area_T,                   154, kArea,                         L"",                   S, F)
DEFINE_UNIT_TYPE(Conductivity_T,           155, kConductivity,                 L"",                   S, F)
DEFINE_UNIT_TYPE(GaugePressure_T,          156, kGaugePressure,                L"GaugePressure",      S, N)
DEFINE_UNIT_TYPE(Length_cm_T,              157, kLengthCm,                     L"Length_cm",          S, N)
DEFINE_UNIT_TYPE(Area_cm_T,                158, kAreaCm,                       L"Area_cm",            S, N)
DEFINE_UNIT_TYPE(Volume_cm_T,              159, kVolumeCm,                     L"Volume_cm",          S, N)
DEFINE_UNIT_TYPE(GaugePressureRate_T,      161, kGaugePressureRate,            L"GaugePressureRate",  S, N)
DEFINE_UNIT_TYPE(Force_T,                  162, kForce,                        L"Force",              S, N)
DEFINE_UNIT_TYPE(Height_T,                 163, kHeight,                       L"Height",             S, N)
DEFINE_UNIT_TYPE(Height_Sqr_T,             164, kHeightSqr,                    L"",                   S, N)
DEFINE_UNIT_TYPE(Percentage_T,             165, kPercentage,                   L"",                   S, F)
DEFINE_UNIT_TYPE(GasSqrtPressure_T,        166, GasSqrtPressureChoices(),      L"",                   S, N)
DEFINE_UNIT_TYPE(MolarEnergy_T,            168, kMolarEnergy,                  L"",                   S, F)
DEFINE_UNIT_TYPE(GasFlowRate_T,            169, kGasFlowRate,                  L"",                   S, F)
DEFINE_UNIT_TYPE(TubeDiameter_T,           170, kTubeDiameter,                 L"",                   S, F)
DEFINE_UNIT_TYPE(AtomicArea_T,             171, kAtomicArea,                   L"",                   S, F)
DEFINE_UNIT_TYPE(Time_Hours_T,             172, kTimeHours,                    L"",                   S, F)
DEFINE_UNIT_TYPE(RelTemp_T,                174, kRelTemp,                      L"RelTemp",            S, N)
DEFINE_UNIT_TYPE(GasInvRelativePressure_T, 175, kGasInvRelativePressure,       L"",                   S, N)
DEFINE_UNIT_TYPE(GasPressureInvSym_T,      176, kGasPressureInvSym,            L"",                   S, N)
DEFINE_UNIT_TYPE(Intrusion_T,              177, kIntrusion,                    L"Intrusion",          S, N)
DEFINE_UNIT_TYPE(IntrusionSpecific_T,      178, kIntrusionSpecific,            L"",                   S, N)
DEFINE_UNIT_TYPE(IntrusionEquil_T,         179, kIntrusionEquil,               L"",                   S, N)
DEFINE_UNIT_TYPE(GraphicSize_T,            180, kGraphicSize,                  L"",                   S, F)
DEFINE_UNIT_TYPE(GasAmountPerMin_T,        181, kGasAmountPerMin,              L"",                   S, N)
DEFINE_UNIT_TYPE(PercentPerMin_T,          182, kPercentPerMin,                L"",                   S, F)
DEFINE_UNIT_TYPE(PercentPerMinSquared_T,   183, kPercentPerMinSquared,         L"",                   S, F)
DEFINE_UNIT_TYPE(PercentFullScale_T,       184, kPercentFullScale,             L"",                   S, F)
DEFINE_UNIT_TYPE(PercentFullScalePerMin_T, 185, kPercentFullScalePerMin,       L"",                   S, F)
DEFINE_UNIT_TYPE(Current_T,                186, kCurrent,                      L"",                   S, F)
// clang-format on

#undef DEFINE_UNIT_TYPE

std::span<const CUnitsType* const> GetAllUnitTypes()
{
    // Lists the types in the order of the definitions above; a new type has to be added here as
    // well to be found through this list. The first call builds any type not used before. The
    // array is static because the returned span only refers to it.
    static const CUnitsType* const types[] = {
        &InvalidUnits_T::Instance(),           &SmallLength_T::Instance(),
        &SmallLength_Sqr_T::Instance(),        &SmallLength_Inv_T::Instance(),
        &CircleArea_T::Instance(),             &CircleArea_Inv_T::Instance(),
        &RelationValue_T::Instance(),          &Cumulative_T::Instance(),
        &Cumulative_Std_T::Instance(),         &Cumulative_Sieve_T::Instance(),
        &Volume_T::Instance(),                 &Volume_STP_T::Instance(),
        &Energy_T::Instance(),                 &SurfaceArea_T::Instance(),
        &Pressure_T::Instance(),               &Weight_T::Instance(),
        &Temperature_T::Instance(),            &Time_Minutes_T::Instance(),
        &Time_Seconds_T::Instance(),           &Time_MicroSeconds_T::Instance(),
        &Viscosity_T::Instance(),              &PressureRate_T::Instance(),
        &Pressure_Inv_T::Instance(),           &Pressure_Inv_Sqr_T::Instance(),
        &Mass_T::Instance(),                   &GasAmountAdsorbed_T::Instance(),
        &GasAmountAdsorbedAbs_T::Instance(),   &BJHPoreDim_T::Instance(),
        &GasPressure_T::Instance(),            &GasPressureRate_T::Instance(),
        &GasVacLevel_T::Instance(),            &GasPressureSym_T::Instance(),
        &AbsTemp_T::Instance(),                &AbsTempRate_T::Instance(),
        &AbsTempInternalC_T::Instance(),       &GasLogAmountAdsorbed_T::Instance(),
        &GasLogPressure_T::Instance(),         &GasLnPressure_T::Instance(),
        &GasRelativePressure_T::Instance(),    &GasAmountAdsorbedInv_T::Instance(),
        &BJHPoreDim_Inv_T::Instance(),         &DifferentialVolume_T::Instance(),
        &DifferentialArea_T::Instance(),       &GasOutgasRate_T::Instance(),
        &GasPo_T::Instance(),                  &freeSpaceVolume_T::Instance(),
        &Density_T::Instance(),                &GasPressureRateMin_T::Instance(),
        &GasPressureInv_T::Instance(),         &AbsAnlTemp_T::Instance(),
        &LengthVolume_T::Instance(),           &VolumeAbsolute_T::Instance(),
        &VolumeSpecific_T::Instance(),         &Area_T::Instance(),
        &Conductivity_T::Instance(),           &GaugePressure_T::Instance(),
        &Length_cm_T::Instance(),              &Area_cm_T::Instance(),
        &Volume_cm_T::Instance(),              &GaugePressureRate_T::Instance(),
        &Force_T::Instance(),                  &Height_T::Instance(),
        &Height_Sqr_T::Instance(),             &Percentage_T::Instance(),
        &GasSqrtPressure_T::Instance(),        &MolarEnergy_T::Instance(),
        &GasFlowRate_T::Instance(),            &TubeDiameter_T::Instance(),
        &AtomicArea_T::Instance(),             &Time_Hours_T::Instance(),
        &RelTemp_T::Instance(),                &GasInvRelativePressure_T::Instance(),
        &GasPressureInvSym_T::Instance(),      &Intrusion_T::Instance(),
        &IntrusionSpecific_T::Instance(),      &IntrusionEquil_T::Instance(),
        &GraphicSize_T::Instance(),            &GasAmountPerMin_T::Instance(),
        &PercentPerMin_T::Instance(),          &PercentPerMinSquared_T::Instance(),
        &PercentFullScale_T::Instance(),       &PercentFullScalePerMin_T::Instance(),
        &Current_T::Instance(),
    };
    return types;
}
