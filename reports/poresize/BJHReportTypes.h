#pragma once
// The four report types over the BJH options: BJH adsorption (106) and desorption
// (107), Dollimore-Heal adsorption (120) and desorption (121). Each answers its own
// constants and makes its own kind again; the rest is CBJHBaseReportType's.

#include "reports/poresize/BJHBaseReportType.h"

// What the four have in common: the constructors, which open the section once every
// member is built (so the section's read reaches the options), and the making of a
// new one of the same kind.
template <class Self>
class TBJHReportType : public CBJHBaseReportType {
public:
    TBJHReportType(CCoordSubset* owner, std::uint32_t optionIndex)
        : CBJHBaseReportType(Self::kConstants, owner, optionIndex)
    {
        Open();
    }
    TBJHReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
        : CBJHBaseReportType(Self::kConstants, hub, spec, codeMode, optionIndex)
    {
        Open();
    }
    CReportType* CreateInstance(CCoordSubset* owner) const override { return new Self(owner, GetOptionIndex()); }
};

class CBJHAdReportType : public TBJHReportType<CBJHAdReportType> {
public:
    static const SBJHTypeConstants kConstants;
    using TBJHReportType::TBJHReportType;
};

class CBJHDesReportType : public TBJHReportType<CBJHDesReportType> {
public:
    static const SBJHTypeConstants kConstants;
    using TBJHReportType::TBJHReportType;
};

class CDHAdReportType : public TBJHReportType<CDHAdReportType> {
public:
    static const SBJHTypeConstants kConstants;
    using TBJHReportType::TBJHReportType;
};

class CDHDesReportType : public TBJHReportType<CDHDesReportType> {
public:
    static const SBJHTypeConstants kConstants;
    using TBJHReportType::TBJHReportType;
};

// Registers the member descriptions of the column choice, the options and the four
// report types. Once at start-up.
void RegisterBJHReportTypeDescriptions();
