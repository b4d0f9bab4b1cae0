#pragma once
// While a gathering is alive, the errors the subset files meet (a block that does not
// match its directory, a file cut short...) are kept in it instead of each showing a
// box of its own; the innermost gathering takes them. A document that reads many items
// says once what could not be read, and a window's callback (a file list's filter, a
// paint) reads files without ever showing a modal box from inside it.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"

class CFileErrorGathering {
public:
    struct SError {
        int code = 0;
        CFileSpec file;
        std::uint16_t block = 0;  // the block being read when it came; 0: none
    };

    CFileErrorGathering();
    ~CFileErrorGathering();
    CFileErrorGathering(const CFileErrorGathering&) = delete;
    CFileErrorGathering& operator=(const CFileErrorGathering&) = delete;

    // The innermost gathering alive, or null: errors are then shown as they come.
    static CFileErrorGathering* Current();

    void Add(int code, const CFileSpec& file, std::uint16_t block = 0);
    const std::vector<SError>& GetErrors() const { return m_errors; }
    bool IsEmpty() const { return m_errors.empty(); }
    // Stops gathering: later errors go to the enclosing gathering, or are shown.
    void End();
    // Shows the first error as a file error is shown (once, however many were gathered);
    // one met in the file's own list entry (its attribute block) says so in those words.
    void ShowFirst() const;
    // Whether every error gathered came while the block was read.
    bool AllAbout(std::uint16_t block) const;

private:
    CFileErrorGathering* m_outer = nullptr;
    bool m_active = false;
    std::vector<SError> m_errors;
};
