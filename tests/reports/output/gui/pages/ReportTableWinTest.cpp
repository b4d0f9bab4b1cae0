// The table item's window on real widgets of the offscreen platform (96 dpi; a column of
// 100/100 inch is 96 pixels): the worked example's text and ECD forms, the layout's edge
// cases, the commands by id, the arrows across blocks, the focus selection, printing on a
// 100 dpi device (a device pixel is 1/100 inch), and copying a long table while the window
// goes away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/WindowText.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/fonts/ReportQFont.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/gui/pages/ItemViewFactory.h"
#include "reports/output/gui/pages/ReportTableWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/pages/QuickLineCount.h"
#include "tests/reports/output/gui/pages/TestItemWin.h"
#include "reports/output/pages/PageScroll.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PeakResident.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TableWindow : ::testing::Test {
    std::vector<std::unique_ptr<CDataSetColumn>> data;
    CReportTableData table;
    QWidget screen;
    CReportTableWin* view = new CReportTableWin;  // the screen owns it once created

    void SetUp() override
    {
        screen.resize(800, 600);
        screen.show();
        QApplication::setActiveWindow(&screen);
        table.SetRect({0, 0, 399, 99}, false);
        table.SetFlags(kItemInteractive);
        table.ShowTitle(false);
        table.ShowColumnTitles(true);
    }
    void TearDown() override
    {
        if (view != nullptr && view->parent() == nullptr)
            delete view;
    }
    CDataSetColumn* NewData()
    {
        data.push_back(std::make_unique<CDataSetColumn>(static_cast<std::uint32_t>(data.size())));
        return data.back().get();
    }
    STableColumnInfo* AddStrings(const char16_t* title, std::initializer_list<const char16_t*> cells)
    {
        CDataSetColumn* column = NewData();
        for (const char16_t* cell : cells)
            column->AppendString(CStr(cell));
        return table.AddColumn(1000, CStr(title), column);
    }
    STableColumnInfo* AddNumbers(const char16_t* title, std::vector<double> values, std::int32_t kind)
    {
        CDataSetColumn* column = NewData();
        column->SetValues(values.data(), values.size());
        STableColumnInfo* info = table.AddColumn(1000, CStr(title), column);
        info->numberKind = kind;
        info->fieldWidth = 0;
        info->decimals = 1;
        return info;
    }
    void Show()
    {
        view->CreateItemWindow(&table, &screen);
        view->FitToContents();
        view->OnUpdate(kHintAll);
    }
    // 12,000 rows: the copy dispatches messages after 5,000 and 10,000 cells and rows.
    void ShowLongTable()
    {
        CDataSetColumn* column = NewData();
        for (int i = 0; i < 12000; ++i)
            column->AppendString(CStr(u"row"));
        table.AddColumn(0, CStr(u"R"), column);
        Show();
    }
    bool Run(unsigned command) { return view->OnCommand(command, platform::CommandSource::Menu); }
    int CellLine() const
    {
        const QFontMetrics metrics(ReportQFont(table.GetCellFont(), 96));
        return metrics.height() + std::max(0, metrics.leading());
    }
};

TEST_F(TableWindow, TheWorkedExampleAsTextEcdAndClipboard)
{
    AddStrings(u"X", {u"a", u"bb"});
    AddStrings(u"Yy", {u"10", u"200"});
    Show();
    const std::wstring text = L"  X     Yy   \r\n"
                              L"  --    ---  \r\n"
                              L"  a     10   \r\n"
                              L"  bb    200  \r\n";
    std::wostringstream written;
    view->WriteText(written);
    EXPECT_EQ(written.str(), text);
    std::wostringstream ecd;
    view->WriteEcd(ecd);
    EXPECT_EQ(ecd.str(), L"a\t10\nbb\t200\n");
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Run(CReportTableWin::kCopyCommand));
    EXPECT_EQ(QApplication::clipboard()->text().toStdWString(), text);
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(TableWindow, AttachingTurnsTitleBackspacesIntoLineFeeds)
{
    AddStrings(u"Two\blines", {u"a"});
    Show();
    EXPECT_EQ(table.GetColumn(0)->title, CStr(u"Two\nlines"));
}

TEST_F(TableWindow, BlocksFollowTheRoomTheItemGives)
{
    const struct {
        std::int32_t right;  // 1/100 inch: 400 wide gives 384 pixels, room for 4 blocks
        std::int32_t rowsPerBlock;
        std::int32_t blocks;
    } cases[] = {{399, 3, 4}, {599, 2, 5}};
    AddNumbers(u"N", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kNumberFixed);
    table.WrapRows(true);
    Show();
    for (const auto& c : cases) {
        table.SetRect({0, 0, c.right, 99}, false);
        view->Layout();
        EXPECT_EQ(view->GetRowsPerBlock(), c.rowsPerBlock) << c.right;
        EXPECT_EQ(view->GetBlockCount(), c.blocks) << c.right;
    }
    // Without the option one block holds every row.
    table.WrapRows(false);
    view->Layout();
    EXPECT_EQ(view->GetBlockCount(), 1);
    EXPECT_EQ(view->GetRowsPerBlock(), 10);
}

TEST_F(TableWindow, RowHeightsOfExponentsNumbersAndNaNs)
{
    const int line = CellLine();
    const struct {
        std::vector<double> values;
        std::int32_t kind;
        std::vector<std::int32_t> tops;
    } cases[] = {
        // Exponential rows are 1.5 lines high, the half line being the raise.
        {{1.5e-10, 2.0}, kNumberExponential, {0, line * 3 / 2, line * 3 / 2 * 2}},
        {{1.5, 2.0}, kNumberFixed, {0, line, 2 * line}},
        // Automatic numbers share one height; NaN rows keep it and draw nothing.
        {{kNaN, kNaN, kNaN}, kNumberAutomatic, {0, line, 2 * line, 3 * line}},
    };
    for (const auto& c : cases) {
        table.Clear();
        data.clear();
        STableColumnInfo* info = AddNumbers(u"N", c.values, c.kind);
        info->SetAutoFormat(1, 1e6, 1e-3, 1);
        info->numberKind = c.kind;
        table.ShowColumnTitles(false);
        if (!view->GetItemWindow())
            Show();
        view->Layout();
        EXPECT_EQ(view->GetRowTops(), c.tops) << c.kind;
    }
    // Nothing is drawn for the NaN rows: the window stays the window colour inside its
    // frame; the same rows with numbers draw.
    const auto ink = [this] {
        view->FitToContents();
        view->OnUpdate(kHintAll);
        const QImage shot = view->grab().toImage();
        const QRgb base = view->palette().color(QPalette::Base).rgb();
        int count = 0;
        for (int y = 4; y < shot.height() - 4; ++y)
            for (int x = 4; x < shot.width() - 4; ++x)
                count += shot.pixel(x, y) != base ? 1 : 0;
        return count;
    };
    EXPECT_EQ(ink(), 0);
    const double numbers[] = {1.0, 2.0, 3.0};
    data.back()->SetValues(numbers, 3);
    EXPECT_GT(ink(), 0);
}

// A text cell is as tall as its text laid out in the column's slot with word wrap, whether
// the window lays it out or sees from the characters' widths that it stands on one line
// (a table of a million rows measures its cells so, at a small fraction of the time).
TEST_F(TableWindow, RowHeightsOfTextsAreTheirLinesLaidOut)
{
    const std::u16string longText(u"a text of many words that cannot stand on one line of an inch");
    const std::vector<std::u16string> cells = {
        u"short", u"Gr\u00fc\u00dfe, 20 \u00b0C", u"one\ntwo", u"end\r\n", u"",
        longText, u"\u6e29\u5ea6", u"tab\there", u"abcdefghijklmnopqrstuvwxyz0123456789",
        u"blanks                                                            ",
        u"a wrapped line-breaking text: and/or well-known words (in brackets), 77.35 K; done!",
        u" Unit 1: analysis of sample 123456 started on port 2, N2 at 77.35 K           \n"};
    CDataSetColumn* column = NewData();
    for (const std::u16string& cell : cells)
        column->AppendString(CStr(cell));
    table.AddColumn(0, CStr(u"T"), column)->columnWidth = 100;
    table.ShowColumnTitles(false);
    Show();
    view->Layout();
    // The slot at 96 pixels an inch: (100 - 6) / 100 inch.
    const QFontMetrics metrics(ReportQFont(table.GetCellFont(), 96));
    const auto laidOut = [&](const QString& text) {
        return metrics.boundingRect(QRect(0, 0, 90, 1 << 20), Qt::TextWordWrap | Qt::TextDontClip | Qt::AlignLeft, text)
            .height();
    };
    const int one = laidOut(QStringLiteral("0"));
    const int two = laidOut(QStringLiteral("0\n0"));
    ASSERT_GT(two, one);
    std::vector<std::int32_t> tops = {0};
    const int heights[] = {one, one, two, one, laidOut(QString()), laidOut(QString::fromStdU16String(longText)),
                           laidOut(QStringLiteral("\u6e29\u5ea6")), laidOut(QStringLiteral("tab\there")),
                           laidOut(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")), one,
                           laidOut(QString::fromStdU16String(cells[10])), laidOut(QString::fromStdU16String(cells[11]).chopped(1))};
    for (const int height : heights)
        tops.push_back(tops.back() + height);
    EXPECT_EQ(view->GetRowTops(), tops);
    EXPECT_GT(heights[5], two);
    // Blanks past the slot at a text's end start no line.
    EXPECT_EQ(laidOut(QString::fromStdU16String(cells[9])), one);
    EXPECT_GT(heights[10], two);
    EXPECT_GE(heights[11], two);
    // The count without a layout: one line for a short text, so many for a wrapped one, and
    // none (not sure: laid out) for a tab, characters of another font or a word too long.
    CQuickLineCount quick(ReportQFont(table.GetCellFont(), 96));
    EXPECT_EQ(quick.Lines(cells[0], 90), 1);
    EXPECT_EQ(quick.Lines(cells[3], 90), 1);
    EXPECT_EQ(quick.Lines(cells[9], 90), 1);
    // A message of the audit trail in a slot of 60 to 90 per cent of its width: two lines
    // wherever the count is sure, and it is sure in some.
    const QString message = QString::fromStdU16String(cells[11]).chopped(1);
    const int width = metrics.horizontalAdvance(message.trimmed());
    int sureSlots = 0;
    for (int slot = width * 6 / 10; slot <= width * 9 / 10; ++slot) {
        const int lines = quick.Lines(cells[11], slot);
        if (lines == 0)
            continue;
        ++sureSlots;
        EXPECT_EQ(lines, 2) << slot;
        EXPECT_EQ(metrics.boundingRect(QRect(0, 0, slot, 1 << 20), Qt::TextWordWrap | Qt::TextDontClip | Qt::AlignLeft, message)
                      .height(),
                  two)
            << slot;
    }
    EXPECT_GT(sureSlots, 0);
    // Wherever the count is sure, it is the lines Qt lays the text out in: words of 1 to 12
    // letters with blanks and commas, or hyphens, slashes and brackets, between, in slots of
    // 60 to 400 pixels; most texts of words and blanks alone are sure.
    int sure = 0;
    for (int t = 0; t < 400; ++t) {
        std::u16string text;
        for (int w = 0; w < 4 + t % 13; ++w) {
            text += std::u16string(static_cast<std::size_t>(1 + (t * 7 + w * 5) % 12), static_cast<char16_t>(u'a' + (t + w) % 26));
            const std::u16string_view between = t % 2 == 0 ? u" ,  , . : " : u" , -/( ) ";
            text += between.substr(static_cast<std::size_t>((t + w) % 5), 1 + (w % 2));
        }
        const int slot = 60 + (t * 37) % 341;
        const int lines = quick.Lines(text, slot);
        if (lines == 0)
            continue;
        ++sure;
        QString zeros(QStringLiteral("0"));
        for (int n = 1; n < lines; ++n)
            zeros += QStringLiteral("\n0");
        const auto at = [&](const QString& shown) {
            return metrics.boundingRect(QRect(0, 0, slot, 1 << 20), Qt::TextWordWrap | Qt::TextDontClip | Qt::AlignLeft, shown)
                .height();
        };
        EXPECT_EQ(at(QString::fromStdU16String(text)), at(zeros)) << QString::fromStdU16String(text).toStdString() << " in " << slot;
    }
    EXPECT_GT(sure, 100);
    EXPECT_EQ(quick.Lines(cells[6], 90), 0);
    EXPECT_EQ(quick.Lines(cells[7], 90), 0);
    EXPECT_EQ(quick.Lines(cells[8], 90), 0);
}

// The 2-pixel frame round the table is the page's white whether the table takes input or
// not (a header's tables do not): unpainted, it showed what the screen held there before,
// as dots and grey lines along the parts of a report's header.
TEST_F(TableWindow, TheFrameIsThePagesWhiteWhetherTheTableTakesInputOrNot)
{
    AddStrings(u"Name", {u"one", u"two"});
    for (const std::uint32_t flags : {std::uint32_t{0}, std::uint32_t{kItemInteractive}}) {
        table.SetFlags(flags);
        if (!view->GetItemWindow())
            Show();
        view->OnUpdate(kHintAll);
        const QImage shot = view->grab().toImage();
        const QRgb base = view->palette().color(QPalette::Base).rgb();
        int other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool frame = x < 2 || y < 2 || x >= shot.width() - 2 || y >= shot.height() - 2;
                other += frame && shot.pixel(x, y) != base ? 1 : 0;
            }
        EXPECT_EQ(other, 0) << "flags " << flags;
    }
}

TEST_F(TableWindow, TheContextMenuOffersTheColumnsAndGraysWhatCannotBeDone)
{
    AddStrings(u"Size\b(nm)", {u"1"});
    AddStrings(u"Hidden", {u"2"})->flags &= ~kColumnShown;
    Show();
    view->setFocus();
    QApplication::processEvents();
    struct SEntry {
        QString text;
        unsigned id;
        bool checked;
    };
    std::vector<SEntry> columns;
    bool leftEnabled = true;
    bool rightEnabled = false;
    bool tableTitleEnabled = true;
    std::int32_t selectedMeanwhile = -2;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> entries = menu->actions();
        ASSERT_GE(entries.size(), 12);
        for (QAction* a : entries[6]->menu()->actions())
            columns.push_back({a->text(), platform::CommandIdOf(a), a->isChecked()});
        leftEnabled = platform::FindMenuAction(menu, CReportTableWin::kMoveLeftCommand)->isEnabled();
        rightEnabled = platform::FindMenuAction(menu, CReportTableWin::kMoveRightCommand)->isEnabled();
        tableTitleEnabled = entries[11]->isEnabled();
        selectedMeanwhile = view->GetSelectedColumn();
        menu->close();
    });
    QTest::keyClick(view, Qt::Key_F9, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(columns.size(), 2u);
    // Cut at the first '(' ; shown columns hide, hidden ones show.
    EXPECT_EQ(columns[0].text, QStringLiteral("Size "));
    EXPECT_EQ(columns[0].id, 1244u);
    EXPECT_TRUE(columns[0].checked);
    EXPECT_EQ(columns[1].text, QStringLiteral("Hidden"));
    EXPECT_EQ(columns[1].id, 1346u);
    EXPECT_FALSE(columns[1].checked);
    EXPECT_FALSE(leftEnabled);  // column 0 selected
    EXPECT_TRUE(rightEnabled);
    EXPECT_FALSE(tableTitleEnabled);  // the title is off
    // The open menu keeps the selection.
    EXPECT_EQ(selectedMeanwhile, 0);
}

TEST_F(TableWindow, AHiddenColumnStaysInTheEcdAndLeavesTheText)
{
    AddStrings(u"A", {u"a"});
    AddStrings(u"B", {u"b"});
    Show();
    view->Select(1, 0);
    EXPECT_TRUE(Run(CReportTableWin::kFirstHideCommand + 1));
    EXPECT_FALSE(table.GetColumn(1)->IsShown());
    std::wostringstream text;
    view->WriteText(text);
    EXPECT_EQ(text.str(), L"  A  \r\n  -  \r\n  a  \r\n");
    std::wostringstream ecd;
    view->WriteEcd(ecd);
    EXPECT_EQ(ecd.str(), L"a\tb\n");
}

TEST_F(TableWindow, CommandsById)
{
    AddStrings(u"A", {u"a"});
    AddStrings(u"B", {u"b"});
    AddStrings(u"C", {u"c"});
    Show();
    const auto titles = [this] {
        CStr all;
        for (std::size_t p = 0; p < table.GetColumnCount(); ++p)
            all += table.GetColumn(p)->title;
        return all;
    };
    view->Select(1, 0);
    EXPECT_TRUE(Run(CReportTableWin::kMoveLeftCommand));
    EXPECT_EQ(titles(), CStr(u"BAC"));
    view->Select(0, 0);
    EXPECT_TRUE(Run(CReportTableWin::kMoveRightCommand));
    EXPECT_EQ(titles(), CStr(u"ABC"));

    const struct {
        unsigned command;
        std::uint8_t alignment;
    } aligns[] = {{CReportTableWin::kAlignRightCommand, 4},
                  {CReportTableWin::kAlignCenterCommand, 2},
                  {CReportTableWin::kAlignLeftCommand, 0}};
    for (const auto& a : aligns) {
        view->Select(2, 0);
        EXPECT_TRUE(Run(a.command));
        EXPECT_EQ(table.GetColumn(2)->GetAlignment(), a.alignment) << a.command;
    }

    // Hiding moves the selection on to the next shown column, as the right arrow does.
    view->Select(1, 0);
    EXPECT_TRUE(Run(CReportTableWin::kFirstHideCommand + 1));
    EXPECT_FALSE(table.GetColumn(1)->IsShown());
    EXPECT_EQ(view->GetSelectedColumn(), 2);
    EXPECT_TRUE(Run(CReportTableWin::kFirstShowCommand + 1));
    EXPECT_TRUE(table.GetColumn(1)->IsShown());
    // A show command naming no column is ignored; a hide command past the columns is not ours.
    EXPECT_TRUE(Run(CReportTableWin::kFirstShowCommand + 50));
    EXPECT_FALSE(Run(CReportTableWin::kFirstHideCommand + 50));
    EXPECT_FALSE(Run(34009));
    EXPECT_EQ(titles(), CStr(u"ABC"));
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(TableWindow, DialogsByIdChangeOnlyOnOk)
{
    AddStrings(u"A", {u"a"});
    AddStrings(u"B", {u"b"});
    table.SetColumnWidth(1, 100);
    Show();
    const auto answer = [](int edit, QString text, int button) {
        return [=](QWidget* dialog) {
            auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
            ASSERT_NE(instance, nullptr);
            if (edit != 0)
                platform::SetWindowText(instance->GetDlgItem(edit), text);
            auto* push = qobject_cast<QPushButton*>(instance->GetDlgItem(button));
            ASSERT_NE(push, nullptr);
            push->click();
        };
    };
    view->Select(1, 0);
    testgui::RunWhileModal([&] { return Run(CReportTableWin::kEditTitleCommand); }, answer(1544, "Not\nkept", 2));
    EXPECT_EQ(table.GetColumn(1)->title, CStr(u"B"));
    view->Select(1, 0);
    testgui::RunWhileModal([&] { return Run(CReportTableWin::kEditTitleCommand); }, answer(1544, "New\ntitle", 1));
    EXPECT_EQ(table.GetColumn(1)->title, CStr(u"New\ntitle"));

    view->Select(1, 0);
    testgui::RunWhileModal([&] { return Run(CReportTableWin::kColumnWidthCommand); }, answer(1538, "1.5", 1));
    EXPECT_EQ(table.GetColumn(1)->columnWidth, 150);

    table.ShowTitle(true);
    testgui::RunWhileModal([&] { return Run(CReportTableWin::kTableTitleCommand); }, answer(1513, "Results", 1));
    EXPECT_EQ(table.GetTitle(), CStr(u"Results"));

    // The fonts go through the report font dialog.
    for (const unsigned command : {CReportTableWin::kCellFontCommand, CReportTableWin::kColumnTitleFontCommand}) {
        bool fontDialog = false;
        testgui::RunWhileModal([&] { return Run(command); },
                               [&](QWidget* dialog) {
                                   fontDialog = dynamic_cast<CRptFontDialog*>(dialog) != nullptr;
                                   answer(0, {}, 2)(dialog);
                               });
        EXPECT_TRUE(fontDialog) << command;
    }
}

TEST_F(TableWindow, AWidthThatIsNoNumberIsRefusedAndTheDialogStays)
{
    AddStrings(u"A", {u"a"});
    Show();
    view->Select(0, 0);
    bool warned = false;
    testgui::RunWhileModal([&] { return Run(CReportTableWin::kColumnWidthCommand); },
                           [&](QWidget* dialog) {
                               auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
                               ASSERT_NE(instance, nullptr);
                               auto* ok = qobject_cast<QPushButton*>(instance->GetDlgItem(1));
                               for (const char* bad : {"wide", "0", "-1"}) {
                                   platform::SetWindowText(instance->GetDlgItem(1538), bad);
                                   testgui::ModalSteps box([&](QWidget* message) {
                                       warned = qobject_cast<QMessageBox*>(message) != nullptr;
                                       qobject_cast<QDialog*>(message)->done(0);
                                   });
                                   ok->click();
                                   EXPECT_TRUE(warned) << bad;
                                   EXPECT_TRUE(dialog->isVisible()) << bad;
                                   warned = false;
                               }
                               platform::SetWindowText(instance->GetDlgItem(1538), "0.5");
                               ok->click();
                           });
    EXPECT_EQ(table.GetColumn(0)->columnWidth, 50);
}

TEST_F(TableWindow, ArrowsWalkTheShownColumnsAcrossBlocks)
{
    AddStrings(u"A", {u"1", u"2", u"3", u"4"});
    AddStrings(u"H", {u"h"})->flags &= ~kColumnShown;
    AddStrings(u"B", {u"5", u"6", u"7", u"8"});
    table.WrapRows(true);  // 400 wide: 384 pixels hold two blocks of 192
    Show();
    ASSERT_EQ(view->GetBlockCount(), 2);
    view->setFocus();
    QApplication::processEvents();
    const struct {
        Qt::Key key;
        std::int32_t column, block;
    } steps[] = {{Qt::Key_Right, 2, 0}, {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 2, 1}, {Qt::Key_Right, 0, 0},
                 {Qt::Key_Left, 2, 1},  {Qt::Key_Left, 0, 1},  {Qt::Key_Left, 2, 0}};
    EXPECT_EQ(view->GetSelectedColumn(), 0);
    for (const auto& s : steps) {
        QTest::keyClick(view, s.key);
        EXPECT_EQ(view->GetSelectedColumn(), s.column);
        EXPECT_EQ(view->GetSelectedBlock(), s.block);
    }
}

TEST_F(TableWindow, FocusSelectsColumnZeroAndLosingItNone)
{
    AddStrings(u"A", {u"a"});
    AddStrings(u"B", {u"b"});
    QLineEdit other(&screen);
    other.show();
    Show();
    view->Select(1, 0);
    view->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(view->GetSelectedColumn(), 0);
    EXPECT_EQ(view->GetSelectedBlock(), 0);
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(view->GetSelectedColumn(), -1);
    EXPECT_EQ(view->GetSelectedBlock(), 0);
}

TEST_F(TableWindow, ClickingSelectsTheColumnUnderThePointer)
{
    AddStrings(u"A", {u"a"});
    AddStrings(u"B", {u"b"});
    Show();
    // Two columns of 96 pixels centred in 384: the blocks start at 2 + 96.
    const SColumnExtent b = view->GetColumnExtent(1, 0);
    EXPECT_EQ(b, (SColumnExtent{2 + 96 + 96, 2 + 96 + 192}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(b.left + 5, 10));
    EXPECT_EQ(view->GetSelectedColumn(), 1);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(view->GetSelectedColumn(), -1);
    EXPECT_EQ(view->GetSelectedBlock(), 0);
}

TEST_F(TableWindow, MinimumRowsThatDoNotFitStartTheNextPage)
{
    std::vector<double> values(60);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i);
    AddNumbers(u"N", values, kNumberFixed);
    Show();
    QImage device = DeviceAt(100).scaled(850, 1100);
    QPainter dc(&device);
    const SPixelRect page{0, 0, 850, 1100};
    const SPixelRect printable{0, 100, 850, 1000};
    view->Layout(&dc);
    const std::int32_t head = view->GetBandHeight();
    const std::int32_t twoRows = view->GetRowTops()[2];
    view->Layout();
    const struct {
        std::int32_t top;
        std::uint32_t minimumRows;
        std::int32_t firstPage;
    } cases[] = {
        {1000 - head - twoRows, 2, 1},   // reaches the bottom: next page
        {999 - head - twoRows, 2, 0},    // one pixel above it
        {1000 - head - twoRows, 0, 0},
    };
    for (const auto& c : cases) {
        table.SetRect({0, c.top, 399, c.top + 99}, false);
        table.SetMinimumRows(c.minimumRows);
        view->PlaceOnPage(dc, page, printable);
        const auto& segments = view->GetPageSegments();
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.front().page, c.firstPage) << c.top << ' ' << c.minimumRows;
        EXPECT_EQ(segments.back().offsetY, 60);
        // Every page repeats the column titles at the top of its segment.
        for (const SPageSegment& segment : segments) {
            device.fill(Qt::white);
            SPixelRect drawn;
            view->DrawPage(drawn, dc, segment.page);
            EXPECT_EQ(drawn.top, segment.top);
            int ink = 0;
            for (int y = segment.top; y < segment.top + head; ++y)
                for (int x = 0; x < device.width(); ++x)
                    ink += device.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            EXPECT_GT(ink, 0) << segment.page;
        }
    }
    dc.end();
}

TEST_F(TableWindow, ALongCopyDispatchesPendingMessages)
{
    ShowLongTable();
    bool dispatched = false;
    QTimer::singleShot(0, [&] { dispatched = true; });
    EXPECT_TRUE(Run(CReportTableWin::kCopyCommand));
    EXPECT_TRUE(dispatched);
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QStringLiteral("  row  \r\n")));
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), 12002);
}

TEST_F(TableWindow, ACopyStopsCleanlyWhenTheWindowIsDestroyedMeanwhile)
{
    ShowLongTable();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // The report closes while the copy dispatches its messages.
    QTimer::singleShot(0, [&] {
        delete view;
        view = nullptr;
    });
    CReportTableWin* copying = view;
    EXPECT_TRUE(copying->OnCommand(CReportTableWin::kCopyCommand, platform::CommandSource::Menu));
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(TableWindowFactory, MakesTableWindowsForTableItems)
{
    std::unique_ptr<CReportDataItemViewBase> made(CreateItemView(kItemTable, CStr(u"key")));
    EXPECT_NE(dynamic_cast<CReportTableWin*>(made.get()), nullptr);
    EXPECT_EQ(made->GetName(), CStr(u"key"));
}

TEST(TableWindowOnAPage, FitsTheItemToItsRows)
{
    CReportTypeData report(CStr(u"Report"));
    CDataSetColumn column(0);
    column.AppendString(CStr(u"one"));
    column.AppendString(CStr(u"two"));
    CReportTableData* item = report.AddTableItem();
    item->SetName(CStr(u"table"));
    item->SetRect({0, 0, 299, 9}, false);
    item->AddColumn(0, CStr(u"Words"), &column);
    CReportTypeWin page(CReportTypeWin::kWholePage);
    page.Create(CStr(u"page"), {0, 0, 600, 400}, nullptr);
    page.AttachReport(&report);
    ASSERT_EQ(page.GetViews().size(), 1u);
    auto* view = dynamic_cast<CReportTableWin*>(page.GetViews()[0]);
    ASSERT_NE(view, nullptr);
    // Title (shown by default, empty) + band + two rows + 2 x 2 frame + 4 pixels.
    const std::int32_t expected = view->GetTitleHeight() + view->GetBandHeight() + view->GetRowTops().back() + 8;
    EXPECT_EQ(view->height(), expected);
}

// The page as the screen shows it.
QImage Shot(CReportTypeWin& page)
{
    QImage shot(page.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    page.render(&painter);
    return shot;
}

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// A page of one table of `rows` equal rows, the cells in a font of cellHeight 1/100 inch
// (0: the table's own font).
struct LongTablePage {
    LongTablePage(int rows, const CStr& text, std::int32_t cellHeight = 0)
    {
        for (int i = 0; i < rows; ++i)
            column.AppendString(text);
        CReportTableData* item = report.AddTableItem();
        item->SetName(CStr(u"table"));
        item->SetRect({0, 0, 299, 9}, false);
        if (cellHeight > 0) {
            SReportFont font = item->GetCellFont();
            font.useDefaultStyle = 0;
            font.face = CStr(u"Sans");
            font.height = cellHeight;
            item->SetCellFont(font);
        }
        item->AddColumn(0, CStr(u"Messages"), &column);
        page.Create(CStr(u"page"), {0, 0, 600, 400}, nullptr);
        page.AttachReport(&report);
    }
    CReportTableWin* View()
    {
        return page.GetViews().size() == 1 ? dynamic_cast<CReportTableWin*>(page.GetViews()[0]) : nullptr;
    }

    CReportTypeData report{CStr(u"Report")};
    CDataSetColumn column{0};
    CReportTypeWin page{CReportTypeWin::kWholePage};
};

// A table of many rows takes memory for what the page shows only when it is painted (a
// buffer of a whole window as tall as its rows took 4 bytes a pixel of every row), and the
// rows at its end are painted when the page is scrolled to them. (Its window covers the
// shown part only: a window as tall as its rows repainted in part after a resize.)
TEST(TableWindowOnAPage, ATallTablePaintsWhatIsShownOnly)
{
    LongTablePage tall(40000, CStr(u"Unit 1: analysis started"));
    CReportTypeWin& page = tall.page;
    CReportTableWin* view = tall.View();
    ASSERT_NE(view, nullptr);
    const SPixelRect whole = view->GetScreenRect();
    ASSERT_GT(whole.bottom - whole.top, 400000);

    peak_resident::CPeakGrowth growth;
    const QImage top = Shot(page);
    page.OnVScroll(kScrollBottom);
    const QImage bottom = Shot(page);
    if (growth.Measurable())
        EXPECT_LT(growth.Bytes(), 64 * 1024 * 1024);
    EXPECT_GT(DarkPixels(top), 500);
    EXPECT_GT(DarkPixels(bottom), 500) << "the last rows are painted";
}

// Qt gives no widget more than QWIDGETSIZE_MAX pixels of height, and a lab's years of rows
// take more: such a table's window covers the part the page shows, follows the scrolling,
// and the rows at its end are painted where the table ends.
TEST(TableWindowOnAPage, ATableTallerThanAnyWindowShowsItsEnd)
{
    LongTablePage tall(100000, CStr(u"Row"), 200);  // 2 inches a row
    CReportTypeWin& page = tall.page;
    CReportTableWin* view = tall.View();
    ASSERT_NE(view, nullptr);
    const SPixelRect whole = view->GetScreenRect();
    ASSERT_GT(whole.bottom - whole.top, QWIDGETSIZE_MAX) << "the table is taller than any window";
    EXPECT_LT(view->height(), QWIDGETSIZE_MAX);
    const QImage top = Shot(page);
    EXPECT_GT(DarkPixels(top), 500);

    page.OnVScroll(kScrollBottom);
    const SPixelRect shownItem = view->GetClientRect();
    EXPECT_EQ(view->y() + view->height(), shownItem.bottom) << "the window ends where the table ends";
    EXPECT_EQ(view->GetWindowTop(), view->y() - shownItem.top);
    EXPECT_LE(view->y(), 0);
    EXPECT_GE(view->y() + view->height(), page.viewport()->height()) << "the window covers the page";
    EXPECT_GT(DarkPixels(Shot(page)), 500) << "the last rows are painted";

    // Half way down by the thumb, as a user drags it.
    page.OnVScroll(kScrollThumbTrack, (page.GetVerticalScroll().minimum + page.GetVerticalScroll().Last()) / 2);
    EXPECT_LE(view->y(), 0);
    EXPECT_GE(view->y() + view->height(), page.viewport()->height());
    EXPECT_GT(DarkPixels(Shot(page)), 500) << "the rows half way down are painted";

    page.OnVScroll(kScrollTop);
    EXPECT_EQ(view->GetWindowTop(), 0);
    // The same rows again; their glyphs' edges may differ by a few pixels once other tests
    // have drawn text (the font's caches), never by a row.
    EXPECT_NEAR(DarkPixels(Shot(page)), DarkPixels(top), DarkPixels(top) / 100)
        << "back at the top, the page shows what it showed";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
