// The short adsorptive choice inside another view, and the installed makers by which an
// adsorptive subset opens its full form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>

#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "isotherm/gui/NoviceAdsDataSubEditor.h"
#include "platform/gui/ControlFactory.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "tests/isotherm/gui/AdsorptiveEditorFixture.h"
#include "ui/views/VXBaseView.h"

namespace adsorptive_editor {
namespace VESTRA_TEST_FILE {

namespace {

// The combo box is created under this id and the sub editor is handed the same one, so both uses
// must change together.
constexpr int kNoviceComboId = 10007;

// A view with one combo box on the control the simple sample editor gives the adsorptive.
class SampleView : public CVXBaseView {
public:
    SampleView() : CVXBaseView(1)
    {
        dialog.resize(300, 120);
        res::DialogControl control;
        control.id = kNoviceComboId;
        control.className = "ComboBox";
        control.style.value = res::style::CBS_DROPDOWNLIST | res::style::WS_TABSTOP | res::style::WS_CHILD |
                              res::style::WS_VISIBLE;
        // The dialog becomes the combo's Qt parent and deletes it. The cast is unchecked and
        // relies on the class name and the drop-down list style producing a QComboBox.
        combo = static_cast<QComboBox*>(platform::CreateControl(control, &dialog));
        combo->setGeometry(10, 10, 200, 24);
    }
    // Runs while the dialog and its combo still exist, because members are destroyed only after
    // this body.
    ~SampleView() override { UnsubclassFields(); }
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }
    void LoadFields() override
    {
        // Counted before the base class reloads, so the test can require that one choice causes
        // exactly one reload.
        ++reloads;
        CVXBaseView::LoadFields();
    }

    QDialog dialog;
    QComboBox* combo = nullptr;
    int reloads = 0;
};

using NoviceAdsDataSubEditorTest = AdsorptiveEditorTest;

TEST_F(NoviceAdsDataSubEditorTest, ChoosingAFileLoadsItIntoTheAdsorptive)
{
    // The file is written before the editor is made, so that it is already in the library when the
    // combo is searched for it.
    WriteLibraryFile("Ar.ADP", [](CAdsorptiveDataSubset::SData& d) {
        d.longName = CStr(u"Argon");
        d.shortName = CStr(u"Ar");
        d.molecularWeight = 39.948;
    });
    OpenSubset({});
    SampleView view;
    CNoviceAdsDataSubEditor* novice = NewNoviceAdsDataSubEditor(*subset, &view, kNoviceComboId);
    ASSERT_NE(novice->GetCombo(), nullptr);
    ASSERT_TRUE(testgui::ShowActive(&view.dialog));
    // findText gives -1 for a missing entry, and setting that index below would clear the
    // selection instead of choosing the file.
    ASSERT_GE(view.combo->findText("Argon"), 0);

    view.combo->setCurrentIndex(view.combo->findText("Argon"));
    EXPECT_EQ(Data().shortName.ToUtf8(), "Ar");
    EXPECT_DOUBLE_EQ(Data().molecularWeight.GetValue(), 39.948);
    EXPECT_EQ(view.reloads, 1);
    EXPECT_TRUE(view.IsModified());
    EXPECT_EQ(view.combo->currentText().toStdString(), "Argon");
}

TEST_F(NoviceAdsDataSubEditorTest, InstalledMakersOpenTheFullForm)
{
    OpenSubset({});
    // The makers are shared state, so they are emptied first; otherwise an earlier registration
    // could hide that CreateEditor gives null without them.
    SetAdsorptiveEditorMakers({});
    CVXViewFrame window;
    CWnd parent(&window);
    EXPECT_EQ(subset->CreateEditor(&parent), nullptr);

    RegisterAdsorptiveEditors();
    CWnd* made = subset->CreateEditor(&parent);
    ASSERT_NE(made, nullptr);
    auto* form = dynamic_cast<CAdsorptiveDataEditor*>(made->GetWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTemplateId(), static_cast<int>(CAdsorptiveDataSubset::kFormId));
    EXPECT_EQ(&form->GetSubset(), subset.get());
    // Deleted while the subset it refers to and the parent window are both still alive.
    delete form;
    // Leaves no makers behind for tests that run later in the same process.
    SetAdsorptiveEditorMakers({});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_editor
