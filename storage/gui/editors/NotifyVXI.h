#pragma once
// NotifyVXI<Owner>: the hub participant of a window (a document window, an editor). The
// window itself is no participant; it holds one of these, which forwards the hub's
// notifications to Owner::OnItemChanged and its requests to Owner::AnswerRequest.
// Leaving the hub (destruction) removes every code it holds.

#include "storage/hub/BaseVXI.h"

template <class Owner>
class NotifyVXI : public CBaseVXI {
public:
    NotifyVXI(Owner& owner, Hub* hub) : CBaseVXI(hub), m_owner(owner) {}

    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override
    {
        m_owner.OnItemChanged(code, argument);
    }
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override
    {
        return m_owner.AnswerRequest(code, request);
    }

    Owner& GetOwner() const { return m_owner; }

private:
    Owner& m_owner;
};
