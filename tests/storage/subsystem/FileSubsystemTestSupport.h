#pragma once
// Helpers of the file-subsystem tests: a subsystem over the test's own program folder
// and settings file, a main menu that records what the subsystem does with it, and a
// report list that records how it is emptied.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "storage/reportservices/ReportTypeList.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/MainMenuHost.h"
#include "tests/storage/selection/ProgramFolderFixture.h"

namespace subsystem_test {

class FakeMenuHost final : public IMainMenuHost {
public:
    void AddMenuUpdateHandler(const void* listener, std::function<int()> handler) override
    {
        updates.push_back({listener, std::move(handler)});
    }
    void AddMenuCommandHandler(const void* listener, unsigned int commandId,
                               std::function<int(unsigned int)> handler) override
    {
        commands[commandId] = {listener, std::move(handler)};
    }
    void RemoveMenuHandlers(const void* listener) override
    {
        std::erase_if(updates, [&](const auto& entry) { return entry.first == listener; });
        std::erase_if(commands, [&](const auto& entry) { return entry.second.first == listener; });
    }
    void CheckMenuItem(unsigned int commandId, bool check) override { checks[commandId] = check; }
    void EnableFileMenu(bool restricted) override { fileMenuRestricted.push_back(restricted); }

    // Raises the menu update; the handlers' answers summed.
    int Update()
    {
        int answers = 0;
        for (const auto& entry : updates)
            answers += entry.second();
        return answers;
    }
    // Raises the command; -1 when no handler has it.
    int Command(unsigned int id)
    {
        const auto found = commands.find(id);
        return found == commands.end() ? -1 : found->second.second(id);
    }

    std::vector<std::pair<const void*, std::function<int()>>> updates;
    std::map<unsigned int, std::pair<const void*, std::function<int(unsigned int)>>> commands;
    std::map<unsigned int, bool> checks;
    std::vector<bool> fileMenuRestricted;
};

// A report list of counted entries; records the owning flag it was emptied with.
class FakeReportList : public IReportTypeList {
public:
    explicit FakeReportList(int count, std::vector<std::uint16_t>* clearedOwning = nullptr)
        : m_count(count), m_clearedOwning(clearedOwning)
    {
    }
    int GetCount() const override { return m_count; }
    IReportTypeEditing* GetAt(int) const override { return nullptr; }
    void SetOwning(bool owns) override { m_owns = owns ? 1 : 0; }
    void Clear() override
    {
        if (m_clearedOwning)
            m_clearedOwning->push_back(m_owns);
        m_count = 0;
    }

private:
    int m_count;
    std::uint16_t m_owns = 0;
    std::vector<std::uint16_t>* m_clearedOwning;
};

class FileSubsystemTest : public selection_test::ProgramFolderTest {
protected:
    // The default folders of every category that has a sub-directory.
    void MakeDefaultFolders()
    {
        for (const char* folder : {"data", "param", "service/userdiag", "service/template", "Libraries", "referenc",
                                   "scripts"})
            MakeFolder(folder);
    }
    std::unique_ptr<CFileSubsystem> MakeSubsystem()
    {
        return std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
    }
    int ReadPrivate(const wchar_t* key, int defaultValue = -99) const
    {
        int value = 0;
        settings.GetInt(CIniFile::Private, CStr(key), value, defaultValue);
        return value;
    }
    void WritePrivate(const wchar_t* key, int value) { settings.WriteInt(CIniFile::Private, CStr(key), value); }
};

}  // namespace subsystem_test
