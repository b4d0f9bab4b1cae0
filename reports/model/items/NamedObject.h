#pragma once
// A report object that carries a name (reports, items, item windows).

#include "core/text/Str.h"

class CNamedObject {
public:
    CNamedObject() = default;
    explicit CNamedObject(const CStr& name) : m_name(name) {}
    virtual ~CNamedObject() = default;

    const CStr& GetName() const { return m_name; }
    virtual void SetName(const CStr& name) { m_name = name; }

private:
    CStr m_name;
};
