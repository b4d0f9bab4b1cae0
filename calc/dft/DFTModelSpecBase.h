#pragma once
// The header of a DFT kernel: what the kernel was computed for (adsorptive, bath
// temperature, pore geometry and method) and under which name lists show it. The
// kernel file begins with it; the stored model specification and the model library
// reuse it.

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "core/text/Str.h"

class CXmlElementWriter;
namespace pugi {
class xml_node;
}

enum EDFTCategory : std::int32_t { DFTCategoryPorosity = 0, DFTCategorySurfaceEnergy = 1 };
enum EDFTType : std::int32_t { DFTTypeDFT = 0, DFTTypeClassical = 1 };
enum EDFTGeometry : std::int32_t { DFTGeometrySlit = 0, DFTGeometryCylinder = 1 };

// Which kind of kernel file a library entry was read from.
enum EDFTFileKind : std::int32_t { DFTFileNone = 0, DFTFileDF2 = 1, DFTFileDF3 = 2 };

class CDFTModelSpecBase {
public:
    CDFTModelSpecBase();
    // Reads the version byte and the header (not the kernel) of the file at path;
    // valid tells whether that worked.
    explicit CDFTModelSpecBase(const CStr& path);
    CDFTModelSpecBase(const CDFTModelSpecBase&) = default;
    CDFTModelSpecBase& operator=(const CDFTModelSpecBase&) = default;
    ~CDFTModelSpecBase() = default;

    // Category, method, geometry, temperature and the four texts in the kernel-file
    // form of that version (fixed ANSI fields below version 2); true when the stream
    // has not failed.
    bool ReadHeader(std::istream& in, unsigned version);
    void WriteHeader(std::ostream& out) const;
    // Everything but the path back to nothing.
    void Clear();
    void Set(std::int32_t category, std::int32_t dftType, std::int32_t geometry, double temperature, const CStr& gas,
             const CStr& identifier);

    bool IsSameKind(const CDFTModelSpecBase& other) const;
    bool IsSameModel(const CDFTModelSpecBase& other) const;
    bool IsGas(const CStr& gas) const;
    // Within 2 K of the bath temperature (both bounds excluded).
    bool IsNearTemperature(double temperature) const;

    // <dftModelSpec><type>role</type> the three select lists, the four texts and the
    // bath temperature </dftModelSpec>
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node parent, std::string_view role) const;

    std::int32_t GetCategory() const { return m_category; }
    std::int32_t GetDFTType() const { return m_dftType; }
    std::int32_t GetGeometry() const { return m_geometry; }
    const CStr& GetGas() const { return m_gas; }
    const CStr& GetIdentifier() const { return m_identifier; }
    const CStr& GetTypeText() const { return m_type; }
    const CStr& GetDescription() const { return m_description; }
    double GetTemperature() const { return m_temperature; }
    std::int32_t GetFileKind() const { return m_fileKind; }
    const CStr& GetPath() const { return m_path; }
    bool IsValidHeader() const { return m_valid; }

    // Single members, for the model editor, which changes the kind and takes a model's
    // texts and temperature one by one.
    void SetDFTType(std::int32_t dftType) { m_dftType = dftType; }
    void SetGeometry(std::int32_t geometry) { m_geometry = geometry; }
    void SetGas(const CStr& gas) { m_gas = gas; }
    void SetIdentifier(const CStr& identifier) { m_identifier = identifier; }
    void SetTemperature(double temperature) { m_temperature = temperature; }
    void SetFileKind(std::int32_t kind) { m_fileKind = kind; }
    void SetPath(const CStr& path) { m_path = path; }
    void SetValidHeader(bool valid) { m_valid = valid; }
    void SetTypeText(const CStr& text) { m_type = text; }
    void SetDescription(const CStr& text) { m_description = text; }

    // Stored sizes of the four texts.
    std::size_t GetTextsStreamSize() const;

private:
    friend void RegisterDFTModelSpecMetadata();

    std::int32_t m_category = DFTCategoryPorosity;
    std::int32_t m_dftType = DFTTypeDFT;
    std::int32_t m_geometry = DFTGeometrySlit;
    CStr m_gas;
    CStr m_identifier;
    CStr m_type;
    CStr m_description;
    double m_temperature = 0.0;
    std::int32_t m_fileKind = DFTFileNone;
    CStr m_path;
    bool m_valid = false;
};
