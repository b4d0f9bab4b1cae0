/*
 * Owns the samples of the twelve ports and turns them into one stored record and back. A sample
 * writes and reads its own versioned part, while the array adds the words around it. A port number
 * outside 0 to 11 reads as an empty port and is ignored when set.
 */
#include "operation/degas/DegasSampleArray.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "operation/degas/DegasSample.h"

namespace {
// Stored bytes of one port without its sample: the present word and endKind.
constexpr std::size_t kPortStoredSize = 4;
}  // namespace

CDegasSampleArray::CDegasSampleArray(CDegasSystem* owner, CFileManager* files) : m_owner(owner), m_files(files) {}

CDegasSampleArray::~CDegasSampleArray() = default;

void CDegasSampleArray::SetSample(int port, std::unique_ptr<CDegasSample> sample)
{
    if (!IsPort(port))
        return;
    m_sample[port] = std::move(sample);
    // The end kind belongs to the former sample's run, so it does not pass to the new one.
    m_endKind[port] = 0;
}

CDegasSample* CDegasSampleArray::GetSample(int port) const { return IsPort(port) ? m_sample[port].get() : nullptr; }

std::uint16_t CDegasSampleArray::GetEndKind(int port) const { return IsPort(port) ? m_endKind[port] : 0; }

void CDegasSampleArray::SetEndKind(int port, std::uint16_t kind)
{
    if (IsPort(port))
        m_endKind[port] = kind;
}

void CDegasSampleArray::SetDefaults()
{
    for (auto& sample : m_sample)
        sample.reset();
    m_endKind.fill(0);
}

std::size_t CDegasSampleArray::GetStoredSize() const
{
    // Starts with the version byte: twelve empty ports make 1 + 12 * 4 = 49 bytes.
    std::size_t size = 1;
    for (const auto& sample : m_sample)
        size += kPortStoredSize + (sample ? sample->GetStoredSize() : 0);
    return size;
}

std::uint16_t CDegasSampleArray::ReadBody(std::istream& in)
{
    const bool withEndKinds = GetVersionMember() >= 2;
    for (int port = 0; port < kPorts && in.good(); ++port) {
        std::uint16_t present = 0;
        if (!ReadLE(in, present))
            break;
        if (present != 0 && in.good()) {
            // SetSample clears endKind, so the sample must be in place before its stored endKind
            // is read below.
            SetSample(port, std::make_unique<CDegasSample>(m_files));
            m_sample[port]->Read(in);
        }
        if (withEndKinds) {
            std::uint16_t kind = 0;
            if (ReadLE(in, kind))
                m_endKind[port] = kind;
        }
    }
    // The samples' own read results are not used; the state of the stream decides.
    return in.good() ? 1 : 0;
}

std::uint16_t CDegasSampleArray::WriteBody(std::ostream& out) const
{
    for (int port = 0; port < kPorts; ++port) {
        const CDegasSample* sample = m_sample[port].get();
        WriteLE<std::uint16_t>(out, sample != nullptr ? 1 : 0);
        if (sample != nullptr)
            sample->Write(out);
        WriteLE(out, m_endKind[port]);
    }
    return StreamOk(out);
}
