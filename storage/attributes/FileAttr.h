#pragma once
// SFileAttr: one attribute of a data file as a plain value {id, text, kind}. It
// is an attribute in lists, a condition in include and exclude lists (kind 0),
// and an entry of the file manager's attribute-descriptor list, where the kind
// groups entries.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

// Attribute ids fixed across the program.
namespace FileAttrId {
constexpr std::uint16_t Identity = 0;        // creating program / registered identity
constexpr std::uint16_t FormatVersion = 1;   // "V01.00"
constexpr std::uint16_t ContentTag = 2;      // "Sample", "SampTube", "AdsProp", ...
constexpr std::uint16_t Status = 3;          // unsigned number as decimal text
constexpr std::uint16_t Description = 4;     // shown in file lists
constexpr std::uint16_t NotCached = 5;       // never taken into the attribute cache
constexpr std::uint16_t Mnemonic = 6;        // adsorptive files
constexpr std::uint16_t Dirty = 7;           // "Dirty" in one state of sample files
constexpr std::uint16_t OriginalIdentity = 8;  // identity kept when a document is converted
constexpr std::uint16_t SampleText = 9;      // a text of one of the sample's sections
constexpr std::uint16_t AdsorptiveNumber = 10;
constexpr std::uint16_t None = 0x7FFF;       // the id of a default element
}  // namespace FileAttrId

struct SFileAttr {
    std::uint16_t id = 0;
    CStr text;
    std::int32_t kind = 0;

    SFileAttr() = default;
    SFileAttr(std::uint16_t attributeId, const CStr& value, std::int32_t attributeKind = 0)
        : id(attributeId), text(value), kind(attributeKind) {}
    // A null text is taken as empty.
    SFileAttr(std::uint16_t attributeId, const wchar_t* value, std::int32_t attributeKind = 0)
        : id(attributeId), text(value), kind(attributeKind) {}
};

using FileAttrList = std::vector<SFileAttr>;
