/*
 * Checks, suggests and learns words through Hunspell, which is loaded from the British English
 * files among the system's shared data. Words cross over as UTF-8 in both directions.
 */
#include "platform/spelling/dictionary.h"

#include "platform/base/error.h"

#include <QFile>
#include <QStandardPaths>

#include <hunspell.hxx>

namespace corvanelle {
namespace {

// A noun of the dictionary that takes "s" and "'s", and no other ending.
const std::string plainNoun = "desk";

std::string installedFile(const QString& name)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "hunspell/" + name);
    // Thrown while the constructor's arguments are built, so Hunspell is never given an empty
    // path.
    if (path.isEmpty())
        throw Error(ErrorNumber::FileAccess, "The spelling dictionary " + name + " is not installed.");
    return QFile::encodeName(path).toStdString();
}

} // namespace

Dictionary::Dictionary()
    : hunspell_(std::make_unique<Hunspell>(installedFile("en_GB.aff").c_str(), installedFile("en_GB.dic").c_str()))
{}

// Defined here because the header only declares Hunspell, and unique_ptr needs the whole class to
// delete it.
Dictionary::~Dictionary() = default;

bool Dictionary::knows(const QString& word) const
{
    return hunspell_->spell(word.toStdString());
}

QStringList Dictionary::suggest(const QString& word) const
{
    QStringList suggestions;
    for (const std::string& suggestion : hunspell_->suggest(word.toStdString()))
        suggestions << QString::fromStdString(suggestion);
    return suggestions;
}

void Dictionary::learn(const QString& word)
{
    // The curly apostrophe is stored as a straight one. The example word lends its endings, so
    // learning "gizmo" also makes "gizmos" and "gizmo's" known.
    hunspell_->add_with_affix(QString(word).replace(u'’', u'\'').toStdString(), plainNoun);
}

} // namespace corvanelle
