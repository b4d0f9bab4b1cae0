/*
 * Drives the instrument log view through its real widgets and checks what it lists. A test usually
 * writes the unit's log file first, then opens a view, clicks boxes or types, and compares the
 * listed texts from the top down. Views opened in one test share the log object that Log() keeps,
 * so an event or note written through it can reach each open view. The cases cover how boxes,
 * registered categories and filter text combine, the limit of 1,000 events, kept settings, and
 * views that go before or after their log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "core/text/Format.h"
#include "logs/view/InstLogViewSettings.h"
#include "logs/view/LogLineText.h"
#include "tests/logs/gui/InstLogViewFixture.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace VESTRA_TEST_FILE {

using namespace logview_test;
using eventlog_test::kNow;
using eventlog_test::StampAt;

namespace {

// Keeps the order given, so callers name the newest first: after WriteCategories({0, 1}) a view's
// list is Named({1, 0}).
std::vector<std::string> Named(std::initializer_list<int> categories)
{
    std::vector<std::string> texts;
    for (const int category : categories)
        texts.push_back("c" + std::to_string(category));
    return texts;
}

// Every category from first to last.
std::vector<int> Span(int first, int last)
{
    // Both ends are included: Span(95, 119) gives 25 categories. A first above last gives none.
    std::vector<int> span;
    for (int c = first; c <= last; ++c)
        span.push_back(c);
    return span;
}

// Orders as strings, not numbers: "c100" comes before "c11". Both sides of a comparison therefore
// have to be sorted this way.
std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Each pair includes both ends: {{10, 19}, {100, 119}} gives 10 + 20 = 30 texts. The result is in
// string order, so compare it with Sorted() texts only.
std::vector<std::string> NamedSpans(std::initializer_list<std::pair<int, int>> spans)
{
    std::vector<std::string> texts;
    for (const auto& [first, last] : spans)
        for (int c = first; c <= last; ++c)
            texts.push_back("c" + std::to_string(c));
    return Sorted(texts);
}

}  // namespace

TEST_F(InstLogViewTest, ViewZeroShowsCategoriesZeroToTwoNewestFirst)
{
    WriteCategories({0, 1, 2, 3, 4, 5});
    CInstLogView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Texts(*view), Named({5, 2, 1, 0}));  // category 5 comes with Messages
    for (int c = 0; c < 6; ++c) {
        // Boxes 3 to 5 stay disabled with flag 0, and that includes box 5 although the category 5
        // event is listed above.
        EXPECT_EQ(view->GetCheckField(c)->IsEnabled(), c <= 2) << c;
        EXPECT_EQ(view->GetSettings().GetFlags()[static_cast<std::size_t>(c)], c <= 2 ? 1 : 0) << c;
    }
    EXPECT_FALSE(view->GetFilterField()->IsEnabled());
    // The note field is still empty, so there is nothing to add yet.
    EXPECT_FALSE(view->GetNoteButton()->IsEnabled());
    EXPECT_TRUE(view->GetReportButton()->IsEnabled());
    EXPECT_EQ(view->GetCustomButton(), nullptr);
}

TEST_F(InstLogViewTest, LinesAreDateCategoryAndText)
{
    WriteCategories({1});
    CInstLogView* view = OpenView();
    ASSERT_EQ(view->GetLines().size(), 1u);
    EXPECT_EQ(view->GetLines()[0], NInstLog::FormatLogLine(1, CStr(u"c1"), StampAt(kNow), false));
    // Same record, but the factory was told to show numbers, which changes only the last argument
    // of the expected line.
    CInstLogView* numbered = OpenView({0, 1, 2, 3, 4, 5}, true);
    EXPECT_EQ(numbered->GetLines()[0], NInstLog::FormatLogLine(1, CStr(u"c1"), StampAt(kNow), true));
}

TEST_F(InstLogViewTest, RegexFilterWithBoxesFiveAndZero)
{
    std::vector<int> categories = Span(0, 30);
    for (int c : Span(95, 119))
        categories.push_back(c);
    WriteCategories(categories);
    CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
    // Leaves boxes 0 and 5 checked, the two this case is about.
    for (int c = 1; c <= 4; ++c)
        SetBox(*view, c, false);
    // The keys go in one at a time, so the field holds the unfinished "regex:1[" on the way. The
    // warnings are left unchecked here for that reason.
    Type(view->GetFilterField(), "regex:1[0-9]");
    EXPECT_TRUE(view->GetFilter().regexMode);
    // The expression need not cover the whole number: "1[0-9]" finds 115 by its "11". Category 0
    // has its box checked but doesn't match, so it is not listed.
    EXPECT_EQ(Sorted(Texts(*view)), NamedSpans({{10, 19}, {100, 119}}));

    // With boxes 0 to 4 clear nothing is listed.
    SetBox(*view, 0, false);
    EXPECT_TRUE(Texts(*view).empty());
}

TEST_F(InstLogViewTest, WithBoxFiveClearTheFilterTextChangesNothing)
{
    WriteCategories({0, 1, 2, 3, 4, 5, 12});
    CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
    // Box 2 brings category 5 with it, so it is cleared to keep 5 out of the expected list.
    SetBox(*view, 2, false);
    SetBox(*view, 5, false);
    Type(view->GetFilterField(), "12");
    EXPECT_FALSE(view->GetFilter().regexMode);
    EXPECT_EQ(Texts(*view), Named({4, 3, 1, 0}));
    // The text is kept in the settings even while it has no effect on the list.
    EXPECT_EQ(view->GetSettings().GetFilterText(), CStr(u"12"));
}

TEST_F(InstLogViewTest, ARangeListsTheCheckedCategoriesOnly)
{
    WriteCategories({0, 1, 2, 3, 4, 5, 6, 9});
    CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
    SetBox(*view, 2, false);
    Type(view->GetFilterField(), "3-9");
    EXPECT_FALSE(view->GetFilter().regexMode);
    // The range does not select by itself: 0 and 1 lie outside 3-9 and are listed, 6 and 9 lie
    // inside and are not.
    EXPECT_EQ(Texts(*view), Named({4, 3, 1, 0}));
    EXPECT_TRUE(shown->empty());
}

TEST_F(InstLogViewTest, AnExpressionThatDoesNotCompileWarnsAndListsCategoriesZeroToFour)
{
    WriteCategories({0, 1, 2, 3, 4, 5, 12});
    CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
    SetBox(*view, 2, false);
    Type(view->GetFilterField(), "regex:1[");
    // Stops the test here if nothing was shown, since back() needs at least one entry.
    ASSERT_FALSE(shown->empty());
    const std::string expected = Utf8(CStr(3364u));
    // Compares only the part before the first '%', because the rest of the text is filled in when
    // the warning is shown. Without a '%' the whole text is compared.
    EXPECT_EQ(shown->back().substr(0, expected.find('%')), expected.substr(0, expected.find('%')));
    EXPECT_EQ(Texts(*view), Named({4, 3, 1, 0}));
}

TEST_F(InstLogViewTest, BoxTwoAddsTheRegisteredCategoriesFromFiveUp)
{
    WriteCategories({0, 2, 5, 9, 12});
    CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
    // Only category 5 is registered above 4: 9 and 12 need 7 or an expression.
    EXPECT_EQ(Texts(*view), Named({5, 2, 0}));
    SetBox(*view, 2, false);
    // Category 5 goes with box 2, although box 5 itself is still checked.
    EXPECT_EQ(Texts(*view), Named({0}));
    Type(view->GetFilterField(), "9,12");
    // With single numbers the filter alone decides: 0 is gone though its box is checked, and 12
    // and 9 are listed without boxes of their own.
    EXPECT_EQ(Texts(*view), Named({12, 9}));
}

TEST_F(InstLogViewTest, AtMostTheNewestThousandEvents)
{
    WriteCategories(std::vector<int>(1200, 1));
    std::string bytes;
    // Each text is its own offset in seconds, so a text tells its age: "1199" is the newest and
    // "0" the oldest. This content takes the place of the file written above.
    for (int i = 0; i < 1200; ++i)
        bytes += NInstLog::LogRecordBytes(1, StampAt(kNow + i), CStr::FromUtf8(std::to_string(i)));
    eventlog_test::WriteAll(unitFolder / "SN4850.log", bytes);
    CInstLogView* view = OpenView();
    // The 200 oldest are left out, and the list's last line says so.
    const std::vector<std::string> texts = Texts(*view);
    // 1,000 events and the closing line. The events run from 1199 down to 1199 - 999 = 200, at
    // index 999.
    ASSERT_EQ(texts.size(), 1001u);
    EXPECT_EQ(texts.front(), "1199");
    EXPECT_EQ(texts[999], "200");
    EXPECT_EQ(view->GetLines().back(), CStr(LoadFormat(34108) % 200 % 1000));

    // A live event at 1,000 lines goes to the top and the bottom event goes: one more left out.
    Log().LogCalibrationEvent(StampAt(kNow + 5000), CStr(u"live"), false);
    // "live" plus 1199 down to 201 makes 1 + 999 = 1,000 events again, so 200 has dropped out and
    // the count left out rises from 200 to 201.
    const std::vector<std::string> after = Texts(*view);
    ASSERT_EQ(after.size(), 1001u);
    EXPECT_EQ(after.front(), "live");
    EXPECT_EQ(after[999], "201");
    EXPECT_EQ(view->GetLines().back(), CStr(LoadFormat(34108) % 201 % 1000));
}

TEST_F(InstLogViewTest, AListWithinTheLimitHasNoLineOnEventsLeftOut)
{
    WriteCategories(std::vector<int>(1000, 1));
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += NInstLog::LogRecordBytes(1, StampAt(kNow + i), CStr::FromUtf8(std::to_string(i)));
    eventlog_test::WriteAll(unitFolder / "SN4850.log", bytes);
    CInstLogView* view = OpenView();
    const std::vector<std::string> texts = Texts(*view);
    // Exactly at the limit: all 1,000 events fit, and the last line is the oldest event itself.
    ASSERT_EQ(texts.size(), 1000u);
    EXPECT_EQ(texts.back(), "0");
}

TEST_F(InstLogViewTest, LiveEventsGoToTheTopWhenTheirCategoryIsListed)
{
    WriteCategories({0});
    // The view has to be open before the events are written, so that they arrive live and are not
    // read from the file.
    CInstLogView* view = OpenView();
    Log().WriteEvent(3, StampAt(kNow + 10), CStr(u"service"), false);  // box 3 not shown
    Log().WriteEvent(1, StampAt(kNow + 11), CStr(u"cal"), false);
    Log().WriteEvent(5, StampAt(kNow + 12), CStr(u"other"), false);  // 5 with Messages
    EXPECT_EQ(Texts(*view), (std::vector<std::string>{"other", "cal", "c0"}));
}

TEST_F(InstLogViewTest, ANoteAppearsAtTheTopOfEveryOpenViewOfTheUnit)
{
    WriteCategories({0});
    CInstLogView* first = OpenView();
    CInstLogView* second = OpenView({0, 1, 2, 3, 4, 5});
    Type(first->GetNoteField(), "Filter changed");
    EXPECT_TRUE(first->GetNoteButton()->IsEnabled());
    // The click writes to the log both views were made from, which is how the second view gets the
    // note without any action on it.
    Click(first->GetNoteButton());
    EXPECT_EQ(Texts(*first).front(), "Filter changed");
    EXPECT_EQ(Texts(*second).front(), "Filter changed");
    EXPECT_NE(Utf8(first->GetLines().front()).find(Utf8(CStr(2241u))), std::string::npos);
    // Adding the note empties the field, which disables the button again, so a second click can't
    // add the same note twice.
    EXPECT_FALSE(first->GetNoteButton()->IsEnabled());
    EXPECT_TRUE(first->GetNoteField()->GetText().IsEmpty());
    // The note is in the log file as a Message.
    const NInstLog::IteratorPtr events = Log().CreateIterator(1, first->GetFilter());
    ASSERT_FALSE(events->AtEnd());
    EXPECT_EQ(events->Current().text, CStr(u"Filter changed"));
    EXPECT_EQ(events->Current().GetCategory(), 2);
}

TEST_F(InstLogViewTest, EmptyingTheNoteDisablesItsButton)
{
    // No log file is written in this test; the view opens without one.
    CInstLogView* view = OpenView();
    Type(view->GetNoteField(), "x");
    EXPECT_TRUE(view->GetNoteButton()->IsEnabled());
    // Type() selects all and presses Delete before typing, so an empty text still clears the
    // field.
    Type(view->GetNoteField(), "");
    EXPECT_FALSE(view->GetNoteButton()->IsEnabled());
}

TEST_F(InstLogViewTest, BoxesAndFilterAreKeptInTheUnitsSettingsFile)
{
    WriteCategories({0, 1, 2, 3, 4, 5});
    {
        // The block ends the use of this pointer before TearDownViews() deletes the view.
        CInstLogView* view = OpenView({0, 1, 2, 3, 4, 5});
        ASSERT_TRUE(view->GetSettings().IsOpen());
        SetBox(*view, 1, false);
        Type(view->GetFilterField(), "5,7");
    }
    // A view opened later (after the first has gone) starts where the first left off.
    TearDownViews();
    // The factory asks for all six categories again, so a clear box 1 can only come from the kept
    // settings.
    CInstLogView* again = OpenView({0, 1, 2, 3, 4, 5});
    EXPECT_FALSE(again->GetCheckField(1)->IsChecked());
    EXPECT_TRUE(again->GetCheckField(0)->IsChecked());
    EXPECT_EQ(again->GetSettings().GetFilterText(), CStr(u"5,7"));
    EXPECT_EQ(Utf8(again->GetFilterField()->GetText()), "5,7");
    EXPECT_TRUE(std::filesystem::exists(unitFolder / "SN4850.sst"));
}

TEST_F(InstLogViewTest, TheViewLeavesTheLogWhenItGoes)
{
    CInstLogView* view = OpenView();
    // Deletes the view but keeps the log, so the write below goes to the same log object the view
    // was attached to. A view still registered there would be called after its deletion.
    TearDownViews();
    static_cast<void>(view);
    // Writing reaches no view that has gone.
    Log().LogMessageEvent(StampAt(kNow), CStr(u"after"), false);
    SUCCEED();
}

namespace {

// Counts its runs and remembers the view it ran for.
class CCountingAction : public IInstLogCustomAction {
public:
    void Run(CInstLogView& view) override
    {
        ++runs;
        lastView = &view;
    }
    // The '&' marks the shortcut letter, so the button's text is searched for "Export" without it.
    CStr GetCaption() const override { return CStr(u"&Export"); }

    int runs = 0;
    CInstLogView* lastView = nullptr;
};

}  // namespace

TEST_F(InstLogViewTest, ACustomActionHasItsButton)
{
    // The test keeps its own reference to read the counts after the click.
    auto action = std::make_shared<CCountingAction>();
    CInstLogViewFactory factory(unit);
    factory.ShowCategory(0, true);
    factory.SetCustomAction(action);
    CVXViewFrame frame;
    frame.resize(900, 560);
    frame.show();
    CWnd frameWindow(&frame);
    auto* view = dynamic_cast<CInstLogView*>(factory.CreateView(Log(), &frameWindow, 0, 0, 900, 560)->GetWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetCustomButton(), nullptr);
    EXPECT_EQ(view->GetCustomButton()->GetWindow()->property("text").toString().toStdString().find("Export") !=
                  std::string::npos,
              true);
    Click(view->GetCustomButton());
    EXPECT_EQ(action->runs, 1);
    EXPECT_EQ(action->lastView, view);
}

TEST_F(InstLogViewTest, AFactoryNeedsAViewFrame)
{
    CInstLogViewFactory factory(unit);
    // A window object with no widget behind it is refused with null, just like a null parent.
    CWnd noWidget;
    EXPECT_EQ(factory.CreateView(Log(), &noWidget, 0, 0, 100, 100), nullptr);
    EXPECT_EQ(factory.CreateView(Log(), nullptr, 0, 0, 100, 100), nullptr);
}

// A window's children go after its header, which may hold the log's last reference: the
// view outlives the log, keeps its lines and reaches the log no more.
TEST_F(InstLogViewTest, AViewOutlivingItsLogLetsGoOfIt)
{
    WriteCategories({0, 1});
    CInstLogView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // From here on the test must not call Log(), which would create a new log.
    DropLog();
    EXPECT_EQ(Texts(*view), Named({1, 0}));
    // The old lines stay until a refresh, which finds no log to read and leaves the list empty.
    view->RefreshList();
    EXPECT_TRUE(Texts(*view).empty());
    // Deletes the view while its log is already gone, so its destructor must not reach for the log
    // either.
    TearDownViews();
}

}  // namespace VESTRA_TEST_FILE
