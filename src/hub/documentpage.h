#pragma once

#include "hub/documentlist.h"

namespace corvanelle {

// The list of one direction's documents, above the buttons that work on them.
class DocumentPage {
public:
    // What a page asks of the hub.
    struct Requests {
        Action refresh;
        std::function<void(const Document&)> select; // its company and contact
    };

    DocumentPage(Panel& page, Direction direction, const Selection& selection, Requests hub);

    DocumentList& list() { return list_; }

private:
    using Operation = std::function<void(const DocumentKey&)>;

    void addMakers(Panel& row);
    void addRowButtons(Panel& row);
    Action onCurrent(Operation operation);
    void showState();

    void compose();
    void introduce();
    void registerReceived();
    void resume(const Document& made);
    void search();

    App& app_;
    Direction direction_;
    const Selection& selection_;
    Requests hub_;
    DocumentList list_;
    Button* view_ = nullptr;
    Button* distribution_ = nullptr;
    Button* edit_ = nullptr;
    Button* attachments_ = nullptr;
    Button* copyTo_ = nullptr;
};

} // namespace corvanelle
