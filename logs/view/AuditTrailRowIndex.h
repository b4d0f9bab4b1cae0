#pragma once
// CAuditTrailRowIndex: the rows of an audit-trail report kept as the place in the trail
// where each begins (eight bytes a row), read again a block at a time where a window shows,
// prints, saves or copies them. The trail's files stay open as they were at the first
// reading, so the rows read again are the rows read then, whatever the logger writes
// meanwhile.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "logs/view/AuditTrailReading.h"

class IDataSetTexts;

class CAuditTrailRowIndex {
public:
    // The report's start (seconds since 1970) and the trail as its first reading read it.
    CAuditTrailRowIndex(std::int64_t start, SAuditTrailFiles files);

    // During the first reading: a row begins at the place.
    void Add(std::uint64_t place) { m_places.push_back(place); }
    std::size_t Count() const { return m_places.size(); }

    // The row's date (0), time (1) or text (2); valid until the next call.
    const CStr& Cell(std::size_t row, int column) const;

    // Told the rows read of all as blocks of rows are read; false stops the reading: the
    // rows not yet read are empty from then on (a window laid out for a Cancel that closes
    // it, a print or a file cancelled). Empty: no one told. Setting a watcher (or none)
    // ends a stop: the rows are read again where they are asked for next.
    void SetWatcher(std::function<bool(std::uint64_t row, std::uint64_t rows)> watcher);
    bool Stopped() const { return m_stopped; }

private:
    struct SBlock {
        std::size_t first = SIZE_MAX;
        std::vector<CStr> cells;  // date, time and text of each row
    };
    const SBlock& BlockOf(std::size_t row) const;

    std::int64_t m_start;
    SAuditTrailFiles m_files;
    // In pieces: growing, it never holds the places twice, as a vector moving them would.
    std::deque<std::uint64_t> m_places;
    // The two blocks read last: the one shown and the one before it.
    mutable SBlock m_blocks[2];
    mutable std::size_t m_newer = 0;
    std::function<bool(std::uint64_t, std::uint64_t)> m_watcher;
    mutable bool m_stopped = false;
    CStr m_empty;
};

// The texts of the index's column (0 date, 1 time, 2 text) for a strings column.
std::shared_ptr<IDataSetTexts> AuditTrailColumnTexts(std::shared_ptr<const CAuditTrailRowIndex> index, int column);
