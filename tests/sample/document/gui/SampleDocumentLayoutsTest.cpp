// The two layouts of a sample, method and default-sample window over real documents: the
// basic view is the simple editor of the document's class, the section view one tab per
// section (the degas tab only with the degas switch on); the method form's naming boxes
// enabling their fields at once; and the interactive pages numbered over the report types
// of the report options, opened only with the isotherm report in the list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "core/log/Logger.h"
#include "platform/gui/grid/GridControlClass.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/degas/gui/DegasCondEditor.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/info/gui/SampleIDEditor.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/gui/container/Container.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/model/options/NumberedReportType.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

enum class EKind { Sample, Method, DefaultSample };

class SampleDocumentLayoutsTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    // The fixture's vector owns the document and the caller gets a plain pointer, valid until the
    // fixture is torn down. Opening another document may move the owning pointers but not the
    // documents, so earlier results stay usable.
    CGasAdsSample* NewDocument(EKind kind)
    {
        switch (kind) {
        case EKind::Sample:
            documents.push_back(CreateGasAdsSample(Manager(), Spec("s.SMP"), 4));
            break;
        case EKind::Method:
            documents.push_back(CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4));
            break;
        case EKind::DefaultSample:
            documents.push_back(CreateGasAdsDefaultSample(Manager(), Spec("d.SMP"), CStr(u"4850"), 4));
            break;
        }
        EXPECT_TRUE(documents.back() && documents.back()->IsOpen());
        return documents.back().get();
    }
    // Shows the window at a fixed size and lets pending events run, so that the editors are laid
    // out before a test clicks or reads them. The fixture deletes the window through its
    // subwindow.
    CContainer* OpenWindow(CGasAdsSample& document, int view)
    {
        auto* window = new CContainer(&document, false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
        // The view is switched only when the window did not already open in the wanted one.
        if (view != window->GetView())
            window->SetView(view);
        QApplication::processEvents();
        return window;
    }
    // Returns void because a fatal gtest assertion can only be used in a void function.
    static void Click(::Editor* view, int id)
    {
        auto* box = qobject_cast<QAbstractButton*>(view->GetDlgItem(id));
        ASSERT_NE(box, nullptr) << id;
        // Clicks 6 pixels from the left edge at half height, where a check box draws its mark; the
        // middle of a wide box may lie beyond its text and miss. A box 20 pixels high is clicked
        // at (6, 10).
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
    // False for a disabled control and for a missing one alike. A test that expects false learns
    // that the control exists only if it later sees it enabled.
    static bool Enabled(::Editor* view, int id)
    {
        QWidget* control = view->GetDlgItem(id);
        return control && control->isEnabled();
    }
};

// ---- Layouts -------------------------------------------------------------------------------------

struct SLayoutCase {
    const char* name;
    EKind kind;
    // 0 is the basic view, 1 the section view.
    int view;
    bool degasSwitch;
    // The template of every editor of the view, in tab order; 0 where the section's own
    // choice decides (degas layout, analysis form).
    std::vector<int> templates;
    // Checked by the editor's class, because the degas tab has a 0 in the template list and its
    // number proves nothing.
    bool degasTab;
};

class DocumentLayoutTest : public SampleDocumentLayoutsTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(DocumentLayoutTest, ShowsTheEditorsOfTheView)
{
    const SLayoutCase& c = GetParam();
    // The subsystem is changed by a toggle, so it is flipped only when it differs from the case.
    // This happens before the window opens, since the switch decides which tabs are built.
    if (subsystem->GetShowDegasConditions() != c.degasSwitch)
        subsystem->OnToggleShowDegasConditions();
    CGasAdsSample* document = NewDocument(c.kind);
    CContainer* window = OpenWindow(*document, c.view);
    ASSERT_EQ(window->GetView(), c.view);
    const std::vector<::Editor*>& editors = window->GetEditors();
    // Fatal, because the loop below uses the editor's index for the template list as well.
    ASSERT_EQ(editors.size(), c.templates.size());
    bool degasTab = false;
    for (std::size_t i = 0; i < editors.size(); ++i) {
        if (c.templates[i] != 0) {
            EXPECT_EQ(editors[i]->GetTemplateId(), c.templates[i]) << i;
        }
        // Stays true once a degas editor has been met, whatever its position among the tabs.
        degasTab = degasTab || dynamic_cast<CDegasCondEditor*>(editors[i]) != nullptr;
    }
    EXPECT_EQ(degasTab, c.degasTab);
    EXPECT_TRUE(record->shown.empty());
}

// With the switch on, the section view has four editors, two of them marked 0; with it off, one 0
// drops out and three remain. The basic cases also run with the switch on and still expect no
// degas tab, because the simple form is a single editor. The last argument turns the case name
// into the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DocumentLayoutTest,
    ::testing::Values(SLayoutCase{"SampleBasic", EKind::Sample, 0, true, {5431}, false},
                      SLayoutCase{"MethodBasic", EKind::Method, 0, true, {5541}, false},
                      SLayoutCase{"DefaultSampleBasic", EKind::DefaultSample, 0, true, {5366}, false},
                      SLayoutCase{"SampleSections", EKind::Sample, 1, true, {5364, 0, 0, 5110}, true},
                      SLayoutCase{"SampleSectionsDegasOff", EKind::Sample, 1, false, {5364, 0, 5110}, false},
                      SLayoutCase{"MethodSections", EKind::Method, 1, true, {5540, 0, 0, 5110}, true},
                      SLayoutCase{"DefaultSampleSectionsDegasOff", EKind::DefaultSample, 1, false, {5363, 0, 5110},
                                  false}),
    [](const ::testing::TestParamInfo<SLayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SampleDocumentLayoutsTest, SimpleEditorsAreOfTheDocumentsClass)
{
    CContainer* sample = OpenWindow(*NewDocument(EKind::Sample), 0);
    CContainer* method = OpenWindow(*NewDocument(EKind::Method), 0);
    ASSERT_EQ(sample->GetEditors().size(), 1u);
    ASSERT_EQ(method->GetEditors().size(), 1u);
    auto* sampleEditor = dynamic_cast<CGasAdsSimpleSampleEditor*>(sample->GetEditors().front());
    ASSERT_NE(sampleEditor, nullptr);
    EXPECT_NE(sampleEditor->FindField(CGasAdsSimpleSampleEditor::kMethodCombo), nullptr);
    // A method chooses no method: its form has no combo, and no error comes of it.
    ::Editor* methodEditor = method->GetEditors().front();
    EXPECT_NE(dynamic_cast<CGasAdsSimpleMethodEditor*>(methodEditor), nullptr);
    EXPECT_EQ(methodEditor->FindField(CGasAdsSimpleSampleEditor::kMethodCombo), nullptr);
    EXPECT_TRUE(record->shown.empty());
}

TEST_F(SampleDocumentLayoutsTest, FormWithoutMethodOrAdsorptiveRowsLeavesThemOut)
{
    // The default sample's information form holds neither control 1169 nor 10007.
    CGasAdsSample* sample = NewDocument(EKind::Sample);
    CContainer* window = OpenWindow(*sample, 0);
    auto* editor = new CGasAdsSimpleSampleEditor(CGasAdsDefSmpInfoEditor::kDefaultSampleTemplate, *sample, window);
    EXPECT_EQ(editor->GetDlgItem(CGasAdsSimpleSampleEditor::kMethodCombo), nullptr);
    EXPECT_EQ(editor->GetDlgItem(CGasAdsSimpleSampleEditor::kAdsorptiveCombo), nullptr);
    EXPECT_EQ(editor->FindField(CGasAdsSimpleSampleEditor::kMethodCombo), nullptr);
    EXPECT_NE(editor->FindField(CGasAdsSimpleSampleEditor::kLine1Field), nullptr);
    EXPECT_TRUE(record->shown.empty());
}

TEST_F(SampleDocumentLayoutsTest, MethodWithoutWindowOpensNothing)
{
    CGasAdsSample* method = NewDocument(EKind::Method);
    // Pending events run first, so that leftovers from opening the document do not alter the
    // widget count taken next.
    QApplication::processEvents();
    const auto widgets = QApplication::allWidgets().size();
    EXPECT_FALSE(method->OpenSimpleEditor(nullptr));
    // The cast selects the overload that takes a container.
    EXPECT_FALSE(method->OpenEditor(static_cast<CContainer*>(nullptr)));
    EXPECT_EQ(method->CreateBasicEditor(nullptr), 0);
    EXPECT_EQ(method->CreateEditors(nullptr), 0);
    // An editor created without a parent would still appear among the application's widgets, so an
    // equal count shows that none of the four calls left one behind.
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

TEST_F(SampleDocumentLayoutsTest, MethodNamingBoxesEnableTheirFieldsAtOnce)
{
    CGasAdsSample* method = NewDocument(EKind::Method);
    NewSampleIDControl& naming = method->GetSampleIdSettings();
    // Both flags are cleared before the window opens, so the form starts with both boxes unchecked
    // whatever the method's defaults are.
    naming.m_directoryFlag = 0;
    naming.m_numberingFlag = 0;
    CContainer* window = OpenWindow(*method, 0);
    ASSERT_EQ(window->GetEditors().size(), 1u);
    ::Editor* form = window->GetEditors().front();
    using F = CGasAdsSimpleMethodEditor;
    // Reads the three dependent controls in one go, in the order directory field, auto-number box,
    // next identifier. Each step below can then compare the whole state at once.
    const auto states = [&] {
        return std::make_tuple(Enabled(form, F::kDirectoryField), Enabled(form, F::kNumberingCheck),
                               Enabled(form, F::kNextIdField));
    };
    EXPECT_TRUE(Enabled(form, F::kDirectoryCheck));
    EXPECT_TRUE(Enabled(form, F::kFileNameField));
    EXPECT_EQ(states(), std::make_tuple(false, false, false));

    // The directory box frees its field and the auto-number box, but the identifier waits for the
    // second box as well: (false, false, false) becomes (true, true, false), and (true, true,
    // true) after the next click.
    Click(form, F::kDirectoryCheck);
    EXPECT_EQ(naming.m_directoryFlag, 1);
    EXPECT_EQ(states(), std::make_tuple(true, true, false));
    Click(form, F::kNumberingCheck);
    EXPECT_EQ(naming.m_numberingFlag, 1);
    EXPECT_EQ(states(), std::make_tuple(true, true, true));
    // Switching the directory off takes the auto-number box and the identifier with it.
    Click(form, F::kDirectoryCheck);
    EXPECT_EQ(states(), std::make_tuple(false, false, false));
    // One click brings all three back, so the auto-number box kept its check while it was
    // disabled.
    Click(form, F::kDirectoryCheck);
    EXPECT_EQ(states(), std::make_tuple(true, true, true));
}

TEST_F(SampleDocumentLayoutsTest, DefaultSampleFormHoldsTheNamingFields)
{
    CGasAdsSample* defaults = NewDocument(EKind::DefaultSample);
    CContainer* window = OpenWindow(*defaults, 0);
    ASSERT_EQ(window->GetEditors().size(), 1u);
    ::Editor* form = window->GetEditors().front();
    ASSERT_NE(dynamic_cast<CGasAdsSimpleDefSampleEditor*>(form), nullptr);
    EXPECT_NE(form->FindField(CGasAdsSimpleDefSampleEditor::kNextIdField), nullptr);
    EXPECT_NE(form->FindField(CGasAdsSimpleDefSampleEditor::kFileNameField), nullptr);
    // Unlike in the method's form, the identifier can be edited here without any box being clicked
    // first.
    EXPECT_TRUE(Enabled(form, CGasAdsSimpleDefSampleEditor::kNextIdField));
}

// ---- Interactive pages --------------------------------------------------------------------------

// A report type that offers pages, with its own page names or the report's name, and notes
// the pages it is asked to open.
class CPagedReportType : public CNumberedReportType {
public:
    // One call to open a page: the report's number, the page counted within that report, and the
    // isotherms handed over. Sharing the list keeps it alive for checks after the call.
    struct SOpened {
        std::uint16_t number;
        int page;
        std::shared_ptr<GADList> isotherms;
    };

    // Without an explicit count there are as many pages as names, so two names give 2. An empty
    // list with a count of 1 gives one page that has no name of its own.
    CPagedReportType(CCoordSubset* owner, std::uint16_t number, std::vector<std::string> pageNames,
                     std::vector<SOpened>& opened, int pages = -1)
        : CNumberedReportType(owner, number), m_pageNames(std::move(pageNames)), m_opened(opened),
          m_pages(pages >= 0 ? pages : static_cast<int>(m_pageNames.size()))
    {
    }
    CStr GetName() const override { return CStr::FromUtf8("Report " + std::to_string(GetReportNumber())); }
    int GetInteractivePageCount() override { return m_pages; }
    // Pages beyond the given names fall back to the base class, which is how report 104 comes to
    // show its own name.
    CStr GetInteractivePageName(int page) override
    {
        if (page < static_cast<int>(m_pageNames.size()))
            return CStr::FromUtf8(m_pageNames[static_cast<std::size_t>(page)]);
        return CNumberedReportType::GetInteractivePageName(page);
    }
    // The container is ignored, which lets the tests pass null and still reach this point. The 1
    // reports an opened page.
    int OpenInteractiveEditor(CContainer*, int page, const std::shared_ptr<GADList>& isotherms) override
    {
        m_opened.push_back({GetReportNumber(), page, isotherms});
        return 1;
    }
    bool OffersInteractivePage(int page) override { return !withheld.contains(page); }

    // Read anew on each query, so a test can change it after the report list is built and see the
    // numbering follow.
    std::set<int> withheld;  // the pages not offered now

private:
    std::vector<std::string> m_pageNames;
    // Refers to the fixture's vector, which is destroyed before the fixture's base releases the
    // documents. A report type must therefore not write to it while being destroyed.
    std::vector<SOpened>& m_opened;
    int m_pages;
};

class InteractivePagesTest : public SampleDocumentLayoutsTest {
protected:
    // The report list: 101 with two named pages, 103 with none, 104 with one page under
    // the report's name; and 102 last when asked for.
    CGasAdsSample* SampleWithReports(bool isothermReport)
    {
        CGasAdsSample* sample = NewDocument(EKind::Sample);
        CGasAdsReportOpt* options = sample->GetReportOptions();
        CReportListBase& list = options->GetReportList();
        list.Clear();
        // The list has to own its entries, since the report types below are created with new and
        // nobody else deletes them.
        list.SetOwning(true);
        list.Add(new CPagedReportType(options, 101, {"Isotherm plot", "Overlay plot"}, opened));
        list.Add(new CPagedReportType(options, 103, {}, opened));
        list.Add(new CPagedReportType(options, 104, {}, opened, 1));
        if (isothermReport)
            list.Add(new CPagedReportType(options, 102, {"Isotherm"}, opened));
        return sample;
    }

    std::vector<CPagedReportType::SOpened> opened;
};

TEST_F(InteractivePagesTest, PagesAreNumberedOverTheReportTypesInListOrder)
{
    CGasAdsSample* sample = SampleWithReports(false);
    EXPECT_EQ(sample->GetInteractivePageCount(), 3);
    // The window offers no page that could not open.
    EXPECT_EQ(sample->GetPageCount(), 0);
    // Report 101 supplies pages 0 and 1, 103 none, so 104 follows directly with page 2. Pages 3
    // and -1 lie just outside the range.
    const std::vector<std::pair<int, std::string>> titles{
        {0, "Isotherm plot"}, {1, "Overlay plot"}, {2, "Report 104"}, {3, ""}, {-1, ""}};
    for (const auto& [page, title] : titles) {
        // Filled beforehand, so that a title left untouched for an invalid page would show up as
        // "stale" instead of empty.
        CStr text(u"stale");
        sample->GetInteractivePageTitle(text, page);
        EXPECT_EQ(text.ToUtf8(), title) << page;
        EXPECT_EQ(sample->GetPageCaption(page).ToUtf8(), title) << page;
    }
}

TEST_F(InteractivePagesTest, WithoutTheIsothermReportNoPageOpens)
{
    CGasAdsSample* sample = SampleWithReports(false);
    // Covers the three existing pages and one number beyond either end. The empty record
    // afterwards shows that no report type was even asked.
    for (int page = -1; page <= 3; ++page)
        EXPECT_EQ(sample->OpenInteractivePage(nullptr, page), 0) << page;
    EXPECT_TRUE(opened.empty());
}

TEST_F(InteractivePagesTest, PageOpensInItsReportTypeOverTheIsothermsOfItsSample)
{
    CGasAdsSample* sample = SampleWithReports(true);
    ASSERT_EQ(sample->GetInteractivePageCount(), 4);
    EXPECT_EQ(sample->GetPageCount(), 4);
    // Page 1 is the second page of report 101 and keeps the number 1 there. Page 3 comes after two
    // pages of 101 and one of 104, so it is page 0 of report 102; page 4 is one past the end.
    EXPECT_EQ(sample->OpenInteractivePage(nullptr, 1), 1);
    EXPECT_EQ(sample->CreatePageEditors(nullptr, 3), 1);
    EXPECT_EQ(sample->OpenInteractivePage(nullptr, 4), 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].number, 101);
    EXPECT_EQ(opened[0].page, 1);
    EXPECT_EQ(opened[1].number, 102);
    EXPECT_EQ(opened[1].page, 0);
    // Each page gets the isotherms of the sample's report run: here the sample's own alone.
    for (const auto& entry : opened) {
        const auto* isotherms = dynamic_cast<const CGasAdsReportGen*>(entry.isotherms.get());
        ASSERT_NE(isotherms, nullptr);
        // Compares addresses: the list must refer to this very sample, not to an equal copy.
        EXPECT_EQ(&isotherms->GetSample(), sample);
        EXPECT_EQ(isotherms->GetCount(), 1);
    }
}

// A page its report type does not offer now (a user-defined configuration without a
// script) is left out of the numbering; the pages after it open under their own numbers.
TEST_F(InteractivePagesTest, APageNotOfferedIsLeftOutOfTheNumbering)
{
    CGasAdsSample* sample = SampleWithReports(true);
    auto* paged = dynamic_cast<CPagedReportType*>(sample->GetReportOptions()->GetReportList().GetAt(0));
    ASSERT_NE(paged, nullptr);
    // Withholds the first of report 101's two pages, so the window's count falls from 4 to 3 and
    // each later page moves down by one.
    paged->withheld = {0};
    ASSERT_EQ(sample->GetPageCount(), 3);
    const std::vector<std::string> captions{"Overlay plot", "Report 104", "Isotherm"};
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(sample->GetPageCaption(page).ToUtf8(), captions[static_cast<std::size_t>(page)]) << page;
    EXPECT_EQ(sample->GetPageCaption(3).ToUtf8(), "");
    // Window page 0 now leads to page 1 of report 101. The report type is still given its own page
    // number, not the shifted one. In the same way window page 2 arrives at report 102 as page 0.
    EXPECT_EQ(sample->CreatePageEditors(nullptr, 0), 1);
    EXPECT_EQ(sample->CreatePageEditors(nullptr, 2), 1);
    EXPECT_EQ(sample->CreatePageEditors(nullptr, 3), 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].number, 101);
    EXPECT_EQ(opened[0].page, 1);
    EXPECT_EQ(opened[1].number, 102);
    EXPECT_EQ(opened[1].page, 0);

    // With both pages of 101 withheld, 4 - 2 = 2 pages remain and the page of report 104 moves to
    // the front.
    paged->withheld = {0, 1};
    EXPECT_EQ(sample->GetPageCount(), 2);
    EXPECT_EQ(sample->GetPageCaption(0).ToUtf8(), "Report 104");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
