#pragma once
// CodeRequest: the hub request with which documents and their editors and windows pass
// the lock mask (the field groups that the analysis side keeps from being edited) and a
// few optional values. Its kinds:
//   4  an editor asks the holders of its file for the current mask;
//   5  a document is told to take the mask carried by the request;
//   10 a document tells the other holders of its file that its mask changed.
// Flags are always 4, by which a receiver tells this request from the others.
//
// Header-only: documents (model code) answer it as well as the window side.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "storage/hub/BaseRequest.h"

class CodeRequest : public CBaseRequest {
public:
    static constexpr std::int32_t kAskLockMask = 4;
    static constexpr std::int32_t kSetLockMask = 5;
    static constexpr std::int32_t kLockMaskChanged = 10;
    static constexpr std::int32_t kFlags = 4;

    // Room for capacity values, all 0; mode 1.
    CodeRequest(std::uint16_t capacity, std::int32_t kind)
        : CBaseRequest(kind, 1, kFlags), m_capacity(capacity), m_values(capacity, 0) {}

    // The mask and the first min(n, capacity) of the values.
    void SetResult(std::uint16_t mask, std::uint16_t n, const std::int32_t* values)
    {
        m_mask = mask;
        m_count = std::min(n, m_capacity);
        if (values)
            std::copy(values, values + m_count, m_values.begin());
    }
    void SetMask(std::uint16_t mask) { m_mask = mask; }

    std::uint16_t GetMask() const { return m_mask; }
    std::uint16_t GetCount() const { return m_count; }
    std::uint16_t GetCapacity() const { return m_capacity; }
    // The value at the index; 0 outside the values set.
    std::int32_t GetValue(std::uint16_t index) const { return index < m_count ? m_values[index] : 0; }

    // The request as a CodeRequest of the kind, else null.
    static CodeRequest* Of(CBaseRequest* request, std::int32_t kind)
    {
        if (!request || request->GetFlags() != kFlags || request->GetKind() != kind)
            return nullptr;
        return dynamic_cast<CodeRequest*>(request);
    }

private:
    std::uint16_t m_mask = 0;
    std::uint16_t m_count = 0;
    std::uint16_t m_capacity;
    std::vector<std::int32_t> m_values;
};
