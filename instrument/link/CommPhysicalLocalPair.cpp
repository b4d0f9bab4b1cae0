#include "instrument/link/CommPhysicalLocalPair.h"

CCommPhysicalLocal::CCommPhysicalLocal() : CCommPhysicalLocalBase(nullptr), m_far(this), m_farLink(&m_far) {
    SetPeer(&m_far);
}

// The far link goes first (members in reverse order), cancelling what it still has posted.
CCommPhysicalLocal::~CCommPhysicalLocal() = default;
