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

    explicit CGasAnalysisSamplesData(int portCount, std::uint16_t typeId = kSampleType)
        : CAnalysisSamplesData(typeId, portCount, kStaleStateMask, kSelectableStateMask)
    {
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

private:
    std::int32_t m_option = 0;
    std::uint8_t m_stopRequested = 0;
};
