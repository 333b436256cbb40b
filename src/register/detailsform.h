#pragma once

#include "forms/form.h"
#include "reference/wordbox.h"
#include "register/details.h"

namespace corvanelle {

// The boxes and checks that every form for a document's details shares. The purpose and the direction decide which
// boxes there are and which can be changed. A subclass adds its buttons, and whatever else goes below the boxes.
class DetailsForm : public Form {
public:
    struct Setup {
        QString name;
        QString caption;
        Purpose purpose;
        Details start;
        Document edited; // for the two purposes of editing
    };

    DetailsForm(App& app, const Setup& setup);

protected:
    // What the boxes hold, once it has passed the checks and any new keywords have been offered for the list.
    // Nothing, after a message and with the focus on the box, when one that is needed is empty.
    std::optional<Details> checkedDetails();

private:
    void addChosenCorrespondent(Panel& panel);
    void addChosenType(Panel& panel);
    void addStoredCorrespondent(Panel& panel, const Document& edited);
    void addFiling(Panel& panel);
    void addSubject(Panel& panel);
    void addPrivacy(Panel& panel);

    bool isEditing() const { return purpose_ == Purpose::Edit || purpose_ == Purpose::EditFromList; }
    bool isOutgoing() const { return start_.direction == Direction::Outgoing; }
    Details details() const;
    QWidget* boxOf(Detail detail) const;

    Purpose purpose_;
    Details start_; // stands for the boxes that this form lacks, which are null

    EntryBox* company_ = nullptr;
    EntryBox* contact_ = nullptr;
    EntryBox* type_ = nullptr;
    DropDownBox* owner_ = nullptr;
    DateBox* date_ = nullptr;
    DropDownBox* category_ = nullptr;
    TextBox* title_ = nullptr;
    TextBox* theirRef_ = nullptr;
    KeywordBoxes keywords_{};
    MemoBox* address_ = nullptr;
    MemoBox* comments_ = nullptr;
    TextBox* enquiry_ = nullptr;
    TextBox* job_ = nullptr;
    TickBox* public_ = nullptr;
    TickBox* secure_ = nullptr;
};

} // namespace corvanelle
