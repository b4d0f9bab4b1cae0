#pragma once
// CGasAdsFreespaceEditor: the page of the analysis conditions on which the user chooses
// how the free space is obtained and sets the values that way needs. It edits the
// free-space block of the conditions in place. Three layouts by the analyser model:
// 5279 (cold value as a small offset, eight types), 5491 (preset values, eight types) and
// 5294 (five types, with the preset pair); each field is made only where the layout has its
// control.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CFileSpec;
class CGasAdsFreespace;
class CSubsetOptions;
class CVXRadioField;
class Hub;

class CGasAdsFreespaceEditor : public CVXIEditor {
public:
    static constexpr unsigned int kOffsetTemplate = 5279;
    static constexpr unsigned int kPresetTemplate = 5491;
    static constexpr unsigned int kPlainTemplate = 5294;
    static constexpr int kFirstTypeButton = 11521;
    static constexpr int kLastTypeButton = 11528;
    static constexpr int kFiveTypesLastButton = 11525;
    // The cold value as a small offset (flag 1031) is held to this size.
    static constexpr double kOffsetLimit = 10.0;

    // The layout the document's flags choose: 1031, else 1043, else the plain one.
    static unsigned int TemplateFor(const CSubsetOptions& flags);

    // Over the block (which must outlive the page) under the document's flags; the
    // template is TemplateFor(flags). Asks the hub for the lock mask when made.
    CGasAdsFreespaceEditor(CGasAdsFreespace& block, const CSubsetOptions& flags, CVXViewFrame* frame, Hub* hub,
                           const CFileSpec& file);
    ~CGasAdsFreespaceEditor() override;

    CVXRadioField* GetTypeGroup() const { return m_types; }
    // The mask with which the fields follow the lock mask: 5 with option 7178, else 7.
    std::uint16_t GetUpdateMask() const { return m_updateMask; }

private:
    void AddTypeFields(const CSubsetOptions& flags);
    void AddMeasuringFields();
    void AddPresetFields();
    bool HasControl(int controlId) const;
    // Adds the field, registered for the lock mask; returns it.
    template <class Field>
    Field* AddRegistered(Field* field);

    CGasAdsFreespace& m_block;
    CVXRadioField* m_types = nullptr;
    std::uint16_t m_updateMask = 7;
};
