/*
 * Asks for a text and a way of matching, and returns the first row whose description fits,
 * searching from the top or from beyond the current row.
 */
#include "forms/form.h"
#include "library/texts.h"
#include "shell/shellforms.h"

namespace corvanelle {

Row showFindData(App& app, const Rows& rows, const Row& current)
{
    Form form(app, "FINDDATA", "Find Project");
    StatusLine* status = form.addStatusLine("Enter Details to search for project");
    // The chosen position is cast to Match, so these captions must stay in the order of its
    // values.
    const OptionBox* match = form.addOptions(" ", {"Starts", "Ends", "Contains"}, static_cast<int>(Match::Contains));
    TextBox* text = form.addCode("Description", QString(), 30);
    text->setFocus();

    // Stays empty, and is returned so, when the user closes the form without a match.
    Row found;
    const auto search = [&](const Rows& candidates) {
        int tested = 0;
        for (const Row& row : candidates) {
            status->say(QString("Searching...%1").arg(tested++, 8));
            if (worksOut(static_cast<Match>(match->value()), text->value().trimmed(), row[dtafiles::DESC])) {
                found = row;
                return form.finish();
            }
        }
        // Reached only when no row matched; the form stays open for another try.
        form.refuse("Cannot Locate Any Projects ", "Error", text);
    };
    form.addMainButton("Search From &First Project", [&] { search(rows); });
    form.rightButtons().addButton("Search From &Current Project",
                                  [&] { search(current ? rows.after(current) : rows); });
    form.addCloseButton();
    form.run();
    return found;
}

} // namespace corvanelle
