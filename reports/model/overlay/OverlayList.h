#pragma once
// The overlay files of a sample's report options: up to 25 other sample files whose
// isotherms the reports draw beside the sample's own. Each entry also carries a
// companion text, which is only stored, read from old records and described.
//
// The user edits the list in a multi-file selector; the window side installs the
// routine that runs it (SetOverlaySelectorRunner), so this record stays free of windows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"

// What the selector is given and, when the user accepts, hands back in files.
struct SOverlaySelection {
    CStr title;
    std::vector<CStr> files;        // edited in place by the selector
    std::int32_t mode = 0;          // chooses the quick-access directories
    std::int32_t flags = 0;         // option flags of the selector
    std::size_t maximumCount = 0;   // files the selector lets the user choose
};

// Runs the selector modally; true when the user accepted.
using OverlaySelectorRunner = std::function<bool(SOverlaySelection&)>;
struct SOverlaySelectorRunnerTag;
// Upward hook: the selector is a dialog of reports/output/gui, above this Qt-free record.
void SetOverlaySelectorRunner(OverlaySelectorRunner runner);
bool IsOverlaySelectorRunnerInstalled();

class OverlayList : public CDataContainer {
public:
    static constexpr std::uint8_t kCurrentVersion = 5;
    static constexpr int kMaxOverlays = 25;
    static constexpr unsigned int kTitleText = 1897;
    static constexpr std::int32_t kInitialFlags = 128;

    OverlayList();

    // True when every file entry is empty; companion texts do not count.
    bool IsEmpty() const;

    // The report options set the selector's quick-access directories and flags; the
    // selector always gets flag 8 in addition.
    void SetSelectorMode(std::int32_t mode, std::int32_t flags);
    std::int32_t GetSelectorMode() const { return m_selectorMode; }
    std::int32_t GetSelectorFlags() const { return m_selectorFlags; }
    const CStr& GetTitle() const { return m_title; }

    // Lets the user choose the overlay files. True when the list was replaced (the
    // companion texts are then emptied); false when the user cancelled or no selector
    // is installed, and the list is unchanged.
    bool EditOverlays();

    const CStr& GetFile(int index) const { return m_files.at(static_cast<std::size_t>(index)); }
    void SetFile(int index, const CStr& file) { m_files.at(static_cast<std::size_t>(index)) = file; }
    const CStr& GetCompanion(int index) const { return m_companions.at(static_cast<std::size_t>(index)); }
    void SetCompanion(int index, const CStr& text) { m_companions.at(static_cast<std::size_t>(index)) = text; }
    // The non-empty file entries in order.
    std::vector<CStr> GetFiles() const;

    // ---- Stored form --------------------------------------------------------------------
    // Empties the 50 texts; title, mode and flags stay.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    // The record whole or not at all, failing the stream when it cannot be read:
    // version 0, a newer version or no version byte gives the defaults; a body that
    // ends early answers 0 and leaves the list as it was, so a damaged file never wipes
    // the overlays the user had.
    std::uint16_t Read(std::istream& in) override;
    std::size_t GetStoredSize() const override;
    // Reads straight into the list; Read is the one that takes a body whole or not at all.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    friend void RegisterOverlayListDescription();

    CStr m_title;
    std::array<CStr, kMaxOverlays> m_files;
    std::array<CStr, kMaxOverlays> m_companions;
    std::int32_t m_selectorMode = 0;
    std::int32_t m_selectorFlags = kInitialFlags;
};

// Describes OverlayList to the reflection registry: the file entries (label 3563) and
// the companion texts (label 3531), 25 text entries each, under type text 3559.
void RegisterOverlayListDescription();
