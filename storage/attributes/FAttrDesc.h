#pragma once
// CFAttrDesc: one stored attribute, {u16 id, text}. Unversioned: it always lives
// inside an attribute table. Default {0x7FFF, ""}.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "storage/attributes/FileAttr.h"

class CFAttrDesc : public CBaseDataContainer {
public:
    CFAttrDesc() = default;
    CFAttrDesc(std::uint16_t id, const CStr& value) : m_id(id), m_value(value) {}
    CFAttrDesc(const CFAttrDesc&) = default;
    CFAttrDesc& operator=(const CFAttrDesc&) = default;
    ~CFAttrDesc() override;

    std::uint16_t GetId() const { return m_id; }
    const CStr& GetValue() const { return m_value; }
    void SetId(std::uint16_t id) { m_id = id; }
    void SetValue(const CStr& value) { m_value = value; }

    // Stored form: u16 id, then the value as a stored CStr.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::uint16_t m_id = FileAttrId::None;
    CStr m_value;
};
