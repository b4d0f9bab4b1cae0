/*
 * Checks the report made from a unit's event log, at two levels. The first tests give hand-made
 * lists to the model builder and check columns, widths and the note about events left out. The
 * later ones write a log file, open the log view on it, start the report by its button or by a
 * direct call, and read the model from the report frame that opens. Those need an MDI area
 * registered before the report starts and emptied before it is unregistered, since the frames live
 * in it.
 */
#include "logs/gui/InstLogReport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/text/Format.h"
#include "logs/view/InstLogViewSettings.h"
#include "logs/view/LogReportEvents.h"
#include "platform/gui/DatePicker.h"
#include "logs/gui/ReportLogDlg.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "tests/logs/gui/InstLogViewFixture.h"
#include "tests/support/ModalSteps.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

using namespace logview_test;

namespace {

// Parallel lists with one entry per event at the same index. The texts carry the index, as in "d0"
// or "e1", so a swapped row or column is seen. The numbers list stays empty unless asked for, and
// that alone selects the layout with numbers.
NInstLog::SLogReportLists Lists(int rows, bool numbers, std::size_t leftOut = 0)
{
    NInstLog::SLogReportLists lists;
    for (int i = 0; i < rows; ++i) {
        lists.dates.push_back(CStr::FromUtf8("d" + std::to_string(i)));
        lists.times.push_back(CStr::FromUtf8("t" + std::to_string(i)));
        lists.names.push_back(CStr(u"Message"));
        // The first event gets a blank in place of a number, so that the padding of both forms can
        // be compared.
        if (numbers)
            lists.numbers.push_back(i == 0 ? CStr(u" ") : CStr(u"12"));
        lists.texts.push_back(CStr::FromUtf8("e" + std::to_string(i)));
    }
    lists.leftOut = leftOut;
    return lists;
}

// Collects the items of one kind in the order of the report. The cast is unchecked, so the caller
// must pair Item with the kind that belongs to it; nodes without an object are passed over.
template <class Item>
std::vector<Item*> ItemsOf(CReportTypeData& report, EReportItemKind kind)
{
    std::vector<Item*> items;
    for (auto& node : report.GetItems())
        if (node.GetObject() && node.GetObject()->GetKind() == kind)
            items.push_back(static_cast<Item*>(node.GetObject()));
    return items;
}

// Gives the last table of the first report, or null when the model has no report or the report no
// table.
CReportTableData* TableOf(CReportModel& model)
{
    CReportTypeData* report = model.GetReportTypeAt(0);
    if (!report)
        return nullptr;
    const auto tables = ItemsOf<CReportTableData>(*report, kItemTable);
    return tables.empty() ? nullptr : tables.back();
}

// A column that does not exist gives an empty list, just like a table without rows, so callers
// that expect no rows check the table itself first.
std::vector<std::string> Column(CReportTableData& table, std::size_t column)
{
    std::vector<std::string> cells;
    STableColumnInfo* info = table.GetColumn(column);
    for (std::size_t row = 0; info && row < info->GetRowCount(); ++row)
        cells.push_back(info->GetCellText(row).ToUtf8());
    return cells;
}

}  // namespace

TEST(InstLogReportTest, FourColumnsOfDateTimeCategoryAndText)
{
    const auto model = CInstLogReport::BuildModel(Lists(2, false), CStr(u"SN4850"), 2);
    EXPECT_EQ(model->GetTitle(), CStr(2260u));
    CReportTypeData* report = model->GetReportTypeAt(0);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ItemsOf<CReportHeaderData>(*report, kItemHeader).size(), 1u);
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 4u);
    const std::int32_t widths[] = {70, 100, 100, 400};
    for (std::size_t c = 0; c < 4; ++c) {
        STableColumnInfo* info = table->GetColumn(c);
        // The titles have consecutive string ids, 2261 for column 0 up to 2264 for column 3.
        EXPECT_EQ(info->title, CStr(static_cast<unsigned int>(2261 + c)));
        EXPECT_EQ(info->columnWidth, widths[c]) << c;
        EXPECT_EQ(info->flags & (kColumnAlignCenter | kColumnAlignRight), 0) << c;
    }
    EXPECT_EQ(Column(*table, 0), (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(Column(*table, 1), (std::vector<std::string>{"t0", "t1"}));
    EXPECT_EQ(Column(*table, 2), (std::vector<std::string>{"Message", "Message"}));
    EXPECT_EQ(Column(*table, 3), (std::vector<std::string>{"e0", "e1"}));
    EXPECT_TRUE(ItemsOf<CReportTextData>(*report, kItemText).empty());
}

TEST(InstLogReportTest, WithNumbersTheCategoryColumnIsWider)
{
    const auto model = CInstLogReport::BuildModel(Lists(2, true), CStr(u"SN4850"), 2);
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    // The 30 units the category column gains are taken from the text column, so the sum of 500 for
    // the two stays as it is without numbers.
    EXPECT_EQ(table->GetColumn(2)->columnWidth, 130);
    EXPECT_EQ(table->GetColumn(3)->columnWidth, 370);
    // Category and number share one cell, padded to 16 characters: "Message" with 9 blanks, or
    // "Message 12" with 6.
    EXPECT_EQ(Column(*table, 2), (std::vector<std::string>{"Message         ", "Message 12      "}));
}

TEST(InstLogReportTest, WithoutEventsAHeaderAndAnEmptyTable)
{
    const auto model = CInstLogReport::BuildModel(Lists(0, false), CStr(u"SN4850"), 2);
    CReportTypeData* report = model->GetReportTypeAt(0);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ItemsOf<CReportHeaderData>(*report, kItemHeader).size(), 1u);
    CReportTableData* table = TableOf(*model);
    // An empty log still gives a table, only one without rows.
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(Column(*table, 0).empty());
}

TEST(InstLogReportTest, EventsLeftOutAreCountedAboveTheTableWithTheirSpan)
{
    NInstLog::SLogReportLists lists = Lists(3, false, 2000);
    lists.start = eventlog_test::StampAt(eventlog_test::kNow);
    // The figures fit one event a second: with 2000 left out from the start on, the oldest listed
    // is 2000 seconds later.
    lists.oldestListed = eventlog_test::StampAt(eventlog_test::kNow + 2000);
    const auto model = CInstLogReport::BuildModel(lists, CStr(u"SN4850"), 2);
    CReportTypeData* report = model->GetReportTypeAt(0);
    const auto notes = ItemsOf<CReportTextData>(*report, kItemText);
    ASSERT_EQ(notes.size(), 1u);
    const std::string note = notes[0]->GetText().ToUtf8();
    CTimeStamp start = lists.start;
    CTimeStamp oldest = lists.oldestListed;
    EXPECT_EQ(note, CStr(LoadFormat(34107) % 2000 % start.GetDateTimeText() % 3 % oldest.GetDateTimeText()).ToUtf8());
    // The comparison above uses the same format string as the report and would still pass if that
    // string lacked a placeholder's text. Looking for each value by itself makes sure that the
    // reader gets all four.
    for (const std::string& part : {std::string("2000"), std::string(" 3 "), start.GetDateTimeText().ToUtf8(),
                                    oldest.GetDateTimeText().ToUtf8()})
        EXPECT_NE(note.find(part), std::string::npos) << part << " in " << note;
    CReportTableData* table = TableOf(*model);
    ASSERT_NE(table, nullptr);
    // The link id names the item a table is placed under.
    EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(notes[0]->GetId())) << "the table hangs below the note";
}

class LogViewReportTest : public InstLogViewTest {
protected:
    LogViewReportTest()
    {
        area.resize(1000, 700);
        SetViewFrameMdiArea(&area);
        area.show();
    }
    ~LogViewReportTest() override
    {
        // The windows must be gone before the area is unregistered and, as a member, destroyed.
        // The loop runs over a copy of the list, so deleting does not upset it.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        QApplication::processEvents();
        SetViewFrameMdiArea(nullptr);
    }

    QMdiArea area;
};

TEST_F(LogViewReportTest, ReportAsksForTheStartAndShowsTheEventsFromThen)
{
    WriteCategories({0, 1, 2});
    CInstLogView* view = OpenView();
    // The records are dated kNow on: a start a day before takes them all.
    unit->settings["LogStartDate"] = std::to_string(eventlog_test::kNow - eventlog_test::kDay);
    // The click does not return while the start dialog is open, so the dialog is answered from the
    // second function. Return accepts it with the start date set above.
    testgui::RunWhileModal(
        [&] {
            view->GetReportButton()->GetWindow()->setFocus();
            QTest::mouseClick(view->GetReportButton()->GetWindow(), Qt::LeftButton);
            return 0;
        },
        [](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Return);
        });
    const std::vector<CReportFrame*> frames = GetReportFrames();
    ASSERT_EQ(frames.size(), 1u);
    CReportTableData* table = TableOf(*frames.front()->GetModel());
    ASSERT_NE(table, nullptr);
    // The newest event comes first: the categories were written as 0, 1, 2 and are listed the
    // other way round.
    EXPECT_EQ(Column(*table, 3), (std::vector<std::string>{"c2", "c1", "c0"}));
    EXPECT_EQ(view->GetSettings().GetDestination().GetFileSpec().GetName(), CStr(u"SN4850"));
}

TEST_F(LogViewReportTest, AReportToAFileTakesAtMostEightThousandEvents)
{
    std::string bytes;
    // Record i is dated i seconds after kNow and has i as its text. 12000 records are more than
    // either limit below, so both cases have to leave some out.
    for (int i = 0; i < 12000; ++i)
        bytes += NInstLog::LogRecordBytes(2, eventlog_test::StampAt(eventlog_test::kNow + i),
                                          CStr::FromUtf8(std::to_string(i)));
    eventlog_test::WriteAll(unitFolder / "SN4850.log", bytes);
    CInstLogView* view = OpenView();
    const struct {
        std::uint16_t destination;
        std::size_t rows;
        std::size_t leftOut;
    } cases[] = {{kDestinationScreen, 10000, 2000}, {kDestinationFile, 8000, 4000}};
    // In each case the rows and the events left out add up to the 12000 written: 10000 + 2000 on
    // screen, 8000 + 4000 to a file.
    for (const auto& c : cases) {
        view->GetSettings().GetDestination().SetDestination(c.destination);
        view->GetSettings().GetDestination().SetFilePath(CStr::FromUtf8((unitFolder / "report").string()));
        // The start equals the date of record 0, so no record is dropped for its date and the
        // limit alone decides what is left out.
        view->CreateLogReport(eventlog_test::kNow);
        // A file report's frame closes once written: it is read before it goes.
        const std::vector<CReportFrame*> frames = GetReportFrames();
        ASSERT_EQ(frames.size(), 1u);
        CReportTableData* table = TableOf(*frames.front()->GetModel());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Column(*table, 0).size(), c.rows);
        const auto notes = ItemsOf<CReportTextData>(*frames.front()->GetModel()->GetReportTypeAt(0), kItemText);
        ASSERT_EQ(notes.size(), 1u);
        // Record i is dated kNow + i: the listed rows begin at record leftOut.
        CTimeStamp start = eventlog_test::StampAt(eventlog_test::kNow);
        // For the file, 4000 are left out, so the oldest one listed is dated kNow + 4000.
        CTimeStamp oldest = eventlog_test::StampAt(eventlog_test::kNow + static_cast<std::int64_t>(c.leftOut));
        EXPECT_EQ(notes[0]->GetText(), CStr(LoadFormat(34107) % c.leftOut % start.GetDateTimeText() % c.rows %
                                            oldest.GetDateTimeText()));
        // Above the table: the table hangs below the note.
        EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(notes[0]->GetId()));
        // The next case expects exactly one frame, so this one's window has to be really gone. The
        // deferred deletions are sent explicitly because processEvents by itself may leave them
        // waiting.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The path was given without an extension; the file written has .REP added.
    EXPECT_TRUE(std::filesystem::exists(unitFolder / "report.REP"));
}

}  // namespace VESTRA_TEST_FILE
