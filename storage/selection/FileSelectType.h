#pragma once
// SFileSelectType: what a file selection looks like before it runs. A caller takes
// the record of a selection kind from the built-in table (GetFileSelectType),
// adjusts it with the setters and hands it to the file selector, which reads it.
//
// Kinds: 2, 15 and 16 save (the file need not exist), 13 picks a folder, the others
// open existing files; 15 and 16 are the save counterparts of 3 and 4. There is no
// kind 14.

#include <cstdint>

#include "core/text/Str.h"

struct SFileSelectType {
    // The kind that picks a folder.
    static constexpr std::int32_t kFolderKind = 13;

    std::int32_t kind = 1;
    std::int32_t templateId = 0;  // the program's own dialog, when that dialog is shown
    CStr title;                   // empty: the dialog's default title
    CStr buttonText;              // the accept button
    CStr destinationPattern;      // handed to the report destination (withDestination)
    CStr filePattern;             // offered when the directory record gives none
    std::uint8_t withDestination = 0;       // a report-destination choice follows
    std::uint8_t withNameField = 0;         // name edit 1430
    std::uint8_t withDescriptionField = 0;  // description edit 1456, label 1458
    std::uint8_t withStatusFilter = 0;      // status combo 1433
    std::uint8_t withDirectoryField = 0;    // directory field 1437
    std::uint8_t withExportChoice = 0;      // combo 1449, label 1455
    std::uint8_t multiSelect = 0;
    std::uint8_t mustExist = 0;             // chosen files and folders must exist
    std::uint8_t allowOverwrite = 0;        // a save kind may choose an existing file
    std::uint8_t withColumn5 = 0;
    std::uint8_t withColumn6 = 0;
    std::int32_t anyIdentity = 0;  // non-zero: any file identity passes the file dialog

    void LoadTitle(unsigned int stringId) { title = CStr(stringId); }
    void SetTitle(const CStr& text) { title = text; }
    void LoadButtonText(unsigned int stringId) { buttonText = CStr(stringId); }
    void SetFilter(const CStr& pattern) { destinationPattern = pattern; }
    void SetSecondFilter(const CStr& pattern) { filePattern = pattern; }
    void SetReportDestination(std::uint8_t on) { withDestination = on; }
    void SetDescriptionField(std::uint8_t on) { withDescriptionField = on; }
    void SetMultiSelect(std::uint8_t on) { multiSelect = on; }
    void SetMustExist(std::uint8_t on) { mustExist = on; }
    void SetColumn5(std::uint8_t on) { withColumn5 = on; }
    void SetColumn6(std::uint8_t on) { withColumn6 = on; }
    void SetAnyIdentity(std::int32_t any) { anyIdentity = any; }
    bool IsMultiSelect() const { return multiSelect != 0; }
};

// Copies the first row of the kind (the kind-1 row for a kind the table lacks) into
// type. An empty destination pattern of the table comes out as "*.RPT", an empty file
// pattern as "*.*". With restricted accounts on (option flag 8), kinds 4 and 16 must
// exist exactly when the user's account type is 0, and kinds 3, 4, 15 and 16 may not
// overwrite.
void GetFileSelectType(SFileSelectType& type, std::int32_t kind);
