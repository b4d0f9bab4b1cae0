/*
 * Builds and updates a view that plots numeric series as curves on one graph, each curve backed by
 * a pair of columns in a report model. The constructor makes the columns, the axes, the curves
 * that refer to both, and then the window that shows the graph. Data comes in by curve index
 * through SetCurveData, and Refresh restores the symbols, fits the graph to the client area and
 * updates the window. A handler on the main window's event server applies the default grids again
 * and refreshes when the graph defaults change.
 */
#include "reports/output/gui/live/LiveGraphBase.h"

#include <boost/format.hpp>
#include <iterator>

#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/items/DataSetColumn.h"
#include "ui/events/EventServer.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"

namespace {

// A rectangle without height means the place the owner keeps for its views (the
// instrument frame's view rectangle); an owner without one leaves it to the draw view,
// which then takes the owner's whole client area.
QRect ViewPlace(CVXViewFrame* owner, int left, int top, int right, int bottom)
{
    if (top == bottom)
        if (auto* host = dynamic_cast<IWizzardHostFrame*>(owner)) {
            const SWizzardViewRect place = host->GetViewRect();
            // An all-zero rectangle counts as no place given, and the caller's own coordinates are
            // used.
            if (!place.IsAllZero())
                return QRect(place.left, place.top, place.right - place.left, place.bottom - place.top);
        }
    return QRect(left, top, right - left, bottom - top);
}

// The main window's own event server: the main frame raises the program's private
// messages on it.
CEventServer* MainWindowEvents(QPointer<QWidget>& window)
{
    CWnd* main = platform::GetMainWnd();
    // A QPointer goes null when its widget is destroyed, which the destructor relies on.
    window = main != nullptr ? main->GetWidget() : nullptr;
    // Null both without a main window and when that window is no event server; the view then does
    // without the message.
    return dynamic_cast<CEventServer*>(window.data());
}

void ShowCurve(CRSGraphCurveData& curve, std::uint32_t color, std::uint8_t symbol)
{
    curve.SetPointFlag(1);
    curve.SetColor(color);
    curve.SetSecondColor(color);
    curve.SetLineStyle(0);
    curve.SetDrawMode(3);
    curve.SetSymbol(symbol);
    curve.Show();
}

}  // namespace

// The place is worked out before delegating because the base class takes the edges in its
// constructor.
CLiveGraphBase::CLiveGraphBase(CVXViewFrame* owner, std::uint16_t curveCount, int left, int top, int right,
                               int bottom)
    : CLiveGraphBase(owner, curveCount, ViewPlace(owner, left, top, right, bottom))
{
}

// QRect::right() is left + width - 1, so the edges are rebuilt from the size: left 10 and width
// 200 give 210, not 209.
CLiveGraphBase::CLiveGraphBase(CVXViewFrame* owner, std::uint16_t curveCount, const QRect& place)
    : CVXDrawView(owner, place.left(), place.top(), place.left() + place.width(), place.top() + place.height(),
                  kBackground),
      m_curveCount(curveCount)
{
    m_model.SetTitle(CStr(u"Report Model"));
    m_xColumns.reserve(curveCount);
    m_yColumns.reserve(curveCount);
    // Entry i of both vectors serves curve i; SetCurveData finds its columns that way.
    for (std::uint16_t i = 0; i < curveCount; ++i) {
        m_xColumns.push_back(m_model.NewDataSetColumn()->GetObject());
        m_yColumns.push_back(m_model.NewDataSetColumn()->GetObject());
    }

    m_graph.ResetLinks();
    m_graph.SetFlags(static_cast<std::uint8_t>(m_graph.GetFlags() & ~kItemInteractive));
    m_graph.GetLegend().placement = kLegendPlacement2;

    const struct {
        std::uint32_t id;
        std::uint8_t kind;
    } axes[] = {{kXAxisId, kAxisBottomX}, {kYAxisId, kAxisLeftY}, {3, kAxisRightY},
                {4, kAxisRightY},         {5, kAxisRightY},        {6, kAxisTopX}};
    for (const auto& a : axes) {
        CRSGraphAxisData* axis = m_graph.AddAxis(a.kind, a.id, CStr());
        axis->linear = 1;
        axis->autoMinimum = axis->autoMaximum = 1;
        axis->reversed = 0;
        axis->color = 0;
        axis->majorGridStyle = kGridDotted;
        axis->minorGridStyle = kGridNone;
        // An axis with an id above kYAxisId starts hidden.
        axis->visible = a.id <= kYAxisId ? 1 : 0;
    }
    // Comes after the loop because it finds the axes by id.
    ApplyDefaultGrids();

    for (std::uint16_t i = 0; i < curveCount; ++i) {
        CRSGraphCurveData* curve = m_graph.AddCurve(CStr(), m_xColumns[i], kXAxisId, m_yColumns[i], kYAxisId);
        ShowCurve(*curve, CurveColorFromIndex(i), CurveSymbolFromIndex(i));
    }
    m_graph.ResetAxes();

    m_window.SetName(m_graph.GetName());
    m_window.CreateItemWindow(&m_graph, this);
    // Until this is set FitGraphToClient returns at once, so a resize during construction leaves
    // the unfinished graph and window alone.
    m_built = true;
    // The first two steps of fitting; the window then fits its contents and is drawn.
    m_graph.SetRect({0, 0, width() + 46, height() + 20}, true);
    m_window.UpdateRect();
    m_window.SetRect({0, 0, width() + 20, height() + 20}, true);
    m_window.FitToContents();
    m_window.OnUpdate(kHintAll);
    m_window.SizeWindowToItem();

    // Registered last, when the graph and its window are ready for the refresh that the handler
    // runs.
    m_mainEvents = MainWindowEvents(m_mainWindow);
    if (m_mainEvents != nullptr)
        m_mainEvents->AddFrameMessageHandler(this, &CLiveGraphBase::OnGraphDefaultsChanged,
                                             kGraphDefaultsChangedMessage);
}

CLiveGraphBase::~CLiveGraphBase()
{
    // The main window may hear the message again while this view goes.
    if (m_mainEvents != nullptr && m_mainWindow)
        m_mainEvents->RemoveHandlers(static_cast<const void*>(this), kEventFrameMessage);
}

CRSGraphCurveData* CLiveGraphBase::CurveAt(std::size_t index) const
{
    const CGraphCurveList& curves = m_graph.GetCurves();
    if (index >= m_curveCount || index >= curves.GetCount())
        return nullptr;
    return std::next(curves.begin(), static_cast<std::ptrdiff_t>(index))->GetObject();
}

// With append, x and y hold the whole series and count is its full length: with 100 values held
// and a count of 120, the 20 from x + 100 on are added. The x column's length stands for both, so
// the two must grow together. A count not above the held one adds nothing but still refreshes.
// Without append the values are replaced and no refresh follows.
void CLiveGraphBase::SetCurveData(std::size_t index, std::size_t count, const double* x, const double* y,
                                  bool append)
{
    if (count == 0 || CurveAt(index) == nullptr)
        return;
    CDataSetColumn* xs = m_xColumns[index];
    CDataSetColumn* ys = m_yColumns[index];
    if (!append) {
        xs->SetValues(x, count);
        ys->SetValues(y, count);
        return;
    }
    const std::size_t held = xs->GetCount();
    if (held < count) {
        xs->AppendValues(x + held, count - held);
        ys->AppendValues(y + held, count - held);
    }
    Refresh();
}

void CLiveGraphBase::SetCurveName(std::size_t index, const CStr& text)
{
    if (CRSGraphCurveData* curve = CurveAt(index))
        curve->SetTitle(text);
}

// Applies the default grid again along with the title, and does not refresh the view itself.
void CLiveGraphBase::SetXAxisTitle(const CStr& text)
{
    if (CRSGraphAxisData* axis = m_graph.FindAxis(kXAxisId)) {
        GetGraphGridDefaults().SetXAxisGrid(*axis);
        axis->title = text;
    }
}

void CLiveGraphBase::SetYAxisTitle(const CStr& text)
{
    if (CRSGraphAxisData* axis = m_graph.FindAxis(kYAxisId)) {
        GetGraphGridDefaults().SetYAxisGrid(*axis);
        axis->title = text;
    }
}

void CLiveGraphBase::SetXAxisLinear(bool on)
{
    if (CRSGraphAxisData* axis = m_graph.FindAxis(kXAxisId))
        axis->linear = on ? 1 : 0;
}

void CLiveGraphBase::SetUnit(std::int32_t unit)
{
    // Set first because GetSettingsSection builds its name from it: unit 3 gives "Unit 3", and a
    // load that asks for the section must get the new unit's.
    m_unit = unit;
    LoadSettings();
    RebuildCurves();
}

CStr CLiveGraphBase::GetSettingsSection() const
{
    return CStr(boost::wformat(L"Unit %d") % m_unit);
}

void CLiveGraphBase::Refresh()
{
    std::size_t index = 0;
    for (auto& node : m_graph.GetCurves()) {
        if (index >= m_curveCount)
            break;
        // Puts back the default symbol for the curve's index, replacing one set since.
        node.GetObject()->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(index)));
        ++index;
    }
    FitGraphToClient();
    m_window.OnUpdate(kHintGraph);
}

// The new columns are not added to m_xColumns and m_yColumns, so SetCurveData does not reach the
// linked curves; they share the main axes and take a less saturated colour of their curve.
void CLiveGraphBase::AddLinkedCurves()
{
    std::size_t index = 0;
    for (auto& node : m_graph.GetCurves()) {
        if (index >= m_curveCount)
            break;
        auto linked = std::make_unique<CRSGraphCurveData>();
        linked->SetColumn(kSlotX, m_model.NewDataSetColumn()->GetObject(), kXAxisId);
        linked->SetColumn(kSlotY, m_model.NewDataSetColumn()->GetObject(), kYAxisId);
        // Ownership moves into the link, so the styling goes through the returned pointer.
        CRSGraphCurveData* curve = node.GetObject()->LinkCurve(std::move(linked));
        const auto i = static_cast<std::uint32_t>(index);
        ShowCurve(*curve, ScaleColorSaturation(CurveColorFromIndex(i), 0.5),
                  CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
        ++index;
    }
}

void CLiveGraphBase::FitGraphToClient()
{
    if (!m_built)
        return;
    // Client pixels taken as 1/100 inch: at the graph window's 96 dots per inch the margins
    // make the window cover the view.
    const int right = width();
    const int bottom = height();
    m_graph.SetRect({0, 0, right + 46, bottom + 20}, true);
    m_window.UpdateRect();
    m_window.SetRect({0, 0, right + 20, bottom + 20}, true);
    m_window.FitToContents();
    m_window.SizeWindowToItem();
}

// The arguments are not needed, as the fit reads the view's own width and height.
void CLiveGraphBase::OnViewSize(int, int, int)
{
    FitGraphToClient();
}

void CLiveGraphBase::ApplyDefaultGrids()
{
    if (CRSGraphAxisData* x = m_graph.FindAxis(kXAxisId))
        GetGraphGridDefaults().SetXAxisGrid(*x);
    if (CRSGraphAxisData* y = m_graph.FindAxis(kYAxisId))
        GetGraphGridDefaults().SetYAxisGrid(*y);
}

int CLiveGraphBase::OnGraphDefaultsChanged(zEvent*)
{
    // The grids are set before the refresh so that the update already shows them.
    ApplyDefaultGrids();
    Refresh();
    return 0;
}
