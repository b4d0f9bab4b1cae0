#pragma once
// The select-valve step: the running script waits for the operator to pick
// one of the allowed valves, or the valve is picked automatically. What valves
// exist, their names, the stored layout and the record come from the
// instrument's shared configuration.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "scripts/steps/AnlStep.h"

namespace NScrSelectValve {

// One valve of a configuration: its id and the string id of its display name.
struct SValveEntry {
    std::int32_t id;
    std::int32_t nameId;
};

// The user's choices: a selectable flag per valve (list order), the automatic
// flag and the label the operator is shown.
struct SData {
    std::vector<std::uint16_t> selectable;
    std::uint16_t automatic = 0;
    CStr label;
};

class CConfig {
public:
    // values: the select-valve editor's ids.
    CConfig(std::vector<SValveEntry> valves, const std::array<std::int32_t, 4>& values);
    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;
    virtual ~CConfig();

    virtual CStr GetName() const;
    virtual std::uint16_t GetTypeCode() const = 0;
    virtual const std::vector<SValveEntry>& GetValves() const;
    virtual CStr GetValveName(std::int32_t id) const = 0;
    virtual std::uint8_t GetVersion() const = 0;
    // Stored size of the data without the version byte.
    virtual std::size_t GetDataSize(const SData& data) const = 0;
    // data.selectable is already sized to the valve list.
    virtual void ReadData(std::istream& in, std::uint8_t version, SData& data) const = 0;
    virtual void WriteData(std::ostream& out, const SData& data) const = 0;
    virtual void WriteRecords(CScrScript4810& script, bool automatic) const = 0;

    const std::array<std::int32_t, 4>& GetValues() const { return m_values; }

private:
    std::vector<SValveEntry> m_valves;
    std::array<std::int32_t, 4> m_values;
};

class CStep : public CScrAnlStep {
public:
    explicit CStep(std::shared_ptr<const CConfig> config);

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;
    bool HasEditor() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;
    // The label, whatever the code.
    CStr GetPromptText(int code) const override;
    const CConfig& GetConfig() const { return *m_config; }
    // The configuration as shared with the valve prompt of a running script.
    const std::shared_ptr<const CConfig>& GetSharedConfig() const { return m_config; }

    SData data;

private:
    std::shared_ptr<const CConfig> m_config;
};

}  // namespace NScrSelectValve
