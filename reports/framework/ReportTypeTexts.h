#pragma once
// String ids of texts the report types share, where the ids the report types were first
// given name other texts elsewhere (a unit label, a point's exclusions, spectra, a DFT
// category, thickness-curve and adsorptive captions).

namespace NReportTypeTexts {

constexpr unsigned int kCheckPassed = 32302;        // in place of 1061
constexpr unsigned int kReportPages = 32303;        // in place of 3564
constexpr unsigned int kIsothermPlot = 32304;       // in place of 3523
constexpr unsigned int kSurfaceArea = 32305;        // in place of 3627
constexpr unsigned int kPassFailTests = 32306;      // in place of 8783
constexpr unsigned int kDesorption = 32307;         // in place of 8784
constexpr unsigned int kBET = 32308;                // in place of 8785
// "%s not generated.": the notice of a report that could not be initialised.
constexpr unsigned int kNotGenerated = 32309;

}  // namespace NReportTypeTexts
