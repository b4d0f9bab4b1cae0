#pragma once
// The factor that turns a monolayer capacity (cm3 STP) and a molecule's cross-section
// (nm2) into a surface area (m2): molecules per cm3 STP are kAvogadro / kMolarVolume,
// with the 1e-18 of nm2 folded into the molar volume. The single-point BET area and the
// Langmuir area both use it.

namespace NAreaConstants {

inline constexpr double kAvogadro = 6.02214129e23;
inline constexpr double kMolarVolume = 2.2414e22;

}  // namespace NAreaConstants
