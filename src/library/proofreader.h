#pragma once

#include "library/workstation.h"
#include "platform/spelling/dictionary.h"
#include "platform/spelling/words.h"

#include <QHash>

namespace corvanelle {

// Goes through a text from one doubtful word to the next, by the dictionary and the workstation's word lists.
class Proofreader {
public:
    Proofreader(const Workstation& workstation, QString text);

    // With the changes made so far.
    const QString& text() const { return text_; }

    // True when no doubtful word is left. The rest must not be called then.
    bool finished() const { return doubtful_.text.isEmpty(); }

    const Word& doubtful() const { return doubtful_; }
    QStringList suggestions() const { return dictionary_.suggest(doubtful_.text); }

    // Each of these settles the doubtful word and goes on to the next. "All" holds for the rest of this text.
    void ignore();
    void ignoreAll();
    void change(const QString& replacement);
    void changeAll(const QString& replacement);
    void addToOwnWords();

private:
    qsizetype replace(const Word& word, const QString& replacement);
    void goOnFrom(qsizetype position);

    const Workstation& workstation_;
    Dictionary dictionary_;
    QString text_;
    Word doubtful_;
    QHash<QString, QString> settled_; // a word that is ignored stands for itself
};

} // namespace corvanelle
