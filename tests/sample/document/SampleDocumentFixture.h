#pragma once
// For the tests of the gas-adsorption documents: a program folder of the test's own with
// an installed file subsystem (program "4850"), the stored bytes and attributes of
// written files, raw blocks to build damaged or older files, a default sample registered
// as the program registers it, and a catcher of the messages shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "platform/ProgramFolder.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/Directory.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/LittleEndianBytes.h"
#include "tests/support/TempFolder.h"

namespace sample_document_test {

// The main blocks of a sample file, in the order a sample writes them.
inline const std::vector<std::uint16_t> kSampleBlocks{300, 301, 1021, 725, 302, 304, 303, 705};

class CBytes : public TLittleEndianBytes<CBytes> {};

using test_support::CCapturedBlock;
using test_support::CRawBlock;

// Shows every message into a list while it is the logger's display side.
class CCaughtMessages : public CLogUIInterface {
public:
    explicit CCaughtMessages(std::shared_ptr<std::vector<std::string>> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-sample-doc-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
};

class CMessageCatcher {
public:
    CMessageCatcher() : m_saved(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CCaughtMessages>(shown));
    }
    ~CMessageCatcher() { CLogger::Replace(m_saved); }
    bool Saw(const std::string& part) const
    {
        return std::any_of(shown->begin(), shown->end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<CLogger> m_saved;
};

// The program's default sample, made as the application makes it.
class CDefaultSampleSource final : public IRegisteredDocumentSource {
public:
    explicit CDefaultSampleSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                int mode) override
    {
        return CreateGasAdsDefaultSample(manager, file, CStr(u"4850"), mode);
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        return nullptr;
    }

private:
    CFileSpec m_file;
};

class SampleDocumentTest : public ::testing::Test {
protected:
    SampleDocumentTest() : m_savedFolder(platform::ProgramFolder())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
    }
    ~SampleDocumentTest() override
    {
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    CFileManager& Manager() { return subsystem->GetFileManager(); }
    CFileSpec Spec(const std::string& name) const { return CFileSpec(CStr::FromUtf8((program / name).string())); }

    // Registers the default sample (file "default.SMP") as the program does at start-up.
    void RegisterDefaultSample()
    {
        CDefaultSampleSource source(Spec("default.SMP"));
        ASSERT_TRUE(subsystem->CreateRegisteredSubsets(source));
    }

    // A new sample saved to its file (in place of a file of that name), then closed.
    void WriteNewSample(const std::string& name)
    {
        std::filesystem::remove(program / name);
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        ASSERT_TRUE(sample->IsOpen());
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    CStr Attribute(const std::string& name, std::uint16_t id) const
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadOnly);
        return file.GetAttribute(id);
    }

    std::string BlockBytes(const std::string& name, std::uint16_t blockId) const
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadOnly);
        CCapturedBlock block(blockId);
        file.LoadItem(block);
        return block.bytes;
    }

    // The given block ids of the file in the order their blocks lie in it.
    std::vector<std::uint16_t> BlocksInFileOrder(const std::string& name, const std::vector<std::uint16_t>& ids) const
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadOnly);
        std::vector<std::pair<std::uint32_t, std::uint16_t>> placed;
        for (std::uint16_t id : file.GetBlockIds())
            if (std::find(ids.begin(), ids.end(), id) != ids.end())
                placed.emplace_back(file.GetDirectory()->FindEntry(id).offset, id);
        std::sort(placed.begin(), placed.end());
        std::vector<std::uint16_t> order;
        for (const auto& entry : placed)
            order.push_back(entry.second);
        return order;
    }

    // Replaces one block of a written file by the given bytes.
    void ReplaceBlock(const std::string& name, std::uint16_t blockId, const std::string& bytes)
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), 4);
        ASSERT_TRUE(file.OpenForWriting());
        CRawBlock block(blockId, bytes);
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
    }

    void RemoveBlock(const std::string& name, std::uint16_t blockId)
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), 4);
        ASSERT_TRUE(file.OpenForWriting());
        file.RemoveItem(blockId);
        // A removal reaches the file with the next directory written, which the commit
        // does not write when the attributes keep their place.
        ASSERT_TRUE(file.GetDirectory()->Write(file));
        ASSERT_TRUE(file.Commit());
        ASSERT_TRUE(BlockBytes(name, blockId).empty());
    }

    TempFolder program;
    CFileSpec settingsFile{CStr::FromUtf8((program / "vestra.INI").string())};
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    std::filesystem::path m_savedFolder;
};

}  // namespace sample_document_test
