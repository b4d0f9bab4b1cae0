#pragma once
// The demo mode's loopback link: this layer and its peer carry frames between the
// program's data link (attached to this layer) and the simulated analyser's own data link
// (attached to the peer, held here), all inside the process.

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocal.h"

class CCommPhysicalLocal : public CCommPhysicalLocalBase {
public:
    CCommPhysicalLocal();
    ~CCommPhysicalLocal() override;

    // The simulated analyser's side: its layer and the link its channels attach to.
    CCommPhysicalLocalBase& GetFarLayer() { return m_far; }
    CCommDataLink& GetFarLink() { return m_farLink; }

private:
    CCommPhysicalLocalBase m_far;
    CCommDataLink m_farLink;
};
