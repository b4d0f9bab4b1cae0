#pragma once
// CBaseSPCVariable: one result value that statistical process control follows over
// many samples. An id says which value it is and how it is shown (0 is the empty
// variable, "no variable"); two numeric parameters narrow it down where the value
// depends on a setting. Families of variables (the gas-adsorption one) derive and
// give the ids they know their formatters and names.
//
// Stored form: 18 bytes, no version byte: id (i16), first parameter (f64), second
// parameter (f64), little-endian.

#include <cstdint>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/quantities/FormattedNumeric.h"

class CStr;

// The four name forms of a variable.
enum class ESPCNameForm { TableTitle, ListName, ChartName, AxisTitle };

class CBaseSPCVariable : public CBaseDataContainer {
public:
    static constexpr std::size_t kStoredSize = 18;

    CBaseSPCVariable() = default;
    CBaseSPCVariable(std::int16_t id, double firstParam, double secondParam)
        : m_id(id), m_firstParam(firstParam), m_secondParam(secondParam) {}
    ~CBaseSPCVariable() override;

    // Id and parameters to 0: the empty variable.
    virtual void Reset();
    void SetDefaults() override { Reset(); }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // A new variable of the same class with the same id and parameters.
    virtual std::unique_ptr<CBaseSPCVariable> Clone() const;
    // A value bound to the id's formatter, holding the formatter's default.
    virtual TFormattedNumeric<double> GetQuantity() const;
    // Whether the class knows the id (none here).
    virtual bool IsKnownId() const;
    // Whether the parameters take part in matching (only for known ids).
    virtual bool GetParamFlags() const;

    // The name forms: each empties text, fills it and returns it (empty here).
    virtual CStr& GetTableTitle(CStr& text) const;
    virtual CStr& GetListName(CStr& text) const;
    virtual CStr& GetChartName(CStr& text) const;
    virtual CStr& GetAxisTitle(CStr& text) const;

    // A name form as shown: string 2101 ("no variable") for an empty name of the empty variable.
    CStr GetName(ESPCNameForm form) const;

    // Same id and, where the parameters count, the same parameters.
    bool Matches(const CBaseSPCVariable& other) const;

    std::int16_t GetId() const { return m_id; }
    double GetFirstParam() const { return m_firstParam; }
    double GetSecondParam() const { return m_secondParam; }
    void SetId(std::int16_t id) { m_id = id; }
    void SetFirstParam(double value) { m_firstParam = value; }
    void SetSecondParam(double value) { m_secondParam = value; }
    // Takes the other variable's id and parameters (not its class).
    void AssignMembers(const CBaseSPCVariable& other);

    static constexpr unsigned int kNoVariableTextId = 2101;

private:
    std::int16_t m_id = 0;
    double m_firstParam = 0.0;
    double m_secondParam = 0.0;
};
