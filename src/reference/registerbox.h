#pragma once

#include "forms/form.h"
#include "library/linkedregister.h"

namespace corvanelle {

enum class NumberEntry {
    // While a register is linked: digits, right-aligned on leaving, and a picker, which is left out while the register
    // cannot be read. Otherwise free text and no picker.
    FollowsLink,
    // Free text, right-aligned on leaving, and a picker that does nothing without its table.
    AlwaysAligned,
};

struct RegisterBoxes {
    TextBox* enquiry;
    TextBox* job;
};

// The row of "Enquiry No." and "Job No.", bound to ENQNO and JOBNO, which start with the document's values.
RegisterBoxes addRegisterBoxes(Panel& panel, const Row& document = {}, NumberEntry entry = NumberEntry::FollowsLink);

// The enquiry or job picker, standing on the first number that begins with `start`. Nothing when none is chosen, and
// without a form when the register has no such table.
std::optional<QString> selEnq(App& app, const QString& start);
std::optional<QString> selJob(App& app, const QString& start);

} // namespace corvanelle
