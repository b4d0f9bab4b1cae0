#pragma once
// The adsorptive form on a real window over an adsorptive file of its own, with the
// options of the creating program chosen per test (the per-file flags), an adsorptive
// library to choose gases from, and a message log that records what the form reports.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "isotherm/gui/AdsorptiveDataEditor.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/isotherm/adsorptive/AdsorptiveLibraryFixture.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/frames/VXViewFrame.h"

namespace adsorptive_editor {

// The form, with the property file it is to load given by the test in place of the file
// selector.
class CTestEditor : public CAdsorptiveDataEditor {
public:
    using CAdsorptiveDataEditor::CAdsorptiveDataEditor;
    CStr propertyFile;

protected:
    bool ChoosePropertyFile(bool, CStr& path) override
    {
        path = propertyFile;
        return !path.IsEmpty();
    }
};

class AdsorptiveEditorTest : public adsorptive_library::AdsorptiveLibraryTest {
protected:
    AdsorptiveEditorTest()
    {
        testgui::EnsureDialogFonts();
        platform::RegisterGridControlClass();
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, log));
    }
    ~AdsorptiveEditorTest() override
    {
        delete frame;
        subset.reset();
        CLogger::Replace(m_savedLogger);
    }

    // The edited adsorptive file under the options with these flags set; prepare sets its
    // record before the form opens.
    void OpenSubset(std::initializer_list<std::int32_t> flags)
    {
        static int count = 0;
        auto options = std::make_shared<CSubsetOptions>();
        for (std::int32_t id : flags)
            options->SetFlag(id, true);
        const CStr name = CStr::FromUtf8("Editor test " + std::to_string(++count));
        RegisterSubsetOptions(name, options);
        // The file has one writer: the form and the subset of a previous step go first.
        delete frame;
        frame = nullptr;
        subset.reset();
        const CAdsorptiveLibraryGuard noLookup;
        subset = OpenAdsorptiveFile(&Manager(), CFileSpec(adsorptive_library::PathText(program / "edited.ADP")), 4);
        ASSERT_TRUE(subset && subset->IsOpen());
        subset->SetOptionsFor(name);
    }
    // The form over the subset, shown.
    void OpenForm()
    {
        frame = new CVXViewFrame;
        frame->resize(900, 700);
        editor = new CTestEditor(CAdsorptiveDataSubset::kFormId, *subset, frame, false);
        editor->resize(880, 680);
        ASSERT_TRUE(testgui::ShowActive(frame));
    }
    void Open(std::initializer_list<std::int32_t> flags)
    {
        OpenSubset(flags);
        OpenForm();
    }

    CAdsorptiveDataSubset::SData& Data() { return subset->GetData(); }
    CVXNumericEditField<double>* Number(int id) const
    {
        return dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(id));
    }
    QWidget* Control(int id) const { return editor->GetDlgItem(id); }
    // A button pressed from the keyboard, as a user tabs to it and presses Space.
    void Click(int id) const
    {
        QWidget* button = Control(id);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    // Types into the edit as a user and moves on, which commits it.
    void Type(int id, const QString& text) const
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Control(CAdsorptiveDataEditor::kShortName)->setFocus();
    }
    void Choose(int comboId, const QString& text) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(comboId));
        combo->setCurrentIndex(combo->findText(text));
    }
    // A text file in the program folder.
    CStr WriteFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(program / name, std::ios::binary) << text;
        return adsorptive_library::PathText(program / name);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : log->shown)
            texts.push_back(message.text);
        return texts;
    }

    std::shared_ptr<LogUIRecord> log = std::make_shared<LogUIRecord>();
    std::unique_ptr<CAdsorptiveDataSubset> subset;
    CVXViewFrame* frame = nullptr;
    CTestEditor* editor = nullptr;

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace adsorptive_editor
