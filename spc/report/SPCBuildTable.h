#pragma once
// CSPCBuildTable: the calculation step that fills an SPC report's sample list, one
// sample per step so the program stays usable: each sample's description, its SPC values
// (worked out again when stale or forced, written back when asked) and analysis time;
// then the chart order. States: 0 start, 2 fill, 1 sort, 3 done.

#include <cstdint>

#include "core/calcqueue/InteruptFunc.h"

class CBaseSPCVarList;
class CSPCSampleList;

class CSPCBuildTable : public CInteruptFunc {
public:
    enum EState : int { kStart = 0, kSort = 1, kFill = 2, kDone = 3 };

    CSPCBuildTable(CSPCSampleList& samples, int sortKind, bool force, bool write, const CBaseSPCVarList& list);

    // One piece of work; itself while there is more, null once the order is made (the
    // table is then deleted).
    CInteruptFunc* Run() override;

    EState GetState() const { return m_state; }

private:
    void FillOne();
    void Sort();

    EState m_state = kStart;
    CSPCSampleList& m_samples;
    int m_sortKind;
    bool m_force;
    bool m_write;
    const CBaseSPCVarList& m_list;
    std::uint16_t m_next = 0;
};
