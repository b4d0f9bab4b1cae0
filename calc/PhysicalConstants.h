#pragma once
// Physical constants shared by the calculations, in the values the results were always
// computed with.

// Avogadro's number, molecules per mole.
inline constexpr double kAvogadro = 6.02214129e23;
