#pragma once
// The analyser's schematic texts: the analysis manifold for 2, 4 or 6 sample ports in
// three transducer variants, and the degas manifold. Each is a list of rows of
// characters ended by a null row; one character cell is 8 x 8 pixels of the view.

namespace schematic {

// Transducer variants of the analysis manifold.
enum class EVariant : char {
    LowRange = 'A',   // a low-range transducer is present
    TenTorrOnly = 'B',  // only the 10-torr transducer
    Neither = 'D',
};

inline constexpr int kAnalysisRowCount = 65;
inline constexpr int kDegasRowCount = 39;

// The analysis manifold's rows for the port count; null for a count other than 2, 4 or 6.
const char* const* AnalysisRows(int portCount, EVariant variant);
// The degas manifold's rows.
const char* const* DegasRows();

}  // namespace schematic
