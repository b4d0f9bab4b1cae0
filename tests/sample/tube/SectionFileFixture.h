#pragma once
// For the tests of the sample sections: a program folder of the test's own with an
// installed file subsystem, a document root over a real file whose creating program has
// chosen per-file flags, and the header attributes of a written file.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "platform/ProgramFolder.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/LittleEndianBytes.h"
#include "tests/support/TempFolder.h"

namespace section_files {

inline CStr PathText(const std::filesystem::path& path)
{
    return CStr::FromUtf8(path.string());
}

// Registers a creating program with exactly these per-file flags; returns its name.
inline CStr ProgramWithFlags(const std::vector<std::int32_t>& flags)
{
    auto record = std::make_shared<CSubsetOptions>();
    for (std::int32_t flag : flags)
        record->SetFlag(flag, true);
    static int program = 0;
    const CStr name = CStr::FromUtf8("Section test program " + std::to_string(++program));
    RegisterSubsetOptions(name, record);
    return name;
}

// A document root: without a file, or over a file in mode 4; its flags are those given.
class CDocumentRoot : public CCoordSubset {
public:
    explicit CDocumentRoot(const std::vector<std::int32_t>& flags) : CCoordSubset(static_cast<CCoordSubset*>(nullptr))
    {
        SetOptionsFor(ProgramWithFlags(flags));
    }
    CDocumentRoot(Hub* hub, const CFileSpec& spec, const std::vector<std::int32_t>& flags)
        : CCoordSubset(hub, spec, 4, 0)
    {
        OpenNoRead();
        SetOptionsFor(ProgramWithFlags(flags));
    }
    std::uint16_t GetBlockId() const override { return 300; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
};

using test_support::CCapturedBlock;
using test_support::CRawBlock;

class SectionFileTest : public ::testing::Test {
protected:
    SectionFileTest() : m_savedFolder(platform::ProgramFolder())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
    }
    ~SectionFileTest() override
    {
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    CFileManager& Manager() { return subsystem->GetFileManager(); }
    CFileSpec Spec(const std::string& name) const { return CFileSpec(PathText(program / name)); }

    CStr Attribute(const std::string& name, std::uint16_t id) const
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadOnly);
        return file.GetAttribute(id);
    }

    // The stored bytes of a block of the file; empty when there is none.
    std::string BlockBytes(const std::string& name, std::uint16_t blockId) const
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeReadOnly);
        CCapturedBlock block(blockId);
        file.LoadItem(block);
        return block.bytes;
    }

    void WriteBlockFile(const std::string& name, std::uint16_t blockId, const std::string& bytes)
    {
        CSubsetFile file(nullptr, Spec(name), SHubCode(), CSubsetFile::kModeCreate);
        ASSERT_TRUE(file.OpenForWriting());
        CRawBlock block(blockId, bytes);
        ASSERT_TRUE(file.WriteItem(block));
        ASSERT_TRUE(file.Commit());
    }

    TempFolder program;
    CFileSpec settingsFile{PathText(program / "vestra.INI")};
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    std::filesystem::path m_savedFolder;
};

}  // namespace section_files
