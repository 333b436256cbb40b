#pragma once

#include "library/app.h"
#include "library/document.h"

// The logged-in user's lists, as work tables in the temp folder.
namespace corvanelle {

// Done is dealt with, for a distribution row; reviewed, for an incoming document.
enum class Progress { Pending, Done };

// Rows of KALIS, the lowest document number first.
Rows distributedToUser(const App& app, Direction direction, Progress progress);

// Rows of KALRECD, the highest number first.
Rows addressedToUser(const App& app, Progress progress);

// Copies of at most 1000 documents as they stood when the list was made, with FLAG as the user's pick mark.
// What is pending comes first, and in each part the highest number.
class WorkList {
public:
    static constexpr int mostRows = 1000;

    Direction direction() const { return direction_; }
    Rows rows() const { return table_.rows(order_); }
    // The rows are copies of the direction's documents.
    DocumentKey keyOf(const Row& row) const
    {
        return {direction_, row[fieldIn(direction_, kalin::DOCNO, kalrecd::DOCNO)]};
    }
    const LogicalField& pickMark() const { return fieldIn(direction_, kalin::FLAG, kalrecd::FLAG); }

    bool anyPicked() const;
    void setPicked(const Row& row, bool picked);

protected:
    WorkList(App& app, Direction direction, const Tag& order, std::span<const AnyField> moreColumns);

    // The picked rows or, when there are none, the current one.
    std::vector<Row> rowsToView(const Row& current) const;

    // Opens a read-only copy. Returns the user's stamped distribution row, if it opened and there is one.
    Row viewDocs(const Row& row);

    App& app_;
    Table table_;

private:
    Direction direction_;
    Tag order_;
};

// TMPIS: the documents distributed to the user. NAMEREF, COMMENTS and the added columns are those of the user's
// distribution row. What is neither read nor dealt with starts picked.
class DistributedList : public WorkList {
public:
    DistributedList(App& app, Direction direction);

    // Opens the first 20 picked documents or, when none is picked, the current one.
    void view(const Row& current);

    // Each writes to the user's distribution row, if that is still there, and to the list.
    void setDealtWith(const Row& row, bool dealtWith);
    void setRemarks(const Row& row, const QString& remarks);

    // Takes over what the user's distribution row holds now.
    void catchUp(const Row& row);

private:
    void append(const Row& distribution);
    void change(const Row& row, const Values& values);
};

// TMPRECD: the incoming documents addressed to the user. What is not reviewed starts picked.
class AwaitingList : public WorkList {
public:
    explicit AwaitingList(App& app);

    // Opens every picked document or, when none is picked, the current one.
    void view(const Row& current);

    // Offers the Default Distribution if the document has no recipients, and marks it reviewed whatever the answer.
    // Returns the stored document, which is false, after a message, when it has gone.
    Document review(const Row& row);
};

} // namespace corvanelle
