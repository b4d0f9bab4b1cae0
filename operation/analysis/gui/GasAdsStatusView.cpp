#include "operation/analysis/gui/GasAdsStatusView.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "operation/analysis/gui/StatusSampleText.h"
#include "operation/analysis/gui/StatusViewDrawing.h"
#include "ui/frames/DialogFonts.h"

namespace {

constexpr COLORREF kSegmentColours[4] = {RGB(0, 128, 0), RGB(0, 0, 128), RGB(230, 230, 20), RGB(90, 90, 90)};
constexpr COLORREF kErrorColour = RGB(192, 0, 0);

// String ids of the labels, in ELabel order; the four headers built from units are 0.
constexpr unsigned kLabelIds[CGasAdsStatusView::kLabelCount] = {8205, 8206, 8208, 8209, 8210, 8211, 0,    0,
                                                                0,    0,    8216, 8218, 8219, 8220, 8221, 8222};

constexpr unsigned kFinishedText = 8226;
constexpr unsigned kErrorText = 8224;
constexpr unsigned kFirstPhaseText = 8227;
constexpr unsigned kErrorMessage = 8225;
constexpr unsigned kSuspendedPhaseText = 36310;
constexpr unsigned kEvacuationText = 38200;
constexpr unsigned kPointsOfText = 8236;
constexpr unsigned kPointText = 8237;

// The quantity's unit text at its formatter's default.
template <class Quantity>
CStr UnitTextOf() {
    return Quantity().GetUnitText();
}

CStr CompoundLabel(const CUnitsType& type) { return GetBaseUnits().GetLabel(CUnitsTypeList(type), false); }

}  // namespace

CGasAdsStatusView::CGasAdsStatusView(CVXViewFrame* parent, int portCount, COLORREF textColour,
                                     COLORREF backgroundColour)
    : CVXDrawView(parent, 0, 0, 0, 0, kStatusWhite), m_textColour(textColour), m_backgroundColour(backgroundColour) {
    for (int port = 0; port < portCount; ++port)
        m_ports.push_back(std::make_shared<SPortData>(static_cast<std::uint8_t>(port)));
    LoadLabels();
}

CGasAdsStatusView::CGasAdsStatusView(CVXViewFrame* parent, int portCount, const std::vector<std::uint8_t>& ports,
                                     COLORREF textColour, COLORREF backgroundColour)
    : CVXDrawView(parent, 0, 0, 0, 0, kStatusWhite), m_textColour(textColour), m_backgroundColour(backgroundColour) {
    m_ports.resize(static_cast<std::size_t>(std::max(portCount, 0)));
    for (std::uint8_t port : ports)
        if (port < m_ports.size()) m_ports[port] = std::make_shared<SPortData>(port);
    LoadLabels();
}

CGasAdsStatusView::~CGasAdsStatusView() = default;

CGasAdsStatusView::SPortData* CGasAdsStatusView::Find(int port) {
    if (port < 0 || static_cast<std::size_t>(port) >= m_ports.size()) return nullptr;
    return m_ports[static_cast<std::size_t>(port)].get();
}

const CGasAdsStatusView::SPortData* CGasAdsStatusView::GetPortData(int port) const {
    return const_cast<CGasAdsStatusView*>(this)->Find(port);
}

void CGasAdsStatusView::Changed() { update(); }

void CGasAdsStatusView::SetSampleText(int port, const CStr& text) {
    if (SPortData* data = Find(port)) {
        data->sampleText = text;
        Changed();
    }
}

void CGasAdsStatusView::RebuildPhaseText(SPortData& data) {
    if (data.finished != 0)
        data.phaseText = CStr(kFinishedText);  // whatever the flags
    else if (IsHeld(data))
        data.phaseText = CStr(kSuspendedPhaseText);
    else if (data.error != 0)
        data.phaseText = CStr(kErrorText);
    else if (data.evacuating != 0)
        data.phaseText = CStr(kEvacuationText);
    else
        data.phaseText = CStr(static_cast<unsigned>(static_cast<int>(kFirstPhaseText) + data.phase));
}

void CGasAdsStatusView::SetPhase(int port, int phase, bool error, std::uint16_t percentage) {
    SPortData* data = Find(port);
    if (!data) return;
    data->phase = phase == 4 ? 5 : phase;
    data->finished = phase == 4 ? 1 : 0;
    data->error = error ? 1 : 0;
    data->percentage = percentage;
    RebuildPhaseText(*data);
    Changed();
}

void CGasAdsStatusView::SetEvacuating(int port, bool evacuating) {
    SPortData* data = Find(port);
    if (!data || (data->evacuating != 0) == evacuating) return;
    data->evacuating = evacuating ? 1 : 0;
    RebuildPhaseText(*data);
    Changed();
}

void CGasAdsStatusView::SetSuspended(int port, bool suspended) {
    SPortData* data = Find(port);
    if (!data || (data->suspended != 0) == suspended) return;
    data->suspended = suspended ? 1 : 0;
    RebuildPhaseText(*data);
    Changed();
}

void CGasAdsStatusView::SetPointCount(int port, bool shown, std::uint16_t n, std::uint16_t m) {
    SPortData* data = Find(port);
    if (!data) return;
    if (!shown)
        data->pointText = CStr();
    else if (m != 0)
        data->pointText = LoadFormat(kPointsOfText) % n % m;
    else
        data->pointText = LoadFormat(kPointText) % n;
    Changed();
}

namespace {

// The fixed-decimals text of a number as it stands (no unit conversion).
CStr FixedText(double value, int decimals) {
    const CStr format = MakeFormat(CStr(u"%%.%df")) % decimals;
    return MakeFormat(format) % value;
}

// A pressure text: in the user's pressure unit at the precision of p° beside it (the
// header names both), or the number as it stands with fixed decimals.
CStr PressureText(bool valid, double value, int decimals) {
    if (!valid) return CStr();
    if (decimals >= 0) return FixedText(value, decimals);
    DPoPress pressure;
    pressure.SetRawValue(value);
    return pressure.GetText().Trim();
}

// p/p° to four decimals: a ratio, never converted as a pressure in the user's pressure unit.
constexpr int kRelativePressureDecimals = 4;

CStr RelativePressureText(bool valid, double value, int decimals) {
    if (!valid) return CStr();
    return FixedText(DPressureRel::StaticFormatter().ToDisplay(value),
                     decimals >= 0 ? decimals : kRelativePressureDecimals);
}

template <class Quantity>
CStr StatusQuantityText(bool valid, double value) {
    if (!valid) return CStr();
    Quantity quantity;
    quantity = value;
    return quantity.GetText().Trim();
}

}  // namespace

void CGasAdsStatusView::SetPressure(int port, bool valid, double pressure, int decimals) {
    SPortData* data = Find(port);
    if (!data) return;
    data->pressureValid = valid ? 1 : 0;
    data->pressure = pressure;
    data->pressureDecimals = decimals;
    data->pressureText = PressureText(valid, pressure, decimals);
    Changed();
}

void CGasAdsStatusView::SetRelativePressure(int port, bool valid, double value, int decimals) {
    SPortData* data = Find(port);
    if (!data) return;
    data->relativePressureValid = valid ? 1 : 0;
    data->relativePressure = value;
    data->relativePressureDecimals = decimals;
    data->relativePressureText = RelativePressureText(valid, value, decimals);
    Changed();
}

void CGasAdsStatusView::SetQuantityAdsorbed(int port, bool valid, double value) {
    SPortData* data = Find(port);
    if (!data) return;
    data->quantityValid = valid ? 1 : 0;
    data->quantityAdsorbed = value;
    data->quantityText = StatusQuantityText<DVolumeAds>(valid, value);
    Changed();
}

void CGasAdsStatusView::SetPo(int port, bool valid, double value) {
    SPortData* data = Find(port);
    if (!data) return;
    data->poValid = valid ? 1 : 0;
    data->po = value;
    data->poText = StatusQuantityText<DPoPress>(valid, value);
    Changed();
}

void CGasAdsStatusView::SetTime(int port, bool valid, std::uint16_t seconds) {
    SPortData* data = Find(port);
    if (!data) return;
    data->timeText = valid ? CStr(MakeFormat(CStr(u"%d:%02d")) % (seconds / 60) % (seconds % 60)) : CStr();
    Changed();
}

void CGasAdsStatusView::SetSpareText(int port, const CStr& text) {
    if (SPortData* data = Find(port)) {
        data->spareText = text;
        Changed();
    }
}

void CGasAdsStatusView::SetMessage(int port, const CStr& text) {
    if (SPortData* data = Find(port)) {
        data->message = text;
        Changed();
    }
}

void CGasAdsStatusView::SetPhase3Shown(int port, bool on) {
    if (SPortData* data = Find(port)) data->phase3Shown = on ? 1 : 0;
}

void CGasAdsStatusView::SetSinglePort(int port) {
    for (auto& entry : m_ports) entry.reset();
    if (port >= 0 && static_cast<std::size_t>(port) < m_ports.size())
        m_ports[static_cast<std::size_t>(port)] = std::make_shared<SPortData>(static_cast<std::uint8_t>(port));
    Changed();
}

void CGasAdsStatusView::LoadLabels() {
    for (int k = 0; k < kLabelCount; ++k)
        if (kLabelIds[k] != 0) m_labels[k] = CStr(kLabelIds[k]);
    m_labels[kPressureHeader] =
        LoadFormat(8212) % CompoundLabel(GasPressureSym_T::Instance()) % UnitTextOf<DPressureAbs>();
    m_labels[kRelativePressureHeader] = UnitTextOf<DPressureRel>();
    m_labels[kQuantityHeader] = LoadFormat(8213) % UnitTextOf<DVolumeAds>();
    m_labels[kPoHeader] = LoadFormat(8215) % CompoundLabel(GasPo_T::Instance()) % UnitTextOf<DPoPress>();
}

void CGasAdsStatusView::RebuildNumbers(SPortData& data) {
    data.pressureText = PressureText(data.pressureValid != 0, data.pressure, data.pressureDecimals);
    data.relativePressureText =
        RelativePressureText(data.relativePressureValid != 0, data.relativePressure, data.relativePressureDecimals);
    data.quantityText = StatusQuantityText<DVolumeAds>(data.quantityValid != 0, data.quantityAdsorbed);
    data.poText = StatusQuantityText<DPoPress>(data.poValid != 0, data.po);
}

void CGasAdsStatusView::OnUnitsChanged() {
    LoadLabels();
    for (auto& entry : m_ports)
        if (entry) RebuildNumbers(*entry);
    Changed();
}

int CGasAdsStatusView::CountShownPorts() const {
    return static_cast<int>(std::count_if(m_ports.begin(), m_ports.end(), [](const auto& e) { return e != nullptr; }));
}

bool CGasAdsStatusView::AnyPortStarted() const {
    return std::any_of(m_ports.begin(), m_ports.end(), [](const auto& e) { return e && e->phase >= 1; });
}

int CGasAdsStatusView::CharWidth() {
    static const int width = GetCurrentDialogFontInfo().averageCharWidth;
    return width;
}

int CGasAdsStatusView::LineHeight() {
    // Qt may report a negative leading where a Windows font has none: lines never overlap.
    static const int height =
        GetCurrentDialogFontInfo().height + std::max(GetCurrentDialogFontInfo().externalLeading, 0);
    return height;
}

int CGasAdsStatusView::GetPreferredWidth() const { return 130 * CharWidth(); }

int CGasAdsStatusView::GetPreferredHeight() const { return NeededHeight(); }

int CGasAdsStatusView::NeededHeight() const { return 8 * LineHeight() * std::max(CountShownPorts(), 1); }

int CGasAdsStatusView::TopMargin(int lineHeight) const { return lineHeight / 2; }

CGasAdsStatusView::SPhaseBar CGasAdsStatusView::PhaseBarColumns(int viewWidth, int charWidth, bool phase3Shown) {
    SPhaseBar bar;
    bar.x[0] = 10 * charWidth;
    bar.x[4] = viewWidth - 2 * charWidth;
    const int span = bar.x[4] - bar.x[0];
    if (phase3Shown) {
        const int l = span / 5;
        bar.x[1] = bar.x[0] + l;
        bar.x[2] = bar.x[0] + static_cast<int>(std::trunc(3.3 * l));
        bar.x[3] = bar.x[0] + 4 * l;
    } else {
        const int l = span / 4;
        bar.x[1] = bar.x[0] + l;
        bar.x[2] = bar.x[3] = bar.x[0] + 3 * l;
    }
    return bar;
}

void CGasAdsStatusView::Draw(QPainter& painter) {
    const int w = width();
    const int clientHeight = height();
    const int h = std::max(clientHeight, NeededHeight());
    if (w <= 0 || h <= 0) return;
    QPixmap picture(w, h);
    picture.fill(ToQColor(m_backgroundColour));
    {
        QPainter memory(&picture);
        memory.setPen(ToQColor(m_textColour));
        memory.setBackgroundMode(Qt::TransparentMode);
        memory.setFont(GetCurrentDialogFont());
        const int cw = CharWidth();
        const int lineHeight = LineHeight();
        QRect block = RectFromEdges(2 * cw, TopMargin(lineHeight), w - 2 * cw, h);
        const int shown = CountShownPorts();
        int spacing = 0;
        if (m_spread && shown > 1) spacing = std::max((h - NeededHeight()) / (shown - 1), 0);
        for (const auto& entry : m_ports) {
            if (!entry) continue;
            const int blockHeight = DrawPortBlock(memory, block, *entry);
            block.setTop(block.top() + blockHeight + spacing);
        }
    }
    painter.drawPixmap(0, 0, picture, 0, 0, w, clientHeight);
}

void CGasAdsStatusView::DrawText(QPainter& painter, const QRect& cell, const CStr& text, int flags) const {
    painter.drawText(cell, flags, ToQString(text));
}

QRect CGasAdsStatusView::Cell(const QRect& row, int k) {
    const int left = row.left();
    const int right = row.left() + row.width();
    const double w = (right - left) / 7.0;
    const int from = static_cast<int>(std::trunc(left + k * w));
    const int to = k == 6 ? right : static_cast<int>(std::trunc(left + (k + 1) * w));
    return RectFromEdges(from, row.top(), to, row.top() + row.height());
}

bool CGasAdsStatusView::IsFirstShownPort(const SPortData& data) const {
    for (const auto& entry : m_ports)
        if (entry) return entry.get() == &data;
    return false;
}

CStr CGasAdsStatusView::MessageText(const SPortData& data) const {
    if (!data.sampleText.IsEmpty() && ShowsError(data)) return LoadFormat(kErrorMessage) % data.message;
    return data.message;
}

void CGasAdsStatusView::DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) {
    const int cw = CharWidth();
    const QRect cell(block.left(), block.top(), 2 * cw, 2 * LineHeight());
    DrawText(painter, cell, MakeFormat(CStr(u"%d:")) % (data.port + 1), Qt::AlignCenter | Qt::TextSingleLine);
}

void CGasAdsStatusView::DrawPhaseBar(QPainter& painter, const QRect& bar, const SPortData& data) {
    const SPhaseBar columns = PhaseBarColumns(width(), CharWidth(), data.phase3Shown != 0);
    if (data.evacuating != 0) {
        // An evacuation is none of an isotherm's phases: one segment over the whole bar,
        // filled as far as the analyser says the evacuation has come.
        const COLORREF colour = ShowsError(data) ? kErrorColour : kSegmentColours[0];
        DrawProgressCell(painter, RectFromEdges(columns.x[0], bar.top(), columns.x[4], bar.top() + bar.height()),
                         colour, CStr(kEvacuationText), data.percentage);
        return;
    }
    for (int segment = 1; segment <= 4; ++segment) {
        // The fourth segment belongs to the finished phase, 5.
        const int phase = segment == 4 ? 5 : segment;
        int percent = 0;
        if (data.phase > phase)
            percent = 100;
        else if (data.phase == phase)
            percent = data.percentage;
        const COLORREF colour = ShowsError(data) ? kErrorColour : kSegmentColours[segment - 1];
        const QRect cell =
            RectFromEdges(columns.x[segment - 1], bar.top(), columns.x[segment], bar.top() + bar.height());
        DrawProgressCell(painter, cell, colour, m_labels[kPhaseLabel1 + segment - 1],
                         static_cast<std::uint16_t>(percent));
    }
}

void CGasAdsStatusView::DrawSampleLine(QPainter& painter, const QRect& line, const SPortData& data) {
    const double w = line.width() / 7.0;
    const int labelRight = line.left() + static_cast<int>(std::trunc(w));
    DrawText(painter, RectFromEdges(line.left(), line.top(), labelRight, line.bottom() + 1), m_labels[kSampleLineLabel],
             Qt::AlignCenter | Qt::TextSingleLine);
    const QRect place =
        RectFromEdges(labelRight, line.top(), labelRight + static_cast<int>(std::trunc(6 * w)), line.bottom() + 1);
    DrawText(painter, place, FittedSamplePath(QFontMetrics(painter.font()), place.width(), data.sampleText),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
}

void CGasAdsStatusView::DrawHeaderRow(QPainter& painter, const QRect& row) {
    static constexpr int kHeaders[7] = {kPhaseHeader,  kPointHeader, kPressureHeader, kRelativePressureHeader,
                                        kQuantityHeader, kPoHeader,    kTimeHeader};
    for (int k = 0; k < 7; ++k)
        DrawText(painter, Cell(row, k), m_labels[kHeaders[k]], Qt::AlignCenter | Qt::TextSingleLine);
}

void CGasAdsStatusView::DrawDataRow(QPainter& painter, const QRect& row, const SPortData& data) {
    const CStr* texts[7] = {&data.phaseText,    &data.pointText, &data.pressureText, &data.relativePressureText,
                            &data.quantityText, &data.poText,    &data.timeText};
    for (int k = 0; k < 7; ++k) DrawText(painter, Cell(row, k), *texts[k], Qt::AlignCenter | Qt::TextSingleLine);
}

int CGasAdsStatusView::DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data) {
    const int cw = CharWidth();
    const int left = line.left();
    const int top = line.top();
    const int right = line.left() + line.width();
    const int bottom = top + LineHeight();
    DrawText(painter, RectFromEdges(left, top, left + 10 * cw, bottom), m_labels[kMessageLabel],
             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine);
    const QRect box = RectFromEdges(left + 10 * cw, top, right, bottom);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
    painter.restore();
    DrawText(painter, box.adjusted(2, 0, 0, 0), MessageText(data), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return bottom;
}

int CGasAdsStatusView::DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) {
    painter.save();
    const int cw = CharWidth();
    const int lineHeight = LineHeight();
    const int x = block.left();
    const int y = block.top();
    const int right = block.left() + block.width();
    DrawTitle(painter, block, data);
    DrawPhaseBar(painter, RectFromEdges(x, y, right, y + 2 * lineHeight), data);
    const int left = x + 2 * cw + cw;
    int top = y + 2 * lineHeight + lineHeight / 4;
    DrawSampleLine(painter, RectFromEdges(left, top, right, top + lineHeight), data);
    top += lineHeight + lineHeight / 4;
    DrawHeaderRow(painter, RectFromEdges(left, top, right, top + lineHeight));
    top += lineHeight;
    DrawDataRow(painter, RectFromEdges(left, top, right, top + lineHeight), data);
    top += lineHeight + lineHeight / 2 + 1;
    const int x4 = PhaseBarColumns(width(), cw, data.phase3Shown != 0).x[4];
    const int bottom = DrawMessageLine(painter, RectFromEdges(left, top, x4, top + lineHeight), data);
    painter.restore();
    return bottom + 10 - y;
}
