#include "logs/gui/InstLogViewFactory.h"

#include "logs/eventlog/EventLogHooks.h"
#include "logs/gui/InstLogView.h"
#include "platform/gui/Wnd.h"
#include "ui/frames/VXViewFrame.h"

CInstLogViewFactory::CInstLogViewFactory(std::shared_ptr<NInstLog::CUnitConfig> unit) : m_unit(std::move(unit)) {}

CInstLogViewFactory::~CInstLogViewFactory() = default;

void CInstLogViewFactory::ShowCategory(int category, bool show)
{
    if (category >= 0 && category < kCategoryCount)
        m_categories.set(static_cast<std::size_t>(category), show);
}

CWnd* CInstLogViewFactory::CreateView(NInstLog::CInstLogBase& log, CWnd* frame, int x, int y, int cx, int cy)
{
    auto* viewFrame = frame ? dynamic_cast<CVXViewFrame*>(frame->GetWidget()) : nullptr;
    if (!viewFrame)
        return nullptr;
    CInstLogView::SOptions options{m_unit, m_categories, m_action, m_showNumbers};
    auto* view = new CInstLogView(log, viewFrame, QRect(x, y, cx, cy), options);
    return &view->GetWindow();
}

void InstallInstLogViewMaker()
{
    NInstLog::SetLogViewFactoryMaker([](std::shared_ptr<NInstLog::CUnitConfig> unit) {
        auto factory = std::make_shared<CInstLogViewFactory>(std::move(unit));
        for (int category = NInstLog::CategoryAnalysis; category <= NInstLog::CategoryMessage; ++category)
            factory->ShowCategory(category, true);
        return std::shared_ptr<NInstLog::CViewFactory>(std::move(factory));
    });
}
