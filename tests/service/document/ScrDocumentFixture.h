/*
 * Gives the service-document tests a temporary folder, a file manager and a catcher for messages,
 * and helpers to build and inspect files there. Documents and raw blocks are opened through the
 * same manager, so a test can hold one file open in several modes at once. The byte helpers
 * produce stored fields by hand, to be used as bodies of raw blocks without going through the
 * production writers. ParamRows goes the other way and turns a report table into plain text pairs
 * that can be compared.
 */
#pragma once
// Service-test files in a folder of their own: documents of either kind, stand-alone
// sections, blocks of any version written byte by byte, and the messages shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "scripts/ScriptsLibrary.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/AnlStep.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace scr_document {

// A block of any id and version with the given body, written into a file of its own.
class CRawBlock : public CCoordSubset {
public:
    CRawBlock(Hub* hub, const CFileSpec& spec, std::uint16_t id, std::uint8_t version, std::string body,
              int mode = 10)
        : CCoordSubset(hub, spec, mode, 1), m_id(id), m_versionByte(version), m_body(std::move(body))
    {
        // Opened without reading, so the body given by the test is what a later save writes.
        OpenNoRead();
    }
    std::uint16_t GetBlockId() const override { return m_id; }
    std::uint8_t GetVersion() const override { return m_versionByte; }
    // Left empty so that a reset to defaults cannot replace the given body.
    void SetDefaults() override {}
    // The extra byte is the version, which WriteBody leaves out.
    std::size_t GetStoredSize() const override { return 1 + m_body.size(); }
    std::uint16_t ReadBody(std::istream& in) override { return StreamOk(in); }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write(m_body.data(), static_cast<std::streamsize>(m_body.size()));
        return StreamOk(out);
    }

private:
    std::uint16_t m_id;
    std::uint8_t m_versionByte;
    std::string m_body;
};

// The CStr stream form: 0xE0, u16 1, u32 byte count (0 when empty), UTF-16LE with a 0.
inline std::string StreamText(const std::u16string& text)
{
    std::ostringstream out;
    WriteLE(out, std::uint8_t{0xE0});
    WriteLE(out, std::uint16_t{1});
    // The count covers the closing zero: "AB" gives 2 * 2 + 2 = 6, for 13 bytes in all. An empty
    // text has neither characters nor closing zero and takes 7 bytes.
    WriteLE(out, static_cast<std::uint32_t>(text.empty() ? 0 : text.size() * 2 + 2));
    if (!text.empty()) {
        for (char16_t c : text)
            WriteLE(out, static_cast<std::uint16_t>(c));
        WriteLE(out, std::uint16_t{0});
    }
    return out.str();
}

// Pads with zeros to a fixed width: "AB" in 4 gives 41 42 00 00. A text as long as the field or
// longer is cut to it and has no closing zero.
inline std::string Ansi(const std::string& text, std::size_t width)
{
    std::string field = text;
    field.resize(width, '\0');
    return field;
}

inline std::string U16(std::uint16_t value)
{
    std::ostringstream out;
    WriteLE(out, value);
    return out.str();
}

// The name and value texts of a parameter table item, row by row.
using TextRows = std::vector<std::pair<std::u16string, std::u16string>>;
inline TextRows ParamRows(const CReportDataItemBase* item)
{
    TextRows rows;
    const auto* table = dynamic_cast<const CReportTableData*>(item);
    // A null item also ends here, since dynamic_cast gives null for null. The caller gets no rows
    // rather than a failure.
    if (!table || table->GetColumnCount() < 2)
        return rows;
    const STableColumnInfo* names = table->GetColumn(0);
    const STableColumnInfo* values = table->GetColumn(1);
    if (!names->dataSetColumn || !values->dataSetColumn)
        return rows;
    const auto& n = names->dataSetColumn->GetStrings();
    const auto& v = values->dataSetColumn->GetStrings();
    // Stops at the end of the shorter column, so a name without a value is left out.
    for (std::size_t i = 0; i < n.size() && i < v.size(); ++i)
        rows.emplace_back(n[i].Text(), v[i].Text());
    return rows;
}

class ScrDocumentTest : public ::testing::Test {
protected:
    // Runs once for each suite, and suites derived from this fixture inherit it. The registrations
    // can therefore be called more than once in one program.
    static void SetUpTestSuite()
    {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
    }

    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((folder.Path() / name).string())); }
    std::unique_ptr<CScrSample> Document(const std::string& name, int mode = 10,
                                         CScrServiceTestKind kind = CScrServiceTestKind::kAnalyser)
    {
        return std::make_unique<CScrSample>(kind, &manager, SpecOf(name), mode, true);
    }
    std::set<std::uint16_t> BlocksOf(const std::string& name)
    {
        // The probe is there to get at the open file and is never saved. A file that does not open
        // gives an empty set.
        CRawBlock probe(&manager, SpecOf(name), 999, 1, std::string(), 3);
        return probe.GetFile() ? probe.GetFile()->GetBlockIds() : std::set<std::uint16_t>{};
    }
    static std::unique_ptr<CScrAnlStep> Step(std::uint16_t code)
    {
        // The registered step is a shared prototype. Tests get a clone they own, or null when the
        // code does not name an analysis step.
        auto* prototype = dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(0).GetObject(code));
        return prototype ? prototype->Clone() : nullptr;
    }
    // A file whose script has two steps, a comment and a wait, saved.
    void WriteTwoStepFile(const std::string& name)
    {
        auto document = Document(name);
        CScrAnlScript& script = document->GetAnalysisCond()->GetScript();
        script.InsertStep(Step(kStepComment), 0);
        script.InsertStep(Step(kStepWait), 1);
        ASSERT_NE(document->Save(CFileSpec()), 0);
    }

    // Members are destroyed in reverse order, so the folder outlasts the manager that works on its
    // files.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    sample_base_test::CMessageCatcher messages;
};

}  // namespace scr_document
