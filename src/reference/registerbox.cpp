#include "reference/registerbox.h"

#include "reference/listforms.h"

namespace corvanelle {
namespace {

// All that tells enquiries from jobs.
struct Numbers {
    LinkedRegister::List list;
    TextField field;
    QString thing;
    const char* form;
    const char* caption;
    const char* heading;
};

const Numbers enquiries{LinkedRegister::List::Enquiries, kalin::ENQNO, "Enquiry", "SELENQ", "Enquiries", "Enq. No."};
const Numbers jobs{LinkedRegister::List::Jobs, kalin::JOBNO, "Job", "SELJOB", "Jobs", "Job No."};

QString aligned(const QString& number)
{
    return number.trimmed().rightJustified(kalin::JOBNO.width);
}

// The register's numbers are right-aligned, and one that is still being typed is not yet.
Row rowOf(const Rows& rows, const QString& start)
{
    for (const QString& number : {start, aligned(start)}) {
        if (Row row = rows.from(Key{Leading{number}}).first(); row[kaljobs::CODE].startsWith(number))
            return row;
    }
    return {};
}

// The register is another program's, which is the one to mend it; until then its numbers are typed, where the folder
// rule can file a document without what cannot be read. The user hears of each fault once, and not at every form.
bool isReadable(App& app, const LinkedRegister& linked, LinkedRegister::List list)
{
    const QString fault = linked.fault(list);
    if (!fault.isEmpty() && !app.remembered.registerFaults.contains(fault)) {
        app.remembered.registerFaults.insert(fault);
        const QString advice = linked.filingFault(list).isEmpty()
                                   ? "Type them in instead."
                                   : QString("Nor can a document be filed under %1 number until it is mended.")
                                         .arg(list == LinkedRegister::List::Jobs ? "a job" : "an enquiry");
        app.dialogs.warn("The Tarvolis register cannot be read, so its enquiry and job numbers cannot be picked. " +
                             advice + "\n\n" + fault,
                         "Problem");
    }
    return fault.isEmpty();
}

std::optional<QString> pick(App& app, const Numbers& numbers, const QString& start)
{
    const LinkedRegister linked(app.project());
    if (!linked.has(numbers.list) || !isReadable(app, linked, numbers.list))
        return std::nullopt;

    Form form(app, numbers.form, numbers.caption);
    Grid* list = form.addGrid(numbers.caption, 14);
    list->addColumn(numbers.heading, kaljobs::CODE);
    list->addColumn("Client", [&linked](const Row& row) { return linked.getClientNameByRef(row[kaljobs::CLIENT]); });
    list->addColumn("Site Location", kaljobs::LOCATION);
    const Rows rows = linked.rows(numbers.list);
    list->setRows(rows, rowOf(rows, start));
    return pickFrom(form, *list, "&Select " + numbers.thing, kaljobs::CODE);
}

TextBox* addNumberBox(Panel& panel, const QString& label, const Numbers& numbers, const Row& document,
                      NumberEntry entry)
{
    App& app = panel.form().app();
    TextBox* box = panel.addCode(label, document, numbers.field);
    box->setAccessibleName(numbers.thing + " No.");
    bool picks = true;
    if (entry == NumberEntry::FollowsLink) {
        // A number typed while the register cannot be read still takes the register's form, in which the folder rule
        // looks it up.
        const LinkedRegister linked(app.project());
        if (!linked.has(LinkedRegister::List::Enquiries))
            return box;
        box->setDigitsOnly();
        picks = isReadable(app, linked, LinkedRegister::List::Enquiries);
    }
    box->setSelectOnEntry();
    box->onLeft([box] { box->enter(box->isEmpty() ? QString() : aligned(box->value())); });
    if (picks) {
        box->addPicker("search", "Pick " + numbers.thing, [&app, &numbers, box] {
            if (const auto number = pick(app, numbers, box->value()))
                box->setValue(*number);
        });
    }
    return box;
}

} // namespace

RegisterBoxes addRegisterBoxes(Panel& panel, const Row& document, NumberEntry entry)
{
    Panel& row = panel.addRow("Enquiry No.");
    return {addNumberBox(row, {}, enquiries, document, entry), addNumberBox(row, "Job No.", jobs, document, entry)};
}

std::optional<QString> selEnq(App& app, const QString& start)
{
    return pick(app, enquiries, start);
}

std::optional<QString> selJob(App& app, const QString& start)
{
    return pick(app, jobs, start);
}

} // namespace corvanelle
