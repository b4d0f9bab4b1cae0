// The degas start dialogs, run modally offscreen and answered as a user would: the ports
// that are busy (also when one becomes busy while a dialog is open), the choice of the
// sample file with its refusals, and the three commands from the choice to the message
// the analyser receives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "core/text/Format.h"
#include "operation/degas/DegasSample.h"
#include "operation/degas/gui/DegasDialogSupport.h"
#include "operation/degas/gui/DegasStart.h"
#include "operation/degas/gui/DegasStartEvac.h"
#include "operation/degas/gui/DegasStartSingle.h"
#include "operation/degas/gui/DegasSystem.h"
#include "platform/gui/ControlInfo.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "sample/degas/DegasCond.h"
#include "storage/files/FileTypeData.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/operation/degas/gui/DegasTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace degastest;

QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

void Click(QWidget* window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

bool IsEnabled(QWidget* window, int id)
{
    QWidget* control = Control(window, id);
    return control != nullptr && control->isEnabled();
}

std::string TextOf(QWidget* window, int id)
{
    QWidget* control = Control(window, id);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text().trimmed().toStdString();
    return {};
}

// Answers the file dialog with the path.
std::function<void(QWidget*)> ChooseFile(const CStr& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<CShellFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QString::fromStdString(CFileSpec(path).GetLocation().ToUtf8()));
        files->NameBox()->setText(QString::fromStdString(CFileSpec(path).GetFileName().ToUtf8()));
        QAbstractButton* accept = files->AcceptButton();
        if (accept && accept->isEnabled())
            accept->click();
        else
            files->accept();
        QCoreApplication::processEvents();
    };
}

// Presses a button that opens the file dialog, which the path answers.
void ChooseWith(QWidget* dialog, int buttonId, const CStr& path)
{
    testgui::ModalSteps files(ChooseFile(path));
    Click(dialog, buttonId);
}

class DegasStartDialogsTest : public DegasTest {
protected:
    void Start() { system = std::make_unique<CDegasSystem>(*instrument, config, nullptr); }
    std::unique_ptr<CDegasSystem> system;
};

TEST_F(DegasStartDialogsTest, TheOnePortDialogOffersOnlyFreePorts)
{
    config->SetDegasPortInUse(0);
    config->SetDegasPortInUse(1);
    CDegasSample sample(degas_dialogs::ProgramFileManager());
    CDegasCond conditions(static_cast<CCoordSubset*>(nullptr));
    CDegasStartSingle dialog(nullptr, conditions, sample, *instrument);
    EXPECT_EQ(dialog.GetPort(), 2);
    testgui::RunWhileModal([&] { return dialog.RunModal(); },
                           [&](QWidget* window) {
                               EXPECT_EQ(window->windowTitle().toStdString(),
                                         CStr(LoadFormat(30278) % config->GetTitle().ToWide()).ToUtf8());
                               EXPECT_FALSE(IsEnabled(window, 509));
                               EXPECT_FALSE(IsEnabled(window, 510));
                               EXPECT_TRUE(IsEnabled(window, 511));
                               EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(window, 511))->isChecked());
                               EXPECT_FALSE(IsEnabled(window, 1));
                               config->SetDegasPortInUse(2);
                               EXPECT_FALSE(IsEnabled(window, 511));
                               config->ClearDegasPortInUse(1);
                               EXPECT_TRUE(IsEnabled(window, 510));
                               Click(window, 2);
                           });
    EXPECT_TRUE(dialog.IsCancelled());
}

TEST_F(DegasStartDialogsTest, AChoiceKeepsOnlySamplesReadyForADegas)
{
    const CStr ready = WriteSample("ready.SMP", 8);
    const CStr analysed = WriteSample("analysed.SMP", 1);
    CDegasSample first(&Manager());
    CDegasSample second(&Manager());
    CDegasSample::Samples samples{&first, &second};

    EXPECT_FALSE(second.TakeChosenFile(analysed, &samples));
    EXPECT_TRUE(Showed(30246));
    EXPECT_FALSE(second.TakeChosenFile(CStr(u"/elsewhere/notes.txt"), &samples));

    ASSERT_TRUE(first.TakeChosenFile(ready, &samples));
    shown->texts.clear();
    EXPECT_FALSE(second.TakeChosenFile(ready, &samples));
    EXPECT_TRUE(Showed(CStr(LoadFormat(30201) % ready.ToWide())));
    EXPECT_EQ(second.GetDocument(), nullptr);
    // The first keeps its document.
    EXPECT_NE(first.GetDocument(), nullptr);
}

TEST_F(DegasStartDialogsTest, ASecondChoiceClosesTheFirstFileAndLeavesItOnTheDisk)
{
    const CStr one = WriteSample("one.SMP");
    const CStr two = WriteSample("two.SMP");
    CDegasSample sample(&Manager());
    ASSERT_TRUE(sample.TakeChosenFile(one, nullptr));
    ASSERT_TRUE(sample.TakeChosenFile(two, nullptr));
    EXPECT_EQ(sample.GetFileSpec().GetFullPath(), two);
    EXPECT_TRUE(std::filesystem::exists(one.ToUtf8()));
    EXPECT_EQ(Manager().FindOpenFile(CFileSpec(one)), nullptr);
    sample.Release();
    EXPECT_EQ(sample.GetDocument(), nullptr);
    EXPECT_EQ(StatusOf("two.SMP"), 8);
}

TEST_F(DegasStartDialogsTest, AOnePortStartSendsItsBlockAndMarksTheSample)
{
    const CStr path = WriteSample("S1.SMP");
    Start();
    testgui::RunWhileModal([&] { return Fire(CDegasSystem::kStartOnePortOffset); },
                           [&](QWidget* window) {
                               ChooseWith(window, CDegasStartSingle::kChooseButton, path);
                               EXPECT_EQ(TextOf(window, CDegasStartSingle::kFileText),
                                         CFileSpec(path).GetCompactPath(54).ToUtf8());
                               EXPECT_TRUE(IsEnabled(window, 1));
                               Click(window, 513);
                               Click(window, 1);
                           });
    const std::vector<std::string> blocks = Received(15);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].size(), 984u);
    EXPECT_EQ(blocks[0][0], 1);
    EXPECT_EQ(blocks[0][8], 4);
    EXPECT_TRUE(config->IsDegasPortInUse(4));
    EXPECT_TRUE(IsInRunOnceScope());
    EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);
    const std::vector<std::string> log = LogOf("S1.SMP");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), CStr(LoadFormat(30243) % config->GetTitle().ToWide() % 5).ToUtf8());
    ASSERT_NE(system->GetSamples().GetSample(4), nullptr);
    // The conditions used are kept for the next one-port start.
    CFileSpec conditions = config->GetScheduleFile();
    conditions.SetFileName(CStr(u"STARTDG.DEG"));
    EXPECT_TRUE(conditions.Exists());
}

// A status the analyser made before it took the start (message 15) reports the port
// idle: the run goes on. Once the analyser runs the port, or a status has come whole
// after it took the block, an idle port is finished as before.
TEST_F(DegasStartDialogsTest, AnIdleStatusBeforeTheAnalyserTookTheStartLeavesTheRunGoing)
{
    struct SCase {
        const char* what;
        std::vector<std::int8_t> states;  // statuses after the early one
        bool runsAfter;                   // the sample still on the port after them
    };
    const SCase cases[] = {
        {"runs, then idle", {3, CDegasSystem::kIdleState}, false},
        {"start refused: idle twice after taking it", {CDegasSystem::kIdleState, CDegasSystem::kIdleState}, false},
        // Last: its run stays stored for the unit.
        {"early idle only", {}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CStr path = WriteSample("S1.SMP");
        Start();
        testgui::RunWhileModal([&] { return Fire(CDegasSystem::kStartOnePortOffset); },
                               [&](QWidget* window) {
                                   ChooseWith(window, CDegasStartSingle::kChooseButton, path);
                                   Click(window, 513);
                                   Click(window, 1);
                               });
        // The block waits for the link; the analyser's status is sent behind it, so it
        // reaches the program before the analyser's word that it took the block.
        EXPECT_TRUE(system->IsStartPending(4));
        SendDegasState(4, CDegasSystem::kIdleState);
        EXPECT_EQ(Received(15).size(), 1u);
        EXPECT_NE(system->GetSamples().GetSample(4), nullptr);
        EXPECT_TRUE(config->IsDegasPortInUse(4));
        EXPECT_EQ(StatusOf("S1.SMP"), CDegasSample::kDegassingStatus);
        // The link's acknowledgement comes on its timer: the analyser has taken the block.
        Run(1000);
        for (const std::int8_t state : c.states)
            SendDegasState(4, state);
        EXPECT_EQ(system->GetSamples().GetSample(4) != nullptr, c.runsAfter);
        EXPECT_EQ(config->IsDegasPortInUse(4), c.runsAfter);
        system.reset();
        config->ClearDegasPortInUse(4);
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
        analyser.messages.clear();
    }
}

TEST_F(DegasStartDialogsTest, SeveralPortsStartOnlyThoseWithTheirFlag)
{
    const CStr first = WriteSample("P1.SMP");
    const CStr third = WriteSample("P3.SMP");
    Start();
    testgui::RunWhileModal([&] { return Fire(CDegasSystem::kStartSeveralPortsOffset); },
                           [&](QWidget* window) {
                               ChooseWith(window, 303 + 7, first);
                               EXPECT_TRUE(IsEnabled(window, 1));
                               Click(window, 304 + 7);
                               // The last chosen file cleared: nothing to start.
                               EXPECT_FALSE(IsEnabled(window, 1));
                               ChooseWith(window, 303 + 21, third);
                               Click(window, 1);
                           });
    const std::vector<std::string> blocks = Received(15);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0][0], 1);
    EXPECT_EQ(blocks[0][8], 3);
    EXPECT_EQ(system->GetSamples().GetSample(1), nullptr);
    EXPECT_NE(system->GetSamples().GetSample(3), nullptr);
    EXPECT_FALSE(config->IsDegasPortInUse(1));
    EXPECT_EQ(StatusOf("P1.SMP"), 8);
    EXPECT_EQ(StatusOf("P3.SMP"), CDegasSample::kDegassingStatus);
}

TEST_F(DegasStartDialogsTest, CancellingSeveralPortsReleasesEveryChoice)
{
    const CStr first = WriteSample("P1.SMP");
    const CStr second = WriteSample("P2.SMP");
    Start();
    testgui::RunWhileModal([&] { return Fire(CDegasSystem::kStartSeveralPortsOffset); },
                           [&](QWidget* window) {
                               ChooseWith(window, 303, first);
                               ChooseWith(window, 303 + 14, second);
                               Click(window, 2);
                           });
    EXPECT_TRUE(Received(15).empty());
    EXPECT_EQ(Manager().FindOpenFile(CFileSpec(first)), nullptr);
    EXPECT_EQ(Manager().FindOpenFile(CFileSpec(second)), nullptr);
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(DegasStartDialogsTest, TheEvacuationTakesTheDefaultSamplesValues)
{
    RegisterDefaultSample();
    auto* defaults = dynamic_cast<CGasAdsSample*>(subsystem->FindRegisteredSubset(0));
    ASSERT_NE(defaults, nullptr);
    defaults->GetDegasCond()->vacuumLevel = 0.02;
    defaults->GetDegasCond()->evacRate = 5.0;
    defaults->GetDegasCond()->unrestrictedEvac = 5.0;
    config->SetDegasPortInUse(3);
    Start();
    testgui::RunWhileModal([&] { return Fire(CDegasSystem::kEvacuatePortsOffset); },
                           [&](QWidget* window) {
                               EXPECT_EQ(TextOf(window, CDegasStartEvac::kVacSetEdit), "20");
                               EXPECT_FALSE(IsEnabled(window, CDegasStartEvac::kFirstPortCheck + 3));
                               // No port: refused, the dialog stays.
                               Click(window, 1);
                               EXPECT_TRUE(Showed(30204));
                               EXPECT_TRUE(window->isVisible());
                               Click(window, CDegasStartEvac::kFirstPortCheck);
                               Click(window, CDegasStartEvac::kFirstPortCheck + 5);
                               Click(window, 1);
                           });
    const std::vector<std::string> blocks = Received(16);
    ASSERT_EQ(blocks.size(), 1u);
    const std::string expected("\0\0\0\0\0\0\0\x02\0\x05\0\0\0\0\0\0\0\0\0\0\0\0\xA0\x40\x05\0\x14\0", 28);
    EXPECT_EQ(blocks[0], expected);
    EXPECT_TRUE(config->IsDegasPortInUse(0));
    EXPECT_TRUE(config->IsDegasPortInUse(5));
    EXPECT_TRUE(IsInRunOnceScope());
}

// The conditions list of the one-port dialog is read through its folder's attribute cache,
// whose first build asks every 101 files read whether to go on; after a No the files the
// cache does not hold are offered by their names. A port changes whenever the analyser's
// status says so, also while a question is up: the list it reloads then takes what the
// cache holds and asks nothing, offering every file it offered before; the user's next
// action (here Cancel) reads the folder afresh.
struct SConditionsListCase {
    int answer;          // to every question: 0 yes, 1 no
    int addedWhileOpen;  // files written while the dialog is open
    int offered;         // by the dialog once open, and after the port change
    int questionsOpening;
    int cachedAfterCancel;
    int questionsChoosing;  // once a sample file is chosen
    int offeredChoosing;
    int questionsBrowsing;  // once a conditions file is chosen through the list's browse entry
    int offeredBrowsing;
    int cachedAfterBrowsing;
};

class DegasConditionsListTest : public DegasStartDialogsTest,
                                public ::testing::WithParamInterface<SConditionsListCase> {
protected:
    static constexpr int kFiles = 350;

    DegasConditionsListTest()
    {
        const std::int32_t category = CFileTypeData().FindType(CStr(u"*.DEG")).libraryCategory;
        folder = std::filesystem::path(subsystem->GetCategoryDirectory(category).ToUtf8());
        std::filesystem::create_directories(folder);
        AddFiles(0, kFiles);
    }

    // Conditions files of the program's identity, written long ago (a file stamped within
    // the second its folder's cache reads it would be read again at the next look).
    void AddFiles(int first, int count)
    {
        const auto longAgo =
            std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1600000000)));
        for (int i = first; i < first + count; ++i) {
            const std::filesystem::path path = folder / ("c" + std::to_string(1000 + i) + ".DEG");
            CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(path.string())), SHubCode(), CSubsetFile::kModeCreate);
            ASSERT_TRUE(file.OpenForWriting()) << path;
            file.SetAttribute(0, CStr(u"4850"));
            file.SetAttribute(4, CStr::FromUtf8("Conditions " + std::to_string(i)));
            ASSERT_TRUE(file.Commit()) << path;
            std::filesystem::last_write_time(path, longAgo);
        }
    }
    int Questions() const
    {
        const std::string question = CStr(1395u).ToUtf8();
        int asked = 0;
        for (const std::string& text : shown->texts)
            asked += text == question ? 1 : 0;
        return asked;
    }
    // An item of the list that offers a conditions file: by its description, or by its name
    // alone where the folder's cache does not hold it.
    static bool OffersAFile(const QString& text)
    {
        return text.startsWith(QStringLiteral("Conditions ")) ||
               (text.startsWith(QLatin1Char('c')) && text.endsWith(QStringLiteral(".DEG")));
    }
    static int Offered(QWidget* window)
    {
        auto* combo = qobject_cast<QComboBox*>(Control(window, CDegasStartSingle::kConditionsCombo));
        if (combo == nullptr)
            return -1;
        int offered = 0;
        for (int i = 0; i < combo->count(); ++i)
            offered += OffersAFile(combo->itemText(i)) ? 1 : 0;
        return offered;
    }
    int CachedFiles()
    {
        int cached = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const CFileSpec file(CStr::FromUtf8(entry.path().string()));
            if (entry.path().extension() == ".DEG" && !Manager().GetCachedRecord(file).fileName.IsEmpty())
                ++cached;
        }
        return cached;
    }

    // Opens the one-port dialog with the folder's question answered as the case says, does
    // `whileOpen` in it once its opening asked what the case says, and cancels it.
    void RunTheOnePortDialog(const SConditionsListCase& c, const std::function<void(QWidget*)>& whileOpen)
    {
        shown->answer = c.answer;
        CDegasSample sample(degas_dialogs::ProgramFileManager());
        CDegasCond conditions(static_cast<CCoordSubset*>(nullptr));
        CDegasStartSingle dialog(nullptr, conditions, sample, *instrument);
        testgui::RunWhileModal([&] { return dialog.RunModal(); },
                               [&](QWidget* window) {
                                   EXPECT_EQ(Questions(), c.questionsOpening);
                                   whileOpen(window);
                                   Click(window, 2);
                               });
        EXPECT_TRUE(dialog.IsCancelled());
    }

    std::filesystem::path folder;
};

TEST_P(DegasConditionsListTest, APortChangingWhileTheOnePortDialogIsOpenAsksNothing)
{
    const SConditionsListCase& c = GetParam();
    RunTheOnePortDialog(c, [&](QWidget* window) {
        EXPECT_EQ(Offered(window), c.offered);
        AddFiles(kFiles, c.addedWhileOpen);
        // What the degas system does as a status reports the port busy.
        config->SetDegasPortInUse(2);
        EXPECT_FALSE(IsEnabled(window, CDegasStartSingle::kFirstPortButton + 2));
        EXPECT_EQ(Questions(), c.questionsOpening);
        EXPECT_EQ(Offered(window), c.offered);
    });
    EXPECT_EQ(Questions(), c.questionsOpening + 1);
    EXPECT_EQ(CachedFiles(), c.cachedAfterCancel);
}

// The dialog's actions each list the conditions twice (as a field of the dialog, then of its
// conditions editor): a No to the question holds to the end of the action.
TEST_P(DegasConditionsListTest, ChoosingASampleAsksOnceForTheConditionsFolder)
{
    const SConditionsListCase& c = GetParam();
    // Making a sample document lists the library folders, here the conditions' one: the
    // sample is written before the conditions are.
    for (int i = 0; i < kFiles; ++i)
        std::filesystem::remove(folder / ("c" + std::to_string(1000 + i) + ".DEG"));
    const CStr path = WriteSample("ready.SMP", 8);
    AddFiles(0, kFiles);
    ASSERT_EQ(Questions(), 0);
    RunTheOnePortDialog(c, [&](QWidget* window) {
        ChooseWith(window, CDegasStartSingle::kChooseButton, path);
        EXPECT_EQ(TextOf(window, CDegasStartSingle::kFileText), path.ToUtf8());
        EXPECT_EQ(Questions(), c.questionsChoosing);
        EXPECT_EQ(Offered(window), c.offeredChoosing);
    });
}

// The browse entry's file dialog lists the folder and may meet the question; the chosen
// file's folder is listed again as the dialog closes and the conditions it names reload
// the list: a No given in the file dialog holds through all of it.
TEST_P(DegasConditionsListTest, ANoInTheBrowseHoldsUntilTheChosenConditionsAreShown)
{
    const SConditionsListCase& c = GetParam();
    const CStr chosen = CStr::FromUtf8((folder / "c1349.DEG").string());
    RunTheOnePortDialog(c, [&](QWidget* window) {
        auto* combo = qobject_cast<QComboBox*>(Control(window, CDegasStartSingle::kConditionsCombo));
        ASSERT_NE(combo, nullptr);
        {
            testgui::ModalSteps files(ChooseFile(chosen));
            combo->setCurrentIndex(combo->count() - 1);  // the browse entry
        }
        EXPECT_EQ(CachedFiles(), c.cachedAfterBrowsing);
        EXPECT_EQ(Questions(), c.questionsBrowsing);
        EXPECT_EQ(Offered(window), c.offeredBrowsing);
        EXPECT_EQ(combo->currentText().toStdString(), "Conditions 349");
    });
}

// The list offers the files in the order of their names, each by its description or, where
// the folder's cache does not hold it (after a No), by its name.
TEST_P(DegasConditionsListTest, TheListOffersEveryFileInTheOrderOfTheirNames)
{
    const SConditionsListCase& c = GetParam();
    RunTheOnePortDialog(c, [&](QWidget* window) {
        auto* combo = qobject_cast<QComboBox*>(Control(window, CDegasStartSingle::kConditionsCombo));
        ASSERT_NE(combo, nullptr);
        int file = 0;
        int byName = 0;
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (!OffersAFile(text))
                continue;
            const bool named = text == QString::fromStdString("c" + std::to_string(1000 + file) + ".DEG");
            EXPECT_TRUE(named || text == QString::fromStdString("Conditions " + std::to_string(file)))
                << text.toStdString();
            byName += named ? 1 : 0;
            ++file;
        }
        EXPECT_EQ(file, kFiles);
        // The 101 files read before the question are shown by their descriptions.
        EXPECT_EQ(byName, c.answer == 1 ? kFiles - 101 : 0);
    });
}

// Yes: the list made with the dialog reads all 350 files, asking before the 102nd, 203rd and
// 304th; Cancel reads the 150 written since, asking before the 102nd of them.
// No: the dialog's making reads 101 files and stops at its question; its start offers those
// by their descriptions, the other 249 by their names, and asks nothing. Cancel and the
// choice of a sample each read 101 more and meet a No, then offer every file again. The
// browse's file dialog reads 101 more and meets a No.
// Either way a browse leaves the list as it was and adds the chosen file, shown by its
// description (after a No from its own header: its folder's cache does not hold it).
INSTANTIATE_TEST_SUITE_P(Answers, DegasConditionsListTest,
                         ::testing::Values(SConditionsListCase{0, 150, 350, 3, 500, 3, 350, 3, 351, 350},
                                           SConditionsListCase{1, 0, 350, 1, 202, 2, 350, 2, 351, 202}));

}  // namespace

}  // namespace VESTRA_TEST_FILE
