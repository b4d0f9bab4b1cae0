// The gas method wizard driven through its real pages: what opening needs (a method
// folder, a nitrogen adsorptive), the material list with the reports, degas temperature,
// description and adsorptives each material offers, krypton's single BET item, the
// report checks remembered across rebuilds, and the checks that keep it open.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "tests/sample/method/gui/MethodWizardTestSupport.h"

namespace method_wizard_test {
namespace VESTRA_TEST_FILE {

namespace {

using Items = std::vector<std::pair<int, bool>>;

TEST_F(MethodWizardTest, WithoutMethodFolderOrNitrogenTheWizardWarnsAndShowsNoPage)
{
    WriteGas("AR.ADP", "Argon", "Ar");
    const struct {
        bool methodLibrary;
        unsigned warning;
    } cases[] = {{false, 3084}, {true, 8296}};
    for (const auto& c : cases) {
        if (c.methodLibrary)
            UseMethodLibrary();
        messages.shown->clear();
        CGasMethodWizard* wizard = Open();
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(wizard->GetPages().empty()) << c.warning;
        EXPECT_FALSE(wizard->GetSubWindow()->isVisible()) << c.warning;
        ASSERT_EQ(messages.shown->size(), 1u) << c.warning;
        EXPECT_EQ(messages.shown->front(), Text(c.warning));
        Settle();
        EXPECT_TRUE(area.subWindowList().isEmpty()) << "the empty frame goes: " << c.warning;
    }
}

TEST_F(MethodWizardTest, OpensOnTheFirstPageWithMaterialZeroChosen)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->GetPages().size(), 2u);
    EXPECT_TRUE(messages.shown->empty());
    EXPECT_EQ(wizard->GetSubWindow()->windowTitle().toStdString(), Text(3083));
    EXPECT_TRUE(wizard->GetSubWindow()->isVisible());
    EXPECT_TRUE(Page(wizard, 0)->isVisible());
    EXPECT_FALSE(Page(wizard, 1)->isVisible());
    EXPECT_EQ(wizard->GetMaterial(), 0);
    auto* materials = qobject_cast<QListWidget*>(Control(wizard, 0, CGasMethodWizard::kMaterialListId));
    ASSERT_EQ(materials->count(), 7);
    EXPECT_EQ(materials->item(6)->text().toStdString(), Text(8276));
    EXPECT_EQ(wizard->GetDescription()->GetText().ToUtf8(), Text(8279));
    EXPECT_EQ(AdsorptiveItems(wizard), (std::vector<std::string>{"Krypton", "Nitrogen"})) << "only N2 and Kr, in folder order";
    EXPECT_EQ(wizard->GetAdsorptiveKind(), EMethodAdsorptiveKind::Nitrogen);
    EXPECT_EQ(Reports(wizard), (Items{{1, true}, {3, true}, {4, true}, {5, true}}));
    EXPECT_DOUBLE_EQ(wizard->GetDegasTemperature(), 300.0);

    Click(wizard, 0, CMethodView::kNextId);
    EXPECT_TRUE(Page(wizard, 1)->isVisible());
    Click(wizard, 1, CMethodView::kBackId);
    EXPECT_TRUE(Page(wizard, 0)->isVisible());
}

TEST_F(MethodWizardTest, EachMaterialOffersItsReportsTemperatureAndAdsorptives)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    // Folder order; nitrogen is chosen again by its description, wherever it stands.
    const std::vector<std::string> all = {"Argon", "Krypton", "Nitrogen"};
    const std::vector<std::string> nitrogenOrKrypton = {"Krypton", "Nitrogen"};
    const struct {
        int material;
        std::vector<int> items;
        double temperature;
        std::vector<std::string> adsorptives;
    } cases[] = {
        {1, {1, 2, 3, 4, 5}, 300.0, all},      {2, {0, 1, 2, 3, 4, 5}, 300.0, all},
        {3, {0, 1, 2, 3, 4, 5}, 190.0, all},   {4, {1, 2}, 300.0, all},
        {5, {0, 1, 2, 3, 4, 5}, 300.0, all},   {6, {1}, 40.0, nitrogenOrKrypton},
        {0, {1, 3, 4, 5}, 300.0, nitrogenOrKrypton},
    };
    for (const auto& c : cases) {
        ChooseMaterial(wizard, c.material);
        EXPECT_EQ(wizard->GetMaterial(), c.material);
        Items expected;
        for (int item : c.items)
            expected.emplace_back(item, true);
        EXPECT_EQ(Reports(wizard), expected) << c.material;
        EXPECT_DOUBLE_EQ(wizard->GetDegasTemperature(), c.temperature) << c.material;
        EXPECT_EQ(wizard->GetDescription()->GetText().ToUtf8(), Text(8279 + static_cast<unsigned>(c.material)));
        EXPECT_EQ(AdsorptiveItems(wizard), c.adsorptives) << c.material;
        EXPECT_EQ(wizard->GetAdsorptiveKind(), EMethodAdsorptiveKind::Nitrogen) << "nitrogen is chosen again";
    }
}

TEST_F(MethodWizardTest, KryptonListsOnlyBetAndTheChecksComeBackFromMemory)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    ChooseMaterial(wizard, 1);
    Click(wizard, 0, CMethodView::kNextId);
    ToggleReport(wizard, 1);  // t-plot off
    EXPECT_EQ(Reports(wizard), (Items{{1, true}, {2, false}, {3, true}, {4, true}, {5, true}}));

    Click(wizard, 1, CMethodView::kBackId);
    ChooseMaterial(wizard, 0);
    Click(wizard, 0, CMethodView::kNextId);
    ToggleReport(wizard, 0);  // BET off
    ChooseAdsorptive(wizard, "Krypton");
    EXPECT_EQ(wizard->GetAdsorptiveKind(), EMethodAdsorptiveKind::Krypton);
    EXPECT_EQ(Reports(wizard), (Items{{1, false}}));
    ToggleReport(wizard, 0);  // BET on again
    ChooseAdsorptive(wizard, "Nitrogen");
    EXPECT_EQ(Reports(wizard), (Items{{1, true}, {3, true}, {4, true}, {5, true}}));

    Click(wizard, 1, CMethodView::kBackId);
    ChooseMaterial(wizard, 1);
    EXPECT_EQ(Reports(wizard), (Items{{1, true}, {2, false}, {3, true}, {4, true}, {5, true}}))
        << "t-plot stays unchecked through materials that do not list it";
}

TEST_F(MethodWizardTest, FinishWithoutAReportWarnsAndStaysOpen)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    ChooseMaterial(wizard, 6);
    Click(wizard, 0, CMethodView::kNextId);
    ToggleReport(wizard, 0);
    messages.shown->clear();
    Click(wizard, 1, CMethodView::kNextId);
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), Text(8294));
    Settle();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(methods)) << "no method was made";
}

TEST_F(MethodWizardTest, FinishKeepsTheWizardOpenWhenTheAdsorptiveOrTheMethodCannotBeHad)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    Click(wizard, 0, CMethodView::kNextId);

    // The chosen adsorptive went from the folder after it was listed.
    std::filesystem::remove(param / "N2.ADP");
    messages.shown->clear();
    Click(wizard, 1, CMethodView::kNextId);
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), Text(8298));

    // No document of the method type can be made here. Each finish takes the default
    // document's next number first, so the refused one above already took 000-012.
    WriteGas("N2.ADP", "Nitrogen", "N2");
    messages.shown->clear();
    Click(wizard, 1, CMethodView::kNextId);
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_NE(messages.shown->front().find("000-013"), std::string::npos) << messages.shown->front();
    Settle();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(methods)) << "no file is left behind";
}


// A red degas temperature stops Finish (typed and pressed at once, or left red first) with
// the field's range message, nothing made; and a red entry on page 2 reached with Back
// stops Finish on its own page.
TEST_F(MethodWizardTest, FinishIsRefusedWhileTheDegasTemperatureIsOutOfItsRange)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    ChooseMaterial(wizard, 6);
    Click(wizard, 0, CMethodView::kNextId);
    auto* degas = qobject_cast<QLineEdit*>(Control(wizard, 1, CGasMethodWizard::kDegasTemperatureId));
    ASSERT_NE(degas, nullptr);
    const auto type = [&](const char* text) {
        degas->setFocus();
        QApplication::processEvents();
        degas->selectAll();
        QTest::keyClick(degas, Qt::Key_Backspace);
        QTest::keyClicks(degas, text);
    };
    for (const char* typed : {"9999", "0"}) {
        SCOPED_TRACE(typed);
        messages.shown->clear();
        type(typed);
        Click(wizard, 1, CMethodView::kNextId);
        ASSERT_EQ(messages.shown->size(), 1u);
        EXPECT_NE(messages.shown->front().find("Enter a value from"), std::string::npos) << messages.shown->front();
        EXPECT_EQ(QApplication::focusWidget(), degas);
        Settle();
        EXPECT_EQ(area.subWindowList().size(), 1);
        EXPECT_TRUE(std::filesystem::is_empty(methods)) << "no method was made";
    }
    // Back is never held up; Next from page 1 comes to the red entry again and stays.
    Click(wizard, 1, CMethodView::kBackId);
    EXPECT_TRUE(wizard->IsFirstPage());
    Click(wizard, 0, CMethodView::kNextId);
    messages.shown->clear();
    Click(wizard, 1, CMethodView::kNextId);
    EXPECT_EQ(messages.shown->size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(methods));
}

// A user without the mouse: the material list has the keyboard, Down picks the next
// material, Enter is Next; the second page's first entry (the degas temperature) has the
// keyboard, and Enter there is Finish, never the Cancel that the page lists first.
TEST_F(MethodWizardTest, ByKeysAloneTheWizardMakesTheMethod)
{
    UseMethodLibrary();
    WriteGases();
    CGasMethodWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    Settle();
    QWidget* materials = Control(wizard, 0, CGasMethodWizard::kMaterialListId);
    ASSERT_EQ(QApplication::focusWidget(), materials);
    QTest::keyClick(materials, Qt::Key_Down);
    EXPECT_EQ(wizard->GetMaterial(), 1);
    QTest::keyClick(materials, Qt::Key_Return);
    ASSERT_TRUE(Page(wizard, 1)->isVisible());
    Settle();
    QWidget* degas = Control(wizard, 1, CGasMethodWizard::kDegasTemperatureId);
    ASSERT_EQ(QApplication::focusWidget(), degas);
    QTest::keyClick(degas, Qt::Key_Return);
    // Finish ran (here no method document can be made, which it says, naming the number it
    // took) and the wizard stays: a Cancel would have closed it without a word.
    Settle();
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_NE(messages.shown->front().find("000-0"), std::string::npos) << messages.shown->front();
    EXPECT_EQ(area.subWindowList().size(), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace method_wizard_test
