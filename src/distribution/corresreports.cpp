/*
 * Offers a menu of two correspondence reports and runs both through one form, fed by a Variant
 * with its direction, name and captions. Preview and Print share one path: the boxes are read into
 * a selection, extraction collects the rows while reporting its count, and the result goes to the
 * output function of the button pressed.
 */
#include "distribution/distributionforms.h"
#include "distribution/extraction.h"
#include "forms/form.h"
#include "forms/look.h"
#include "forms/reporting.h"
#include "forms/seldates.h"
#include "reference/choices.h"
#include "reference/companyboxes.h"

#include <QScopeGuard>

namespace corvanelle {
namespace {

struct Variant {
    Direction direction;
    const char* name; // of the form and of its layout
    const char* caption;
    const char* party; // goes before "Company" and "Contact"
    const char* from;
    const char* to;
};

constexpr Variant incoming{
    .direction = Direction::Incoming,
    .name = "PRNINCOMINGDIST",
    .caption = "Incoming Correspondence Distribution",
    .party = "From ",
    .from = "Date Issued - From:",
    .to = "Date Issued - To",
};
constexpr Variant outgoing{
    .direction = Direction::Outgoing,
    .name = "PRNOUTGOINGDIST",
    .caption = "Outgoing Correspondence Distribution",
    .party = "To ",
    .from = "Date Raised - From:",
    .to = "Date Raised - To",
};

// Position of the third option, counted from 0. It must keep pace with the list in addEitherOr,
// because wanted tells the choices apart by position.
constexpr int either = 2;

OptionBox* addEitherOr(Panel& panel, const QString& title, const QString& yes, const QString& no)
{
    OptionBox* box = panel.addGroup(title).addOptions({}, {yes, no, "Either"}, either, Panel::Flow::Down);
    box->setAccessibleName(title);
    box->setGround(look::optionGround);
    return box;
}

// For the "Read" box, 0 (Read Only) gives true, 1 (Unread Only) gives false and 2 (Either) gives
// no value. The caller's yes text must therefore be the one that means true.
std::optional<bool> wanted(const OptionBox* box)
{
    return box->value() == either ? std::nullopt : std::optional(box->value() == 0);
}

class DistributionReport : public Form {
public:
    DistributionReport(App& app, const Variant& variant);

private:
    using Output = void (*)(App&, const QString&, ReportContent);

    DistributionSelection selection() const;
    void sayExtracted(std::size_t count);
    void report(Output output);

    Variant variant_;
    // The initialisers from here on build the controls, and they run in the order of declaration.
    // Each uses a panel or variant_ declared above it, so moving a field up could make it use one
    // that does not exist yet.
    Panel& sides_ = addRow();
    Panel& criteria_ = sides_.addColumn();
    Panel& states_ = sides_.addColumn(0);
    DropDownBox* recipient_ = criteria_.addDropDown("Documents Distributed to:", userChoices(project()), {});
    CompanyBoxes party_{criteria_, Choosing::Insisting, variant_.party};
    DateRangeBoxes issued_{criteria_, variant_.from, variant_.to, {}, Holidays::Honoured};
    OptionBox* read_ = addEitherOr(states_, "Read", "Read Only", "Unread Only");
    OptionBox* reason_ = addEitherOr(states_, "Reason", "Action Only", "Info Only");
    OptionBox* dealtWith_ = addEitherOr(states_, "Dealt With", "Dealt With Only", "Not Dealt With Only");
    StatusLine* status_ = addStatusLine();
};

// The base is constructed before any field, so it is given the parameter and not variant_. The
// boxes already exist when the body adds the buttons.
DistributionReport::DistributionReport(App& app, const Variant& variant)
    : Form(app, variant.name, variant.caption), variant_(variant)
{
    rightButtons().addPictureButton("report", "Preview", [this] { report(previewReport); });
    rightButtons().addPictureButton("print", "Print", [this] { report(printReport); });
    addCloseButton();
}

DistributionSelection DistributionReport::selection() const
{
    return {
        .direction = variant_.direction,
        .recipient = recipient_->value(),
        .company = party_.company->value(),
        .contact = party_.contact->value(),
        .issuedFrom = issued_.value().from,
        .issuedTo = issued_.value().to,
        .read = wanted(read_),
        .forAction = wanted(reason_),
        .dealtWith = wanted(dealtWith_),
    };
}

void DistributionReport::sayExtracted(std::size_t count)
{
    // The count is padded on the left to ten characters, so 42 comes after eight spaces.
    status_->say(QString("Extracted:%1 Records").arg(count, 10));
}

void DistributionReport::report(Output output)
{
    // Clears the status line on every way out: extraction without a result, refusal and finished
    // output.
    const auto clearStatus = qScopeGuard([this] { status_->say({}); });
    // The callback shows the count so far and hands the answer of keepGoing back to the
    // extraction.
    auto rows = extractDistribution(project(), selection(), [this](std::size_t count) {
        sayExtracted(count);
        return app().dialogs.keepGoing();
    });
    // No result at all ends quietly, whereas a result with no rows gets a message below.
    if (!rows)
        return;
    sayExtracted(rows->size());
    if (rows->empty())
        refuse("No Records Extracted", "Unable to print report");
    else
        output(app(), variant_.name, distributionReport(app(), selection(), std::move(*rows)));
}

} // namespace

void showCorresReports(App& app)
{
    Form form(app, "CORRESREPORTS", "Correspondence Reports");
    form.addHeading("Report Options");
    Panel& menu = form.addColumn();
    // A new form is built at each press, so its either-or boxes start from Either again.
    menu.addButton("&Incoming Correspondence Distribution", [&app] { DistributionReport(app, incoming).run(); })
        ->withIcon("incoming");
    menu.addButton("&Outgoing Correspondence Distribution", [&app] { DistributionReport(app, outgoing).run(); })
        ->withIcon("outgoing");
    form.addCloseButton();
    form.run();
}

} // namespace corvanelle
