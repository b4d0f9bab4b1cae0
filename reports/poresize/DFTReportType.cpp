/*
 * Holds the options of a DFT report: the model, the regularization, the pressure range, the list
 * of pages and the dual sample, and reads and writes them as one body. Both constructors go
 * through Build, which makes the page list that defaults, size and storage later rely on. Pages
 * are known by their position, so the builders, the mapping of old lists and the stored form must
 * agree on the order.
 */
#include "reports/poresize/DFTReportType.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "calc/dft/DFTModelList.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "sample/document/GasAdsSample.h"

namespace {

constexpr unsigned int kOptionsTitleSuffix = 7398;
// Where the ten pages of the oldest pore-width list go in today's twelve; the
// dS/dW (4) and dV/dW (8) graphs came later.
constexpr std::uint16_t kOldPagePositions[CDFTReportType::kOldPoreListCount] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
// The two places kOldPagePositions leaves out. Together the two tables name each place from 0 to
// 11 once, and a change to the page order must keep it so.
constexpr std::uint16_t kNewerPages[] = {4, 8};

}  // namespace

CDFTReportType::CDFTReportType(const SDFTTypeConstants& constants, CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex), m_constants(constants)
{
    Build();
}

CDFTReportType::CDFTReportType(const SDFTTypeConstants& constants, Hub* hub, const CFileSpec& spec, int codeMode,
                               std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex), m_constants(constants)
{
    Build();
}

// Destroying a unique_ptr needs the complete type it points to, and the page classes are included
// here.
CDFTReportType::~CDFTReportType() = default;

void CDFTReportType::Build()
{
    m_subReports = MakeSubReports();
    m_smoothingGraph = std::make_unique<CDFTGoodnessVsSmoothing>(this);
    ResetModel(m_modelSpec);
    // A dual model starts without overlays, and SetShowOverlays below refuses later requests to
    // turn them on.
    if (IsDualModel())
        CReportType::SetShowOverlays(false);
}

// Makes a fresh list with pages in their initial state, both for a new report and as the target of
// a read. The count given to the list must match what the builder fills: 12 places for pore
// widths, 7 for surface energies.
std::unique_ptr<CBaseReportList> CDFTReportType::MakeSubReports()
{
    auto list = std::make_unique<CBaseReportList>(IsPoreWidthType() ? kPoreListCount : kSurfaceEnergyListCount, true);
    if (IsPoreWidthType())
        BuildPoreSubReports(*list);
    else
        BuildSurfaceEnergySubReports(*list);
    return list;
}

// The order fixes the positions: tables at 0 and 1, area graphs at 2 to 5, volume graphs at 6 to
// 9, fit pages at 10 and 11. Moving a page means changing kOldPagePositions and kNewerPages too.
void CDFTReportType::BuildPoreSubReports(CBaseReportList& list)
{
    const std::int32_t category = GetModelCategory();
    using G = CDFTResultGraph;
    std::uint16_t index = 0;
    list.SetAt(index++, new CDFTPoreResultTable());
    list.SetAt(index++, new CDFTIsothermTable());
    for (G::EType type : {G::CumulativeArea, G::IncrementalArea, G::DifferentialArea, G::LogDifferentialArea})
        list.SetAt(index++, new G(category, type, nullptr));
    // The pore-volume graphs may overlay the imported pore distributions of the report.
    for (G::EType type : {G::CumulativeVolume, G::IncrementalVolume, G::DifferentialVolume, G::LogDifferentialVolume})
        list.SetAt(index++, new G(category, type, this));
    list.SetAt(index++, new CDFTGoodnessOfFitGraph(true));
    list.SetAt(index++, new CDFTGoodnessOfFitGraph(false));
}

// Surface energies have neither volume graphs nor a logarithmic differential, and no graph here
// receives the report as a source of overlays.
void CDFTReportType::BuildSurfaceEnergySubReports(CBaseReportList& list)
{
    const std::int32_t category = GetModelCategory();
    using G = CDFTResultGraph;
    std::uint16_t index = 0;
    list.SetAt(index++, new CDFTSurfaceEnergyResultTable());
    list.SetAt(index++, new CDFTIsothermTable());
    for (G::EType type : {G::CumulativeArea, G::IncrementalArea, G::DifferentialArea})
        list.SetAt(index++, new G(category, type, nullptr));
    list.SetAt(index++, new CDFTGoodnessOfFitGraph(true));
    list.SetAt(index++, new CDFTGoodnessOfFitGraph(false));
}

// The ten pages as version 1 stored them, needed only to read such a list. The plain differential
// graphs are absent, so the logarithmic area graph is at 4 here and at 5 in today's list.
std::unique_ptr<CBaseReportList> CDFTReportType::MakeOldPoreSubReports()
{
    const std::int32_t category = GetModelCategory();
    using G = CDFTResultGraph;
    auto list = std::make_unique<CBaseReportList>(kOldPoreListCount, true);
    std::uint16_t index = 0;
    list->SetAt(index++, new CDFTPoreResultTable());
    list->SetAt(index++, new CDFTIsothermTable());
    for (G::EType type : {G::CumulativeArea, G::IncrementalArea, G::LogDifferentialArea})
        list->SetAt(index++, new G(category, type, nullptr));
    for (G::EType type : {G::CumulativeVolume, G::IncrementalVolume, G::LogDifferentialVolume})
        list->SetAt(index++, new G(category, type, this));
    list->SetAt(index++, new CDFTGoodnessOfFitGraph(true));
    list->SetAt(index++, new CDFTGoodnessOfFitGraph(false));
    return list;
}

CStr CDFTReportType::GetName() const { return CStr(m_constants.nameId); }
CStr CDFTReportType::GetTypeName() const { return CStr(m_constants.typeName); }

CStr CDFTReportType::GetOptionsTitle() const
{
    CStr title = GetName();
    title += CStr(kOptionsTitleSuffix);
    return title;
}

// Asking for overlays on a dual model is quietly turned into false.
void CDFTReportType::SetShowOverlays(bool show)
{
    CReportType::SetShowOverlays(show && !IsDualModel());
}

// Writes into the argument and not into a member, because it serves both the main and the dual
// model. The result is a slit model of the report's category with empty texts.
void CDFTReportType::ResetModel(CDFTModelSpec& spec) const
{
    spec.Set(GetModelCategory(), DFTTypeDFT, DFTGeometrySlit, 0.0, CStr(), CStr());
}

// Also used after reading version 1, which stores nothing about a dual sample.
void CDFTReportType::ResetDual()
{
    m_dualSampleFile.Empty();
    ResetModel(m_dualModelSpec);
    m_dualRelativePressure.Set(kDualRangeLower, 1.0, 1);
}

void CDFTReportType::SetDefaults()
{
    m_regularization.SetDefaults();
    GetPressureRange()->SetDefaults();
    // Set after the range's own defaults, so that the zero minimum stands.
    GetPressureRange()->SetMin(0.0);
    if (m_subReports)
        m_subReports->SetDefaults();
    // The reset must come first: TakeInstalledModel leaves the record untouched when it finds
    // nothing, and a model chosen earlier would otherwise survive.
    ResetModel(m_modelSpec);
    TakeInstalledModel();
    ResetDual();
}

void CDFTReportType::TakeInstalledModel()
{
    // A new sample's report starts with a kernel that ships for its adsorptive, so that it
    // prints without the user first finding one: cylindrical pores, as the BJH report
    // assumes, where the library has them. Nothing fits: the record stays without a model.
    const CGasAdsSample* sample = nullptr;
    // Climbs from owner to owner until a section is a gas adsorption sample. A report outside such
    // a sample ends with an empty gas name and returns below.
    for (const CCoordSubset* section = GetParent(); section != nullptr && sample == nullptr;
         section = section->GetParent())
        sample = dynamic_cast<const CGasAdsSample*>(section);
    const CAnalysisCondAdsorptiveData* adsorptive = sample != nullptr ? sample->GetAnalysisAdsorptive() : nullptr;
    const CStr gas = adsorptive != nullptr ? adsorptive->GetAdsorptiveName() : CStr();
    if (gas.IsEmpty())
        return;
    const CDFTModelList& models = CDFTModelList::Instance();
    const int index = models.IndexOfFitting(GetModelCategory(), gas, 0.0, DFTGeometryCylinder);
    if (index >= 0 && models[static_cast<std::size_t>(index)] != nullptr)
        m_modelSpec = *models[static_cast<std::size_t>(index)];
}

// Adds up the same seven parts that WriteBody writes, plus one byte. A part added to the body must
// be added here as well.
std::size_t CDFTReportType::GetStoredSize() const
{
    return 1 + m_regularization.GetStoredSize() + m_modelSpec.GetStoredSize() +
           GetPressureRange()->GetStoredSize() + m_subReports->GetStoredSize() +
           static_cast<std::size_t>(m_dualSampleFile.GetStreamSize()) + m_dualModelSpec.GetStoredSize() +
           m_dualRelativePressure.GetStoredSize();
}

// Reads into a list of its own and replaces m_subReports only at the end, so a failed read leaves
// the report with the pages it had. Version 1 pore reports take the way through the old list;
// surface energy reports of that version are read into today's list directly.
bool CDFTReportType::ReadSubReports(std::istream& in, std::uint8_t version)
{
    const bool oldList = version == 1 && IsPoreWidthType();
    std::unique_ptr<CBaseReportList> read = oldList ? MakeOldPoreSubReports() : MakeSubReports();
    // Remembers the pages before the read so that a replaced one can be noticed. These pointers
    // are only compared, as a page exchanged during the read may no longer exist.
    std::vector<const CBaseReport*> made(read->begin(), read->end());
    if (read->Read(in) == 0)
        return false;
    // Every page must still be the one made for its place: the pages are called by
    // their position, so a list of another length or with an empty or foreign entry
    // cannot stand.
    if (read->GetCount() != made.size()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    for (std::uint16_t index = 0; index < read->GetCount(); ++index) {
        if (read->GetAt(index) == nullptr || read->GetAt(index) != made[index]) {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    if (!oldList) {
        m_subReports = std::move(read);
        return true;
    }
    // Each old page hands its options to the page of the same class in its new place
    // (the list owns its pages and gives none away).
    std::unique_ptr<CBaseReportList> current = MakeSubReports();
    // The options travel through a stream in memory: old page 7, the logarithmic volume graph, is
    // written out and read by page 9. Each page gets a new stream, so nothing left over from one
    // reaches the next.
    for (std::uint16_t index = 0; index < kOldPoreListCount; ++index) {
        std::stringstream image;
        if (!read->GetAt(index)->Write(image) || !current->GetAt(kOldPagePositions[index])->Read(image)) {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    // Pages the old list did not have are switched off, so that an old report does not gain two
    // graphs.
    for (std::uint16_t index : kNewerPages)
        current->GetAt(index)->SetSelected(false);
    m_subReports = std::move(current);
    return true;
}

// Follows the order of WriteBody, with two differences for older data: versions below kVersion
// begin with titles that are skipped, and version 1 ends after the page list, so its dual part is
// reset instead of read.
std::uint16_t CDFTReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < kVersion)
        SkipLegacyReportTitles(in);
    m_regularization.Read(in);
    m_modelSpec.Read(in);
    GetPressureRange()->Read(in);
    ReadSubReports(in, version);
    if (version == 1) {
        ResetDual();
        return StreamOk(in);
    }
    m_dualSampleFile.Read(in);
    m_dualModelSpec.Read(in);
    m_dualRelativePressure.Read(in);
    return StreamOk(in);
}

// Writes the current layout whatever version was read: no old titles, and the dual part even when
// the model is not dual. ReadBody depends on exactly this order.
std::uint16_t CDFTReportType::WriteBody(std::ostream& out) const
{
    m_regularization.Write(out);
    m_modelSpec.Write(out);
    GetPressureRange()->Write(out);
    m_subReports->Write(out);
    m_dualSampleFile.Write(out);
    m_dualModelSpec.Write(out);
    m_dualRelativePressure.Write(out);
    return StreamOk(out);
}
