/*
 * Reads, writes, compares and exports the header that identifies a kernel. ReadHeader and
 * WriteHeader share one field order, and both leave the version byte to their caller. The
 * comparisons build on each other: the same model means the same kind plus the same identifier.
 */
#include "calc/dft/DFTModelSpecBase.h"

#include <fstream>
#include <pugixml.hpp>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/xml/XmlElementWriter.h"

namespace {

// Widths of the fixed ANSI text fields of version-1 headers: gas, identifier, type, description.
constexpr int kAnsiWidths[4] = {4, 40, 40, 128};

}  // namespace

CDFTModelSpecBase::CDFTModelSpecBase() = default;

// The path is kept even when the file cannot be opened or read; only the valid flag tells the
// difference.
CDFTModelSpecBase::CDFTModelSpecBase(const CStr& path) : m_path(path), m_valid(true)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in) {
        m_valid = false;
        return;
    }
    std::uint8_t version = 0;
    ReadLE(in, version);
    m_valid = ReadHeader(in, version);
}

// Fields are overwritten as they are read, so after a false result the contents may be partly
// replaced. The valid flag, path and file kind are left to the caller.
bool CDFTModelSpecBase::ReadHeader(std::istream& in, unsigned version)
{
    std::uint16_t category = 0;
    std::uint16_t dftType = 0;
    std::uint16_t geometry = 0;
    // The choices are stored in 16 bits but held in 32-bit members, hence the local variables.
    ReadLE(in, category);
    ReadLE(in, dftType);
    ReadLE(in, geometry);
    ReadLE(in, m_temperature);
    m_category = category;
    m_dftType = dftType;
    m_geometry = geometry;
    // This order must match both kAnsiWidths and WriteHeader.
    CStr* texts[4] = {&m_gas, &m_identifier, &m_type, &m_description};
    for (int i = 0; i < 4; ++i) {
        if (version < 2)
            texts[i]->ReadAnsi(in, kAnsiWidths[i]);
        else
            texts[i]->Read(in);
    }
    return !in.fail();
}

// The texts are written only in the form that ReadHeader expects from version 2 on, so the data
// must be stored under such a version.
void CDFTModelSpecBase::WriteHeader(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint16_t>(m_category));
    WriteLE(out, static_cast<std::uint16_t>(m_dftType));
    WriteLE(out, static_cast<std::uint16_t>(m_geometry));
    WriteLE(out, m_temperature);
    m_gas.Write(out);
    m_identifier.Write(out);
    m_type.Write(out);
    m_description.Write(out);
}

std::size_t CDFTModelSpecBase::GetTextsStreamSize() const
{
    return static_cast<std::size_t>(m_gas.GetStreamSize() + m_identifier.GetStreamSize() + m_type.GetStreamSize() +
                                    m_description.GetStreamSize());
}

void CDFTModelSpecBase::Clear()
{
    m_category = DFTCategoryPorosity;
    m_dftType = DFTTypeDFT;
    m_geometry = DFTGeometrySlit;
    m_fileKind = DFTFileNone;
    m_temperature = 0.0;
    m_valid = false;
    m_gas.Empty();
    m_identifier.Empty();
    m_type.Empty();
    m_description.Empty();
}

void CDFTModelSpecBase::Set(std::int32_t category, std::int32_t dftType, std::int32_t geometry, double temperature,
                            const CStr& gas, const CStr& identifier)
{
    // Clearing first keeps the type text, description, file kind and valid flag of a previous
    // model from surviving next to the new values.
    Clear();
    m_category = category;
    m_dftType = dftType;
    m_geometry = geometry;
    m_temperature = temperature;
    m_gas = gas;
    m_identifier = identifier;
}

bool CDFTModelSpecBase::IsSameKind(const CDFTModelSpecBase& other) const
{
    return m_category == other.m_category && m_dftType == other.m_dftType && m_geometry == other.m_geometry;
}

// Gas and temperature are not compared, so two kernels that differ only in these count as the same
// model.
bool CDFTModelSpecBase::IsSameModel(const CDFTModelSpecBase& other) const
{
    return IsSameKind(other) && m_identifier.CompareNoCase(other.m_identifier) == 0;
}

bool CDFTModelSpecBase::IsGas(const CStr& gas) const
{
    return m_gas.CompareNoCase(gas) == 0;
}

bool CDFTModelSpecBase::IsNearTemperature(double temperature) const
{
    // A kernel for 77.35 K accepts temperatures above 75.35 and below 79.35.
    return m_temperature - 2.0 < temperature && temperature < m_temperature + 2.0;
}

void CDFTModelSpecBase::WriteXml(CXmlElementWriter& writer, pugi::xml_node parent, std::string_view role) const
{
    pugi::xml_node spec = writer.AddTypedElement(parent, "dftModelSpec", role);
    // Without an element to fill, nothing further is written.
    if (!spec)
        return;
    struct SChoice {
        const char* list;
        std::int32_t value;
        const char* ids[2];
        const char* texts[2];
    };
    // The position in ids and texts is the enumeration value, so the pairs must follow the order
    // of the enums: geometry 1 selects "cyl". A value other than 0 or 1 leaves both items of its
    // list unselected.
    const SChoice choices[] = {
        {"category", m_category, {"sa", "se"}, {"Porosity", "SurfaceEnergy"}},
        {"dfttype", m_dftType, {"dft", "cls"}, {"DFT", "Classical"}},
        {"geometry", m_geometry, {"slit", "cyl"}, {"Slit", "Cylinder"}},
    };
    for (const SChoice& choice : choices) {
        pugi::xml_node list = writer.AddSelectList(spec, choice.list);
        for (int i = 0; i < 2; ++i)
            writer.AddSelectItem(list, choice.ids[i], std::string_view(choice.texts[i]), choice.value == i);
    }
    writer.AddStringValue(spec, "gas", m_gas);
    writer.AddStringValue(spec, "identifier", m_identifier);
    writer.AddStringValue(spec, "type", m_type);
    writer.AddStringValue(spec, "description", m_description);
    pugi::xml_node temperature = spec.append_child("bathTemperature");
    temperature.append_child("type").text().set("float");
    temperature.append_child("value").text().set(FormatXmlNumber(m_temperature).c_str());
}
