#pragma once
// CInstLogViewFactory: makes a unit's log views (CInstLogView) inside the unit's windows,
// each with the factory's shown categories (check boxes 0 to 5; the filter text goes
// with category 5), its custom action and whether lines carry category numbers.
// InstallInstLogViewMaker gives every unit's log configuration such a factory as its
// view 0, with categories 0, 1 and 2 shown.

#include <bitset>
#include <memory>

#include "core/text/Str.h"
#include "logs/eventlog/InstLogInterfaces.h"

class CInstLogView;

// A further button of a log view: its caption, and what it does for the view.
class IInstLogCustomAction {
public:
    virtual ~IInstLogCustomAction() = default;
    virtual void Run(CInstLogView& view) = 0;
    virtual CStr GetCaption() const = 0;
};

class CInstLogViewFactory : public NInstLog::CViewFactory {
public:
    static constexpr int kCategoryCount = 6;
    using Categories = std::bitset<kCategoryCount>;

    explicit CInstLogViewFactory(std::shared_ptr<NInstLog::CUnitConfig> unit);
    ~CInstLogViewFactory() override;

    void ShowCategory(int category, bool show);
    void SetCustomAction(std::shared_ptr<IInstLogCustomAction> action) { m_action = std::move(action); }
    void SetShowNumbers(bool show) { m_showNumbers = show; }

    // A new view in the frame (a CVXViewFrame), owned by it; null without such a frame.
    CWnd* CreateView(NInstLog::CInstLogBase& log, CWnd* frame, int x, int y, int cx, int cy) override;

    const Categories& GetCategories() const { return m_categories; }

private:
    std::shared_ptr<NInstLog::CUnitConfig> m_unit;
    Categories m_categories;
    std::shared_ptr<IInstLogCustomAction> m_action;
    bool m_showNumbers = false;
};

// The window side's maker of every unit's view 0, for the event log (logs/eventlog).
void InstallInstLogViewMaker();
