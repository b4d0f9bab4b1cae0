#pragma once
// Requests that holders of hub codes put to each other. The hub only carries them;
// their kinds and fields are agreements between the participants:
//   kind 0, mode = the mode asked for, flags 0: a holder wants to take a code;
//   kind 1, mode 1, flags 1: a data request (CDataRequest).
// Editors and document windows add further kinds of their own.

#include <cstdint>
#include <iosfwd>
#include <memory>

class CBaseRequest {
public:
    static constexpr std::int32_t kTakeCode = 0;
    static constexpr std::int32_t kData = 1;

    CBaseRequest(std::int32_t kind = 0, std::int32_t mode = 0, std::int32_t flags = 0)
        : m_kind(kind), m_mode(mode), m_flags(flags) {}
    virtual ~CBaseRequest();

    std::int32_t GetKind() const { return m_kind; }
    std::int32_t GetMode() const { return m_mode; }
    std::int32_t GetFlags() const { return m_flags; }

protected:
    std::int32_t m_kind;
    std::int32_t m_mode;
    std::int32_t m_flags;
};

// Asks the other holders of a section's code for data they have not saved yet. A
// holder that supplies it writes the section's versioned record into the stream;
// the asker then reads it from the start.
class CDataRequest : public CBaseRequest {
public:
    CDataRequest();
    ~CDataRequest() override;

    // The in-memory binary stream, made on first use. Both positions are put back to
    // the start (and the state cleared) whenever they stand beyond it, so a supplier
    // writes from the start and the asker reads from the start.
    std::iostream& GetStream();
    bool HasStream() const { return m_stream != nullptr; }

private:
    std::shared_ptr<std::iostream> m_stream;
};
