// Sample-like documents in their window: the view selector with the basic editor, the
// section editors and the report pages, and the reports button.
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "core/gui/QtText.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

class SampleLikeTest : public ContainerTest {
protected:
    SampleLikeTest()
    {
        SSampleDocumentServices services;
        SSampleDocumentOps ops;
        ops.isSample = [](const CCoordSubset& document) {
            return dynamic_cast<const CLabDocument*>(&document) != nullptr;
        };
        SetSampleDocumentOps(ops);
        services.offersReportPages = [](CCoordSubset&) { return true; };
        services.showSampleReports = [this](const CFileSpec& file, IReportDestEditing& destination) {
            shownReports.push_back(file.GetFullPath().ToUtf8());
            destinations.push_back(destination.GetDestination());
        };
        services.canShowSampleReports = [this] { return reportWindowsThere; };
        SetSampleDocumentServices(services);
        CLabDocument::defaultPageCount = 2;
    }
    ~SampleLikeTest() override
    {
        CLabDocument::defaultPageCount = 0;
        CLabDocument::pageEditorsMissing = false;
    }

    static QStringList Entries(CContainer* window)
    {
        QStringList entries;
        auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
        for (int i = 0; combo && i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }

    std::vector<std::string> shownReports;
    std::vector<int> destinations;
    bool reportWindowsThere = true;
};

TEST_F(SampleLikeTest, TheFirstReportPageOpensAndTheSelectorOffersEveryView)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetViewChoices(), CContainer::kAllViews);
    EXPECT_EQ(window->GetView(), 2);
    EXPECT_EQ(EditorOf(window)->windowTitle(), "Page 1");
    ASSERT_TRUE(window->GetViewSelector());
    EXPECT_EQ(Entries(window), (QStringList{"Basic Editor", "All Sections", "Page 1", "Page 2"}));
    auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
    EXPECT_EQ(combo->currentIndex(), 2);

    // The user picks the next entry: the second page is built.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(window->GetView(), 3);
    EXPECT_EQ(EditorOf(window)->windowTitle(), "Page 2");
    EXPECT_FALSE(window->IsModified());

    // And the basic editor.
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(window->GetView(), 0);
    EXPECT_EQ(EditorOf(window)->windowTitle(), "Lab");
}

// The first report page's editor cannot be built: the window opens all the same, on the
// document's own view (the basic editor), with every view still offered.
TEST_F(SampleLikeTest, AFirstReportPageWithoutItsEditorOpensTheBasicEditor)
{
    CLabDocument::pageEditorsMissing = true;
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window) << "a window, not none";
    EXPECT_EQ(window->GetView(), 0);
    ASSERT_NE(EditorOf(window), nullptr);
    EXPECT_EQ(EditorOf(window)->windowTitle(), "Lab");
    EXPECT_EQ(EditorOf(window)->Edit(kTitleEdit)->text(), "t");
    ASSERT_TRUE(window->GetViewSelector());
    EXPECT_EQ(Entries(window), (QStringList{"Basic Editor", "All Sections", "Page 1", "Page 2"}));
    auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentIndex(), 0) << "the selector shows the view the window opened on";
    EXPECT_FALSE(window->IsModified());
}

TEST_F(SampleLikeTest, EveryViewNameShowsWholeInTheSelector)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window && window->GetViewSelector());
    auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
    ASSERT_TRUE(combo);
    // The room the style leaves for the chosen entry's text.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    EXPECT_GE(field.height(), combo->fontMetrics().height());
    for (const QString& entry : Entries(window))
        EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(entry)) << entry.toStdString();
}

// A report page lays out to any size: switching to another page keeps the room the user
// gave the window (the page's own size is far smaller) and never shrinks it; the basic
// editor, a form of fixed size, fits its form again, and a page switched to from it takes
// its own size or the form's, whichever is larger.
TEST_F(SampleLikeTest, SwitchingBetweenPagesKeepsTheWindowsSize)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    QApplication::processEvents();
    QMdiSubWindow* sub = window->GetSubWindow();
    ASSERT_TRUE(sub && sub->isVisible());
    const QSize pageSize = sub->size();
    const QSize enlarged(800, 600);
    ASSERT_GT(enlarged.width(), pageSize.width());
    ASSERT_GT(enlarged.height(), pageSize.height());
    sub->resize(enlarged);
    QApplication::processEvents();

    window->SetView(3);
    QApplication::processEvents();
    EXPECT_EQ(EditorOf(window)->windowTitle(), "Page 2");
    EXPECT_EQ(sub->size(), enlarged);
    window->SetView(2);
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), enlarged);

    window->SetView(0);
    QApplication::processEvents();
    const QSize formSize = sub->size();
    EXPECT_LT(formSize.width(), enlarged.width());
    EXPECT_LT(formSize.height(), enlarged.height());
    window->SetView(2);
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), pageSize.expandedTo(formSize));
}

// A view chosen in the list by keys, with the list closed or from its popup, hands the
// keyboard to the first field of the page it shows: All Sections' first section as much as
// a report page.
TEST_F(SampleLikeTest, AViewChosenByKeysTakesTheKeyboardToItsFirstField)
{
    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        bool popup;
        int view;
    };
    const Case cases[] = {
        {"All Sections, list closed", 2, Qt::Key_Up, false, 1},
        {"All Sections from the basic editor", 0, Qt::Key_Down, false, 1},
        {"All Sections, from the popup", 2, Qt::Key_Up, true, 1},
        {"a page, list closed", 1, Qt::Key_Down, false, 2},
        {"a page, from the popup", 1, Qt::Key_Down, true, 2},
    };
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    DocumentOf(window)->sectionCaptions = {CStr(u"Sample Information"), CStr(u"Analysis Conditions")};
    window->GetSubWindow()->mdiArea()->setActiveSubWindow(window->GetSubWindow());
    auto* combo = qobject_cast<QComboBox*>(window->GetViewSelector()->GetWindow());
    ASSERT_TRUE(combo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetView(c.from);
        Settle();
        combo->setFocus();
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), combo);
        if (c.popup) {
            combo->showPopup();
            Settle();
            QTest::keyClick(combo->view(), c.key);
            QTest::keyClick(combo->view(), Qt::Key_Return);
        } else {
            QTest::keyClick(combo, c.key);
        }
        Settle();
        ASSERT_EQ(window->GetView(), c.view);
        CLabEditor* first = EditorOf(window);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, window->GetEditors().front());
        EXPECT_EQ(QApplication::focusWidget(), first->Edit(kTitleEdit))
            << "the keyboard is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    }
}

TEST_F(SampleLikeTest, ChangingTheViewKeepsTheUnsavedState)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    TypeInto(EditorOf(window), kTitleEdit, "edited");
    window->SetView(0);
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(EditorOf(window)->Edit(kTitleEdit)->text(), "edited");
}

TEST_F(SampleLikeTest, TheReportsButtonSendsTheSampleToTheScreen)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->GetReportsButton());
    Click(window->GetReportsButton());
    ASSERT_EQ(shownReports.size(), 1u);
    EXPECT_EQ(shownReports[0], SpecOf("run.lab").GetFullPath().ToUtf8());
    EXPECT_EQ(destinations[0], kDestinationScreen);
}

TEST_F(SampleLikeTest, TheReportsButtonIsGrayedWhileNoReportWindowCanShowTheReports)
{
    reportWindowsThere = false;
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->GetReportsButton());
    QWidget* button = window->GetReportsButton()->GetWindow();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    Click(window->GetReportsButton());
    EXPECT_TRUE(shownReports.empty());

    // Once the report windows are there, the next layout enables it.
    reportWindowsThere = true;
    window->SetView(0);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ContainerTest, APlainDocumentShowsItsBasicEditorWithoutSelector)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetViewChoices(), CContainer::kNoSectionView);
    EXPECT_EQ(window->GetView(), 0);
    EXPECT_EQ(window->GetViewSelector(), nullptr);
    EXPECT_EQ(window->GetReportsButton(), nullptr);
    EXPECT_EQ(window->GetIconId(), 200u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
