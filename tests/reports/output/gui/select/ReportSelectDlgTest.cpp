// The report selection dialog with real widgets: which types it offers, what a tick does to
// the options' selection, and how it widens for long names.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QDialog>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/output/gui/select/ReportSelectDlg.h"
#include "tests/reports/model/options/NumberedReportType.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kOnOption = 20;
constexpr int kOffOption = 21;

struct STypeRow {
    std::uint16_t number;
    std::string name;
    std::uint32_t option;
};

class CTestOptions : public CReportOptionsBase {
public:
    explicit CTestOptions(const std::vector<STypeRow>& types) : CReportOptionsBase(static_cast<Hub*>(nullptr))
    {
        std::vector<ReportTypeMaker> registry;
        for (const STypeRow& row : types)
            registry.push_back([row](CCoordSubset* owner) {
                return new CNumberedReportType(owner, row.number, CStr::FromUtf8(row.name), row.option);
            });
        m_reports.Build(registry, this);
    }
    std::uint16_t GetBlockId() const override { return 304; }
    std::uint8_t GetVersion() const override { return 3; }
};

class ReportSelectDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetOption(kOnOption);
        ClearOption(kOffOption);
        InstallReportSelectDialog();
    }
    void TearDown() override
    {
        ClearOption(kOnOption);
        SetReportSelectDialogRunner({});
    }
};

QListWidget* ListOf(QWidget* dialog)
{
    return dialog->findChild<QListWidget*>();
}

void Click(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Toggles the mark of the row as the user does: the caret on it, then Space.
void ToggleRow(QListWidget* list, int row)
{
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
}

std::vector<std::uint16_t> SelectedSlots(const CReportOptionsBase& options, int count)
{
    std::vector<std::uint16_t> numbers;
    for (int slot = 0; slot < count; ++slot)
        numbers.push_back(options.GetSelectedNumber(slot));
    return numbers;
}

}  // namespace

TEST_F(ReportSelectDlgTest, OffersOnlyTypesWhoseOptionIsSetAndTicksTheSelectedOnes)
{
    CTestOptions options({{103, "BET", kOnOption}, {104, "Langmuir", kOffOption}, {105, "t-Plot", kOnOption}});
    options.AddSelectedReport(105);
    options.AddSelectedReport(104);
    std::vector<std::string> rows;
    EXPECT_TRUE(testgui::RunWhileModal([&] { return options.RunReportSelectDialog(); }, [&](QWidget* dialog) {
        QListWidget* list = ListOf(dialog);
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row)
            rows.push_back(list->item(row)->text().toStdString() +
                           (list->item(row)->checkState() == Qt::Checked ? " [x]" : " [ ]"));
        Click(dialog, "OK");
    }));
    EXPECT_EQ(rows, (std::vector<std::string>{"BET [ ]", "t-Plot [x]"}));
    // The hidden type stays offered by the options and keeps its selection.
    EXPECT_EQ(options.GetReportList().GetCount(), 3);
    EXPECT_TRUE(options.IsSelected(104));
}

// Each tick or untick changes the selection at once: the ids shift down and the tail is 0.
// A row names its type by its data, so the rows after a hidden type act on the right type.
TEST_F(ReportSelectDlgTest, TicksAddAndUntickRemoveTheRowsReportNumbers)
{
    struct SCase {
        std::vector<int> toggles;  // rows, in order
        std::vector<std::uint16_t> numbers;
        int count;
    };
    const SCase cases[] = {
        {{0}, {105, 103, 0, 0}, 2},                  // 105 was selected first
        {{1}, {0, 0, 0, 0}, 0},                      // unticking t-Plot removes 105, not 104
        {{0, 2}, {105, 103, 106, 0}, 3},
        {{0, 2, 1}, {103, 106, 0, 0}, 2},            // 105 removed from the front
        {{0, 0}, {105, 0, 0, 0}, 1},                 // tick and untick again
    };
    for (const SCase& c : cases) {
        CTestOptions options({{103, "BET", kOnOption},
                              {104, "Langmuir", kOffOption},
                              {105, "t-Plot", kOnOption},
                              {106, "DR", kOnOption}});
        options.AddSelectedReport(105);
        EXPECT_FALSE(testgui::RunWhileModal([&] { return options.RunReportSelectDialog(); }, [&](QWidget* dialog) {
            for (int row : c.toggles)
                ToggleRow(ListOf(dialog), row);
            Click(dialog, "Cancel");
        }));
        EXPECT_EQ(SelectedSlots(options, 4), c.numbers) << c.toggles.size();
        EXPECT_EQ(options.GetSelectedCount(), c.count);
    }
}

TEST(ReportSelectSizing, GrowthIsTheMissingRoomCappedAtSixHundred)
{
    const int cases[][3] = {
        // text width, list width, growth
        {100, 200, 0}, {170, 200, 0}, {171, 200, 1}, {200, 200, 30}, {500, 200, 330}, {770, 200, 600}, {5000, 200, 600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportSelectGrowth(c[0], c[1]), c[2]) << c[0];
}

TEST(ReportSelectSizing, ButtonsSpreadApartAsTheDialogGrows)
{
    const int cases[][3] = {
        // growth, first button's move, second button's move
        {0, 0, 0}, {1, 0, 0}, {5, 2, 2}, {6, 2, 4}, {7, 2, 4}, {8, 2, 6}, {9, 2, 6}, {10, 2, 8}, {11, 2, 8}, {600, 297, 303},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportSelectButtonShifts(c[0]), std::make_pair(c[1], c[2])) << c[0];
}

// The list, the dialog and the buttons move by what the widest name lacks, at most 600 px.
TEST_F(ReportSelectDlgTest, LongNamesWidenTheDialogByAtMostSixHundredPixels)
{
    struct SGeometry {
        int dialog, list, ok, cancel;
        QFont font;
        int row = 0;       // the widest row: check box and text
        int viewport = 0;  // the room the rows have beside the list's scroll bar
    };
    const auto measure = [](const std::string& name) {
        CTestOptions options({{103, "BET", kOnOption}, {104, name, kOnOption}, {105, std::string(3000, 'W'), kOffOption}});
        SGeometry geometry;
        testgui::RunWhileModal([&] { return options.RunReportSelectDialog(); }, [&](QWidget* dialog) {
            geometry = {dialog->width(), ListOf(dialog)->width(), 0, 0, dialog->font()};
            if (auto* view = qobject_cast<QAbstractItemView*>(ListOf(dialog))) {
                geometry.row = view->sizeHintForColumn(0);
                geometry.viewport = view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                (button->text() == "OK" ? geometry.ok : geometry.cancel) = button->x();
            Click(dialog, "Cancel");
        });
        return geometry;
    };
    const SGeometry base = measure("DR");  // a short name: the template's own size
    const int listWidth = base.list;
    const QFontMetrics metrics(base.font);
    // A name just wider than the list, one much wider, and one far beyond the cap.
    const std::string medium(static_cast<std::size_t>(listWidth / metrics.horizontalAdvance('M') + 2), 'M');
    for (const std::string& name : {medium, std::string(200, 'M'), std::string(2000, 'M')}) {
        // At least the text's own missing room and 30 pixels, at most 600 pixels.
        const int least = std::min(600, metrics.horizontalAdvance(QString::fromStdString(name)) - listWidth + 30);
        ASSERT_GT(least, 0);
        const SGeometry grown = measure(name);
        const int growth = grown.dialog - base.dialog;
        EXPECT_GE(growth, least) << name.size();
        EXPECT_LE(growth, 600);
        EXPECT_EQ(grown.list - base.list, growth);
        const auto [first, second] = ReportSelectButtonShifts(growth);
        EXPECT_EQ(grown.ok - base.ok, first);
        EXPECT_EQ(grown.cancel - base.cancel, second);
        // Below the cap every row shows whole, its check box included, beside the scroll bar.
        if (growth < 600) {
            EXPECT_LE(grown.row, grown.viewport) << name.size();
        }
    }
    // The program's longest report name shows whole.
    const SGeometry longest = measure("Dollimore-Heal Adsorption Pore Distribution Report");
    EXPECT_LE(longest.row, longest.viewport);
}

// A sample offers some two dozen report types: the dialog opens tall enough to show every
// row without scrolling, its buttons below the list; a list longer than the screen has room
// for keeps the dialog on the screen and scrolls.
TEST_F(ReportSelectDlgTest, TheDialogGrowsTallerUntilEveryRowShows)
{
    struct SOpened {
        int rows = 0;
        int rowsShown = 0;  // whole rows in the list's viewport
        bool scrolls = false;
        QRect list, ok, dialog;
    };
    const auto open = [](int count) {
        std::vector<STypeRow> types;
        for (int i = 0; i < count; ++i)
            types.push_back({static_cast<std::uint16_t>(200 + i), "Report " + std::to_string(i), kOnOption});
        CTestOptions options(types);
        SOpened opened;
        testgui::RunWhileModal([&] { return options.RunReportSelectDialog(); }, [&](QWidget* dialog) {
            QListWidget* list = ListOf(dialog);
            ASSERT_NE(list, nullptr);
            opened.rows = list->count();
            opened.rowsShown = list->viewport()->height() / list->sizeHintForRow(0);
            opened.scrolls = list->verticalScrollBar()->maximum() > 0;
            opened.list = list->geometry();
            opened.dialog = dialog->geometry();
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "OK")
                    opened.ok = button->geometry();
            Click(dialog, "Cancel");
        });
        return opened;
    };
    const SOpened program = open(24);
    EXPECT_EQ(program.rows, 24);
    EXPECT_GE(program.rowsShown, 24);
    EXPECT_FALSE(program.scrolls);
    EXPECT_GT(program.ok.top(), program.list.bottom());
    EXPECT_LE(program.ok.bottom(), program.dialog.height());

    // A handful of rows keeps the template's height.
    EXPECT_EQ(open(3).dialog.height(), open(1).dialog.height());

    const SOpened many = open(300);
    EXPECT_TRUE(many.scrolls);
    EXPECT_LE(many.dialog.height(), QApplication::primaryScreen()->availableGeometry().height());
    EXPECT_GT(many.ok.top(), many.list.bottom());
}

// The user makes the dialog larger: the list takes the room, the buttons stay below it,
// centred, inside the dialog; the dialog does not go smaller than it opened.
TEST_F(ReportSelectDlgTest, ResizedTheListTakesTheRoomAndTheButtonsStayBelowIt)
{
    CTestOptions options({{103, "BET", kOnOption}, {104, "Langmuir", kOnOption}});
    testgui::RunWhileModal([&] { return options.RunReportSelectDialog(); }, [&](QWidget* dialog) {
        QListWidget* list = ListOf(dialog);
        ASSERT_TRUE(list);
        const QSize opened = dialog->size();
        const QRect openedList = list->geometry();
        std::vector<QRect> openedButtons;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            openedButtons.push_back(button->geometry());
        ASSERT_EQ(openedButtons.size(), 2u);

        const QSize grown(120, 90);
        dialog->resize(opened + grown);
        ASSERT_EQ(dialog->size(), opened + grown);
        EXPECT_EQ(list->geometry(), openedList.adjusted(0, 0, grown.width(), grown.height()));
        std::size_t i = 0;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            const QRect place = button->geometry();
            EXPECT_EQ(place, openedButtons[i++].translated(grown.width() / 2, grown.height()));
            EXPECT_TRUE(dialog->rect().contains(place));
            EXPECT_GT(place.top(), list->geometry().bottom());
        }

        dialog->resize(opened - QSize(60, 60));
        EXPECT_EQ(dialog->size(), opened);
        EXPECT_EQ(list->geometry(), openedList);
        Click(dialog, "Cancel");
    });
}

}  // namespace VESTRA_TEST_FILE
