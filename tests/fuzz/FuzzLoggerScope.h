#pragma once
// Fuzz inputs report their failures through the message log, which queues every message
// while no display side is attached: a fresh logger per input keeps that queue from
// growing without end, and the caller's logger comes back afterwards.

#include <memory>

#include "core/log/Logger.h"

class CFuzzLoggerScope {
public:
    CFuzzLoggerScope() : m_saved(CLogger::Replace()) {}
    ~CFuzzLoggerScope() { CLogger::Replace(m_saved); }
    CFuzzLoggerScope(const CFuzzLoggerScope&) = delete;
    CFuzzLoggerScope& operator=(const CFuzzLoggerScope&) = delete;

private:
    std::shared_ptr<CLogger> m_saved;
};
