#pragma once
// The program started in-process as main starts it (its hooks installed, its libraries
// registered) over a temporary program folder. Every box it shows is answered as a user
// who says "no" would answer it and its text is kept; the file dialog is answered by the
// test's steps. Tests drive the main menu's commands by id.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/defaults/Defaults.h"
#include "app/entry/ProgramHooks.h"
#include "app/entry/ProgramLibraries.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "storage/sections/CoordSubset.h"
#include "core/text/Format.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "tests/app/program/application/AppTestSupport.h"

namespace started_program {

// Answers the modal windows that come up: a message box is read and answered "No" (or
// OK when it has no "No"), the file dialog by the steps set for it (cancelled without).
class ModalAnswerer {
public:
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerModal(); });
        m_timer.start(5);
    }

    std::vector<std::string> shown;
    std::function<void(CShellFileDialog&)> fileDialogSteps;

private:
    void AnswerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answering)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.push_back(box->text().toStdString());
            QAbstractButton* no = box->button(QMessageBox::No);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (no)
                no->click();
            else if (ok)
                ok->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<CShellFileDialog*>(modal)) {
            // The steps may run a nested loop: the dialog is not answered twice.
            m_answering = modal;
            if (fileDialogSteps)
                fileDialogSteps(*dialog);
            else
                dialog->reject();
            m_answering = nullptr;
        }
    }

    QTimer m_timer;
    QWidget* m_answering = nullptr;
};

// The program's application; a test may make the default sample itself (a windowed one).
class StartedApp : public C4810App {
public:
    using DefaultSampleMaker =
        std::function<std::unique_ptr<CCoordSubset>(CFileManager& files, const CFileSpec& spec, int mode)>;
    DefaultSampleMaker makeDefaultSample;
    // Runs right after the model's set-up (a test changes what the set-up chose).
    std::function<void()> afterModelSetUp;

protected:
    void SetUpModel() override
    {
        C4810App::SetUpModel();
        if (afterModelSetUp)
            afterModelSetUp();
    }
    std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) override
    {
        return makeDefaultSample ? makeDefaultSample(files, spec, mode) : C4810App::CreateDefaultSample(files, spec, mode);
    }
};

class StartedProgramTest : public ::testing::Test {
protected:
    StartedProgramTest()
    {
        fixture.WriteSettings("[private]\n");
        InstallProgramHooks();
        RegisterProgramLibraries();
    }
    ~StartedProgramTest() override
    {
        if (started)
            app.ExitInstance();
    }

    bool Start()
    {
        started = app.InitInstance(fixture.Executable());
        return started;
    }
    CMainFrameBase* Frame() const { return dynamic_cast<CMainFrameBase*>(app.GetMainFrame()); }
    int Command(unsigned id) { return Frame()->GetMainMenu().FireMenuCommand(Frame(), id); }

    // Whether a box showed the message id's text, whatever its arguments.
    bool Showed(unsigned id) const
    {
        const std::string format = CStr(id).ToUtf8();
        // Each placeholder ("%1%", "%s", "%d") matches any text; the rest stands as it is.
        static const std::regex placeholder("%[0-9]+%|%[sd]");
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        std::string pattern;
        std::sregex_token_iterator part(format.begin(), format.end(), placeholder, -1), end;
        for (bool first = true; part != end; ++part, first = false)
            pattern += (first ? "" : ".*") + std::regex_replace(part->str(), special, R"(\$&)");
        const std::regex message(pattern);
        for (const std::string& box : answerer.shown)
            if (!format.empty() && std::regex_search(box, message))
                return true;
        return false;
    }

    // Closes the window and waits until the frame has let it go.
    void CloseWindow(CContainer* window)
    {
        const std::size_t before = Frame()->GetContainers().size();
        window->Close(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Frame()->GetContainers().size() < before; }, 2000));
    }

    AppFixture fixture;
    ModalAnswerer answerer;
    StartedApp app;
    bool started = false;
};

}  // namespace started_program
