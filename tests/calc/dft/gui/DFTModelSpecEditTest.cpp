// The model choice of a DFT report in a real form: the library models that fit the
// sample's adsorptive and bath temperature, the kind lists, a geometry change that keeps or
// drops the chosen model, and the report editor told of every change.
#include "calc/dft/gui/DFTModelSpecEdit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "calc/dft/DFTModelSpec.h"
#include "core/gui/QtText.h"
#include "tests/calc/dft/gui/DFTEditorForm.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace dfttest;

// These four control ids go to every editor the tests build, whether with new or through
// CreateEditor, so the tests find the same controls on any form by the same constants.
const CDFTModelSpecEdit::ControlIds kIds{kTypeList, kGeometryList, kGeometryLabel, kModelList};

// One library model as plain data. The tables fill it by position, so a new or moved field shifts
// the meaning of each row, and of the single rows written inside the tests and cases.
struct SEntry {
    const char16_t* identifier;
    const char16_t* gas;
    double temperature;
    std::int32_t dftType;
    std::int32_t geometry;
    std::int32_t fileKind;
};

// Turns rows into models on the heap and hands the raw pointers to the library; nothing in these
// tests deletes them. Type text and description are built from the identifier, so after a pick a
// test can tell whose header was taken: "Ar 87" gives "type of Ar 87" and "about Ar 87".
void Fill(CDFTModelList& library, const std::vector<SEntry>& entries)
{
    for (const SEntry& e : entries) {
        auto* spec = new CDFTModelSpec;
        spec->Set(DFTCategoryPorosity, e.dftType, e.geometry, e.temperature, CStr(e.gas), CStr(e.identifier));
        spec->SetTypeText(CStr(u"type of ") + CStr(e.identifier));
        spec->SetDescription(CStr(u"about ") + CStr(e.identifier));
        spec->SetFileKind(e.fileKind);
        library.push_back(spec);
    }
}

// Slit DFT models unless said otherwise.
const std::vector<SEntry> kLibrary = {
    {u"N2 77", u"N2", 77.35, DFTTypeDFT, DFTGeometrySlit, DFTFileDF3},
    {u"N2 87", u"N2", 87.3, DFTTypeDFT, DFTGeometrySlit, DFTFileDF3},
    {u"N2 79", u"N2", 79.0, DFTTypeDFT, DFTGeometrySlit, DFTFileDF2},
    {u"Ar 87", u"Ar", 87.3, DFTTypeDFT, DFTGeometrySlit, DFTFileDF3},
    {u"N2 cylinder", u"N2", 77.35, DFTTypeDFT, DFTGeometryCylinder, DFTFileDF3},
    {u"N2 classical", u"N2", 77.35, DFTTypeClassical, DFTGeometrySlit, DFTFileDF3},
};

QString NoModel() { return ToQString(CStr(3352u)); }
// Shown first while the record has none of the models offered.
QString Choose() { return ToQString(CStr(37602u)); }

// Puts a library, a record, a form and an observer together for one editor. Library and record are
// declared before the form, so they are destroyed after it and the references the editor was given
// stay valid while the form goes.
class DFTModelSpecEditTest : public ::testing::Test {
protected:
    // Called before view.Open(), since the constructor attaches the editor to the form and opening
    // fills the lists. The caller does not delete the result.
    CDFTModelSpecEdit* Make(bool showType = false, bool onlyDF3 = false)
    {
        return new CDFTModelSpecEdit(library, spec, &view, kIds, &observer, showType, onlyDF3);
    }

    ShownMessages messages;
    CDFTModelList library;
    CDFTModelSpec spec;
    FormView view;
    CountingObserver observer;
};

// With no models at all, opening shows one message. The count is taken again after the items and
// the selection have been read, so that looking at the list is known to raise no second one.
TEST_F(DFTModelSpecEditTest, AnEmptyLibraryIsWarnedOnceAndOffersOnlyThePlaceholder)
{
    Make();
    ASSERT_TRUE(view.Open());
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_EQ(messages.record->shown[0].text, CStr(3351u).ToUtf8());
    EXPECT_EQ(view.Items(kModelList), QStringList{NoModel()});
    EXPECT_EQ(view.Combo(kModelList)->currentIndex(), 0);
    EXPECT_EQ(messages.record->shown.size(), 1u);
}

// One sample and the list expected for it. The field offered is the whole list in library order,
// with the prompt as its first item, or the placeholder alone when no model is left.
struct SFilterCase {
    const char* name;
    bool filtered;  // SetFilter called
    std::uint16_t code;
    double temperature;
    const char16_t* gas;
    bool onlyDF3;
    QStringList offered;
};

void PrintTo(const SFilterCase& c, std::ostream* out) { *out << c.name; }

class DFTModelFilterTest : public DFTModelSpecEditTest, public ::testing::WithParamInterface<SFilterCase> {};

// The filter is set after the form is open, so the list has to refill while it is on show. That no
// message appears matters most for NothingFits: a library that has models but none for this sample
// gives the placeholder without the warning an empty library gives.
TEST_P(DFTModelFilterTest, OffersTheModelsThatFitTheSample)
{
    const SFilterCase& c = GetParam();
    Fill(library, kLibrary);
    CDFTModelSpecEdit* editor = Make(false, c.onlyDF3);
    ASSERT_TRUE(view.Open());
    if (c.filtered)
        editor->SetFilter(c.code, c.temperature, CStr(c.gas));
    EXPECT_EQ(view.Items(kModelList), c.offered);
    EXPECT_TRUE(messages.record->shown.empty());
}

// The record is a default one throughout, and even NoSample leaves out "N2 cylinder" and "N2
// classical": the record's type and geometry narrow the list before any sample does. In
// OnlyDF3HidesDF2Models the code 8 sets the 0 K aside, so both DF3 nitrogen models stay and "N2
// 79" drops out by its file kind alone. The names become parts of the test names, so they may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Samples, DFTModelFilterTest,
    ::testing::Values(
        SFilterCase{"NoSample", false, 0, 0.0, u"", false, {Choose(), "N2 77", "N2 87", "N2 79", "Ar 87"}},
        // 87.3 K lies 10 K off; 79 K within 2 K of 77.3 K.
        SFilterCase{"Nitrogen77", true, 0, 77.3, u"N2", false, {Choose(), "N2 77", "N2 79"}},
        SFilterCase{"StateEightIgnoresTheTemperature", true, 8, 77.3, u"N2", false,
                    {Choose(), "N2 77", "N2 87", "N2 79"}},
        SFilterCase{"GasWithoutRegardToCase", true, 0, 77.3, u"n2", false, {Choose(), "N2 77", "N2 79"}},
        SFilterCase{"Argon87", true, 0, 87.3, u"Ar", false, {Choose(), "Ar 87"}},
        SFilterCase{"OnlyDF3HidesDF2Models", true, 8, 0.0, u"N2", true, {Choose(), "N2 77", "N2 87"}},
        SFilterCase{"NothingFits", true, 0, 300.0, u"N2", false, {NoModel()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DFTModelSpecEditTest, TheRecordsModelIsShownSelected)
{
    Fill(library, kLibrary);
    // The record's name differs from the library's in case and its temperature is 77.35 K against
    // the entry's 79 K, yet the entry "N2 79" must be found and shown under the library's
    // spelling.
    spec.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 77.35, CStr(u"N2"), CStr(u"n2 79"));
    Make();
    ASSERT_TRUE(view.Open());
    EXPECT_EQ(view.Combo(kModelList)->currentText(), QStringLiteral("N2 79"));
    EXPECT_EQ(view.Combo(kGeometryList)->currentIndex(), 0);
    // Opening a form selects items in its lists, and that must not count as the user's change: the
    // form stays unmodified and the observer hears nothing.
    EXPECT_EQ(view.modifiedCalls, 0);
    EXPECT_EQ(observer.Total(), 0);
}

// Without the type list the editor makes no field for it and the combo box on the form stays
// empty, while the record's classical type and cylinder geometry still hold. The second form edits
// the same record with the list shown; there classical is the second item, so index 1 is selected.
TEST_F(DFTModelSpecEditTest, TheDFTTypeListAppearsOnlyWhenAskedFor)
{
    Fill(library, kLibrary);
    spec.Set(DFTCategoryPorosity, DFTTypeClassical, DFTGeometryCylinder, 0.0, CStr(), CStr());
    CDFTModelSpecEdit* without = Make(false);
    EXPECT_EQ(without->GetTypeList(), nullptr);
    EXPECT_EQ(view.FindField(kTypeList), nullptr);
    ASSERT_TRUE(view.Open());
    EXPECT_EQ(view.Combo(kTypeList)->count(), 0);
    EXPECT_EQ(view.Items(kGeometryList), (QStringList{ToQString(CStr(3344u)), ToQString(CStr(3345u))}));
    EXPECT_EQ(view.Combo(kGeometryList)->currentIndex(), 1);

    FormView other;
    new CDFTModelSpecEdit(library, spec, &other, kIds, &observer, true, false);
    ASSERT_TRUE(other.Open());
    EXPECT_EQ(other.Items(kTypeList), (QStringList{ToQString(CStr(3343u)), ToQString(CStr(3342u))}));
    EXPECT_EQ(other.Combo(kTypeList)->currentIndex(), 1);
}

TEST_F(DFTModelSpecEditTest, ChoosingAModelTakesItsHeaderMarksTheFormAndTellsTheObserver)
{
    Fill(library, kLibrary);
    Make();
    ASSERT_TRUE(view.Open());
    view.Pick(kModelList, 4);  // "Ar 87", after the prompt
    // The pick copies the library entry's header into the record field by field. Each value
    // checked here comes from the "Ar 87" row or from the texts Fill made for it.
    EXPECT_EQ(spec.GetIdentifier(), CStr(u"Ar 87"));
    EXPECT_EQ(spec.GetGas(), CStr(u"Ar"));
    EXPECT_EQ(spec.GetTypeText(), CStr(u"type of Ar 87"));
    EXPECT_EQ(spec.GetDescription(), CStr(u"about Ar 87"));
    EXPECT_DOUBLE_EQ(spec.GetTemperature(), 87.3);
    EXPECT_EQ(spec.GetGeometry(), DFTGeometrySlit);
    EXPECT_TRUE(view.IsModified());
    EXPECT_EQ(observer.modelChanged, 1);
    EXPECT_EQ(observer.Total(), 1);
}

// Without a model the list shows the prompt, not a model that only looks chosen: picking
// the one model offered takes it and tells the observer (which computes it), and the choice
// stays when the list loads again as the focus leaves it.
TEST_F(DFTModelSpecEditTest, WithoutAModelThePromptShowsAndAPickStays)
{
    Fill(library, {{u"N2 Oxide Cylinder, classical", u"N2", 77.35, DFTTypeClassical, DFTGeometryCylinder,
                    DFTFileDF2}});
    // The one entry is a classical cylinder, so the record needs this type and geometry for it to
    // be offered. The empty identifier is what makes the prompt show.
    spec.Set(DFTCategoryPorosity, DFTTypeClassical, DFTGeometryCylinder, 0.0, CStr(), CStr());
    CDFTModelSpecEdit* editor = Make(true);
    ASSERT_TRUE(view.Open());
    editor->SetFilter(0, 77.35, CStr(u"N2"));
    EXPECT_EQ(view.Items(kModelList), (QStringList{Choose(), "N2 Oxide Cylinder, classical"}));
    EXPECT_EQ(view.Combo(kModelList)->currentIndex(), 0);

    view.Pick(kModelList, 1);
    EXPECT_EQ(spec.GetIdentifier(), CStr(u"N2 Oxide Cylinder, classical"));
    EXPECT_EQ(observer.modelChanged, 1);
    EXPECT_TRUE(view.IsModified());
    editor->GetModelList()->Load();
    EXPECT_EQ(view.Combo(kModelList)->currentText(), QStringLiteral("N2 Oxide Cylinder, classical"));

    // Going back to the prompt is a change like any other: the name is cleared and the observer is
    // told a second time.
    view.Pick(kModelList, 0);
    EXPECT_EQ(spec.GetIdentifier(), CStr()) << "the prompt chooses no model";
    EXPECT_EQ(observer.modelChanged, 2);
}

// "N2 77" is a DFT model, so switching to the classical type leaves the record without a fitting
// name. Though only one classical model is offered, it is not taken by itself: the prompt is
// selected and the identifier cleared. The observer must hear of the whole step once, while the
// number of modified calls is left open above one.
TEST_F(DFTModelSpecEditTest, ChangingTheDFTTypeRefillsTheModelsAndTellsTheObserver)
{
    Fill(library, kLibrary);
    spec.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 77.35, CStr(u"N2"), CStr(u"N2 77"));
    Make(true);
    ASSERT_TRUE(view.Open());
    view.Pick(kTypeList, 1);
    EXPECT_EQ(spec.GetDFTType(), DFTTypeClassical);
    EXPECT_EQ(view.Items(kModelList), (QStringList{Choose(), "N2 classical"}));
    EXPECT_EQ(view.Combo(kModelList)->currentIndex(), 0);
    EXPECT_EQ(spec.GetIdentifier(), CStr());
    EXPECT_GE(view.modifiedCalls, 1);
    EXPECT_EQ(observer.modelChanged, 1);
}

// A geometry change: with models of the new geometry but none of the old name the prompt
// to choose one is selected and the name goes; with no model of the new geometry the placeholder is selected
// and the name stays.
struct SGeometryCase {
    const char* name;
    std::vector<SEntry> library;
    QStringList offered;
    int selected;
    const char16_t* identifierAfter;
};

void PrintTo(const SGeometryCase& c, std::ostream* out) { *out << c.name; }

// Both cases start with "Carbon slit" selected and switch to the cylinder, and both end at index
// 0. Only the offered items and the identifier afterwards tell them apart. The observer is told
// once in each, even where the name stays.
class DFTGeometryChangeTest : public DFTModelSpecEditTest, public ::testing::WithParamInterface<SGeometryCase> {};

TEST_P(DFTGeometryChangeTest, KeepsOrDropsTheModel)
{
    const SGeometryCase& c = GetParam();
    Fill(library, c.library);
    spec.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 77.35, CStr(u"N2"), CStr(u"Carbon slit"));
    Make();
    ASSERT_TRUE(view.Open());
    ASSERT_EQ(view.Combo(kModelList)->currentText(), QStringLiteral("Carbon slit"));
    view.Pick(kGeometryList, 1);
    EXPECT_EQ(spec.GetGeometry(), DFTGeometryCylinder);
    EXPECT_EQ(view.Items(kModelList), c.offered);
    EXPECT_EQ(view.Combo(kModelList)->currentIndex(), c.selected);
    EXPECT_EQ(spec.GetIdentifier(), CStr(c.identifierAfter));
    EXPECT_TRUE(view.IsModified());
    EXPECT_EQ(observer.modelChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DFTGeometryChangeTest,
    ::testing::Values(
        SGeometryCase{"OtherModelsOfTheNewGeometry",
                      {{u"Carbon slit", u"N2", 77.35, DFTTypeDFT, DFTGeometrySlit, DFTFileDF3},
                       {u"Silica cylinder", u"N2", 77.35, DFTTypeDFT, DFTGeometryCylinder, DFTFileDF3}},
                      {Choose(), "Silica cylinder"},
                      0,
                      u""},
        SGeometryCase{"NoModelOfTheNewGeometry",
                      {{u"Carbon slit", u"N2", 77.35, DFTTypeDFT, DFTGeometrySlit, DFTFileDF3}},
                      {NoModel()},
                      0,
                      u"Carbon slit"}),
    [](const auto& info) { return std::string(info.param.name); });

// Enable acts on the geometry and model lists and leaves the type list alone. ShowGeometry has to
// take the label along with its list, or a caption would stand beside nothing.
TEST_F(DFTModelSpecEditTest, EnableAndShowGeometryReachTheirControls)
{
    Fill(library, kLibrary);
    CDFTModelSpecEdit* editor = Make(true);
    ASSERT_TRUE(view.Open());
    editor->Enable(false);
    EXPECT_FALSE(view.Combo(kGeometryList)->isEnabled());
    EXPECT_FALSE(view.Combo(kModelList)->isEnabled());
    EXPECT_TRUE(view.Combo(kTypeList)->isEnabled());
    editor->Enable(true);
    EXPECT_TRUE(view.Combo(kModelList)->isEnabled());

    editor->ShowGeometry(false);
    // isHidden reads the control's own flag, so the answer does not depend on whether the form
    // around it is on the screen.
    EXPECT_TRUE(view.Combo(kGeometryList)->isHidden());
    EXPECT_TRUE(view.GetDlgItem(kGeometryLabel)->isHidden());
    EXPECT_FALSE(view.Combo(kModelList)->isHidden());
    editor->ShowGeometry(true);
    EXPECT_FALSE(view.GetDlgItem(kGeometryLabel)->isHidden());
}

TEST_F(DFTModelSpecEditTest, CreateEditorRemembersTheEditorUntilItIsDestroyed)
{
    // Without an owner no editor is made, and the record must not remember one either.
    EXPECT_EQ(spec.CreateEditor(nullptr, kIds, &observer, true, false), nullptr);
    EXPECT_EQ(spec.GetEditor(), nullptr);
    {
        // The inner block ends the form's life before the record's. The editor goes with the form,
        // and the record has to forget it then; otherwise GetEditor would return a dangling
        // pointer.
        FormView owner;
        CDFTModelSpecEdit* editor = spec.CreateEditor(&owner, kIds, &observer, true, false);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(spec.GetEditor(), editor);
        ASSERT_TRUE(owner.Open());
        // The process-wide library is empty in this program: the placeholder alone.
        EXPECT_EQ(owner.Items(kModelList), QStringList{NoModel()});
        EXPECT_EQ(owner.Items(kTypeList).size(), 2);
    }
    EXPECT_EQ(spec.GetEditor(), nullptr);
}

// The calls go through a base reference, so they reach the counters only by way of the virtual
// hooks. Two value notices against one of each other kind show that no entry calls a neighbour's
// hook. The base class works on its own too and answers 0.
TEST(ModelSpecChangeNotifyTest, EntriesCallTheirHooksAndAnswerZero)
{
    CountingObserver observer;
    CModelSpecChangeNotify& entries = observer;
    EXPECT_EQ(entries.NotifyModelChanged(), 0);
    EXPECT_EQ(entries.NotifyValueChanged(), 0);
    EXPECT_EQ(entries.NotifyValueChanged(), 0);
    EXPECT_EQ(entries.NotifyCandidateChosen(), 0);
    EXPECT_EQ(observer.modelChanged, 1);
    EXPECT_EQ(observer.valueChanged, 2);
    EXPECT_EQ(observer.candidateChosen, 1);
    CModelSpecChangeNotify plain;
    EXPECT_EQ(plain.NotifyModelChanged(), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
