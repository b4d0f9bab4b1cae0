#pragma once
// A small stand-in document for the tests of stored sections: a root section (a
// title and a run count) with two child sections of made-up record types (a gauge
// with a pressure and a point count, a note with a text and flags), registered as
// a document type, and a fixture with a file manager over a temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace section_test {

constexpr std::uint16_t kRootId = 1700;
constexpr std::uint16_t kGaugeId = 1701;
constexpr std::uint16_t kNoteId = 1702;
constexpr std::int32_t kRootRank = 3;

class CGaugeSection : public CCoordSubset {
public:
    explicit CGaugeSection(CCoordSubset* parent) : CCoordSubset(parent) { SetDefaults(); }
    std::uint16_t GetBlockId() const override { return kGaugeId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1 + 8 + 4; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    double pressure = 0;
    std::int32_t points = 0;
};

class CNoteSection : public CCoordSubset {
public:
    explicit CNoteSection(CCoordSubset* parent) : CCoordSubset(parent) { SetDefaults(); }
    std::uint16_t GetBlockId() const override { return kNoteId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(text.GetStreamSize()) + 2; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    int WriteToFile(CSubsetFile* file) override { return failWrite ? 0 : CCoordSubset::WriteToFile(file); }

    CStr text;
    std::uint16_t flags = 0;
    bool failWrite = false;  // a write that goes wrong
};

class CStandInDocument : public CCoordSubset {
public:
    CStandInDocument(CFileManager& manager, const CFileSpec& spec, int codeMode);
    std::uint16_t GetBlockId() const override { return kRootId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(title.GetStreamSize()) + 4; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The root, then its children.
    int WriteToFile(CSubsetFile* file) override;

    CStr title;
    std::uint32_t runs = 0;
    CGaugeSection gauge{this};
    CNoteSection note{this};

protected:
    void OnOpened() override { AddReferenceFileType({10, CStr(u"*.THK")}); }
};

std::unique_ptr<CCoordSubset> MakeStandInDocument(CFileManager& manager, const CFileSpec& spec, int codeMode);

// The stand-in's type and its writing program, registered afresh for each test.
class SectionTest : public ::testing::Test {
protected:
    SectionTest();
    ~SectionTest() override;

    CFileSpec SpecOf(const std::string& name) const { return subset_test::Spec(folder / name); }
    std::filesystem::path PathOf(const std::string& name) const { return folder / name; }
    std::unique_ptr<CStandInDocument> Create(const std::string& name, int codeMode = 4);
    std::unique_ptr<CStandInDocument> Open(const std::string& name, int codeMode = 4);
    // A saved and committed document file.
    void WriteDocument(const std::string& name, const CStr& title, double pressure, const CStr& note);
    // A file written block by block (no document), with attribute 0 set when given.
    void WriteBlocks(const std::string& name, bool withGauge, bool withNote, const CStr& identity = CStr(),
                     const CStr& originalIdentity = CStr());
    // Whether a shown message is the text of the id filled with the path. Without a
    // text for the id in the resource module nothing can be shown and the check passes.
    bool ShowedText(unsigned int id, const CFileSpec& spec) const;

    subset_test::MessageCapture messages;
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    const CStr program{u"Vestra Sample"};
};

template <class T>
std::unique_ptr<T> As(std::unique_ptr<CCoordSubset> section)
{
    if (!dynamic_cast<T*>(section.get()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(section.release()));
}

}  // namespace section_test
