#pragma once
// String ids of the Horvath-Kawazoe report's change-record names and enumeration texts,
// and of the texts more than one of its pages writes. Where an id first given to a text
// already names something else, the text takes the id the other pore-size reports gave
// it, or one of its own.

namespace NHKTextIds {

inline constexpr unsigned int kUnknown = 3433;
inline constexpr unsigned int kNone = 3590;
inline constexpr unsigned int kCalculated = 3461;
inline constexpr unsigned int kEntered = 3460;
inline constexpr unsigned int kSlit = 3623;
inline constexpr unsigned int kCylinder = 3624;
inline constexpr unsigned int kSphere = 3625;
inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kRelative = 3543;
inline constexpr unsigned int kAbsolute = 3544;
inline constexpr unsigned int kQuantityAdsorbed = 8804;
inline constexpr unsigned int kPoreWidth = 33100;      // in place of 3557
inline constexpr unsigned int kPore = 32680;           // in place of 3581
inline constexpr unsigned int kPoreVolume = 32689;     // in place of 3525
inline constexpr unsigned int kCumulative = 3584;
inline constexpr unsigned int kDerivative = 8777;
inline constexpr unsigned int kOverlaySamples = 32683; // in place of 3434
inline constexpr unsigned int kImported = 3598;
inline constexpr unsigned int kTabularReport = 3567;
inline constexpr unsigned int kSummaryItem = 3578;

// Member names.
inline constexpr unsigned int kReports = 3564;
inline constexpr unsigned int kInteraction = 8810;
inline constexpr unsigned int kGeometry = 3614;
inline constexpr unsigned int kCorrection = 3592;
inline constexpr unsigned int kChenYang = 8811;
inline constexpr unsigned int kPhysicalParameters = 3468;
inline constexpr unsigned int kColumns = 3589;
inline constexpr unsigned int kPlots = 32688;          // in place of 3559
inline constexpr unsigned int kRange = 3566;
inline constexpr unsigned int kSmoothing = 3555;
inline constexpr unsigned int kPlot = 3597;
inline constexpr unsigned int kType = 3465;

// Texts of the pages and the options listing.
inline constexpr unsigned int kCumulativeTitle = 5920;
inline constexpr unsigned int kDerivativeTitle = 5921;
inline constexpr unsigned int kTooFewPoints = 5930;
inline constexpr unsigned int kDensityUnit = 5843;
inline constexpr unsigned int kEnteredUnit = 5012;

}  // namespace NHKTextIds
