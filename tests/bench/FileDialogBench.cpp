// The file dialog of File > Open comes up at once and follows a change of folder at once:
// - opening it on a folder of 3,750 sample files, until every file is listed, and
// - changing to another folder of 3,750 files, until they are listed,
// each take well under 300 ms. The program beside the settings file is as large as a real
// build (a sparse file): the column settings the dialog reads on each folder come from the
// settings file, never from the program.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/gui/DialogFonts.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/AttributeCache.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/bench/BenchApplication.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

namespace fs = std::filesystem;

constexpr int kFilesPerFolder = 3750;
constexpr std::uintmax_t kProgramSize = 171u * 1024 * 1024;

CStr Utf8Text(const fs::path& path) { return CStr::FromUtf8(path.string()); }

void MakeSampleFile(const fs::path& path, int number)
{
    CSubsetFile file(nullptr, CFileSpec(Utf8Text(path)), SHubCode(), CSubsetFile::kModeCreate);
    if (!file.OpenForWriting())
        return;
    file.SetAttribute(FileAttrId::Identity, CStr(u"4850"));
    file.SetAttribute(FileAttrId::Status, CStr(u"1"));
    file.SetAttribute(4, CStr::FromUtf8("run " + std::to_string(number)));
    file.Commit();
}

// The user answers yes: the folders' caches are built whole, as the lab's have been.
class CAnsweringYes : public CLogUIInterface {
public:
    explicit CAnsweringYes(CFileSpec log) : m_log(std::move(log)) {}
    CFileSpec GetLogFileSpec() const override { return m_log; }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr&, int, CWnd*, int) override { return 0; }

private:
    CFileSpec m_log;
};

// A program folder as installed: the program, its settings file, two data folders of
// 3,750 sample files each with their attribute caches.
class CProgramFolder {
public:
    CProgramFolder()
    {
        platform::InstallDialogFonts();
        CLogger::Get()->AttachUI(std::make_unique<CAnsweringYes>(CFileSpec(Utf8Text(m_folder / "vestra.LOG"))));
        platform::SetProgramFolder(m_folder.Path(), "vestra");
        platform::SetProfileName(u"");
        ClearOption(kUserAccountsOption);
        {
            std::ofstream program(m_folder / "vestra", std::ios::binary);
            program << "\x7f" "ELF";
        }
        fs::resize_file(m_folder / "vestra", kProgramSize);
        std::ofstream(m_folder / "vestra.INI") << "[FileSelector]\n";
        for (const char* name : {"data", "archive", "param", "Libraries", "referenc"})
            fs::create_directories(m_folder / name);
        m_subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), Settings(), Settings());
        SetFileSubsystem(m_subsystem.get());
        m_subsystem->BuildDirectoryInfoTable();
        m_subsystem->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4850"), 1)});
        for (const char* name : {"data", "archive"}) {
            // Files written a day ago, as a lab's are: the cache takes them as settled.
            const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                const fs::path file = m_folder / name / ("S" + std::to_string(10000 + i) + ".SMP");
                MakeSampleFile(file, i);
                fs::last_write_time(file, dayAgo);
            }
            FileListing listed;
            m_subsystem->GetFileManager().ListFolderAttributes(CFileSpec(Utf8Text(m_folder / name) + L"/"), listed,
                                                               {}, {});
        }
    }
    ~CProgramFolder() { SetFileSubsystem(nullptr); }

    fs::path operator/(const char* name) const { return m_folder / name; }
    CFileSubsystem& Subsystem() { return *m_subsystem; }

private:
    CFileSpec Settings() const { return CFileSpec(Utf8Text(m_folder / "vestra.INI")); }

    TempFolder m_folder;
    std::unique_ptr<CFileSubsystem> m_subsystem;
};

CProgramFolder& Folder()
{
    static CProgramFolder folder;
    return folder;
}

int ListedRows(CShellFileDialog& dialog)
{
    QTreeView* view = dialog.DetailsView();
    return view ? view->model()->rowCount(view->rootIndex()) : 0;
}

// Runs the event loop until the dialog lists every file of the folder.
void WaitUntilListed(CShellFileDialog& dialog, const fs::path& folder)
{
    QTimer wake;
    wake.start(1);
    const QString path = QString::fromStdString(folder.string());
    while (dialog.directory().absolutePath() != path || ListedRows(dialog) < kFilesPerFolder)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The program's File > Open selection over the data folder; steps run on its dialog.
void RunOpenDialog(const std::function<void(CShellFileDialog&)>& steps)
{
    SFileSelectType type;
    GetFileSelectType(type, 3);
    type.LoadTitle(1613);
    type.SetColumn5(1);
    type.SetColumn6(1);
    CFileSelector selector(type, Utf8Text(Folder() / "data") + L"/*.SMP",
                           &Folder().Subsystem().GetSelectorInfo(DirectoryCategory::Sample), 0, CStr());
    for (std::int32_t typeId : {FileTypeId::Sample, FileTypeId::AdsorptiveProperties, FileTypeId::Method})
        selector.AddTypeFilter(typeId);
    selector.AddCombinedFilter(CStr(u"Program files"));
    selector.GetFilterList().AddAllFilesFilter();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CShellFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        steps(*dialog);
        dialog->reject();
    });
    selector.OnOK();
}

void BM_OpenFileDialogOnAFolderOf3750Files(benchmark::State& state)
{
    EnsureBenchApplication();
    Folder();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RunOpenDialog([&](CShellFileDialog& dialog) {
            WaitUntilListed(dialog, Folder() / "data");
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        });
    }
}
BENCHMARK(BM_OpenFileDialogOnAFolderOf3750Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ChangeFolderToAnotherOf3750Files(benchmark::State& state)
{
    EnsureBenchApplication();
    Folder();
    for (auto _ : state) {
        RunOpenDialog([&](CShellFileDialog& dialog) {
            WaitUntilListed(dialog, Folder() / "data");
            QElapsedTimer clock;
            clock.start();
            dialog.setDirectory(QString::fromStdString((Folder() / "archive").string()));
            WaitUntilListed(dialog, Folder() / "archive");
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        });
    }
}
BENCHMARK(BM_ChangeFolderToAnotherOf3750Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
