#pragma once
// What the user answered in the method wizard, and what a new method document does with
// the answers. The method's sections (degas, analysis conditions, report types) rank
// above the wizard's window, so the wizard asks the method it made to fill itself.

#include <array>
#include <cstdint>

#include "core/files/FileSpec.h"

// The report items the wizard offers, in list order.
enum EMethodReportItem : int {
    kMicroporeItem = 0,    // HK and DFT pore size
    kBetItem = 1,          // BET
    kTPlotItem = 2,        // t-plot
    kSaturationItem = 3,   // points up to saturation, no report
    kAdsorptionItem = 4,   // BJH adsorption: the full adsorption branch
    kDesorptionItem = 5,   // BJH desorption
    kReportItemCount = 6,
};

// The adsorptive the chosen file holds.
enum class EMethodAdsorptiveKind : int { Nitrogen = 0, Krypton = 1, Other = 2 };

struct SMethodWizardAnswers {
    // Materials 0 to 6 have recipes; 7 (no choice) matches none.
    static constexpr int kNoMaterial = 7;

    int material = kNoMaterial;
    int morphology = 0;
    double degasTemperature = 300.0;  // base units of DSoakTemp
    EMethodAdsorptiveKind adsorptiveKind = EMethodAdsorptiveKind::Other;
    // The adsorptive of the analysis (resolved: it exists on disk).
    CFileSpec adsorptiveFile;
    // Item n is listed for the material and checked.
    std::array<bool, kReportItemCount> reports{};

    bool Has(int item) const { return item >= 0 && item < kReportItemCount && reports[static_cast<std::size_t>(item)]; }
    bool IsKrypton() const { return adsorptiveKind == EMethodAdsorptiveKind::Krypton; }
};

// A method document the wizard can fill.
class IWizardFilledMethod {
public:
    // Fills the newly created method from the answers; false when a recipe failed.
    virtual bool FillFromWizard(const SMethodWizardAnswers& answers) = 0;

protected:
    ~IWizardFilledMethod() = default;
};
