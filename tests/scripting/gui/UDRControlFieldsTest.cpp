// The fields a script's controls put on a form (offscreen), from control lists a script
// leaves directly in its control list: ranges, hidden controls, path texts, the
// sub-dialog's Cancel, the DFT model control and the report options of a set.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "calc/dft/gui/DFTModelSpecEdit.h"
#include "core/gui/QtText.h"
#include "core/log/Logger.h"
#include "scripting/controls/UDRControlSet.h"
#include "scripting/report/PyScript.h"
#include "scripting/report/UDRType.h"
#include "scripting/report/UserDefReportType.h"
#include "scripting/udr/UDROutput.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

// The form template the controls are placed on; the ids looked up below are those of its fields.
constexpr unsigned int kForm = 1354;

// The output list of a run of the script; its control sets are the script's.
std::shared_ptr<CUDRSubReport> RunControls(const std::string& script)
{
    // The job writes into this list and is gone when the function returns; the shared pointer
    // keeps the control sets alive for the caller.
    auto output = std::make_shared<CUDRSubReport>();
    auto job = std::make_shared<NGasAds::CPyScript>(output, CStr(), CStr::FromUtf8(script),
                                                    std::vector<std::shared_ptr<NGasAds::CPyScript::SData>>{},
                                                    std::vector<NGasAds::CPyScript::ResultsList>{},
                                                    NGasAds::CPyScript::ResultsList{});
    NGasAds::CUDRType report(static_cast<CCoordSubset*>(nullptr), 0);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(CUserDefReportType::RunSingleScript(report, job));
    EXPECT_TRUE(job->GetErrorText().IsEmpty()) << job->GetErrorText().ToUtf8();
    return output;
}

// Builds a script that appends one or two control sets. The order of appending decides which is
// the first and which the second, and 'more' is the id by which a sub-dialog control names the
// second set. Without a second argument there is only 'main'.
std::string Sets(const std::string& first, const std::string& second = "")
{
    std::string script = "_control.append({'set id': 'main', 'control set': [" + first + "]})\n";
    if (!second.empty())
        script += "_control.append({'set id': 'more', 'control set': [" + second + "]})\n";
    return script;
}

// An owner that counts the change notices and lends its window as a parent; the window stays its
// own and is never shown.
class COwner : public IUDRControlOwner {
public:
    void OnControlChanged() override { ++changes; }
    QWidget* GetOwnerWindow() const override { return window.get(); }
    int changes = 0;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

// Each test gets its own logger, so messages from the controls do not reach the one in use before;
// the destructor puts that one back, also after a failed assertion.
class UDRControlFieldsTest : public ::testing::Test {
protected:
    UDRControlFieldsTest() : m_savedLogger(CLogger::Replace()) { testgui::EnsureDialogFonts(); }
    ~UDRControlFieldsTest() override { CLogger::Replace(m_savedLogger); }

    // Runs the form with the set shown on it and the steps inside.
    void OnForm(SUDRControlSet& set, IUDRControlOwner* owner, const std::function<void(CMessageFormDlg&)>& steps)
    {
        // The dialog lives only inside this function, while the set belongs to the caller.
        CMessageFormDlg dialog(nullptr, kForm);
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
            // The set is attached first, so that its fields exist when InitFields runs;
            // UpdateFields then brings them up to date before the steps look at them.
            set.AttachView(&dialog, owner);
            dialog.InitFields();
            set.UpdateFields();
            steps(dialog);
            // Ends the modal loop; without it RunModal would not return after the steps.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The dialog is destroyed on return but the set lives on, so its pointer to the dialog is
        // cleared here.
        set.view = nullptr;
    }

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

// Null when the id is not on the form or belongs to another kind of widget, so a wrong kind shows
// up as a failed check where the caller tests the pointer.
template <class Widget>
Widget* Control(CMessageFormDlg& dialog, int id)
{
    return qobject_cast<Widget*>(dialog.GetDlgItem(id));
}

}  // namespace

TEST_F(UDRControlFieldsTest, FieldsShowTheControlsOfTheDisplayOrder)
{
    // The path has 84 characters (15, 60 and 9), well over the 54 the form shows.
    const std::string longPath = "/data/pictures/" + std::string(60, 'p') + "/logo.emf";
    const auto output = RunControls(Sets(
        "{'type': 'text', 'id': 't', 'value': 'abc'},"
        "{'type': 'numeric', 'id': 'n', 'label': 'Width', 'value': 2.5, 'min': 0, 'max': None},"
        "{'type': 'numeric', 'id': 'none', 'label': 'Never', 'value': None},"
        "{'type': 'static', 'id': 's', 'value': 'Shown'},"
        "{'type': 'file select', 'id': 'f1', 'value': '', 'label': 'Picture...', 'default description': 'No "
        "picture'},"
        "{'type': 'file select', 'id': 'f2', 'value': '" + longPath + "', 'label': 'Other...', "
        "'default description': ''},"
        "{'type': 'checkbox', 'id': 'c', 'value': True},"
        "{'type': 'listbox', 'id': 'l', 'label': 'Reports', 'value': [('a', True), ('b', False)]}"));
    // Only a reference: the output list owns the set and has to outlive the form.
    SUDRControlSet& set = *output->FirstControls();
    COwner owner;
    OnForm(set, &owner, [&](CMessageFormDlg& dialog) {
        // Ids run on within a kind, in the order of the script's list: the edit fields start at
        // 2550, so 't' has 2550 and 'n' 2551. The label of 'n' has an id of its own, 2555.
        auto* text = Control<QLineEdit>(dialog, 2550);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), QStringLiteral("abc"));
        EXPECT_EQ(text->maxLength(), 200);

        auto* numeric = dynamic_cast<CVXNumericEditField<double>*>(dialog.FindField(2551));
        ASSERT_NE(numeric, nullptr);
        EXPECT_EQ(numeric->GetMinimum(), -1000.0) << "min 0 without a max keeps the default range";
        EXPECT_EQ(numeric->GetMaximum(), 1000.0);
        EXPECT_EQ(Control<QLabel>(dialog, 2555)->text(), QStringLiteral("Width"));
        // 'none' would have been next after 'n', at 2552.
        EXPECT_EQ(dialog.FindField(2552), nullptr) << "a numeric without a value is never shown";

        // Static texts start at 2575, and each file choice takes the next one for its path: 's'
        // has 2575, 'f1' 2576 and 'f2' 2577.
        EXPECT_EQ(Control<QLabel>(dialog, 2575)->text(), QStringLiteral("Shown"));
        EXPECT_EQ(Control<QPushButton>(dialog, 2570)->text(), QStringLiteral("Picture..."));
        // The value of 'f1' is empty, so its default description stands in place of a path.
        EXPECT_EQ(Control<QLabel>(dialog, 2576)->text(), QStringLiteral("No picture"));
        const QString shortened = Control<QLabel>(dialog, 2577)->text();
        EXPECT_LE(shortened.size(), 54);
        // The shortening keeps the file name whole and cuts in the folders before it.
        EXPECT_TRUE(shortened.endsWith(QStringLiteral("logo.emf"))) << shortened.toStdString();
        EXPECT_TRUE(Control<QCheckBox>(dialog, 2580)->isChecked());
        auto* list = dynamic_cast<CVXCheckListBoxField*>(dialog.FindField(2585));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 2);
        EXPECT_TRUE(list->IsItemChecked(0));
        EXPECT_FALSE(list->IsItemChecked(1));

        // A count of exactly 1 also shows that attaching and filling the form told the owner
        // nothing.
        numeric->SetValue(7.5);
        EXPECT_EQ(owner.changes, 1) << "a changed number tells the owner";
    });
    // The form was left with Escape, yet the number stays: the field writes into its control at
    // once and this form does not put values back, unlike the sub-dialog below.
    EXPECT_EQ(dynamic_cast<CUDRNumericField*>(set.FindControl(CStr(u"n")))->value, 7.5);
}

// The sub-dialog shows the linked set; Cancel puts its values back, OK keeps them.
TEST_F(UDRControlFieldsTest, SubDialogCancelLeavesTheOldValue)
{
    const auto output = RunControls(Sets("{'type': 'subdialog', 'id': 'sd', 'label': 'More...', 'controls': 'more'}",
                                 "{'type': 'checkbox', 'id': 'x', 'value': False}"));
    SUDRControlSet& first = *output->FirstControls();
    SUDRControlSet& more = *output->SecondControls();
    ASSERT_EQ(first.subDialogs.size(), 1u);
    CUDRSubDialog& button = first.subDialogs.front();
    // The name in 'controls' has been turned into a pointer to the other set of the same output,
    // so both live equally long.
    EXPECT_EQ(button.linkedSet, &more);
    COwner owner;
    // The button is opened without a form around it, so the parent window has to be given by hand.
    button.parentWindow = owner.GetOwnerWindow();
    const auto* check = dynamic_cast<CUDRCheckBoxField*>(more.FindControl(CStr(u"x")));
    ASSERT_NE(check, nullptr);
    // Cancel comes first: it puts the value back to 0, so the click in the second round turns the
    // box on again and not off.
    for (const bool ok : {false, true}) {
        testgui::RunWhileModal([&] { return button.OnOpenSubDialog(nullptr); }, [&](QWidget* modal) {
            auto* box = modal->findChild<QCheckBox*>();
            ASSERT_NE(box, nullptr);
            // Aims at the mark at the left end, because a check box takes clicks only on its mark
            // and text and may be wider than both.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            EXPECT_EQ(check->value, 1) << "the box writes at once";
            if (ok)
                QTest::keyClick(modal, Qt::Key_Return);
            else
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        // 1 was written in both rounds while the dialog was open; Escape brings back 0 and Return
        // leaves 1.
        EXPECT_EQ(check->value, ok ? 1 : 0) << ok;
        // Closing has to clear the view, since the dialog it pointed to is gone.
        EXPECT_EQ(more.view, nullptr);
    }
}

TEST_F(UDRControlFieldsTest, DftModelOutsideTheListLeavesNoData)
{
    // The fields are filled by hand with leftover values, so the test can tell clearing them from
    // never having set them.
    CUDRDFTModel model(nullptr, kUDRDFTModel, CStr(u"m"), 2587);
    model.rhoMin = 3.0;
    model.pressures = {1.0};
    model.widths = {2.0};
    model.kernel = {{1.0}};
    model.spec.SetIdentifier(CStr(u"No such model"));
    model.OnModelChosen();
    EXPECT_TRUE(model.pressures.empty());
    EXPECT_TRUE(model.widths.empty());
    EXPECT_TRUE(model.kernel.empty());
    EXPECT_EQ(model.rhoMin, 0.0);
}

// A model of the library hands the script its kernel: pressures, widths, the kernel rows
// and, as rho min, the least density of a filled pore (the kernel's filling threshold).
TEST_F(UDRControlFieldsTest, DftModelOfTheListHandsOverItsKernelAndRhoMin)
{
    TempFolder folder;
    SKernelFile file = TestKernel();
    file.threshold = 0.0245;
    file.identifier = "UDR kernel";
    const std::filesystem::path path = folder / "udr.DF2";
    // The stream is a temporary that ends with this statement, so the file is written out and
    // closed before its header is read below.
    std::ofstream(path, std::ios::binary) << KernelFileBytes(file);
    CDFTModelList& library = CDFTModelList::Instance();
    auto* entry = new CDFTModelSpec();
    // Assigns only the base part, read from the kernel file; what the derived class adds stays as
    // constructed.
    static_cast<CDFTModelSpecBase&>(*entry) = CDFTModelSpecBase(CStr::FromUtf8(path.string()));
    ASSERT_TRUE(entry->IsValidHeader());
    // The library is one list for the whole program and holds plain pointers, so the entry has to
    // leave it before it is deleted at the end.
    library.push_back(entry);

    CUDRDFTModel model(nullptr, kUDRDFTModel, CStr(u"m"), 2587);
    // The name differs from the file's 'UDR kernel' in case only, and the model is still found.
    model.spec.Set(0, 0, 0, 0.0, CStr(), CStr(u"udr kernel"));
    model.OnModelChosen();
    EXPECT_EQ(model.rhoMin, 0.0245);
    EXPECT_EQ(model.pressures, file.p);
    EXPECT_EQ(model.widths, file.w);
    EXPECT_EQ(model.kernel, file.k);
    // No gas was named when the model was chosen, so it can only come from the library's entry.
    EXPECT_EQ(model.spec.GetGas(), CStr(u"N2"));

    library.erase(std::find(library.begin(), library.end(), entry));
    delete entry;
}

// The sample choice offers the sample libraries and those of the script's kind of sample.
TEST_F(UDRControlFieldsTest, TheSampleChoiceOffersTheLibrariesOfItsKindOfSample)
{
    // Kinds 1 and 5 are offered in all four cases; mercury adds 2 and physisorption adds 4 after
    // them, while chemisorption adds nothing. The lists are compared in order.
    const std::pair<const char16_t*, std::vector<std::int32_t>> cases[] = {
        {u"", {1, 5}}, {u"mercury", {1, 5, 2}}, {u"physisorption", {1, 5, 4}}, {u"chemisorption", {1, 5}}};
    for (const auto& [subtype, kinds] : cases) {
        CUDRSample sample(nullptr, kUDRSample, CStr(u"s"), 2570);
        sample.subtype = CStr(subtype);
        EXPECT_EQ(sample.LibraryKinds(), kinds) << CStr(subtype).ToUtf8();
    }
}

TEST_F(UDRControlFieldsTest, DftFilterTakesTheNamedSampleControlsTemperatureAndGas)
{
    // 'sample id' ties the model control to the sample control 'smp', whose value carries the
    // temperature and the gas.
    const auto output = RunControls(Sets("{'type': 'sample', 'id': 'smp', 'subtype': 'physisorption', 'label': 'Sample...',"
                                 " 'default description': 'none', 'value': {'average temperature': 77.3,"
                                 " 'analysis gas': 'N2'}},"
                                 "{'type': 'dft model', 'id': 'm', 'sample id': 'smp', 'value': {}}"));
    SUDRControlSet& set = *output->FirstControls();
    OnForm(set, nullptr, [&](CMessageFormDlg& dialog) {
        ASSERT_EQ(set.dftModels.size(), 1u);
        // The chooser is read while the form is open, since it belongs to the shown fields.
        const CDFTModelSpecEdit* chooser = set.dftModels.front().chooser;
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->GetTemperatureFilter(), 77.3);
        EXPECT_EQ(chooser->GetGasFilter(), CStr(u"N2"));
        EXPECT_EQ(Control<QPushButton>(dialog, 2570)->text(), QStringLiteral("Sample..."));
        EXPECT_EQ(Control<QLabel>(dialog, 2575)->text(), QStringLiteral("none"));
    });
}

TEST_F(UDRControlFieldsTest, ReportOptionsOfASet)
{
    // A set without controls answers with the defaults, 2.0 wide and 0.25 high.
    SUDRControlSet none;
    EXPECT_EQ(none.GetBitmapWidth(), 2.0);
    EXPECT_EQ(none.GetBitmapHeight(), 0.25);
    // The id is the right one but the control is of the wrong kind. Taken as a number, True would
    // give 1, so 2.0 shows that the default was used.
    const auto output = RunControls(Sets("{'type': 'checkbox', 'id': 'bitmap width', 'value': True}"));
    EXPECT_EQ(output->FirstControls()->GetBitmapWidth(), 2.0) << "a check box is no width";
}

}  // namespace VESTRA_TEST_FILE
