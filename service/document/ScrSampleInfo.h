#pragma once
// CScrSampleInfo: the sample information of a service-test file (block 1051 for both
// instruments): the sample documents' information with the prompts "Test" and
// "Operator", and the two values of the scheduled diagnostics: the scheduled flag (a test
// that needs the operator) and a number from 1 to 5000.
//
// Stored form (version 19): the information's body, then a marker byte (written as 1,
// ignored when read), the u16 flag and the u16 number. A record before version 16 ends
// after the information's body: flag 0 and number 60.

#include <cstdint>
#include <memory>

#include "sample/base/ServiceTestSamples.h"
#include "sample/info/SampleInformationBase.h"
#include "service/document/ScrServiceTestKind.h"

class CReportModel;
class CReportTypeData;
class CSampleLog;

class CScrSampleInfo : public CSampleInformationBase, public IScrSampleFlags {
public:
    static constexpr std::uint16_t kBlockId = NScrBlocks::kSampleInfo;
    static constexpr std::uint16_t kLowestNumber = 1;
    static constexpr std::uint16_t kHighestNumber = 5000;
    static constexpr std::uint8_t kFirstVersionWithFlags = 16;

    // A section of the document; attaches and reads itself.
    CScrSampleInfo(CScrServiceTestKind kind, CCoordSubset* document);
    ~CScrSampleInfo() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    // Prompts "Test" and "Operator", descriptions 1-3 empty, line 2 shown and line 3
    // not, flag 0 and number 60; the information's other fields keep their values.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    bool GetFlag() const override { return m_flag != 0; }
    std::uint16_t GetNumber() const override { return m_number; }
    void SetFlag(bool on) { m_flag = on ? 1 : 0; }
    void SetNumber(std::uint16_t number) { m_number = number; }
    std::uint16_t* FlagField() { return &m_flag; }
    std::uint16_t* NumberField() { return &m_number; }

    void SetSampleLog(std::shared_ptr<CSampleLog> log) { m_sampleLog = std::move(log); }
    const std::shared_ptr<CSampleLog>& GetSampleLog() const { return m_sampleLog; }
    CScrServiceTestKind GetKind() const { return m_kind; }

    // The information page (template 1121) in the window; whether it was made.
    bool CreatePage(CContainer* container);

    // Title 1821: line 1, and line 2 when it is shown; the table's item.
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous) const;

private:
    CScrServiceTestKind m_kind;
    std::shared_ptr<CSampleLog> m_sampleLog;
    std::uint16_t m_flag = 0;
    std::uint16_t m_number = kDefaultNumber;
};
