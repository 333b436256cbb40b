#include "distribution/distributionforms.h"
#include "distribution/extraction.h"
#include "forms/form.h"
#include "forms/reporting.h"
#include "reference/choices.h"

#include <QScopeGuard>

namespace corvanelle {
namespace {

struct Variant {
    Direction direction;
    const char* name; // of the form and of its layout
    const char* caption;
    const char* company;
    const char* contact;
    const char* from;
    const char* to;
};

constexpr Variant incoming{Direction::Incoming, "PRNINCOMINGDIST", "Incoming Correspondence Distribution",
                           "From Company",      "From Contact",    "Date Issued - From:",
                           "Date Issued - To"};
constexpr Variant outgoing{Direction::Outgoing, "PRNOUTGOINGDIST", "Outgoing Correspondence Distribution",
                           "To Company",        "To Contact",      "Date Raised - From:",
                           "Date Raised - To"};

constexpr int either = 2;

OptionBox* addEitherOr(Panel& panel, const QString& title, const QString& yes, const QString& no)
{
    OptionBox* box = panel.addGroup(title).addOptions({}, {yes, no, "Either"}, either, Panel::Flow::Down);
    box->setAccessibleName(title);
    return box;
}

std::optional<bool> wanted(const OptionBox* box)
{
    return box->value() == either ? std::nullopt : std::optional(box->value() == 0);
}

class DistributionReport : public Form {
public:
    DistributionReport(App& app, const Variant& variant);

private:
    using Output = void (*)(App&, const QString&, ReportContent);

    void addCriteria(Panel& panel);
    void addContactList(Panel& panel);
    void anyContact();
    DistributionSelection selection() const;
    void sayExtracted(std::size_t count);
    void report(Output output);

    Variant variant_;
    QString lastClicked_;
    DropDownBox* recipient_ = nullptr;
    DropDownBox* company_ = nullptr;
    ListBox* contact_ = nullptr;
    DateBox* from_ = nullptr;
    DateBox* to_ = nullptr;
    OptionBox* read_ = nullptr;
    OptionBox* reason_ = nullptr;
    OptionBox* dealtWith_ = nullptr;
    StatusLine* status_ = nullptr;
};

DistributionReport::DistributionReport(App& app, const Variant& variant)
    : Form(app, variant.name, variant.caption), variant_(variant)
{
    Panel& sides = addRow();
    addCriteria(sides.addColumn());
    Panel& states = sides.addColumn(0);
    read_ = addEitherOr(states, "Read", "Read Only", "Unread Only");
    reason_ = addEitherOr(states, "Reason", "Action Only", "Info Only");
    dealtWith_ = addEitherOr(states, "Dealt With", "Dealt With Only", "Not Dealt With Only");

    status_ = addStatusLine();
    rightButtons().addPictureButton("report", "Preview", [this] { report(previewReport); });
    rightButtons().addPictureButton("print", "Print", [this] { report(printReport); });
    addCloseButton();
}

void DistributionReport::addCriteria(Panel& panel)
{
    recipient_ = panel.addDropDown("Documents Distributed to:", userChoices(project()), {});
    company_ = panel.addDropDown(variant_.company, companyChoices(project()), {});
    company_->onChanged([this] {
        contact_->setChoices(contactChoices(project(), company_->value()));
        contact_->setValue({});
        lastClicked_.clear();
    });
    addContactList(panel);
    from_ = panel.addDate(variant_.from, {});
    from_->addCalendar();
    to_ = panel.addDate(variant_.to, {});
    to_->addCalendar();
}

void DistributionReport::addContactList(Panel& panel)
{
    contact_ = panel.addList(variant_.contact, {}, {});
    contact_->setRequired();
    connect(contact_, &QTreeWidget::itemClicked, this, [this] {
        if (std::exchange(lastClicked_, contact_->value()) == contact_->value())
            anyContact();
    });
    panel.addRow(" ").addButton("&Any Contact", [this] { anyContact(); });
}

// The focus moves on, since the list would keep it while nothing is chosen.
void DistributionReport::anyContact()
{
    contact_->setValue({});
    lastClicked_.clear();
    from_->setFocus();
}

DistributionSelection DistributionReport::selection() const
{
    return {
        .direction = variant_.direction,
        .recipient = recipient_->value(),
        .company = company_->value(),
        .contact = contact_->value(),
        .issuedFrom = from_->value(),
        .issuedTo = to_->value(),
        .read = wanted(read_),
        .forAction = wanted(reason_),
        .dealtWith = wanted(dealtWith_),
    };
}

void DistributionReport::sayExtracted(std::size_t count)
{
    status_->say(QString("Extracted:%1 Records").arg(count, 10));
}

void DistributionReport::report(Output output)
{
    const auto clearStatus = qScopeGuard([this] { status_->say({}); });
    auto rows = extractDistribution(project(), selection(), [this](std::size_t count) {
        sayExtracted(count);
        return app().dialogs.keepGoing();
    });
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
    menu.addButton("&Incoming Correspondence Distribution", [&app] { DistributionReport(app, incoming).run(); })
        ->withIcon("incoming");
    menu.addButton("&Outgoing Correspondence Distribution", [&app] { DistributionReport(app, outgoing).run(); })
        ->withIcon("outgoing");
    form.addCloseButton();
    form.run();
}

} // namespace corvanelle
