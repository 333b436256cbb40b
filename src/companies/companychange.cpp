/*
 * Saves a company's details and, if its reference differs, carries the new one into its documents,
 * files, contacts, interests and events. saveCompany chooses between a plain update and a
 * ReferenceChange. The latter asks, claims exclusive use, checks again, and then gives moveFiles
 * the list of moves with a callback that rewrites the rows. An empty row from either way means
 * that nothing was saved.
 */
#include "companies/companychange.h"

#include "library/errors.h"
#include "library/folderrule.h"
#include "library/lookups.h"
#include "library/product.h"
#include "library/relocation.h"
#include "platform/files/paths.h"

namespace corvanelle {

using namespace std::chrono_literals;

namespace {

constexpr std::array directions = {Direction::Outgoing, Direction::Incoming};

// The empty row serves both callers: it reads as false in isPossible and as "not saved" in
// saveCompany.
Row reportVanished(App& app)
{
    app.dialogs.warn("Sorry - Company Has Vanished!", "Error");
    return {};
}

// One attempt to turn the reference from_ into to_. Neither changes during the run, so from_ goes
// on finding whatever has not been rewritten yet.
class ReferenceChange {
public:
    ReferenceChange(App& app, QString from, QString to)
        : app_(app), project_(app.project()), from_(std::move(from)), to_(std::move(to))
    {}

    // The first check and question come before the claim, so an impossible or declined change
    // never asks for exclusive use. The claim is a local object that lasts until the return, so
    // the second check, the moves and the rewriting all happen while it is held.
    Row run(const Values& company)
    {
        if (!isPossible() || !confirmStart())
            return {};

        const ExclusiveUse claim(project_);
        if (!claim) {
            exclusiveErr(app_);
            return {};
        }
        // Others were free to take the reference until now.
        if (!isPossible() || !hasOnlyPublicDocuments() || !confirmMove())
            return {};

        // Set only on the last line of the callback. If that is not reached, the caller gets an
        // empty row.
        Row saved;
        // The moves are worked out before moveFiles starts, while the rows still carry the old
        // reference. Once rewriteRows has run, a search by from_ would no longer find the
        // documents.
        const std::optional<FileMove> blocked = moveFiles(moves(), [&] {
            rewriteRows();
            // rewriteRows leaves KALCOMP alone, so the company is still found under from_ here.
            // The values in `company` already include the new reference, which saveCompany added.
            saved = project_.kalcomp().update(findCompany(project_, from_), company);
        });
        if (blocked)
            app_.dialogs.warn("Unable to Move Document.\n" + files::nameOf(blocked->from), "System Problem");
        return saved;
    }

private:
    // The new reference must be free and the old one must still exist. Each failure gives its own
    // warning, so callers just stop.
    bool isPossible() const
    {
        if (findCompany(project_, to_)) {
            app_.dialogs.warn("Sorry, that company reference already exists", "Problem");
            return false;
        }
        return findCompany(project_, from_) || reportVanished(app_);
    }

    bool confirmStart() const
    {
        return app_.dialogs.ask("You are trying to change the Company Ref., you will need Exclusive Use of " +
                                    systemName +
                                    ".\nA CHECK FOR EXISTING DOCUMENTS WILL NEED TO BE MADE, IT MAY NOT BE POSSIBLE "
                                    "TO MAKE THIS CHANGE AT THIS TIME.\nDO YOU WISH TO CONTINUE?",
                                "Change Company Reference");
    }

    bool confirmMove() const
    {
        return app_.dialogs.ask(
            "No Private and/or Secure Documents found! It should be possible to change the Company Ref.\n"
            "IT WILL TAKE A CERTAIN AMOUNT OF TIME TO MOVE ANY DOCUMENTS RELATED TO THIS COMPANY.\n\n"
            "DO YOU WANT TO CONTINUE AND CHANGE THE COMPANY REFERENCE?",
            "Change Company Ref.");
    }

    Rows documents(Direction direction) const
    {
        return documentTable(project_, direction).rows(traitsOf(direction).byCompany, from_);
    }

    // One document that is not public, or that is hidden, in either direction refuses the whole
    // change. A company without documents passes.
    bool hasOnlyPublicDocuments() const
    {
        app_.dialogs.notify("Checking for Private documents", 2s);
        for (const Direction direction : directions) {
            const auto isPublic = [direction](const Row& row) {
                const Document document{direction, row};
                return document.of(kalin::DOCPUBLIC, kalrecd::DOCPUBLIC) &&
                       !document.of(kalin::DOCHIDDEN, kalrecd::DOCHIDDEN);
            };
            if (!std::ranges::all_of(documents(direction), isPublic)) {
                app_.dialogs.warn("Sorry, Private and/or Secure Documents Exist for this company.\n"
                                  "Unable to change Company Reference",
                                  "Problem");
                return false;
            }
        }
        return true;
    }

    // Only plans: nothing is moved here. For each document it compares the folder of its present
    // placement with that of the same placement under the new reference, and collects the moves
    // from one to the other.
    std::vector<FileMove> moves() const
    {
        FolderRule rule(project_);
        std::vector<FileMove> all;
        for (const Direction direction : directions) {
            for (const Row& row : documents(direction)) {
                const Document document{direction, row};
                // Only the reference is replaced, so a difference between the two folders comes
                // from it alone.
                Placement changed = placementOf(document);
                changed.compRef = to_;
                std::ranges::move(movesOf(project_, document, rule.folderOf(document), rule.folderOf(changed)),
                                  std::back_inserter(all));
            }
        }
        return all;
    }

    // Covers the tables that name the company: documents of both directions, then contacts,
    // interests and events. A further table that holds the reference has to be added here, or its
    // rows would keep the old one.
    void rewriteRows()
    {
        for (const Direction direction : directions) {
            rewrite(documentTable(project_, direction), traitsOf(direction).byCompany,
                    fieldIn(direction, kalin::COMPREF, kalrecd::COMPREF),
                    fieldIn(direction, kalin::DOCNO, kalrecd::DOCNO), {});
        }
        rewrite(project_.kalcont(), KALCONT1, kalcont::COMPREF, kalcont::NAMEREF, {});
        rewrite(project_.kalcinte(), KALCINT1, kalcinte::COMPREF, kalcinte::NAMEREF, " Interests");
        rewrite(project_.kaldeleg(), KALDELE2, kaldeleg::COMPREF, kaldeleg::NAMEREF, " Events");
    }

    // Puts to_ into each row of one table that has from_. `shown` and `suffix` only make up the
    // notice: a contact reference AB with the suffix for events reads "Changing AB Events".
    void rewrite(Table& table, const Tag& byCompany, const TextField& company, const TextField& shown,
                 const QString& suffix)
    {
        table.locked([&] {
            // The rows are copied into a vector first. Each update changes the field by which the
            // rows were selected, so walking the live selection could lose its place.
            for (const Row& row : table.rows(byCompany, from_).toVector()) {
                app_.dialogs.notify("Changing " + row[shown] + suffix, 1s);
                table.update(row, {{company, to_}});
            }
        });
    }

    App& app_;
    Project& project_;
    QString from_;
    QString to_;
};

} // namespace

// The comparison is exact, so a change of letter case alone also counts as another reference.
// `details` is the function's own copy, and the new reference can be added to it without touching
// the caller's.
Row saveCompany(App& app, const QString& stored, const QString& reference, Values details)
{
    if (reference != stored) {
        details.emplace_back(kalcomp::COMPREF, reference);
        return ReferenceChange(app, stored, reference).run(details);
    }

    // The row is looked up again at the moment of saving, as the company may have gone while the
    // form was open. A company not found and an update that returns nothing end in the same
    // warning.
    const Row company = findCompany(app.project(), stored);
    Row saved = company ? app.project().kalcomp().update(company, details) : Row();
    return saved ? saved : reportVanished(app);
}

} // namespace corvanelle
