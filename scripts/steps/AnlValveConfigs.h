#pragma once
// The analyser's valve step configurations: its 25 analysis-manifold valves
// (set valves, type code 9, record 10), the degas side's 15 valves (degas set
// valves, type code 8, record 12) and the valve selection (type code 15,
// record 11). One object of each is made for the step catalogue and shared by
// every step cloned from its prototype.

#include "scripts/steps/SelectValveStep.h"
#include "scripts/steps/SetValvesStep.h"

// The analyser's valve name: "1" to "18", "Cal 19", "21" to "26"; empty outside 0 to 24.
CStr AnalyserValveName(std::int32_t valve);
// The degas side's valve name: "D1" to "D15"; empty outside 0 to 14.
CStr DegasValveName(std::int32_t valve);

class CScrAnlSetValvesConfig : public NScrSetValves::CConfig {
public:
    CScrAnlSetValvesConfig();

    CStr GetName() const override;
    std::uint16_t GetTypeCode() const override;
    CStr GetValveName(std::int32_t id) const override;
    std::uint8_t GetVersion() const override;
    std::size_t GetStatesSize() const override;
    // Version 1 had the open and close states the other way round and no mode item.
    void ReadStates(std::istream& in, std::uint8_t version, NScrSetValves::SScrState& data) const override;
    void WriteStates(std::ostream& out, const NScrSetValves::SScrState& data) const override;
    void WriteRecords(CScrScript4810& script, const std::vector<std::int32_t>& ids,
                      const std::vector<std::uint16_t>& states, std::uint16_t additional) const override;
};

class CScrDegSetValvesConfig : public NScrSetValves::CConfig {
public:
    CScrDegSetValvesConfig();

    CStr GetName() const override;
    std::uint16_t GetTypeCode() const override;
    CStr GetValveName(std::int32_t id) const override;
    std::uint8_t GetVersion() const override;
    std::size_t GetStatesSize() const override;
    void ReadStates(std::istream& in, std::uint8_t version, NScrSetValves::SScrState& data) const override;
    void WriteStates(std::ostream& out, const NScrSetValves::SScrState& data) const override;
    void WriteRecords(CScrScript4810& script, const std::vector<std::int32_t>& ids,
                      const std::vector<std::uint16_t>& states, std::uint16_t additional) const override;
};

class CScrAnlSelectValveConfig : public NScrSelectValve::CConfig {
public:
    CScrAnlSelectValveConfig();

    std::uint16_t GetTypeCode() const override;
    CStr GetValveName(std::int32_t id) const override;
    std::uint8_t GetVersion() const override;
    std::size_t GetDataSize(const NScrSelectValve::SData& data) const override;
    void ReadData(std::istream& in, std::uint8_t version, NScrSelectValve::SData& data) const override;
    void WriteData(std::ostream& out, const NScrSelectValve::SData& data) const override;
    void WriteRecords(CScrScript4810& script, bool automatic) const override;
};
