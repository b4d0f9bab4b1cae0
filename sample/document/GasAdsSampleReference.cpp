// Reference files made from a sample's isotherm: alpha-s tables ("*.ALS"), written here,
// and thickness curves ("*.THK"), written by the surface-area dialog the host runs.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "conditions/points/PressureData.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/numeric/Akima.h"
#include "platform/AtomicFile.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/ReferenceExportHost.h"
#include "sample/document/SampleReportCatalogue.h"

namespace {

// Turns the adsorption branch of a sample's isotherm into a text table of relative pressure
// against the quantity adsorbed, divided by its interpolated value at 0.4, and leaves thickness
// curves to a dialog run by the host. Opening a sample registers both file types as pairs of kind
// and wildcard, and the export finds the kind by matching the target's extension against them. The
// table is made from the host's active sample, which need not be the object the export was called
// on. When the table cannot be made, the user gets a warning with the target's path and the caller
// gets false.
constexpr std::int32_t kAlphaSKind = 9;
constexpr std::int32_t kThicknessKind = 10;

// Messages, each with the target's path.
constexpr unsigned int kNoAdsorptionPoints = 34251;
constexpr unsigned int kNoReferenceQuantity = 34252;
constexpr unsigned int kFileError = 5593;

// The relative pressure the quantities adsorbed are divided by the value at.
constexpr double kReferencePressure = 0.4;
constexpr int kPressureDigits = 9;
constexpr int kRatioDigits = 4;

void Warn(unsigned int format, const CFileSpec& file)
{
    CLogMessage().Warning(CStr(LoadFormat(format) % file.GetFullPath().ToWide()));
}

// The number in the general format with the significant digits, whatever the locale.
void AppendNumber(std::string& text, double value, int digits)
{
    char buffer[64];
    // General format with a precision counts significant digits, not decimals, and drops trailing
    // zeros: with 4 digits, 1.23456 becomes 1.235 and 0.5 stays 0.5. No terminating null is
    // written, so the append must stop at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    text.append(buffer, result.ptr);
}

}  // namespace

void CGasAdsSample::RegisterReferenceTypes()
{
    AddReferenceFileType({kThicknessKind, CStr(u"*.THK")});
    AddReferenceFileType({kAlphaSKind, CStr(u"*.ALS")});
}

void CGasAdsSample::OnOpened()
{
    CSampleBase::OnOpened();
    RegisterReferenceTypes();
}

std::set<std::int32_t> CGasAdsSample::GetExportTypes() const
{
    std::set<std::int32_t> types;
    for (const ReferenceFileType& type : GetReferenceFileTypes())
        types.insert(type.first);
    return types;
}

bool CGasAdsSample::ExportReferenceFile(const CFileSpec& file, IReferenceExportHost& host)
{
    std::vector<ReferenceFileType> kinds = GetReferenceFileTypes();
    // Sorts a copy by kind, so that the lowest kind decides if a target matches more than one
    // wildcard, whatever the order of registration.
    std::sort(kinds.begin(), kinds.end(),
              [](const ReferenceFileType& a, const ReferenceFileType& b) { return a.first < b.first; });
    for (const auto& [kind, wildcard] : kinds) {
        if (!file.HasExtensionOf(wildcard))
            continue;
        CGasAdsSample* active = host.GetActiveSample();
        if (active == nullptr || active->GetBlockId() != CGasAdsSample::kTypeId)
            return false;
        if (kind == kThicknessKind)
            return host.RunThicknessCurveDialog(*active, file);
        if (kind == kAlphaSKind)
            return active->ExportAlphaSTable(file);
    }
    return false;
}

bool CGasAdsSample::ExportAlphaSTable(const CFileSpec& file)
{
    GAD isotherm(this, SampleTableReportList());
    const bool filled = FillIsotherm(isotherm);
    const std::uint16_t first = isotherm.GetBranchStart(true);
    const std::uint16_t end = isotherm.GetBranchEnd(true);
    // The branch is the half-open row range from first to end; equal bounds, such as 3 and 3, mean
    // it holds no point.
    if (!filled || end <= first) {
        Warn(kNoAdsorptionPoints, file);
        return false;
    }
    TDynamicTableBase<CVXPoint, 0> pairs;
    for (std::uint16_t row = first; row < end; ++row) {
        const CPressureData& point = isotherm.Points.GetRow(row);
        pairs.Append(CVXPoint(*point.GetColumn(NPressureData::relativePressure),
                              *point.GetColumn(NPressureData::volumeAdsorbed)));
    }
    CAkima curve;
    curve.Build(pairs, pairs.GetCount(), 0, CAkima::DefaultMaxNodes);
    // The measured points need not include one at exactly 0.4, so the divisor is read from the
    // Akima curve through them.
    const double reference = curve.Evaluate(kReferencePressure);
    // Dividing by nothing, or by a negative amount, gives no table a report could use.
    if (!curve.IsBuilt() || !std::isfinite(reference) || !(reference > 0.0)) {
        Warn(kNoReferenceQuantity, file);
        return false;
    }
    std::string text;
    for (std::uint16_t i = 0; i < pairs.GetCount(); ++i) {
        AppendNumber(text, pairs[i].X(), kPressureDigits);
        text += '\t';
        // With a reference of 40, a point of 30 at pressure 0.25 gives the line "0.25", tab,
        // "0.75"; a ratio of 1 marks the quantity at the reference pressure.
        AppendNumber(text, pairs[i].Y() / reference, kRatioDigits);
        text += "\r\n";
    }
    // The whole table is in memory before the target is touched, so the earlier refusals leave an
    // existing file as it was.
    if (!platform::WriteFileAtomically(file.GetFullPath().ToUtf8(), text)) {
        Warn(kFileError, file);
        return false;
    }
    return true;
}
