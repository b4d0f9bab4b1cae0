#pragma once
// CDegasSampleArray: the samples of the analyser's twelve degas ports, one owned sample
// (or none) per port, and per port how its last degas run ended (endKind: 0 with degas
// state 1, 1 with degas state 2). The degas system stores it as the body of its block.
//
// Stored record (version 2, little-endian): per port, port 0 first, u16 present (1 when
// the port holds a sample), the sample's versioned record when present, u16 endKind.
// Version 1 has no endKind words (every endKind reads 0).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/data/DataContainer.h"

class CDegasSample;
class CDegasSystem;
class CFileManager;

class CDegasSampleArray : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr int kPorts = 12;

    // files: the file manager the samples read from a record open their files through.
    CDegasSampleArray(CDegasSystem* owner, CFileManager* files);
    ~CDegasSampleArray() override;
    CDegasSampleArray(const CDegasSampleArray&) = delete;
    CDegasSampleArray& operator=(const CDegasSampleArray&) = delete;

    // Deletes the port's sample, takes the given one (none allowed) and sets the port's
    // endKind to 0. A port outside 0-11 changes nothing (the sample is deleted).
    void SetSample(int port, std::unique_ptr<CDegasSample> sample);
    CDegasSample* GetSample(int port) const;
    std::uint16_t GetEndKind(int port) const;
    void SetEndKind(int port, std::uint16_t kind);
    CDegasSystem* GetOwner() const { return m_owner; }
    CFileManager* GetFileManager() const { return m_files; }

    // Deletes every sample; every endKind 0.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    static bool IsPort(int port) { return port >= 0 && port < kPorts; }

    std::array<std::unique_ptr<CDegasSample>, kPorts> m_sample;
    std::array<std::uint16_t, kPorts> m_endKind{};
    CDegasSystem* m_owner;  // not owned
    CFileManager* m_files;  // not owned
};
