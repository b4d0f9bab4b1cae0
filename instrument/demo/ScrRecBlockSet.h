#pragma once
// The recording store of the simulated script channel: each recording keeps its rows in a
// ring of 1024-byte blocks, in the block format a real analyser returns on the script
// channels (header of five u16, then rows of elapsed milliseconds and n floats).

#include <cstdint>
#include <vector>

#include "instrument/link/TickStopwatch.h"

// The start of row `row` of a received block: 12 + (n + 1) * 4 * row bytes into it, n the
// block's values per row. The caller has checked the block holds the row.
const std::uint8_t* ScrRecBlockRow(const std::uint8_t* block, int row);

class CScrRecBlockSet {
public:
    static constexpr std::uint32_t kBlockSize = 1024;
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr int kMaxRecordings = 128;
    // The most values per row for which one row still fits a block.
    static constexpr int kMaxValues = 252;

    // What the script status reports of one recording.
    struct SStatus {
        std::uint16_t oldest = 0;
        std::uint16_t current = 0;
        std::uint16_t rows = 0;
    };

    explicit CScrRecBlockSet(int blockCount);

    // Splits the blocks evenly among count recordings (at most 128; 0 means none) when the
    // count changes, and resets them.
    void SetRecordingCount(int count);
    int GetRecordingCount() const { return static_cast<int>(m_recordings.size()); }
    // Clears every recording, restarts the stopwatch and turns recording on.
    void Restart();
    // Recording off; every current block counts as full.
    void Stop();
    // Clears the recordings and turns recording off.
    void Clear();
    bool IsRecording() const { return m_recording; }

    // Opens the recording's current block when it is unused. A recording number at or
    // above the count, or a row that cannot fit a block, starts nothing.
    void StartRecording(int recording, int values);
    // The next row's start, moving to the ring's next block when the current one is full;
    // null when not recording or the recording was not started.
    std::uint8_t* AppendRow(int recording);
    // Stamps the row with the elapsed milliseconds and counts it.
    void CommitRow(int recording);
    // A copy of block `block` (modulo the ring) cut after its last row; an unknown
    // recording gets the spare empty block.
    std::vector<std::uint8_t> CopyBlock(int recording, int block) const;
    SStatus GetStatus(int recording) const;
    // The values per row of a started recording (0 otherwise).
    int GetValues(int recording) const;
    // How many rows the recording's ring holds at most (0 when it was not started).
    int GetRingRows(int recording) const;
    bool IsChanged() const { return m_changed; }
    void ClearChanged() { m_changed = false; }

private:
    struct SRecording {
        int first = 0;
        int ringSize = 0;
        int current = 0;
        int oldest = 0;
        int values = 0;
        bool started = false;
    };
    std::uint8_t* Block(const SRecording& r, int index) { return m_blocks[r.first + index].data(); }
    const std::uint8_t* Block(const SRecording& r, int index) const { return m_blocks[r.first + index].data(); }
    void Reset();
    static int RowsPerBlock(int values) { return static_cast<int>((kBlockSize - kHeaderSize) / ((values + 1) * 4)); }

    std::vector<std::vector<std::uint8_t>> m_blocks;
    std::vector<SRecording> m_recordings;
    std::vector<std::uint8_t> m_spare = std::vector<std::uint8_t>(kHeaderSize, 0);
    bool m_recording = false;
    bool m_changed = false;
    CTickStopwatch m_stopwatch;
};
