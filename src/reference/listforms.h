#pragma once

#include "forms/form.h"

// What the forms of the reference lists have in common.
namespace corvanelle {

// A list in which rows are added and deleted.
class ListForm : public Form {
protected:
    using Form::Form;

    // False, without asking, when the list is empty.
    [[nodiscard]] bool confirmDelete(const QString& thing);

    // Shows the list without its deleted row, and says so.
    void announceDeleted(const QString& thing);

    // Runs a dialog over the list, which then shows what was changed and has the focus.
    void runDialog(Form&& dialog);

    Grid* list_ = nullptr;
};

// A dialog that adds a row to a list, and starts with the values of the list's current row.
class AddForm : public Form {
protected:
    AddForm(App& app, const QString& name, const QString& caption, Grid& list);

    const Row& model() const { return model_; }

    // A code is taken when another begins with it, but an empty one only by its like.
    KeyPart leadingCode() const;

    // Closes with the list on the new row; when none was added, refuses the code with the list on its first row.
    void conclude(const Row& added, const QString& refusal);

    TextBox* code_ = nullptr;

private:
    Grid& list_;
    Row model_;
};

// Gives a form its Select and close buttons, and runs it as a picker over `list`. Nothing when it is closed without
// a choice, or the chosen code is blank.
std::optional<QString> pickFrom(Form& form, Grid& list, const QString& selectCaption, const TextField& code);

} // namespace corvanelle
