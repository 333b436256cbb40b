#pragma once

#include "library/document.h"
#include "support/office/office.h"

#include <QRandomGenerator>

namespace corvanelle::test {

// A superuser who works without rest at a desk of his own, mostly on the documents that the others are working on.
//
// Every file that he brings has a name that no other has, and holds that name. A document's title is the name of its
// file. He notes these events in the journal:
//
//     filed <name>                      a document was recorded
//     attached <document> <name>
//     distributed <document> <user>
//     moved <document>
//     removing <document>, removed <document>
//     told <text>                       a box that was no question
//     refused <text>                    a share's server failed, or the share could not be reached
//     error <text>                      any other exception
class Clerk {
public:
    static inline const QStringList companies{"ACME", "BOLT", "CRANE"};
    static inline const QStringList users{"ANN", "BOB", "CAROL", "DAVE"};

    // At his own desk in the database at `dataLocation`, which his desk reaches through its own drive C:.
    Clerk(int number, const QString& dataLocation);

    [[noreturn]] void work();

    // Sits down at his desk, and again whenever the share keeps him from it, and works.
    [[noreturn]] static void serve(int number, const QString& dataLocation);

private:
    void file();
    void move();
    void attach();
    void distribute();
    void remove();
    void goBack();

    Direction anyDirection();
    QString anyOf(const QStringList& choices);
    Document anyRecentDocument();
    QString receiveFile();
    bool isStillThere(const Document& document);
    void listen(const Message& message);
    static void note(const Error& error);

    int number_;
    int filesReceived_ = 0;
    Desk desk_;
    QRandomGenerator random_;
};

} // namespace corvanelle::test
