#pragma once
// CGasAdsSmpInfo: the sample information of a gas-adsorption sample (block 301). It
// adds the three user parameters and the links the document hands over: the shared
// sample log (the editor's comment button writes to it) and the sample-tube section
// (the XML export takes the blank free spaces from it).
//
// Stored form: the CSampleInformationBase body, byte 2 (the mass-block flag), then the
// user-parameter list record. Before version 13 there was no list (it is reset); before
// version 18 the tare and gross masses followed the list when the flag was 2 or more.

#include <cstdint>
#include <memory>

#include "sample/info/SampleInformationBase.h"
#include "sample/info/UserParameter.h"

class CSampleLog;
class ISampleTubeFreeSpace;

class CGasAdsSmpInfo : public CSampleInformationBase {
public:
    static constexpr std::uint16_t kBlockId = 301;
    static constexpr std::uint8_t kMassBlockFlag = 2;

    explicit CGasAdsSmpInfo(CCoordSubset* parent);
    explicit CGasAdsSmpInfo(Hub* hub);
    ~CGasAdsSmpInfo() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    void SetSampleLog(std::shared_ptr<CSampleLog> log) { m_sampleLog = std::move(log); }
    const std::shared_ptr<CSampleLog>& GetSampleLog() const { return m_sampleLog; }
    void SetSampleTube(const ISampleTubeFreeSpace* tube) { m_sampleTube = tube; }
    const ISampleTubeFreeSpace* GetSampleTube() const { return m_sampleTube; }

    // The information's own editor window (dialog 5364), opened by the installed opener
    // unless one is open; whether one is open.
    int OpenEditor(CWnd* parent) override;

    CUserParameterList& GetUserParameters() { return m_userParameters; }
    const CUserParameterList& GetUserParameters() const { return m_userParameters; }

    static void RegisterType();

private:
    std::shared_ptr<CSampleLog> m_sampleLog;
    const ISampleTubeFreeSpace* m_sampleTube = nullptr;
    CUserParameterList m_userParameters;
};
