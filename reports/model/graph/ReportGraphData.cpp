#include "reports/model/graph/ReportGraphData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/graph/LinearFitRecord.h"

CReportGraphData::CReportGraphData() : CReportDataItemBase(kItemGraph), CReportVersionCtrl(kTag, kVersion)
{
    m_legend.placement = kLegendNone;
    InitTitles();
}

CReportGraphData::~CReportGraphData()
{
    // The graph windows lose their subject before the parts they draw go.
    RemoveView(nullptr);
}

void CReportGraphData::InitTitles()
{
    m_option = 0;
    m_titles.RemoveAll();
    const struct {
        unsigned int key;
        std::uint16_t style;
    } titles[] = {{kTitleKey, kTitleFontStyle}, {kSubtitleKey, kSubtitleFontStyle}};
    for (const auto& title : titles) {
        auto item = std::make_unique<CReportTextData>();
        item->SetAutoHeight(true);
        item->AlignCenter();
        item->SetSingleFormat(true);
        SReportFont font = item->GetFont();
        font.useDefaultStyle = 1;
        font.styleIndex = title.style;
        item->SetFont(font);
        m_titles.Append(item.release(), title.key, true);
    }
    m_frameColor = 0;
    m_surface.reset();
}

CRSGraphAxisData* CReportGraphData::AddAxis(std::uint8_t kind, std::uint32_t axisId, const CStr& title)
{
    auto axis = std::make_unique<CRSGraphAxisData>(kind, axisId);
    axis->title = title;
    CRSGraphAxisData* raw = axis.release();
    m_axes.Append(raw, axisId, true);
    return raw;
}

CRSGraphAxisData* CReportGraphData::FindAxis(std::uint32_t axisId) const
{
    const auto* node = m_axes.Find(axisId);
    return node != nullptr ? node->GetObject() : nullptr;
}

CRSGraphCurveData* CReportGraphData::AddCurve(const CStr& title, CDataSetColumn* x, std::uint32_t xAxisId,
                                              CDataSetColumn* y, std::uint32_t yAxisId, CDataSetColumn* z,
                                              std::uint32_t zAxisId)
{
    auto curve = std::make_unique<CRSGraphCurveData>();
    CRSGraphCurveData* raw = curve.get();
    m_curves.Append(curve.release(), m_curves.GetCount(), true);
    if (x != nullptr)
        raw->SetColumn(kSlotX, x, xAxisId);
    if (y != nullptr)
        raw->SetColumn(kSlotY, y, yAxisId);
    if (z != nullptr)
        raw->SetColumn(kSlotZ, z, zAxisId);
    raw->SetTitle(title);
    NotifyViews(kHintContents);
    // A legend beside or below the plot has no room for more curves than this.
    const std::uint8_t placement = m_legend.placement;
    if (m_curves.GetCount() > kCurvesForSideLegend &&
        (placement == kLegendPlacement1 || placement == kLegendPlacement2 || placement == kLegendPlacement5))
        m_legend.placement = kLegendPlacement3;
    return raw;
}

CRSGraphOverlayData* CReportGraphData::AddFitOverlay(const SLinearFit& fit, std::uint32_t xAxisId, std::uint32_t yAxisId)
{
    return AddOverlayLine(fit.slope, fit.intercept, xAxisId, yAxisId);
}

CRSGraphOverlayData* CReportGraphData::AddOverlayLine(double slope, double intercept, std::uint32_t xAxisId,
                                                      std::uint32_t yAxisId)
{
    auto line = std::make_unique<CRSGraphOverlayData>(
        CRSGraphOverlayData::StraightLine(slope, intercept, xAxisId, yAxisId));
    CRSGraphOverlayData* raw = line.release();
    m_overlays.Append(raw, m_overlays.GetCount(), true);
    return raw;
}

CRSGraphOverlayData* CReportGraphData::AddValueLine(double value, std::uint32_t xAxisId, std::uint32_t yAxisId)
{
    auto line = std::make_unique<CRSGraphOverlayData>(CRSGraphOverlayData::ValueLine(value, xAxisId, yAxisId));
    CRSGraphOverlayData* raw = line.release();
    m_overlays.Append(raw, m_overlays.GetCount(), true);
    return raw;
}

void CReportGraphData::ResetAxes()
{
    for (auto& node : m_axes)
        node.GetObject()->ResetRange();
}

CReportTextData* CReportGraphData::TitleItem(unsigned int key) const
{
    const auto* node = m_titles.Find(key);
    return node != nullptr ? node->GetObject() : nullptr;
}

CReportTextData* CReportGraphData::GetTitleItem() const
{
    return TitleItem(kTitleKey);
}

CReportTextData* CReportGraphData::GetSubtitleItem() const
{
    return TitleItem(kSubtitleKey);
}

void CReportGraphData::SetTitle(const CStr& text)
{
    if (CReportTextData* item = GetTitleItem())
        item->SetText(text);
}

void CReportGraphData::SetSubtitle(const CStr& text)
{
    if (CReportTextData* item = GetSubtitleItem())
        item->SetText(text);
}

CStr CReportGraphData::AxisTitle(std::uint32_t axisId) const
{
    const CRSGraphAxisData* axis = FindAxis(axisId);
    return axis != nullptr ? axis->title : CStr();
}

void CReportGraphData::NotifyView(View* view, std::uint32_t)
{
    // A graph window redraws as a whole, whatever changed.
    view->OnUpdate(kHintGraph);
}

void CReportGraphData::ResolveColumns(CDataSetColumnList& columns)
{
    BeginUpdate();
    for (auto& node : m_curves)
        node.GetObject()->ResolveColumns(columns);
    if (m_surface)
        m_surface->ResolveColumns(columns);
    EndUpdate();
}

void CReportGraphData::Write(std::ostream& out) const
{
    CReportDataItemBase::Write(out);
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint8_t>(out, m_option);
    WriteLE<std::uint32_t>(out, m_frameColor);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_axes.GetCount()));
    for (const auto& node : m_axes)
        node.GetObject()->Write(out);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_curves.GetCount()));
    for (const auto& node : m_curves)
        node.GetObject()->Write(out);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_overlays.GetCount()));
    for (const auto& node : m_overlays)
        node.GetObject()->Write(out);
    WriteLE<std::uint8_t>(out, m_surface ? 1 : 0);
    if (m_surface)
        m_surface->Write(out);
    for (const auto& node : m_titles)
        node.GetObject()->Write(out);
    m_legend.Write(out);
}

bool CReportGraphData::Read(std::istream& in)
{
    if (!CReportDataItemBase::Read(in))
        return false;
    std::uint16_t tag = 0, version = 0;
    ReadLE(in, tag);
    if (!ReadLE(in, version))
        return false;
    SetVersionRead(version);
    return ReadBody(in, version);
}

namespace {

// Replaces the list by up to count entries read one by one while the stream is good (a
// corrupt count reserves nothing); an entry whose read failed stays, with what it read.
template <class T, class KeyOf>
void ReadEntries(std::istream& in, CPtrDList<T, unsigned long>& list, KeyOf keyOf)
{
    std::uint32_t count = 0;
    ReadLE(in, count);
    list.RemoveAll();
    for (std::uint32_t i = 0; i < count && in.good(); ++i) {
        auto entry = std::make_unique<T>();
        entry->Read(in);
        const unsigned long key = keyOf(*entry, i);
        list.Append(entry.release(), key, true);
    }
}

}  // namespace

bool CReportGraphData::ReadBody(std::istream& in, std::uint16_t version)
{
    ReadLE(in, m_option);
    ReadLE(in, m_frameColor);
    ReadEntries(in, m_axes, [](const CRSGraphAxisData& axis, std::uint32_t) { return axis.id; });
    ReadEntries(in, m_curves, [](const CRSGraphCurveData&, std::uint32_t i) { return i; });
    ReadEntries(in, m_overlays, [](const CRSGraphOverlayData&, std::uint32_t i) { return i; });
    m_surface.reset();
    std::uint8_t surfacePresent = 0;
    ReadLE(in, surfacePresent);
    if (surfacePresent != 0 && !in.fail()) {
        m_surface = std::make_unique<CRSGraphSurfaceData>();
        m_surface->Read(in);
    }
    if (version == kSingleTitleVersion) {
        if (CReportTextData* title = GetTitleItem())
            title->Read(in);
    } else {
        for (auto& node : m_titles)
            node.GetObject()->Read(in);
    }
    m_legend.Read(in);
    return !in.fail();
}
