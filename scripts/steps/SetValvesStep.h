#pragma once
// The set-valves step: opens, closes or leaves each valve of a manifold (and
// one additional item) when the script reaches it. The step knows nothing of
// a particular instrument: the manifold's shared configuration says which
// valves exist, how their states are stored and which record they become.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "scripts/steps/AnlStep.h"

namespace NScrSetValves {

enum EValveState : std::uint16_t { kOpen = 0, kClose = 1, kUnchanged = 2, kNoItem = 3 };

// One valve of a configuration: its id and the editor's three state buttons.
struct SValveEntry {
    std::int32_t id;
    std::int32_t openButton;
    std::int32_t closeButton;
    std::int32_t unchangedButton;
};

// A step's valve states (in the configuration's list order) and its additional state.
struct SScrState {
    std::vector<std::uint16_t> states;
    std::uint16_t additional = kNoItem;
};

class CConfig {
public:
    // values[0] identifies the additional item (-1: there is none); the others
    // are the editor's ids.
    CConfig(std::vector<SValveEntry> valves, const std::array<std::int32_t, 8>& values);
    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;
    virtual ~CConfig();

    virtual CStr GetName() const;
    // The name of the additional item.
    virtual CStr GetModeName() const;
    virtual std::uint16_t GetTypeCode() const = 0;
    virtual const std::vector<SValveEntry>& GetValves() const;
    // Empty for an id the manifold does not have.
    virtual CStr GetValveName(std::int32_t id) const = 0;
    virtual std::uint8_t GetVersion() const = 0;
    // Stored size of a step's data without the version byte.
    virtual std::size_t GetStatesSize() const = 0;
    // data.states is already sized to the valve list.
    virtual void ReadStates(std::istream& in, std::uint8_t version, SScrState& data) const = 0;
    virtual void WriteStates(std::ostream& out, const SScrState& data) const = 0;
    virtual void WriteRecords(CScrScript4810& script, const std::vector<std::int32_t>& ids,
                              const std::vector<std::uint16_t>& states, std::uint16_t additional) const = 0;

    bool HasAdditionalItem() const { return m_values[0] != -1; }
    const std::array<std::int32_t, 8>& GetValues() const { return m_values; }

private:
    std::vector<SValveEntry> m_valves;
    std::array<std::int32_t, 8> m_values;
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
    // Not editable alone: its dialog needs the states before it (EditInScript).
    bool Edit(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew) override;
    bool EditInScript(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew, Steps steps,
                      std::size_t index) override;
    CStr GetName() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;

    // The states left by the nearest earlier set-valves step of the same
    // manifold (same type code), for the editor; none when there is none.
    std::optional<SScrState> FindPreviousState(Steps steps, std::size_t index) const;

    const CConfig& GetConfig() const { return *m_config; }

    SScrState data;

private:
    std::shared_ptr<const CConfig> m_config;
};

}  // namespace NScrSetValves
