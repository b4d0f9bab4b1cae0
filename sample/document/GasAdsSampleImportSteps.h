#pragma once
// Steps the sample's readers of older and foreign files share (GasAdsSampleImport*.cpp).

#include <functional>

#include "core/text/Str.h"

class CFileSpec;
class CGasAdsCollectedData;
class CGasAdsReportOpt;
class CGasAdsSample;
class CReportListBase;

namespace NSampleImport {

// A record the sections refused: the document back to its reset state, string 9700 naming
// the file appended to the error text; 0, the readers' failure answer.
int RefuseDamaged(CGasAdsSample& sample, CStr& errorText, const CFileSpec& file);

// The tail after the sample gave the collected data its analysis conditions: the points
// (load; true also when the record type brings none), reduced again with or without the
// thermal-transpiration correction, their per-report exclusions turned into the report
// options' ranges (forced). False when load refused the record's points.
bool TakeOldPoints(CGasAdsCollectedData& data, const CGasAdsReportOpt& options, const std::function<bool()>& load);

// The report types' options as they stood before the import handed them their older
// settings: put back when the import ends without Keep, so that a refused file leaves
// them as the reset document holds them.
class CKeptReportTypes {
public:
    explicit CKeptReportTypes(const CReportListBase& types);
    ~CKeptReportTypes();
    CKeptReportTypes(const CKeptReportTypes&) = delete;
    CKeptReportTypes& operator=(const CKeptReportTypes&) = delete;
    void Keep() { m_kept = true; }

private:
    const CReportListBase& m_types;
    bool m_kept = false;
};

// The format of the error text for a file that could not be read; of the file's path.
inline constexpr unsigned kUnreadableFileText = 3305;

// Texts for the user go into the error text on lines of their own.
void AppendLine(CStr& errorText, const CStr& line);
// The text of the format id with the file's path shortened to 54 characters, on a line.
void AppendFileText(CStr& errorText, unsigned formatId, const CFileSpec& file);

}  // namespace NSampleImport
