#include "reference/listforms.h"

namespace corvanelle {

bool ListForm::confirmDelete(const QString& thing)
{
    return list_->current() && app().dialogs.ask("Are You Sure", "Delete " + thing);
}

void ListForm::announceDeleted(const QString& thing)
{
    list_->refresh();
    app().dialogs.warn(thing + " Deleted", "Done");
    list_->setFocus();
}

void ListForm::runDialog(Form&& dialog)
{
    dialog.run();
    list_->refresh();
    list_->setFocus();
}

AddForm::AddForm(App& app, const QString& name, const QString& caption, Grid& list)
    : Form(app, name, caption), list_(list), model_(list.current())
{
    addHeading(caption);
}

KeyPart AddForm::leadingCode() const
{
    return code_->isEmpty() ? KeyPart(QString()) : Leading{code_->value()};
}

void AddForm::conclude(const Row& added, const QString& refusal)
{
    list_.setCurrent(added ? added : list_.rows().first());
    if (added)
        finish();
    else
        refuse(refusal, "Error", code_);
}

std::optional<QString> pickFrom(Form& form, Grid& list, const QString& selectCaption, const TextField& code)
{
    list.onActivated([&form] { form.finish(); });
    form.addMainButton(selectCaption, [&form] { form.finish(); });
    form.addCloseButton();
    if (!form.run() || list.current()[code].isEmpty())
        return std::nullopt;
    return list.current()[code];
}

} // namespace corvanelle
