#pragma once
// The per-port sample lists of the two operations that start from samples: the analysis
// wizard's (stale states 5, selectable states 0x48) and the service tests' (stale state
// 1, selectable state 8, keeping the list option it is given). The analysis wizard's
// list closes its stored body with one byte 1 after the base's body, so that a record
// cut anywhere inside the port specifications is refused as a whole.

#include <cstdint>

#include "sample/ports/AnalysisSamplesData.h"

class CGasAnalysisSamplesData : public CAnalysisSamplesData {
public:
    static constexpr std::uint16_t kSampleType = 300;
    static constexpr std::uint32_t kStaleStateMask = 5;
    static constexpr std::uint32_t kSelectableStateMask = 0x48;

    // The run takes its samples for writing alone.
    static constexpr std::int32_t kRunOpenMode = 5;

    explicit CGasAnalysisSamplesData(int portCount, std::uint16_t typeId = kSampleType)
        : CAnalysisSamplesData(typeId, portCount, kStaleStateMask, kSelectableStateMask)
    {
        SetRunOpenMode(kRunOpenMode);
    }
    std::size_t GetStoredSize() const override;
    // The base's body, then the closing byte, which must be 1.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
};

class CServiceTestSamplesData : public CAnalysisSamplesData {
public:
    static constexpr std::uint32_t kStaleStateMask = 1;
    static constexpr std::uint32_t kSelectableStateMask = 8;

    CServiceTestSamplesData(std::uint16_t typeId, int portCount)
        : CAnalysisSamplesData(typeId, portCount, kStaleStateMask, kSelectableStateMask)
    {
    }
    void SetListOption(std::int32_t option) override { m_option = option; }
    std::int32_t GetListOption() const { return m_option; }
    // A service-test file opens as the list's own document type: the family's type
    // choice by the file's program name would take any file of this program for a sample.
    void OpenPortSample(int port, const CFileSpec& spec, int openMode, bool onlyExisting,
                        std::uint16_t typeId) override
    {
        CAnalysisSamplesData::OpenPortSample(port, spec, openMode, onlyExisting, typeId != 0 ? typeId : GetTypeId());
    }
    // Set when the operator stopped the run, so that a sequence of runs ends there.
    bool IsStopRequested() const { return m_stopRequested != 0; }
    void SetStopRequested(bool stop) { m_stopRequested = stop ? 1 : 0; }

    // The list of a service-test wizard: the wizard's block id and the unit's instrument
    // kind (0 the analyser, 1 the degassing station), which picks the files' type and pattern.
    static constexpr unsigned kMissingFileWarning = 1407;
    static constexpr unsigned kServiceBrowseTitle = 2080;
    static constexpr std::int32_t kServiceTestCategory = 3;
    void SetOwnerBlockId(std::uint16_t blockId) { m_ownerBlockId = blockId; }
    std::uint16_t GetOwnerBlockId() const { return m_ownerBlockId; }
    void SetInstrumentKind(std::int32_t kind) { m_instrumentKind = kind; }
    std::int32_t GetInstrumentKind() const { return m_instrumentKind; }

    // Also clears the stop request.
    void Reset() override;
    // Only while the port is empty and the file named: with checkExists a missing file is
    // warned about (1407) and nothing is made; otherwise the file opens (openMode) as a
    // service-test document of the kind, a failure reported (1397). The port takes the
    // result, possibly none; true when it holds a document.
    using CAnalysisSamplesData::AssignFileToPort;
    bool AssignFileToPort(int port, const CFileSpec& spec, int openMode, bool checkExists);
    // One service-test file of the kind chosen for the port (title 2080, in the service-test
    // folder); a file that does not exist yet is created. False when cancelled or refused.
    bool BrowsePortSamples(int port, bool allowSeveral) override;

private:
    std::int32_t m_option = 0;
    std::uint8_t m_stopRequested = 0;
    std::uint16_t m_ownerBlockId = 0;
    std::int32_t m_instrumentKind = 0;
};
