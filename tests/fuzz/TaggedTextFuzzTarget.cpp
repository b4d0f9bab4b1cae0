#include "tests/fuzz/TaggedTextFuzzTarget.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "core/CoreLibrary.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "logs/eventlog/TaggedText.h"

namespace {

class CReader {
public:
    CReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Take(void* out, std::size_t n)
    {
        if (m_size - m_pos < n)
            return false;
        std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    bool AtEnd() const { return m_pos >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

std::shared_ptr<CInstConfig4810> Analyser()
{
    static const auto config = [] {
        auto made = std::make_shared<CInstConfig4810>(1);
        made->SetInletName(0, u"N2");
        made->SetInletName(2, u"He");
        return made;
    }();
    return config;
}

std::string Bytes(std::uint16_t code, const std::vector<float>& values, std::uint8_t flags, const std::string& items)
{
    std::string bytes;
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(values.size());
    for (float value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    bytes += static_cast<char>(flags);
    return bytes + items;
}

std::string ValueItem(double value)
{
    std::string item(1, '\x01');
    item.append(reinterpret_cast<const char*>(&value), sizeof value);
    return item;
}

}  // namespace

int FuzzTaggedText(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        RegisterCoreLibrary();
        RegisterAnalyserLogTexts();
        return true;
    }();
    static_cast<void>(ready);

    CReader reader(data, size);
    std::uint16_t code = 0;
    std::uint8_t count = 0;
    std::uint8_t flags = 0;
    if (!reader.Take(&code, sizeof code) || !reader.Take(&count, 1))
        return 0;
    std::vector<float> floats;
    for (int i = 0; i < count % 9; ++i) {
        float value = 0;
        if (!reader.Take(&value, sizeof value))
            return 0;
        floats.push_back(value);
    }
    reader.Take(&flags, 1);
    CTaggedText::Items items;
    while (!reader.AtEnd()) {
        std::uint8_t kind = 0;
        reader.Take(&kind, 1);
        if (kind & 1) {
            double value = 0;
            if (!reader.Take(&value, sizeof value))
                break;
            items.push_back(CTaggedText::CItem::Value(value));
        } else {
            std::uint8_t length = 0;
            std::string text(255, '\0');
            if (!reader.Take(&length, 1) || !reader.Take(text.data(), length))
                break;
            text.resize(length);
            items.push_back(CTaggedText::CItem::Text(CStr::FromUtf8(text)));
        }
    }

    const std::shared_ptr<const CInstConfigBase> config = (flags & 1) ? Analyser() : nullptr;
    const CStr once = MakeLogText(code, static_cast<std::uint16_t>(floats.size()), floats.data(), config);
    if (once != MakeLogText(code, static_cast<std::uint16_t>(floats.size()), floats.data(), config))
        std::abort();
    const CTaggedText fromItems(code, items, config.get());
    if (fromItems.GetItems() != items)
        std::abort();
    if (CTaggedText(code, items, config.get()).GetText() != fromItems.GetText())
        std::abort();
    // A code outside every range has no text, from values or items alike.
    if (CTaggedText::StringIdOf(code) == 0 && (!once.IsEmpty() || !fromItems.GetText().IsEmpty()))
        std::abort();
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeTaggedTextSeeds()
{
    return {
        {"seed-degas-port", Bytes(1000, {3.0f}, 0, "")},
        {"seed-gas-inlet", Bytes(1008, {1.0f, 2.0f}, 1, "")},
        {"seed-gas-inlet-no-config", Bytes(1008, {1.0f, 2.0f}, 0, "")},
        {"seed-pressure-and-unit", Bytes(1110, {1.5f, 12.0f}, 0, ValueItem(1.5) + ValueItem(12.0))},
        {"seed-seconds-nan", Bytes(1106, {std::numeric_limits<float>::quiet_NaN()}, 0,
                                   ValueItem(std::numeric_limits<double>::infinity()))},
        {"seed-text-items", Bytes(243, {}, 1, std::string("\x00\x02He\x01", 4) + std::string(8, '\x7f'))},
        {"seed-out-of-range", Bytes(29, {1.0f}, 1, ValueItem(-1e300))},
        {"seed-too-few-values", Bytes(221, {2.0f}, 0, "")},
    };
}
