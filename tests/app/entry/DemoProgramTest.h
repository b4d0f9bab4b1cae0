#pragma once
// The program started over a program folder laid out as tools/run-demo lays it out (the
// shipped adsorptives in "param", the libraries over it), with the steps a lab user takes
// on its windows that more than one test needs: a method made by the method wizard with its
// first answers and saved through its window's Save As, and the file dialog answered with a
// name.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "sample/method/gui/MethodView.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "tests/storage/gui/filedialog/FileDialogAnswers.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/support/DemoProgramFolder.h"

namespace started_program {

class DemoProgramTest : public StartedProgramTest {
protected:
    DemoProgramTest()
    {
        demo_folder::MakeDemoProgramFolder(fixture.Executable().parent_path());
        // The libraries are looked for once a process: this program's, not an earlier test's.
        NLibraries::ClearLibraries();
        Start();
    }
    ~DemoProgramTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        NLibraries::ClearLibraries();
        // The start registered the program's document types: the later tests find the
        // registry as it was.
        ClearDocumentTypes();
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
    }

    CGasMethodWizard* Wizard() const
    {
        for (QMdiSubWindow* sub : Frame()->GetMdiArea()->subWindowList())
            if (auto* wizard = dynamic_cast<CGasMethodWizard*>(sub->widget()))
                return wizard;
        return nullptr;
    }
    static void ClickNext(CGasMethodWizard& wizard, std::size_t page)
    {
        auto* view = static_cast<CMethodView*>(wizard.GetPages().at(page));
        auto* next = qobject_cast<QAbstractButton*>(view->GetDlgItem(CMethodView::kNextId));
        ASSERT_NE(next, nullptr);
        next->click();
    }
    CContainer* WindowOfType(std::uint16_t type) const
    {
        for (CContainer* window : Frame()->GetContainers())
            if (window->GetDocument() && window->GetDocument()->GetBlockId() == type)
                return window;
        return nullptr;
    }
    // The widgets of one C++ class under a window. The view classes carry no meta-object
    // of their own, so findChildren would take every widget for them: the class is asked
    // of each widget.
    template <class Widget>
    static std::vector<Widget*> ChildrenOfClass(const QWidget& window)
    {
        std::vector<Widget*> found;
        for (QWidget* child : window.findChildren<QWidget*>())
            if (auto* widget = dynamic_cast<Widget*>(child))
                found.push_back(widget);
        return found;
    }
    // A sample with report pages opens on the first; its form is the first view.
    static void ShowSampleForm(CContainer& window)
    {
        if (window.GetView() != 0)
            window.SetView(0);
    }
    static QComboBox* MethodCombo(CContainer& window)
    {
        for (auto* editor : ChildrenOfClass<CGasAdsSimpleSampleEditor>(window))
            if (auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(CGasAdsSimpleSampleEditor::kMethodCombo)))
                return combo;
        return nullptr;
    }
    static std::vector<std::string> Items(const QComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i).toStdString());
        return items;
    }

    // The file dialog's answer: the name typed into its name box, then its accept button
    // (or accept when the button is grey). Before that, seen (if given) runs on the dialog.
    void AnswerFileDialogWith(const std::string& name, std::function<void(CShellFileDialog&)> seen = nullptr)
    {
        answerer.fileDialogSteps = [name, seen](CShellFileDialog& dialog) {
            if (seen)
                seen(dialog);
            testgui::AnswerFileDialog(dialog, name);
        };
    }

    // What the Save As of a wizard's method showed.
    struct SWizardMethod {
        CFileSpec proposal;     // the untitled method's own file
        std::string title;      // the dialog's title
        std::string proposed;   // the name the dialog proposed
    };
    // The wizard with its first answers (material 0, nitrogen, every report it offers),
    // its method saved through Save As under fileName and its window closed.
    void MakeWizardMethod(const std::string& fileName, SWizardMethod& made)
    {
        Command(CProgramMainFrame::kMethodWizardCommand);
        QPointer<CGasMethodWizard> wizard = Wizard();
        ASSERT_FALSE(wizard.isNull());
        ASSERT_EQ(wizard->GetPages().size(), 2u) << (answerer.shown.empty() ? "" : answerer.shown.front());
        ClickNext(*wizard, 0);
        ClickNext(*wizard, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 5000)) << "the wizard closes";
        CContainer* methodWindow = WindowOfType(CGasAdsMethod::kTypeId);
        ASSERT_NE(methodWindow, nullptr);
        ASSERT_TRUE(methodWindow->IsUntitled());
        made.proposal = methodWindow->GetDocument()->GetFileSpec();

        AnswerFileDialogWith(fileName, [&made](CShellFileDialog& dialog) {
            made.title = dialog.windowTitle().toStdString();
            made.proposed = dialog.NameBox()->text().toStdString();
        });
        Frame()->ActivateContainer(methodWindow);
        Command(CDocumentSaveAs::kSaveAsCommand);
        answerer.fileDialogSteps = nullptr;
        // The saved method's window takes the untitled one's place.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            methodWindow = WindowOfType(CGasAdsMethod::kTypeId);
            return methodWindow && !methodWindow->IsUntitled() && Frame()->GetContainers().size() == 1;
        }, 5000)) << (answerer.shown.empty() ? "" : answerer.shown.front());
        CloseWindow(methodWindow);
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
};

}  // namespace started_program
