#pragma once
// CBaseVXI: a participant of the hub. Sections, the open file, windows and editors
// are participants; they find each other only through the codes they hold.

#include <cstdint>

class Hub;
class CBaseRequest;
struct SHubCode;

class CBaseVXI {
public:
    // Answers of AnswerRequest and of Hub::Request.
    enum Answer : int { kRefuse = 0, kAgree = 1, kNoOpinion = 2 };

    explicit CBaseVXI(Hub* hub);
    // Leaves the hub: every entry of this participant is removed.
    virtual ~CBaseVXI();

    CBaseVXI(const CBaseVXI&) = delete;
    CBaseVXI& operator=(const CBaseVXI&) = delete;

    // Another holder of code tells of a change; argument may be null.
    virtual void OnItemChanged(const SHubCode& code, CBaseRequest* argument) = 0;
    // Another holder of code asks; kRefuse, kAgree (supplies or agrees) or kNoOpinion.
    virtual int AnswerRequest(const SHubCode& code, CBaseRequest& request) = 0;

    Hub* GetHub() const { return m_hub; }

private:
    friend class Hub;  // a hub that goes away first makes its holders forget it
    Hub* m_hub;
};
