#pragma once
// TWizConfMonOp<T>: the script job of a configure-and-monitor type T, which writes the
// records (T::WriteScript(CScrScriptBase&)); the operation keeps the type it was given.

#include "scripts/confmon/WizOpScriptCal.h"

template <class T>
class TWizConfMonOp : public NWizConfMon::CWizOpScriptCal {
public:
    TWizConfMonOp(CScrCommTransport* channel, T& type) : CWizOpScriptCal(channel), m_type(type) {}

    void WriteScript(CScrScriptBase& script) override { m_type.WriteScript(script); }

private:
    T& m_type;
};
