#pragma once
// String ids of the MP micropore report. Where the id a name is composed from already
// holds another text in the program, the shared text of its own id stands in for it.

namespace NMPTextIds {

inline constexpr unsigned int kUnknown = 3433;
inline constexpr unsigned int kNone = 3590;
inline constexpr unsigned int kOverlaySamples = 32683;
inline constexpr unsigned int kPoreVolume = 32689;
inline constexpr unsigned int kPore = 32680;
inline constexpr unsigned int kCumulative = 3584;
inline constexpr unsigned int kIncremental = 32681;
inline constexpr unsigned int kPoreArea = 3585;
inline constexpr unsigned int kDVdD = 8777;
inline constexpr unsigned int kDAdD = 8779;
inline constexpr unsigned int kImported = 3598;
inline constexpr unsigned int kHydraulicRadius = 8819;
inline constexpr unsigned int kFourVOverA = 3591;
inline constexpr unsigned int kTabularReport = 3567;
inline constexpr unsigned int kSummaryItem = 3578;

// Member names of the description.
inline constexpr unsigned int kTypeText = 3410;
inline constexpr unsigned int kColumns = 3589;
inline constexpr unsigned int kGraphs = 32688;
inline constexpr unsigned int kReportPages = 32303;
inline constexpr unsigned int kPlot = 3597;
inline constexpr unsigned int kType = 3465;
inline constexpr unsigned int kThicknessCurve = 8776;
inline constexpr unsigned int kRange = 3566;
inline constexpr unsigned int kPressure = 3514;

// Identity.
inline constexpr unsigned int kEditorTemplate = 5144;
inline constexpr unsigned int kReportName = 5951;
inline constexpr unsigned int kErrorTitle = 5949;

// Messages.
inline constexpr unsigned int kNoResult = 5966;
inline constexpr unsigned int kTooManyPoints = 33150;
inline constexpr unsigned int kSampleHeading = 5422;
inline constexpr unsigned int kOverlayHeading = 5416;
inline constexpr unsigned int kOverlayLead = 5417;
inline constexpr unsigned int kCompleted = 5420;
inline constexpr unsigned int kFailedMark = 5421;

// Choice texts of the column chooser and names in the options listing.
inline constexpr unsigned int kHydraulicRadiusChoice = 5967;
inline constexpr unsigned int kFirstColumnChoice = 5970;  // 5970 to 5976: values 0 to 6
inline constexpr unsigned int kBoundariesChoice = 5977;
inline constexpr unsigned int kFirstOverlayName = 5980;  // 5980 to 5986: values 0 to 6

}  // namespace NMPTextIds
