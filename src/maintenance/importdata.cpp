#include "library/product.h"
#include "maintenance/browse.h"
#include "maintenance/importrules.h"
#include "maintenance/maintenanceforms.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

class ImportData : public Form {
public:
    explicit ImportData(App& app) : Form(app, "IMPORTDATA", "Import Companies, Contacts  & Users into " + systemName)
    {
        addHeading("Import Data");
        folder_ = addExportFolder(*this, "Where to Import from:");
        addShownPath(*this, "Path To " + systemName + " Data", project().dataLocation())
            ->setFocusPolicy(Qt::ClickFocus);

        const ImportChoice usual;
        Panel& ticks = addGroup("Import:");
        companies_ = ticks.addTick("&Company Details", usual.companies);
        contacts_ = ticks.addTick("C&ontact Details", usual.contacts);
        companyComments_ = ticks.addTick("Com&pany related comments", usual.companyComments);
        contactComments_ = ticks.addTick("Con&tact related comments", usual.contactComments);
        users_ = ticks.addTick("&User Details", usual.users);
        companies_->onChanged([this] {
            for (TickBox* tick : {contacts_, companyComments_, contactComments_})
                tick->setEnabled(companies_->value());
        });

        status_ = addStatusLine();
        addMainButton("&Import Data", [this] { start(); });
        addCloseButton();
    }

private:
    void start()
    {
        const ImportChoice choice{.companies = companies_->value(),
                                  .contacts = contacts_->value(),
                                  .companyComments = companyComments_->value(),
                                  .contactComments = contactComments_->value(),
                                  .users = users_->value()};
        status_->say({});
        const RunOutcome outcome = importFrom(app(), files::asFolder(folder_->value()), choice,
                                              [this](const QString& step) { status_->say(step); });
        if (outcome != RunOutcome::NotRun)
            status_->say(outcome == RunOutcome::Completed ? "Import Completed" : "Import Failed");
    }

    PathBox* folder_;
    TickBox* companies_;
    TickBox* contacts_;
    TickBox* companyComments_;
    TickBox* contactComments_;
    TickBox* users_;
    StatusLine* status_;
};

} // namespace

void showImportData(App& app)
{
    ImportData(app).run();
}

} // namespace corvanelle
