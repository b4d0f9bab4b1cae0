#pragma once
// The per-file flags (options of the program that created the holding document) that
// the adsorptive record, its editors and its report test, and the header attribute that
// carries an adsorptive file's dosing mode.

#include <cstdint>

namespace NAdsorptiveFlags {

constexpr std::int32_t kFlagCompressibilitySwitch = 7168;  // the compressibility switch is shown
constexpr std::int32_t kFlagMfcGasConstant = 7169;         // MFC gas constant edited and reported
constexpr std::int32_t kFlagGasMixture = 7170;             // gas-mixture controls and rows
constexpr std::int32_t kFlagPsatTableReported = 7171;      // the Psat table in the report
constexpr std::int32_t kFlagCompressibilityChoices = 7172; // choice of the compressibility correction
constexpr std::int32_t kFlagDosingMode1 = 7173;            // dosing mode 1 offered
constexpr std::int32_t kFlagDosingMode2 = 7174;            // dosing modes 1 and 2 offered
constexpr std::int32_t kFlagVaporMode = 7175;              // vapour mode offered
constexpr std::int32_t kFlagDosingOptionRows = 7176;       // dosing options reported; mode 2's caption
constexpr std::int32_t kFlagDosingModeRow = 7177;          // the dosing mode reported
constexpr std::int32_t kFlagManifoldNotifyMask = 7178;     // manifold-pressure field's own mask
constexpr std::int32_t kFlagFluidModelProperties = 7179;   // saturation and liquid volume from the model
constexpr std::int32_t kFlagManifoldLimit = 7180;          // manifold-pressure limit of older models
constexpr std::int32_t kFlagEnteredNonideality = 7181;     // the nonideality factor is entered
constexpr std::int32_t kFlagHighManifoldPressure = 7182;   // default manifold pressure 1050
constexpr std::int32_t kFlagHardSphereReported = 7183;     // hard-sphere diameter reported
constexpr std::int32_t kFlagKeepVaporOption = 7184;        // the vapour option is kept
constexpr std::int32_t kValueDosingMode = 7185;            // the number in mode 2's caption

// Header attribute 11 of an adsorptive file: its dosing mode as a decimal number.
constexpr std::uint16_t kDosingModeAttribute = 11;

}  // namespace NAdsorptiveFlags
