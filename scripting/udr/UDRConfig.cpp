/*
 * Sets, measures, reads and writes the stored form of one report configuration. Reading and
 * writing must keep the same field order, and GetStoredSize must match the two.
 */
#include "scripting/udr/UDRConfig.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace NGasAds {

namespace {
// Version byte, enabled, overlays, script id.
constexpr std::size_t kConfigFixedStoredSize = 11;
}  // namespace

SUDRConfig::SUDRConfig() { SetDefaults(); }

bool SUDRConfig::HasDefaultTitle() const { return title == CStr(kDefaultTitleText); }

void SUDRConfig::SetDefaults()
{
    enabled = 0;
    overlays = 0;
    selected = 0;
    scriptId = 0;
    title = CStr(kDefaultTitleText);
    range.SetDefaults();
}

// The fixed part is 1 + 4 + 2 + 4 = 11 bytes; ReadBody and WriteBody leave the version byte to
// their caller.
std::size_t SUDRConfig::GetStoredSize() const
{
    return kConfigFixedStoredSize + static_cast<std::size_t>(title.GetStreamSize()) + range.GetStoredSize();
}

// On failure the fields read so far keep their new values.
std::uint16_t SUDRConfig::ReadBody(std::istream& in)
{
    selected = 0;
    ReadLE(in, enabled);
    ReadLE(in, overlays);
    ReadLE(in, scriptId);
    if (!in)
        return 0;
    title.Read(in);
    if (!in || !range.Read(in))
        return 0;
    return StreamOk(in);
}

std::uint16_t SUDRConfig::WriteBody(std::ostream& out) const
{
    WriteLE(out, enabled);
    WriteLE(out, overlays);
    WriteLE(out, scriptId);
    title.Write(out);
    range.Write(out);
    return StreamOk(out);
}

}  // namespace NGasAds
