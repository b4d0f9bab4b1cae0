/*
 * Keeps recorded rows in a fixed pool of blocks, shared out as one equal ring per recording. Rows
 * are taken only between Restart and Stop or Clear, and only for a recording that StartRecording
 * has opened. A row takes two calls: AppendRow finds its place, moving on when the current block
 * is full, and CommitRow stamps and counts it. A ring that has filled up overwrites its oldest
 * block.
 */
#include "instrument/demo/ScrRecBlockSet.h"

#include <algorithm>
#include <cstring>

#include "scripts/records/LittleEndianBytes.h"

namespace {

constexpr std::uint32_t kNumberAt = 0;
constexpr std::uint32_t kValuesAt = 2;
constexpr std::uint32_t kFullAt = 4;
constexpr std::uint32_t kSequenceAt = 6;
constexpr std::uint32_t kRowsAt = 8;

std::uint16_t Field(const std::uint8_t* block, std::uint32_t at) { return LoadLE<std::uint16_t>(block + at); }

void InitBlock(std::uint8_t* block, int recording, int values, std::uint16_t sequence) {
    std::memset(block, 0, CScrRecBlockSet::kBlockSize);
    StoreLE<std::uint16_t>(block + kNumberAt, static_cast<std::uint16_t>(recording));
    StoreLE<std::uint16_t>(block + kValuesAt, static_cast<std::uint16_t>(values));
    StoreLE<std::uint16_t>(block + kSequenceAt, sequence);
}

} // namespace

// Takes the value count from the block's own header, so it works on a copy too. A row is a 4-byte
// time and its values: with 2 values, row 5 starts 60 bytes past the header. The caller must keep
// row within the block's row count.
const std::uint8_t* ScrRecBlockRow(const std::uint8_t* block, int row) {
    const std::uint32_t values = LoadLE<std::uint16_t>(block + kValuesAt);
    return block + CScrRecBlockSet::kHeaderSize + (values + 1) * 4 * static_cast<std::uint32_t>(row);
}

CScrRecBlockSet::CScrRecBlockSet(int blockCount)
    : m_blocks(static_cast<std::size_t>(std::max(blockCount, 0)), std::vector<std::uint8_t>(kBlockSize, 0)) {}

void CScrRecBlockSet::SetRecordingCount(int count) {
    // No more recordings than blocks, so each ring has at least one block and the modulo in
    // AppendRow never divides by zero.
    count = std::clamp(count, 0, std::min(kMaxRecordings, static_cast<int>(m_blocks.size())));
    if (count == GetRecordingCount()) return;
    m_recordings.assign(static_cast<std::size_t>(count), SRecording{});
    // 256 blocks for 3 recordings give rings of 85, starting at blocks 0, 85 and 170; block 255 is
    // left over.
    const int ring = count == 0 ? 0 : static_cast<int>(m_blocks.size()) / count;
    for (int i = 0; i < count; ++i) {
        m_recordings[i].first = i * ring;
        m_recordings[i].ringSize = ring;
    }
    Reset();
}

void CScrRecBlockSet::Reset() {
    for (SRecording& r : m_recordings) {
        r.current = r.oldest = r.values = 0;
        r.started = false;
        for (int b = 0; b < r.ringSize; ++b) std::memset(Block(r, b), 0, kBlockSize);
    }
    m_changed = true;
}

void CScrRecBlockSet::Restart() {
    Reset();
    m_stopwatch.Restart();
    m_recording = true;
}

void CScrRecBlockSet::Stop() {
    m_recording = false;
    // The current block is closed even when partly filled; its row count still tells how many rows
    // are valid.
    for (SRecording& r : m_recordings)
        if (r.started) StoreLE<std::uint16_t>(Block(r, r.current) + kFullAt, 1);
    m_changed = true;
}

void CScrRecBlockSet::Clear() {
    Reset();
    m_recording = false;
}

void CScrRecBlockSet::StartRecording(int recording, int values) {
    if (recording < 0 || recording >= GetRecordingCount() || values < 0 || values > kMaxValues) return;
    SRecording& r = m_recordings[recording];
    // A second start would otherwise wipe the current block's rows.
    if (r.started) return;
    r.started = true;
    r.values = values;
    InitBlock(Block(r, r.current), recording, values, 0);
    m_changed = true;
}

std::uint8_t* CScrRecBlockSet::AppendRow(int recording) {
    if (!m_recording || recording < 0 || recording >= GetRecordingCount()) return nullptr;
    SRecording& r = m_recordings[recording];
    if (!r.started) return nullptr;
    std::uint8_t* block = Block(r, r.current);
    // A full block stays current until another row needs space. In a ring of 3 with oldest 0 and
    // current 2, that row moves current to 0, which pushes oldest on to 1. The sequence number
    // goes up by one per block and wraps after 65535.
    if (Field(block, kFullAt) != 0) {
        const std::uint16_t sequence = static_cast<std::uint16_t>(Field(block, kSequenceAt) + 1);
        r.current = (r.current + 1) % r.ringSize;
        if (r.current == r.oldest) r.oldest = (r.oldest + 1) % r.ringSize;
        block = Block(r, r.current);
        InitBlock(block, recording, r.values, sequence);
    }
    return block + kHeaderSize + (r.values + 1) * 4 * Field(block, kRowsAt);
}

void CScrRecBlockSet::CommitRow(int recording) {
    if (!m_recording || recording < 0 || recording >= GetRecordingCount()) return;
    SRecording& r = m_recordings[recording];
    if (!r.started) return;
    std::uint8_t* block = Block(r, r.current);
    const std::uint16_t rows = Field(block, kRowsAt);
    if (Field(block, kFullAt) != 0) return;
    // The time is that of the commit, and overwrites whatever the caller put in the row's first 4
    // bytes.
    StoreLE<std::uint32_t>(block + kHeaderSize + (r.values + 1) * 4 * rows, m_stopwatch.Elapsed());
    StoreLE<std::uint16_t>(block + kRowsAt, static_cast<std::uint16_t>(rows + 1));
    if (rows + 1 >= RowsPerBlock(r.values)) StoreLE<std::uint16_t>(block + kFullAt, 1);
    m_changed = true;
}

std::vector<std::uint8_t> CScrRecBlockSet::CopyBlock(int recording, int block) const {
    if (recording < 0 || recording >= GetRecordingCount() || m_recordings[recording].ringSize == 0) return m_spare;
    const SRecording& r = m_recordings[recording];
    // The remainder of a negative number is negative in C++, hence the second step: in a ring of
    // 85, block -1 becomes 84 and block 85 becomes 0.
    const std::uint8_t* at = Block(r, ((block % r.ringSize) + r.ringSize) % r.ringSize);
    const std::uint32_t values = Field(at, kValuesAt);
    // Only the used part is copied: 10 rows of 2 values give (10 * 3 + 3) * 4 = 132 bytes, the 3
    // being the header's words.
    const std::uint32_t length = std::min<std::uint32_t>((Field(at, kRowsAt) * (values + 1) + 3) * 4, kBlockSize);
    return std::vector<std::uint8_t>(at, at + length);
}

CScrRecBlockSet::SStatus CScrRecBlockSet::GetStatus(int recording) const {
    SStatus status;
    if (recording < 0 || recording >= GetRecordingCount()) return status;
    const SRecording& r = m_recordings[recording];
    status.oldest = static_cast<std::uint16_t>(r.oldest);
    status.current = static_cast<std::uint16_t>(r.current);
    status.rows = r.ringSize == 0 ? 0 : Field(Block(r, r.current), kRowsAt);
    return status;
}

int CScrRecBlockSet::GetRingRows(int recording) const {
    if (recording < 0 || recording >= GetRecordingCount() || !m_recordings[recording].started) return 0;
    const SRecording& r = m_recordings[recording];
    // The ring's capacity, not the rows it holds now: moving on to a reused block discards that
    // block's old rows.
    return r.ringSize * RowsPerBlock(r.values);
}

int CScrRecBlockSet::GetValues(int recording) const {
    if (recording < 0 || recording >= GetRecordingCount() || !m_recordings[recording].started) return 0;
    return m_recordings[recording].values;
}
