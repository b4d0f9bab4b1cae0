#pragma once
// The four report types over the BJH options: BJH adsorption (106) and desorption
// (107), Dollimore-Heal adsorption (120) and desorption (121). Each answers its own
// constants and makes its own kind again; the rest is CBJHBaseReportType's.

#include "reports/poresize/BJHBaseReportType.h"

class CBJHAdReportType : public CBJHBaseReportType {
public:
    static const SBJHTypeConstants kConstants;
    CBJHAdReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CBJHAdReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    CReportType* CreateInstance(CCoordSubset* owner) const override;
};

class CBJHDesReportType : public CBJHBaseReportType {
public:
    static const SBJHTypeConstants kConstants;
    CBJHDesReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CBJHDesReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    CReportType* CreateInstance(CCoordSubset* owner) const override;
};

class CDHAdReportType : public CBJHBaseReportType {
public:
    static const SBJHTypeConstants kConstants;
    CDHAdReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CDHAdReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    CReportType* CreateInstance(CCoordSubset* owner) const override;
};

class CDHDesReportType : public CBJHBaseReportType {
public:
    static const SBJHTypeConstants kConstants;
    CDHDesReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CDHDesReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    CReportType* CreateInstance(CCoordSubset* owner) const override;
};

// Registers the member descriptions of the column choice, the options and the four
// report types. Once at start-up.
void RegisterBJHReportTypeDescriptions();
