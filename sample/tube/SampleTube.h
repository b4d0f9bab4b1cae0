#pragma once
// CSampleTube: the sample-tube section of a sample, method or default-sample document
// (block 1021), and the whole of a stand-alone sample-tube file ("*.STB", tag
// "SampTube"). It owns one CSampleTubeData; its record is that record's.
//
// Stored form (version 1): the version byte, then the tube data record with its own
// version byte.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "storage/sections/CoordSubset.h"

class CSampleTubeData;
class CVXBaseView;
struct SReportTablePlace;
class CReportDataItemBase;

class CSampleTube : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 1021;
    static constexpr std::uint8_t kVersion = 1;
    // Editor templates by tube convention.
    static constexpr int kTubeVolumesTemplate = 5240;
    static constexpr int kOtherBlankTemplate = 5320;
    static constexpr int kBlankTemplateOlderModels = 5322;
    static constexpr int kBlankTemplate = 5323;

    // The section of a document: read from the parent's file, or the defaults.
    explicit CSampleTube(CCoordSubset* parent);
    // A stand-alone tube file bound through the hub in the open mode.
    CSampleTube(Hub* hub, const CFileSpec& spec, int openMode);
    ~CSampleTube() override;
    CSampleTube(const CSampleTube&) = delete;
    CSampleTube& operator=(const CSampleTube&) = delete;

    CSampleTubeData& GetTubeData() { return *m_tubeData; }
    const CSampleTubeData& GetTubeData() const { return *m_tubeData; }

    std::uint16_t GetBlockId() const override { return kBlockId; }
    // The tube's name is the section's description.
    CStr GetName() const override;
    void SetName(const CStr& name) override;
    CStr GetDescription() const { return GetName(); }
    void SetDescription(const CStr& name) { SetName(name); }

    // The editor template of the current tube convention and per-file flags.
    int GetEditorTemplateId() const;
    // The base write; a stand-alone file then gets its header attributes 0, 1, 2 and 4
    // and is committed.
    int WriteToFile(CSubsetFile* file) override;

    // ---- Editors (made by the makers the window side installs) ----------------------
    int OpenEditor(CWnd* parent) override;
    int CreateEditors(CContainer* container) override;
    // The short form on the owner's file combo; false without makers.
    bool CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId = 0);

    // ---- Stored form ---------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The section's table of the options report; returns the last item added.
    CReportDataItemBase* WriteReportTables(const SReportTablePlace& place) const;

    static void RegisterType();

private:
    void Construct();

    std::unique_ptr<CSampleTubeData> m_tubeData;
};

// The file-type factory of stand-alone tube files: the section over the program's file
// manager; null without a file subsystem.
std::unique_ptr<CSampleTube> CreateSampleTubeFile(const CFileSpec& spec, int openMode);
// The tube type new and older records take (2 at program load; the program sets its
// model's value at start-up). Returns the value set.
std::uint16_t SetDefaultSampleTubeType(std::uint16_t type);
