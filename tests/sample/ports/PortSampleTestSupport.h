#pragma once
// The per-port sample list's surroundings for its tests: a real file manager with the
// small test sample registered as document type 300, sample files with a chosen header
// state, and a windows side that answers from a table.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sample/ports/PortSampleShell.h"
#include "storage/attributes/FileAttr.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace port_sample_test {

// Whether the file on disk holds the number as a sample stores it (an 8-byte little-endian
// double), whatever the program holds in memory.
inline bool FileHoldsDouble(const CFileSpec& file, double value)
{
    std::ifstream in(file.GetFullPath().ToUtf8(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    char pattern[sizeof value];
    std::memcpy(pattern, &value, sizeof value);
    return bytes.find(std::string(pattern, sizeof pattern)) != std::string::npos;
}

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

// Answers the list's questions about windows and browsing from what the test set.
class CFakeShell : public IPortSampleShell {
public:
    CFakeShell() { SetPortSampleShell(this); }
    ~CFakeShell() override { SetPortSampleShell(nullptr); }

    IPortSampleWindow* FindWindowForFile(const CFileSpec& file) override
    {
        auto it = windows.find(file.GetFullPath().ToUtf8());
        return it == windows.end() ? nullptr : it->second;
    }
    void OpenSampleWindow(const std::shared_ptr<CSampleBase>&) override { ++opened; }
    bool BrowseFiles(const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen) override
    {
        lastRequest = request;
        chosen = browseAnswer;
        return !browseCancelled;
    }
    void MakeModelCurrent(const CStr& modelName) override { models.push_back(modelName.ToUtf8()); }

    std::map<std::string, IPortSampleWindow*> windows;
    std::vector<CFileSpec> browseAnswer;
    bool browseCancelled = false;
    SPortBrowseRequest lastRequest;
    std::vector<std::string> models;
    int opened = 0;
};

class CFakeWindow : public IPortSampleWindow {
public:
    explicit CFakeWindow(CCoordSubset* document) : m_document(document) {}
    CCoordSubset* GetDocument() const override { return m_document; }
    std::shared_ptr<CSampleBase> ShareSample() override
    {
        // The window keeps its own document in these tests; the list's share lets go of nothing.
        return std::shared_ptr<CSampleBase>(dynamic_cast<CSampleBase*>(m_document), [](CSampleBase*) {});
    }
    void SetMode(int value) override { mode = value; }
    bool Close() override
    {
        ++closeAsked;
        return !refuseClose;
    }
    void Activate() override { ++activated; }
    void KeepSample(std::shared_ptr<CSampleBase> sample) override { kept = std::move(sample); }

    int mode = 1;
    int closeAsked = 0;
    int activated = 0;
    bool refuseClose = false;
    std::shared_ptr<CSampleBase> kept;

private:
    CCoordSubset* m_document;
};

// Registers the test sample as document type 300 over the fixture's file manager.
class CPortSampleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearDocumentTypes();
        RegisterDocumentType(
            sample_base_test::kTestSampleType,
            [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                return std::make_unique<CTestSample>(m, spec, mode);
            },
            3);
    }
    void TearDown() override
    {
        for (const std::filesystem::path& path : m_locked)
            SetImmutable(path, false);
        ClearDocumentTypes();
    }

    CFileSpec File(const std::string& name) const { return SpecOf(folder / name); }

    // A closed sample file whose header holds the state text.
    CFileSpec MakeSampleFile(const std::string& name, const CStr& stateText = CStr(u"8"))
    {
        const CFileSpec spec = File(name);
        {
            CTestSample sample(manager, spec, 4);
            EXPECT_NE(sample.Save(CFileSpec::Empty()), 0);
            sample.GetFile()->SetAttribute(FileAttrId::Status, stateText);
            sample.GetFile()->Commit();
        }
        return spec;
    }

    // A file this process cannot write, even as the super-user; false when the file
    // system does not allow that.
    bool MakeUnwritable(const CFileSpec& spec)
    {
        const std::filesystem::path path(spec.GetFullPath().ToUtf8());
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        if (::access(path.c_str(), W_OK) != 0)
            return true;
        if (!SetImmutable(path, true))
            return false;
        m_locked.push_back(path);
        return ::access(path.c_str(), W_OK) != 0;
    }

    static bool SetImmutable(const std::filesystem::path& path, bool on)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CFakeShell shell;

private:
    std::vector<std::filesystem::path> m_locked;
};

}  // namespace port_sample_test
