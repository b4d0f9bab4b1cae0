/*
 * Lets the user choose script files and hands their paths to the reader, which returns names,
 * texts and a result code. A caller may supply its own chooser in place of the program's file
 * dialog; both answer with the same optional list, so cancelling and reading are handled alike for
 * either.
 */
#include "scripting/gui/UDRScriptFiles.h"

#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kOpenKind = 1;
constexpr std::int32_t kScriptCategory = 16;
constexpr unsigned int kSelectButtonText = 2432;
constexpr unsigned int kFilterCaption = 1380;
constexpr std::int32_t kPythonType = 31;
constexpr std::int32_t kPythonWindowType = 32;
}  // namespace

std::optional<std::vector<std::string>> ChooseScriptFiles(const CStr& title, int maxFiles, QWidget* parent)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files ? &files->GetSelectorInfo(kScriptCategory) : nullptr;
    CFileSpec initial = info ? info->GetLocationSpec() : CFileSpec();
    // The pattern takes the place of a file name, so the dialog starts in the category's folder,
    // or with the bare pattern when there is no file subsystem.
    initial.SetFileName(CStr(u"*.PY"));

    SFileSelectType type;
    GetFileSelectType(type, kOpenKind);
    type.SetTitle(title);
    type.LoadButtonText(kSelectButtonText);
    type.SetMultiSelect(maxFiles > 1 ? 1 : 0);
    type.SetMustExist(1);
    CFileSelector selector(type, initial.GetFullPath(), info, 0, CStr(), parent);
    selector.SetTypeFilters({kPythonType, kPythonWindowType}, CStr(kFilterCaption));
    if (!selector.OnOK() || selector.IsCancelled())
        return std::nullopt;
    std::vector<std::string> paths;
    // Multiple selection itself sets no upper limit, so the limit is applied here: with maxFiles 3
    // and five files chosen, the first three are kept. A limit of 0 gives an empty list, which is
    // not the same as a cancelled dialog.
    for (const CStr& path : selector.GetSelection())
        if (static_cast<int>(paths.size()) < maxFiles)
            paths.push_back(path.ToUtf8());
    return paths;
}

SScriptFilesRead ImportScriptFiles(const CStr& title, int maxFiles, QWidget* parent, const ScriptFileChooser& chooser)
{
    const std::optional<std::vector<std::string>> paths =
        chooser ? chooser(title, maxFiles, parent) : ChooseScriptFiles(title, maxFiles, parent);
    // An absent list means cancelled and nothing is read; an empty list still goes to the reader.
    if (!paths) {
        SScriptFilesRead cancelled;
        cancelled.result = EScriptImportResult::Cancelled;
        return cancelled;
    }
    return ReadScriptFiles(*paths);
}
