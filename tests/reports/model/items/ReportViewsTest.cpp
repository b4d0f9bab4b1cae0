// Views of reports and items: told of every change, hints held and queued, detaching.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

namespace VESTRA_TEST_FILE {

namespace {

// Keeps the hints in the order they arrive and then runs an optional callback, so a test can
// change the views in the middle of a notification. The template serves views of items and views
// of reports alike.
template <class Subject>
class RecordingView : public CLinkView<Subject> {
public:
    void OnUpdate(std::uint32_t hint) override
    {
        hints.push_back(hint);
        // Calling an empty std::function throws, and most tests set no callback.
        if (onUpdate)
            onUpdate();
    }
    std::vector<std::uint32_t> hints;
    std::function<void()> onUpdate;
};

using ItemView = RecordingView<CReportDataItemBase>;
using ReportView = RecordingView<CReportTypeData>;
using Hints = std::vector<std::uint32_t>;

}  // namespace

TEST(ReportViews, EveryTextChangeIsToldWithItsHint)
{
    CReportTextData text;
    ItemView view;
    view.Attach(&text);
    ASSERT_EQ(view.GetSubject(), &text);

    text.SetText(u"a");
    text.SetFont(SReportFont());
    text.AlignRight();
    text.AlignRight();  // the same alignment is told again
    text.SetAutoHeight(true);
    text.SetSingleFormat(true);
    // Each geometry call from here on must really change something, since unchanged geometry isn't
    // told.
    text.SetRect({0, 0, 99, 49}, true);
    text.Move(10, 10, true);
    text.Resize(50, 20, true);
    // The default font needs 26 for one line and the height was just set to 20, so the item grows
    // and tells this as a resize.
    text.FitHeightToLines(1);
    text.ResetLinks();
    // This rectangle differs from the current one, so it is the false flag alone that keeps the
    // view quiet.
    text.SetRect({0, 0, 99, 49}, false);  // no notification asked
    EXPECT_EQ(view.hints, (Hints{kHintText, kHintFont, kHintAlignment, kHintAlignment, kHintStyle, kHintStyle,
                                 kHintRect, kHintMoved, kHintResized, kHintResized, kHintLinks}));
}

TEST(ReportViews, UnchangedGeometryIsNotTold)
{
    CReportTextData text;
    ItemView view;
    view.Attach(&text);
    text.SetRect({75, 0, 174, 49}, true);
    text.SetRect({75, 0, 174, 49}, true);
    // Both calls ask for what is already there: the left edge is 75 and the top 0, and with
    // inclusive edges the size is 174 - 75 + 1 = 100 by 49 - 0 + 1 = 50.
    text.Move(75, 0, true);
    text.Resize(100, 50, true);
    EXPECT_EQ(view.hints, Hints{kHintRect});
}

TEST(ReportViews, NoViewNoHintAndHeldHintsQueueOnce)
{
    CReportTextData text;
    text.SetFont(SReportFont());  // no view: nothing happens, nothing queued
    EXPECT_TRUE(text.GetQueuedHints().empty());

    ItemView view;
    view.Attach(&text);
    // While updates are held, hints go into a queue instead of to the view. A hint already queued
    // isn't added again, so font, font, text, font leaves font and text, in order of first
    // arrival.
    text.BeginUpdate();
    text.SetFont(SReportFont());
    text.SetFont(SReportFont());
    text.SetText(u"x");
    text.SetFont(SReportFont());
    EXPECT_TRUE(view.hints.empty());
    EXPECT_EQ(text.GetQueuedHints(), (Hints{kHintFont, kHintText}));
    // Closing the hold tells the queued hints and empties the queue.
    text.EndUpdate();
    EXPECT_EQ(view.hints, (Hints{kHintFont, kHintText}));
    EXPECT_TRUE(text.GetQueuedHints().empty());
}

TEST(ReportViews, FullRefreshWhileHeldSwallowsTheOtherHints)
{
    CReportTextData text;
    ItemView view;
    view.Attach(&text);
    text.BeginUpdate();
    // Holds nest and are counted, so two ends are needed before anything is told.
    text.BeginUpdate();
    text.SetText(u"a");
    // The full refresh replaces the text hint already waiting, and the font and alignment hints
    // that follow are dropped, because a view that redraws everything needs no details.
    text.NotifyViews(kHintAll);
    text.SetFont(SReportFont());
    text.AlignCenter();
    EXPECT_EQ(text.GetQueuedHints(), Hints{kHintAll});
    text.EndUpdate();
    EXPECT_TRUE(view.hints.empty());  // one hold is still open
    text.EndUpdate();
    text.EndUpdate();  // an extra end changes nothing
    EXPECT_EQ(view.hints, Hints{kHintAll});
    // The surplus end must not take the count below zero; otherwise the next BeginUpdate would not
    // hold anything.
    EXPECT_EQ(text.GetHoldCount(), 0);
}

TEST(ReportViews, DetachedAndDeletedViewsAreNotTold)
{
    CReportTextData text;
    ItemView kept, detached;
    kept.Attach(&text);
    detached.Attach(&text);
    {
        // The view leaves its subject when it is destroyed at the end of this block, which takes
        // the count from three to two. Without that the text would keep a dangling pointer.
        ItemView gone;
        gone.Attach(&text);
        EXPECT_EQ(text.ViewCount(), 3u);
    }
    EXPECT_EQ(text.ViewCount(), 2u);
    detached.Detach();
    EXPECT_EQ(detached.GetSubject(), nullptr);
    text.SetText(u"a");
    EXPECT_EQ(kept.hints, Hints{kHintText});
    EXPECT_TRUE(detached.hints.empty());

    text.RemoveView(&detached);  // not attached: nothing changes
    EXPECT_EQ(text.ViewCount(), 1u);
    EXPECT_EQ(text.GetView(0), &kept);
    // An index past the last view gives null.
    EXPECT_EQ(text.GetView(1), nullptr);
}

TEST(ReportViews, AViewAttachedTwiceIsToldTwiceAndKeepsItsSubjectUntilTheLastDetach)
{
    CReportTextData text;
    ItemView view;
    // The list takes the same view more than once, and each RemoveView takes out one entry. The
    // view's subject is cleared with the last entry, not the first.
    text.AddView(&view);
    text.AddView(&view);
    text.SetText(u"a");
    EXPECT_EQ(view.hints, (Hints{kHintText, kHintText}));
    text.RemoveView(&view);
    EXPECT_EQ(view.GetSubject(), &text);
    text.RemoveView(&view);
    EXPECT_EQ(view.GetSubject(), nullptr);
}

TEST(ReportViews, AViewThatDetachesAnotherWhileToldIsSafe)
{
    CReportTextData text;
    ItemView first, second;
    first.Attach(&text);
    second.Attach(&text);
    // The first view removes the second while the text is still going through its views. The
    // second must not be told after that, so the notifier has to cope with a list that shrinks
    // under it.
    first.onUpdate = [&] { second.Detach(); };
    text.SetText(u"a");
    EXPECT_EQ(first.hints, Hints{kHintText});
    EXPECT_TRUE(second.hints.empty());
}

TEST(ReportViews, DeletingSubjectsClearsTheirViews)
{
    // The views are declared outside the block so that they outlive the model.
    ItemView itemView;
    ReportView reportView;
    {
        CReportModel model;
        CReportTypeData* report = model.AddReportType(u"R");
        reportView.Attach(report);
        // The report view is already attached when the item is added, which accounts for its one
        // kHintAll.
        itemView.Attach(report->AddTextItem());
        EXPECT_EQ(reportView.hints, Hints{kHintAll});
        // Removing the report destroys its items too, so views of both lose their subject. The
        // report pointer must not be used after this.
        model.RemoveReportType(report);
        EXPECT_EQ(reportView.GetSubject(), nullptr);
        EXPECT_EQ(itemView.GetSubject(), nullptr);
    }
    // Views outliving their subjects detach harmlessly.
    itemView.Detach();
    reportView.Detach();
}

TEST(ReportViews, ReportViewsAreToldOfEachAddedItem)
{
    CReportTypeData report(u"R");
    ReportView view;
    view.Attach(&report);
    report.AddTextItem();
    // The first item is told at once. The two added under the hold queue the same hint, which is
    // told once at the end, so three items give two hints.
    report.BeginUpdate();
    report.AddTextItem();
    report.AddTextItem();
    report.EndUpdate();
    EXPECT_EQ(view.hints, (Hints{kHintAll, kHintAll}));
}

}  // namespace VESTRA_TEST_FILE
