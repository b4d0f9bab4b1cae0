#pragma once
// CDegasBase: what the unit's instrument system holds its degas system through; the
// system is deleted through it.

class CDegasBase {
public:
    CDegasBase() = default;
    CDegasBase(const CDegasBase&) = delete;
    CDegasBase& operator=(const CDegasBase&) = delete;
    virtual ~CDegasBase() = default;
};
