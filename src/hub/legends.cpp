/*
 * Builds a window with a page of colour keys for each of the hub's four coloured lists, opens it
 * at the page asked for, and runs it until it is closed.
 */
#include "hub/legends.h"

#include "forms/form.h"
#include "forms/legend.h"

namespace corvanelle {

void showLegendCompanies(App& app, LegendPage first)
{
    Form form(app, "LEGENDCOMPANIES", "Legends...");
    Pages* pages = form.addPages();
    // These texts repeat in words what compStatRow, contStatRow, docStatRow and incStatRow decide,
    // so a change to those rules has to be made here as well.
    addLegend(pages->addPage("Companies"), {{colour::currentRow, "CURRENTLY SELECTED COMPANY"},
                                            {colour::silver, "CORRESPONDENCE CEASED WITH THIS COMPANY."},
                                            {colour::white, "ALL OTHER COMPANIES"}});
    addLegend(pages->addPage("Contacts"), {{colour::currentRow, "CURRENTLY SELECTED CONTACT"},
                                           {colour::silver, "CORRESPONDENCE CEASED WITH THIS CONTACT."},
                                           {colour::white, "ALL OTHER CONTACTS"}});
    addLegend(pages->addPage("Outgoing Documents"),
              {{colour::currentRow, "CURRENTLY SELECTED DOCUMENT"},
               {colour::yellow, "DOCUMENTS FOR SELECTED CONTACT, AT SELECTED COMPANY"},
               {colour::white, "DOCUMENTS FOR SELECTED COMPANY, NOT SELECTED CONTACT"},
               {colour::silver, "DOCUMENTS NOT FOR SELECTED COMPANY"}});
    addLegend(pages->addPage("Incoming Documents"),
              {{colour::currentRow, "CURRENTLY SELECTED DOCUMENT"},
               {colour::yellow, "DOCUMENTS FROM SELECTED CONTACT, AT SELECTED COMPANY"},
               {colour::white, "DOCUMENTS FROM SELECTED COMPANY, NOT SELECTED CONTACT"},
               {colour::silver, "DOCUMENTS NOT FROM SELECTED COMPANY"}});
    // The cast relies on the pages being added in the order of LegendPage: Incoming has the value
    // 3 and is the fourth page, at index 3.
    pages->setCurrentIndex(static_cast<int>(first));
    form.addCloseButton();
    form.run();
}

} // namespace corvanelle
