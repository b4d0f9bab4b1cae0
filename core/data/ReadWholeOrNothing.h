#pragma once
// Reading a record whole or not at all, the same way for every record.
//
//   ReadWholeOrNothing(record, in, readFields)
//   ReadWholeOrNothing<EFailedRead::ResetToDefaults>(record, in, readFields)
//
// readFields(copy, in) reads into a copy made by the record's own copy constructor
// and answers non-zero when it read every field (a bool or a 16-bit result). The
// copy is taken over by the record's own assignment only when readFields answered
// non-zero and the stream has not failed, so a record needs no second hand-written
// member list. A versioned record keeps its undo snapshots either way (its
// assignment would drop them; they belong to the object, not to what it holds).
//
// When the read fails, the stream is failed (a record around this one must not read
// on from inside it) and the record, as its own rule says (EFailedRead), keeps every
// value, its version member included, or takes its defaults with the version byte
// the copy read, as the versioned Read does, or takes its defaults only when that
// byte was refused and keeps its values when a known layout broke off.
//
// readFields may be the body alone (from a ReadBody, where the version member is
// already set) or the whole versioned record, e.g. from a Read of its own:
//   [](CMyRecord& copy, std::istream& s) { return copy.CDataContainer::Read(s); }
// (the qualified base call, or Read would call itself).

#include <cstdint>
#include <istream>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/DataContainer.h"

enum class EFailedRead {
    KeepValues,       // nothing changes
    ResetToDefaults,  // SetDefaults; a versioned record keeps the version byte read
    ResetIfRefused,   // a version byte that the record does not read (or none):
                      // as ResetToDefaults; a body that fails: as KeepValues
};

namespace data_detail {

class CWholeRead {
public:
    template <class Record>
    static void TakeOver(Record& record, Record& copy)
    {
        if constexpr (std::is_base_of_v<CDataContainer, Record>) {
            const CKeptHistory kept(record);
            record = std::move(copy);
        } else {
            record = std::move(copy);
        }
    }

    static void SetVersionMember(CDataContainer& record, std::uint8_t version) { record.m_version = version; }

private:
    // Holds the history aside during the assignment and puts it back, also when
    // the assignment throws.
    class CKeptHistory {
    public:
        explicit CKeptHistory(CDataContainer& record) : m_record(record), m_history(std::move(record.m_snapshots))
        {
            record.m_snapshots.clear();
        }
        ~CKeptHistory() { m_record.m_snapshots = std::move(m_history); }
        CKeptHistory(const CKeptHistory&) = delete;
        CKeptHistory& operator=(const CKeptHistory&) = delete;

    private:
        CDataContainer& m_record;
        std::vector<std::vector<char>> m_history;
    };
};

}  // namespace data_detail

template <EFailedRead OnFailure = EFailedRead::KeepValues, class Record, class ReadFields>
std::uint16_t ReadWholeOrNothing(Record& record, std::istream& in, ReadFields&& readFields)
{
    Record copy(record);
    if (readFields(copy, in) && !in.fail()) {
        data_detail::CWholeRead::TakeOver(record, copy);
        return 1;
    }
    in.setstate(std::ios::failbit);
    if constexpr (OnFailure == EFailedRead::ResetIfRefused) {
        static_assert(std::is_base_of_v<CDataContainer, Record>, "only a versioned record can be refused");
        if (record.ReadsVersion(copy.GetVersionMember()))
            return 0;
    }
    if constexpr (OnFailure != EFailedRead::KeepValues) {
        if constexpr (std::is_base_of_v<CDataContainer, Record>)
            data_detail::CWholeRead::SetVersionMember(record, copy.GetVersionMember());
        record.SetDefaults();
    }
    return 0;
}
