/*
 * Builds the isotherm list of a report run and, given a model, has the installed writer fill it.
 * The constructor does all the work in order: the sample, the overlay positions, then the writer,
 * which so finds a complete list. Opened overlay documents stay in m_overlays because their
 * isotherms point into them, and problems collect as text lines without stopping the run.
 */
#include "sample/document/GasAdsReportGen.h"

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/model/items/ReportModel.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

constexpr unsigned kOverlayMissingFormat = 2629;
constexpr unsigned kOverlayFileLabel = 2183;
constexpr unsigned kReportWithoutPagesText = 6456;
constexpr unsigned kReportWithoutPagesFormat = 6458;

}  // namespace

CGasAdsReportGen::CGasAdsReportGen(CGasAdsSample& sample, CReportModel* model) : m_sample(sample)
{
    AddSampleIsotherm();
    for (int position = 0; position < kOverlayPositions; ++position)
        AddOverlayIsotherm(position);
    if (model == nullptr)
        return;
    SetMayAskUser(model->MayAskUser());
    // With no writer installed the model is left unwritten and the list still stands.
    if (const SampleReportWriter& write = GetSampleReportWriter())
        write(*this, *model);
}

// The isotherms go before the documents they point into.
CGasAdsReportGen::~CGasAdsReportGen()
{
    // Members, m_overlays among them, are destroyed before the GADList base, so leaving this to
    // the base would be too late.
    Clear();
}

CGasAdsSample* CGasAdsReportGen::GetOverlayDocument(int position) const
{
    if (position < 0 || position >= kOverlayPositions)
        return nullptr;
    return m_overlays[static_cast<std::size_t>(position)].get();
}

void CGasAdsReportGen::AddSampleIsotherm()
{
    AppendIsotherm(m_sample);
}

void CGasAdsReportGen::AddOverlayIsotherm(int position)
{
    CGasAdsReportOpt* options = m_sample.GetReportOptions();
    const CStr name = options ? options->GetOverlayFile(position) : CStr();
    if (name.IsEmpty())
        return;
    CFileSpec file(name);
    if (!file.IsFullyQualified())
        file.ResolveFrom(m_sample.GetFileSpec());
    if (!file.Exists()) {
        AddErrorLine(kOverlayMissing, nullptr, file.GetFullPath(), 0);
        return;
    }
    std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(file, kOverlaySampleOpenMode);
    // A file that exists but does not open leaves its position null and adds no error line.
    if (!document || !document->IsOpen())
        return;
    // The reference is taken before the move, which leaves the local pointer null.
    CGasAdsSample& kept = *document;
    m_overlays[static_cast<std::size_t>(position)] = std::move(document);
    AppendIsotherm(kept);
}

void CGasAdsReportGen::AppendIsotherm(CGasAdsSample& document)
{
    auto isotherm = std::make_unique<GAD>(&document, SampleTableReportList());
    CGasAdsCollectedData* data = document.GetGasAdsCollectedData();
    const int code = data ? data->FillGAD(*isotherm) : 0;
    if (code != 0)
        AddErrorLine(kDataNotPrepared, &document, &document == &m_sample ? CStr() : document.GetFileSpec().GetFullPath(),
                     code);
    // Appended even after a nonzero code. List places are not overlay positions: if only position
    // 3 opened, its isotherm directly follows the sample's.
    Insert(GetCount(), std::move(isotherm));
}

void CGasAdsReportGen::AddErrorLine(int kind, const CGasAdsSample* document, const CStr& text, int code)
{
    const std::u16string newline(1, u'\n');
    CStr line;
    if (kind == kOverlayMissing) {
        line = CStr(LoadFormat(kOverlayMissingFormat) % text.ToWide());
    } else if (kind == kReportWithoutPages) {
        line = CStr(kReportWithoutPagesText) + CStr(u"  ") + CStr(LoadFormat(kReportWithoutPagesFormat) % text.ToWide());
    } else if (kind == kReportFailed) {
        line = text;
    } else if (kind == kDataNotPrepared) {
        std::u16string joined;
        // An overlay's line names its file first; the sample's own line is just the code's text.
        if (document && document != &m_sample)
            joined = newline + CStr(kOverlayFileLabel).Text() + u" " + text.Text() + newline;
        const CGasAdsCollectedData* data = document ? document->GetGasAdsCollectedData() : nullptr;
        joined += (data ? data->GetPoText(code) : CStr()).Text() + newline;
        line = CStr(std::move(joined));
    }
    // An unknown kind leaves the line empty and is dropped; kind 2 ends in a newline, so it is
    // kept even without text.
    if (!line.IsEmpty())
        m_errorLines.push_back(line);
}

void CGasAdsSample::GenerateReports(CReportModel& model)
{
    // Construction is the whole run; the overlays and error lines go with the local on return, and
    // only what reached the model remains.
    CGasAdsReportGen run(*this, &model);
}
