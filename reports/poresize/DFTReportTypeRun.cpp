// The run of the DFT reports: one fit per isotherm (the sample first, then its
// overlays), each with the options stored in that isotherm's own sample; in an
// interactive window one fit per call, so that the idle-time queue spreads the work.
// Also the page count, titles and dispatch to the pages.
#include <algorithm>
#include <memory>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTModelList.h"
#include "conditions/points/PressureData.h"
#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/PoreReportRun.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/reflection/VXPoint.h"

namespace {

using NPoreReportRun::kSampleHeading;
using NPoreReportRun::kOverlayHeading;
using NPoreReportRun::kOverlayLead;
constexpr unsigned int kNoModels = 3351;
constexpr unsigned int kModelNotFound = 7381;
constexpr unsigned int kNoModelChosen = 37600;
// No kernel of the chosen type (and geometry) is installed at all, whatever model the
// record still names.
constexpr unsigned int kNoModelOfType = 37640;
constexpr unsigned int kNoSurfaceEnergyModelOfType = 37641;
// The editor's words for a DFT type and a geometry.
constexpr unsigned int kDFTTypeText = 3343;
constexpr unsigned int kClassicalTypeText = 3342;
constexpr unsigned int kSlitText = 3344;
constexpr unsigned int kCylinderText = 3345;
constexpr unsigned int kStatus3 = 7382;
constexpr unsigned int kKernelNotPrepared = 7383;
// The sample's or the dual sample's gas or temperature does not match the model.
constexpr unsigned int kWrongGas = 32940;
constexpr unsigned int kWrongTemperature = 32941;
constexpr unsigned int kWrongDualGas = 32942;
constexpr unsigned int kWrongDualTemperature = 32943;
constexpr unsigned int kErrorPageTitle = 8118;

using NPoreReportRun::kMaxDataCount;
using NPoreReportRun::kCompactPathChars;
constexpr int kOpenForReading = 3;
// The dual sample's points are those of its isotherm report; its exclusions are the
// dual-model report's own.
constexpr ReportID kIsothermReport = 102;
constexpr ReportID kDualModelReport = 125;

CNumVector<double> Vector(const std::vector<double>& values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), vector.begin());
    return vector;
}

// The library's entry of the same kind and identifier; an empty header when none.
CDFTModelSpecBase MatchingModel(const CDFTModelSpecBase& wanted)
{
    const CDFTModelList& models = CDFTModelList::Instance();
    const int index = models.IndexOf(wanted);
    if (index < 0 || models[static_cast<std::size_t>(index)] == nullptr)
        return CDFTModelSpecBase();
    return *models[static_cast<std::size_t>(index)];
}

// The isotherm of an opened sample as the reports see it.
struct SDualIsotherm {
    explicit SDualIsotherm(CGasAdsSample& sample) : reports(SampleTableReportList()), isotherm(&sample, reports)
    {
        if (CGasAdsCollectedData* data = sample.GetGasAdsCollectedData())
            data->FillGAD(isotherm);
    }
    CTableReportList reports;
    GAD isotherm;
};

}  // namespace

bool CDFTReportType::DualSampleExists() const
{
    return !m_dualSampleFile.IsEmpty() && CFileSpec(m_dualSampleFile).Exists();
}

std::unique_ptr<CGasAdsSample> CDFTReportType::OpenDualSample() const
{
    if (!DualSampleExists())
        return nullptr;
    std::unique_ptr<CGasAdsSample> sample = OpenGasAdsSample(CFileSpec(m_dualSampleFile), kOpenForReading);
    if (!sample || !sample->IsOpen())
        return nullptr;
    return sample;
}

void CDFTReportType::LoadDualSample()
{
    const std::unique_ptr<CGasAdsSample> sample = OpenDualSample();
    if (!sample)
        return;
    const SDualIsotherm dual(*sample);
    if (const CSampleInformationBase* info = sample->GetSampleInformation())
        m_dualSampleDescription = info->GetDescription(1);
    TDynamicTableBase<CVXPoint, 0> points;
    dual.isotherm.GetPointsInRange(points, NPressureData::relativePressure, kIsothermReport,
                                   dual.isotherm.PressureRange, GAD::Adsorption, false);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        m_dualPoints.emplace_back(points.GetAt(i).X(), points.GetAt(i).Y());
    // One flag per point kept above: the points left out must not shift the flags.
    dual.isotherm.GetExclusionsInRange(kIsothermReport, dual.isotherm.PressureRange, GAD::Adsorption, false,
                                       kDualModelReport, m_dualExclusions);
}

void CDFTReportType::FillCalcInput(SDFTCalcInput& input, const GAD* isotherm) const
{
    const auto* options =
        isotherm != nullptr ? dynamic_cast<const CDFTReportType*>(isotherm->GetReportType(GetReportNumber())) : nullptr;
    if (options == nullptr)
        return;
    input.lambda = options->m_regularization.GetValue();
    input.weighted = options->m_regularization.IsWeighted();
    input.adsorptive1 = isotherm->AdsorptiveName;
    input.temperature1 = isotherm->AnalysisTemperature;
    input.model1 = MatchingModel(options->m_modelSpec);
    std::vector<double> x;
    std::vector<double> y;
    isotherm->GetReportData(x, y, NPressureData::relativePressure, GetReportNumber(), *options->GetPressureRange(),
                            GAD::Adsorption);
    input.pressures1 = Vector(x);
    input.quantities1 = Vector(y);

    const std::unique_ptr<CGasAdsSample> sample = options->OpenDualSample();
    if (!sample)
        return;
    const SDualIsotherm dual(*sample);
    input.temperature2 = dual.isotherm.AnalysisTemperature;
    input.adsorptive2 = dual.isotherm.AdsorptiveName;
    input.model2 = MatchingModel(options->m_dualModelSpec);
    // Each overlay's dual isotherm is cut by that overlay's own range, like the rest of
    // its input.
    x.clear();
    y.clear();
    dual.isotherm.GetReportData(x, y, NPressureData::relativePressure, GetReportNumber(),
                                options->m_dualRelativePressure, GAD::Adsorption);
    input.pressures2 = Vector(x);
    input.quantities2 = Vector(y);
}

CStr CDFTReportType::GetCalcErrorText(std::int32_t status, const CDFTModelSpecBase& model)
{
    switch (status) {
    case 1:
    case 2: {
        // With no kernel of the record's kind installed there is nothing to choose, and the
        // name the record keeps (after the user turned to such a type or geometry) may be
        // that of an installed model of another kind: the kind is what is missing.
        if (!CDFTModelList::Instance().HasKind(model)) {
            const CStr type(model.GetDFTType() == DFTTypeDFT ? kDFTTypeText : kClassicalTypeText);
            if (model.GetCategory() != DFTCategoryPorosity)
                return CStr(LoadFormat(kNoSurfaceEnergyModelOfType) % type.ToWide());
            const CStr geometry(model.GetGeometry() == DFTGeometrySlit ? kSlitText : kCylinderText);
            return CStr(LoadFormat(kNoModelOfType) % type.ToWide() % geometry.ToWide());
        }
        // A model never chosen is no model missing from the library.
        if (model.GetIdentifier().IsEmpty())
            return CStr(kNoModelChosen);
        return CStr(LoadFormat(kModelNotFound) % model.GetIdentifier().ToWide());
    }
    case 3: return CStr(kStatus3);
    case CDFTCalc::NotMapped: return CStr(kKernelNotPrepared);
    case CDFTCalc::WrongGas1: return CStr(kWrongGas);
    case CDFTCalc::WrongTemperature1: return CStr(kWrongTemperature);
    case CDFTCalc::WrongGas2: return CStr(kWrongDualGas);
    case CDFTCalc::WrongTemperature2: return CStr(kWrongDualTemperature);
    default: return CStr();
    }
}

bool CDFTReportType::IsCalculationComplete(const GADList& isotherms) const
{
    return m_results.size() == static_cast<std::size_t>(GetDataItemCount(isotherms)) &&
           m_candidates.size() == CDFTRegularization::ValueCount;
}

bool CDFTReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    // Stepwise, a result list longer than the count (overlays switched off since) could
    // never complete: it starts over too.
    if (!IsInteractive() || IsCalculationComplete(isotherms) || HasNoResults() || m_results.size() > count) {
        ClearResults();
        m_dualPoints.clear();
        m_dualExclusions.clear();
        m_dualSampleDescription.Empty();
        if (IsDualModel() && DualSampleExists())
            LoadDualSample();
    }
    m_hasErrors = false;
    m_showPages = true;

    if (IsInteractive()) {
        if (m_results.size() < count) {
            SDFTCalcInput input;
            FillCalcInput(input, isotherms.GetAt(static_cast<std::uint16_t>(m_results.size())));
            m_results.push_back(std::make_shared<CDFTCalc>(input));
        } else if (m_candidates.size() < CDFTRegularization::ValueCount) {
            SDFTCalcInput input;
            FillCalcInput(input, isotherms.GetAt(0));
            input.lambda = m_regularization.GetValueAt(static_cast<unsigned>(m_candidates.size()));
            m_candidates.push_back(std::make_shared<CDFTCalc>(input));
        }
        return true;
    }

    for (unsigned int f = 0; f < count; ++f) {
        // Past the list's end the isotherm is missing: its input stays empty and fails.
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(f));
        if (f == 0) {
            const CStr heading(kSampleHeading);
            if (!(m_lastNote == heading)) {
                AddError(heading);
                m_lastNote = heading;
            }
            if (CDFTModelList::Instance().empty())
                AddError(kNoModels);
        } else {
            CStr note(kOverlayHeading);
            if (isotherm != nullptr)
                note += isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            if (std::none_of(m_overlayNotes.begin(), m_overlayNotes.end(),
                             [&](const CStr& seen) { return seen == note; })) {
                AddError(kOverlayLead);
                AddError(note);
                auto free = std::find_if(m_overlayNotes.begin(), m_overlayNotes.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (free != m_overlayNotes.end())
                    *free = note;
            }
        }

        SDFTCalcInput input;
        FillCalcInput(input, isotherm);
        auto result = std::make_shared<CDFTCalc>(input);
        m_results.push_back(result);
        if (result->GetStatus() != CDFTCalc::Fitted) {
            m_hasErrors = true;
            AddError(GetCalcErrorText(result->GetStatus(), m_modelSpec));
            if (f == 0) {
                // Without the sample's own fit there is nothing to show.
                m_showPages = false;
                break;
            }
        }
    }
    return true;
}

bool CDFTReportType::UsesAllDataItems() const
{
    for (const CBaseReport* entry : *m_subReports) {
        const auto* page = dynamic_cast<const CDFTSubReport*>(entry);
        if (page != nullptr && page->OverlaysSamples())
            return true;
    }
    return false;
}

int CDFTReportType::GetPageCount() const
{
    int count = m_hasErrors ? 1 : 0;
    if (m_showPages) {
        for (const CBaseReport* entry : *m_subReports)
            count += entry != nullptr && entry->IsSelected() ? 1 : 0;
    }
    return count;
}

CDFTSubReport* CDFTReportType::SubReportOfPage(int page) const
{
    if (page < 0)
        return nullptr;
    for (CBaseReport* entry : *m_subReports) {
        if (entry != nullptr && entry->IsSelected() && page-- == 0)
            return dynamic_cast<CDFTSubReport*>(entry);
    }
    return nullptr;
}

std::uint16_t CDFTReportType::FindEnabledSubReport(int n) const
{
    int seen = 0;
    for (std::uint16_t index = 0; index < m_subReports->GetCount(); ++index) {
        const CBaseReport* entry = m_subReports->GetAt(index);
        if (entry != nullptr && entry->IsSelected() && seen++ == n)
            return index;
    }
    return 0;
}

CStr CDFTReportType::GetPageTitle(int page) const
{
    CStr title = GetName() + u" ";
    if (m_hasErrors && page == 0)
        return title + CStr(kErrorPageTitle);
    const CBaseReport* entry = m_subReports->GetAt(FindEnabledSubReport(m_hasErrors ? page - 1 : page));
    return entry != nullptr ? title + entry->GetName() : title;
}

CReportDataItemBase* CDFTReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                               GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    after = AddValidationNotice(isotherms, report, after);
    if (m_hasErrors && page == 0) {
        // The error table is titled with the report's name, not its options title.
        CReportTableData* errors = DoError(report, model, after);
        if (errors != nullptr)
            errors->SetTitle(GetName());
        return errors;
    }
    CDFTSubReport* subReport = SubReportOfPage(m_hasErrors ? page - 1 : page);
    if (subReport == nullptr)
        return after;
    return subReport->Generate(*this, isotherms, m_results, report, model, after);
}
