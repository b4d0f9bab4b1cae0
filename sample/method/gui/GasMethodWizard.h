#pragma once
// CGasMethodWizard: the gas-adsorption method wizard. Its pages, its check list and its
// finishing are made with the wizard itself; here are the two operations its pages
// use: where the new method goes, and fixing the frame to a page's size.

#include <cstdint>

#include "sample/method/gui/MethodWizard.h"

class CFileSpec;
class CVXFormView;

class CGasMethodWizard : public CMethodWizard {
public:
    explicit CGasMethodWizard(std::uint16_t typeId) : m_typeId(typeId) {}

    // False (after warning 3084) when no folder for methods is known.
    bool MakeNewMethodFileSpec(CFileSpec& spec) const;
    // The frame shows exactly the page and cannot be resized or maximised; it moves to
    // the top-left corner of the window area.
    void FitFrameToPage(CVXFormView* page);

    std::uint16_t GetTypeId() const { return m_typeId; }

private:
    std::uint16_t m_typeId;
};
