/*
 * Asks for the details that a batch of letters has in common and starts the batch. Compose checks
 * the details, passes them to writeToDelegates and shows its progress in the status line.
 */
#include "events/delegateletters.h"
#include "events/innerforms.h"
#include "library/letters.h"
#include "register/detailsform.h"

namespace corvanelle {
namespace {

class DelegateCompose : public DetailsForm {
public:
    DelegateCompose(App& app, const Row& event)
        : DetailsForm(app,
                      {.name = "DELEGATECOMPOSE",
                       .caption = "Compose New Correspondence...",
                       .purpose = Purpose::DelegateLetters,
                       .start = {.owner = app.user.code, .date = app.clock.today(), .title = event[kalevent::DESCRIP]}})
    {
        addMainButton("&Compose && Print Documents", [this, &event] {
            compose(event);
        })->setEmphasis(Button::Emphasis::Marked);
        addCloseButton();
    }

private:
    void compose(const Row& event)
    {
        const std::optional<Details> shared = checkedDetails();
        if (!shared)
            return;
        const LetterRun outcome = writeToDelegates(app(), event, *shared, [this](int letter, int letters) {
            status_->say(QString("Letter %1 of %2...").arg(letter).arg(letters));
        });
        status_->say({});
        // A run that never started leaves the form open with its details, to be tried again. After
        // Stopped, some letters may already be recorded, so the form closes.
        if (outcome != LetterRun::NotStarted)
            finish();
    }

    // Held for as long as the form exists, besides the use that writeToDelegates takes for its own
    // run.
    WordProcessor::Use wordProcessor_ = startWordProcessor(app());
    StatusLine* status_ = addStatusLine();
};

} // namespace

void showDelegateCompose(App& app, const Row& event)
{
    DelegateCompose(app, event).run();
}

} // namespace corvanelle
