#include "maintenance/importrules.h"

#include "database/password.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "reference/accounts.h"

namespace corvanelle {
namespace {

struct Step {
    const TableSpec& table;
    const char* stagingFile;
    const char* missing;
    const char* status;
};

const Step companyStep{kalcomp::table, "TMPCOMP.DBF", "Companies Data File Not Found (KALCOMP)", "Importing Companies"};
const Step contactStep{kalcont::table, "TMPCONT.DBF", "Contacts Data File Not Found (KALCONT)", "Importing Contacts"};
const Step userStep{kalusr::table, "TMPUSR.DBF", "User Data File Not Found (KALUSR)", "Importing Users"};

class Import {
public:
    Import(App& app, QString folder, const ImportChoice& choice, const std::function<void(const QString&)>& showStep)
        : app_(app), project_(app.project()), folder_(std::move(folder)), choice_(choice), showStep_(showStep)
    {}

    RunOutcome run()
    {
        if (choice_.companies && addCompanies() && choice_.contacts)
            addContacts();
        if (choice_.users)
            addUsers();
        return outcome_;
    }

private:
    // The source's rows in the local structure, with `blanks` over them. Since they are read whole before any is
    // added, a damaged table adds nothing. Nothing, after a box, when the table is missing or cannot be read.
    std::optional<Table> stage(const Step& step, const Values& blanks)
    {
        const QString file = folder_ + step.table.fileName();
        if (!files::exists(file)) {
            app_.dialogs.warn(step.missing, "Error");
            return std::nullopt;
        }
        showStep_(step.status);
        Table staged =
            project_.table(step.table).copyStructure(app_.workstation.tempDir + step.stagingFile, Access::Scratch);
        try {
            const Table source(file, Access::ReadOnly);
            if (!source.has(step.table.columns.front().field))
                throw Error(ErrorNumber::FileDamaged, file + " is a table of another kind.");
            for (const Row& row : source.rows())
                staged.append(row, blanks);
            return staged;
        } catch (const Error& error) {
            app_.dialogs.warn("Import Failed - Unable to Read " + step.table.name + "\n\n" + error.message(), "Error");
            outcome_ = RunOutcome::Failed;
            return std::nullopt;
        }
    }

    bool addCompanies()
    {
        const auto staged = stage(companyStep, choice_.companyComments ? Values{} : Values{{kalcomp::COMMENTS, ""}});
        if (!staged)
            return false;
        Table& companies = project_.kalcomp();
        companies.locked([&] {
            for (const Row& company : staged->rows()) {
                if (!companies.find(KALCOMP1, company[kalcomp::COMPREF]))
                    companies.append(company, {});
            }
        });
        return true;
    }

    void addContacts()
    {
        const auto staged = stage(contactStep, choice_.contactComments ? Values{} : Values{{kalcont::COMMENTS, ""}});
        if (!staged)
            return;
        Table& contacts = project_.kalcont();
        contacts.locked([&] {
            for (const Row& contact : staged->rows()) {
                const QString company = contact[kalcont::COMPREF];
                if (!contacts.find(KALCONT1, company, contact[kalcont::NAMEREF]) &&
                    project_.kalcomp().find(KALCOMP1, company))
                    contacts.append(contact, {});
            }
        });
    }

    void addUsers()
    {
        if (!checkPasswordsCanBeSet(app_)) {
            outcome_ = RunOutcome::Failed;
            return;
        }
        const auto staged = stage(userStep, {{kalusr::PASSWORD, ""}});
        if (!staged)
            return;
        QStringList firstPasswords;
        for (const Row& user : staged->rows()) {
            const QString code = user[kalusr::NAMEREF];
            if (isAdministrator(user) || project_.kalusr().find(KALUSR, code))
                continue;
            if (const QString password = randomPassword(); addUser(user, password))
                firstPasswords << code + '\t' + password;
            app_.dialogs.keepGoing();
        }
        if (!firstPasswords.isEmpty()) {
            app_.dialogs.show({.text = "These are the first passwords of the imported users.\n"
                                       "Pass them on now: they cannot be shown again.",
                               .caption = "Imported Users",
                               .icon = Message::Icon::Information,
                               .copyable = firstPasswords.join('\n')});
        }
    }

    // False when another workstation has just added the code.
    bool addUser(const Row& user, const QString& password)
    {
        Table& users = project_.kalusr();
        const QString hash = hashPassword(password);
        return users.locked([&] {
            return !users.find(KALUSR, user[kalusr::NAMEREF]) && users.append(user, {{kalusr::PASSWORD, hash}});
        });
    }

    App& app_;
    Project& project_;
    QString folder_;
    ImportChoice choice_;
    const std::function<void(const QString&)>& showStep_;
    RunOutcome outcome_ = RunOutcome::Completed;
};

} // namespace

RunOutcome importFrom(App& app, const QString& folder, const ImportChoice& choice,
                      const std::function<void(const QString&)>& showStep)
{
    if (!acceptExportFolder(app, folder, "Import"))
        return RunOutcome::NotRun;
    rememberExportFolder(app, folder);
    return Import(app, folder, choice, showStep).run();
}

} // namespace corvanelle
