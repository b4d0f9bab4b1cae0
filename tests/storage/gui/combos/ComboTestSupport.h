#pragma once
// Helpers of the file-combo tests: a program folder of the test's own with the method
// and adsorptive folder "param", an installed file subsystem, data files written with
// their attributes, a browse function that records what it was asked and answers as
// told, and a form with one combo box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"
#include "platform/ProgramFolder.h"
#include "resources/StyleFlags.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/hub/HubCode.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/ui/fields/lists/ListForm.h"
#include "tests/support/TempFolder.h"

namespace combo_test {

constexpr int kComboId = 600;
// The identities the program knows; a file written without one has the first.
constexpr const char* kIdentity = "Lumetra";
constexpr const char* kOtherIdentity = "Other";

inline CStr S(const char* text) { return CStr::FromUtf8(text); }
inline std::string U(const CStr& text) { return text.ToUtf8(); }

// The texts of the combo's items as the control shows them.
inline std::vector<std::string> Items(const QComboBox* combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

// A data file's attributes: description (4), identity (0; kIdentity when empty), mnemonic (6).
struct SDataFile {
    std::string name;
    std::string description;
    std::string identity;
    std::string mnemonic;
};

// Records each browse request and answers with the next queued result (cancelled when
// none is queued).
struct BrowseStub {
    SComboBrowseResult operator()(const SComboBrowseRequest& request)
    {
        requests.push_back(request);
        if (answers.empty())
            return {};
        SComboBrowseResult answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void Accept(const std::filesystem::path& file) { answers.push_back({true, S(file.string().c_str())}); }
    void Cancel() { answers.push_back({}); }

    std::vector<SComboBrowseRequest> requests;
    std::vector<SComboBrowseResult> answers;
};

class CombosTest : public ::testing::Test {
protected:
    CombosTest() : m_savedFolder(platform::ProgramFolder())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        std::filesystem::create_directories(param);
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        // Folder listings hold the files of known identities only.
        subsystem->GetFileManager().SetAttributeList({{FileAttrId::Identity, S(kIdentity), 1},
                                                      {FileAttrId::Identity, S(kOtherIdentity), 2}});
        SetFileSubsystem(subsystem.get());
        SetComboBrowseFunction([this](const SComboBrowseRequest& request) { return browse(request); });
    }
    ~CombosTest() override
    {
        SetComboBrowseFunction({});
        SetActiveDocumentSource({});
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    // A committed subset file in the folder carrying the attributes.
    static void WriteDataFile(const std::filesystem::path& folder, const SDataFile& data)
    {
        CSubsetFile file(nullptr, CFileSpec(S((folder / data.name).string().c_str())), SHubCode(),
                         CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        file.SetAttribute(FileAttrId::Description, S(data.description.c_str()));
        file.SetAttribute(FileAttrId::Identity, S(data.identity.empty() ? kIdentity : data.identity.c_str()));
        if (!data.mnemonic.empty())
            file.SetAttribute(FileAttrId::Mnemonic, S(data.mnemonic.c_str()));
        ASSERT_TRUE(file.Commit());
    }
    void Write(const SDataFile& data) { WriteDataFile(param, data); }

    // Lists the folder (the attribute cache takes in every file), then puts the times of
    // the folder and its files back by a minute, so that the next file saved there is a
    // change even within the same second.
    void SettleFolder()
    {
        FileListing records;
        subsystem->GetFileManager().ListFolderAttributes(Spec(param / "x"), records, {}, {});
        const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
        for (const auto& entry : std::filesystem::directory_iterator(param))
            std::filesystem::last_write_time(entry.path(), past);
        std::filesystem::last_write_time(param, past);
    }

    static CFileSpec Spec(const std::filesystem::path& path) { return CFileSpec(S(path.string().c_str())); }
    static std::string FullPath(const std::filesystem::path& path) { return path.string(); }

    // A combo box of the style in the form, its field attached and loaded as the view does.
    QComboBox* AddCombo(std::uint32_t style = res::style::CBS_DROPDOWNLIST | res::style::WS_TABSTOP)
    {
        return listtest::AddCombo(view, kComboId, style);
    }

    TempFolder program;
    std::filesystem::path param = program / "param";
    CFileSpec settingsFile{S((program / "vestra.INI").string().c_str())};
    std::unique_ptr<CFileSubsystem> subsystem;
    BrowseStub browse;
    testui::TestView view;

private:
    std::filesystem::path m_savedFolder;
};

}  // namespace combo_test
