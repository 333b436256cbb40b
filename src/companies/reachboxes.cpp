/*
 * Adds the boxes for a row's numbers and e-mail and web addresses, and sets select-on-entry for a
 * whole form.
 */
#include "companies/reachboxes.h"

#include "forms/form.h"

namespace corvanelle {

void addReachBoxes(Panel& panel, const Row& model)
{
    panel.addText("Tel No", model, kalcomp::TELNO);
    panel.addText("Fax No.", model, kalcomp::FAXNO);
    panel.addText("Mob. No.", model, kalcomp::MOBILE);
    panel.addText("E-Mail", model, kalcomp::EMAIL);
    panel.addText("Web Address", model, kalcomp::WEB);
}

void selectAllOnEntry(Form& form)
{
    // Finds only boxes that already exist, so call this after the form is filled.
    for (QLineEdit* line : form.findChildren<QLineEdit*>()) {
        if (auto* box = dynamic_cast<LineEdit*>(line))
            box->setSelectOnEntry();
    }
}

} // namespace corvanelle
