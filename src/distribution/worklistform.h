#pragma once

#include "distribution/worklists.h"
#include "forms/form.h"

namespace corvanelle {

// What the user's lists have in common: the grid, its "Pick" column, and the buttons that act on the current row.
// A subclass adds the other columns and whatever stands below the grid.
class WorkListForm : public Form {
protected:
    WorkListForm(App& app, const QString& name, const QString& caption, WorkList& list);

    Grid& grid() const { return *grid_; }

    Column& addAttachmentsColumn();
    void addDocumentColumns();

    // Runs `work` on the current row, if there is one, and then brings the list up to date.
    void onCurrentRow(const std::function<void(const Row&)>& work);

    void pressDistribution();

private:
    virtual void view(const Row& current) = 0;
    virtual void openDistribution(const Row& row) = 0;

    void addButtons();
    void pressView();
    void goTo(const Row& row);
    void captionButtons();

    WorkList& list_;
    Grid* grid_;
    Button* view_ = nullptr;
    Button* attachments_ = nullptr;
    Button* distribution_ = nullptr;
};

} // namespace corvanelle
