#pragma once
// String ids of the BJH and Dollimore-Heal report options' texts. Where an id of the
// enumerations' texts already named something else, the text has an id of its own.

namespace NBJHTextIds {

inline constexpr unsigned int kAveragePoreWidth = 3642;
inline constexpr unsigned int kFourVOverA = 3591;
inline constexpr unsigned int kIncremental = 32681;
inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kRelative = 3543;
inline constexpr unsigned int kInterval = 32682;
inline constexpr unsigned int kTabularReport = 3567;
inline constexpr unsigned int kSummaryItem = 3578;
inline constexpr unsigned int kFixedPoreTable = 32684;
inline constexpr unsigned int kCalculatedIntervals = 32685;
inline constexpr unsigned int kStandard = 3586;
inline constexpr unsigned int kKrukJaroniecSayari = 8774;
inline constexpr unsigned int kFaas = 8775;
inline constexpr unsigned int kFromLargest = 3587;
inline constexpr unsigned int kFromSmallest = 3588;

// Member names of the change record.
inline constexpr unsigned int kThicknessCurve = 8776;
inline constexpr unsigned int kHalsey = 8770;
inline constexpr unsigned int kHarkins = 8771;
inline constexpr unsigned int kCarbon = 8772;
inline constexpr unsigned int kBroekhoff = 8773;
inline constexpr unsigned int kUserDefined = 3615;
inline constexpr unsigned int kLowerLimit = 3549;
inline constexpr unsigned int kUpperLimit = 3550;
inline constexpr unsigned int kFraction = 3583;
inline constexpr unsigned int kPages = 32686;
inline constexpr unsigned int kSmoothing = 3555;
inline constexpr unsigned int kCorrection = 3592;
inline constexpr unsigned int kAdsorbateFactors = 32687;
inline constexpr unsigned int kColumns = 3589;
inline constexpr unsigned int kGraphs = 32688;
inline constexpr unsigned int kRange = 3566;

}  // namespace NBJHTextIds
