// One choice, one group: an automatic radio button without a group start belongs to the choice
// of the radio button before it, and the dialog unchecks the others of a group only. A control
// between the two that starts a group (a label, which does unless told NOT WS_GROUP) would cut
// the choice in two: a click on the later button would leave the earlier one checked.
#include <gtest/gtest.h>

#include <string>

#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"
#include "tests/support/DialogTemplateControls.h"

namespace VESTRA_TEST_FILE {

using namespace res::style;

TEST(DialogRadioGroups, NoControlBetweenTwoButtonsOfAChoiceStartsAGroup)
{
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        const res::DialogControl* previousRadio = nullptr;
        const res::DialogControl* groupStart = nullptr;  // since the previous radio button
        for (const res::DialogControl& control : dialog.controls) {
            if (!test_support::IsAutoRadioButton(control)) {
                if (previousRadio && !groupStart && (control.style.value & WS_GROUP))
                    groupStart = &control;
                continue;
            }
            if (previousRadio && groupStart && !(control.style.value & WS_GROUP))
                ADD_FAILURE() << "template " << dialog.id << ": control " << groupStart->id
                              << " starts a group between the radio buttons " << previousRadio->id << " and "
                              << control.id;
            previousRadio = &control;
            groupStart = nullptr;
        }
    }
}

}  // namespace VESTRA_TEST_FILE
