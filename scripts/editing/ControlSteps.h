#pragma once
// The control steps that open and close a script's conditional, record and repeat
// blocks. The conditional start carries a show-if set that the instrument tests; the
// analyser's own start (with its record) is CScrAnlDoIfStart48. The stop steps hold
// only their type code and write one record each.

#include "scripts/editing/ShowIf.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlDoIfStart : public CScrAnlStep, public CScrShowIfBase {
public:
    struct SIds {
        std::uint16_t typeCode;
        std::uint16_t stopTypeCode;
        std::uint32_t labelBase;   // item i is labelled with labelBase + i
        std::uint32_t dialogId;
        std::uint32_t alwaysCheckBoxId;
        std::uint32_t firstRadioId;  // item i: first + 4i to first + 4i + 2
    };

    CScrAnlDoIfStart(std::int32_t kind, const SIds& ids);
    CScrAnlDoIfStart(const CScrAnlDoIfStart& other);

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    bool HasEditor() const override;
    std::uint16_t GetTypeCode() const override;
    bool MayInsert(Steps steps, std::size_t position) const override;
    CStr GetName() const override;
    CStr GetDescription() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;
    bool IsIfStart() const override;
    std::unique_ptr<CScrAnlStep> CreateClosingStep() const override;

    const SIds& GetIds() const { return m_ids; }

private:
    // The item's label and its condition's text; empty for a don't-care item.
    CStr ConditionText(std::size_t item, const wchar_t* separator) const;

    SIds m_ids;
};

// The common part of the three stop steps.
class CScrAnlBlockStop : public CScrAnlStep {
public:
    explicit CScrAnlBlockStop(std::uint16_t typeCode) : m_typeCode(typeCode) {}

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint16_t GetTypeCode() const override;
    bool MayInsert(Steps steps, std::size_t position) const override;

private:
    std::uint16_t m_typeCode;
};

class CScrAnlDoIfStop : public CScrAnlBlockStop {
public:
    using CScrAnlBlockStop::CScrAnlBlockStop;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    bool IsIfStop() const override;
};

class CScrAnlRecordStop : public CScrAnlBlockStop {
public:
    using CScrAnlBlockStop::CScrAnlBlockStop;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    bool IsRecordStop() const override;
};

class CScrAnlRepeatStop : public CScrAnlBlockStop {
public:
    using CScrAnlBlockStop::CScrAnlBlockStop;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    bool IsRepeatStop() const override;
};
