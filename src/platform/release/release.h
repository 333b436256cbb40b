#pragma once

#include <QByteArray>
#include <QString>

#include <compare>
#include <optional>

// Which release of the program a program file is, and whether it may replace the one that runs.
namespace corvanelle::release {

// A version as the program numbers them: a major number, a dot, a minor number of two digits and, for a release that
// mends one, a capital letter, as 1.09, 1.09C and 1.10A. A later letter is a later release, and no letter comes
// before A. They compare as numbers: 1.10 comes after 1.09C, and 1.1A is no version at all.
struct Release {
    static std::optional<Release> parse(const QString& text);

    QString text() const;

    auto operator<=>(const Release&) const = default;

    int major = 0;
    int minor = 0;
    char letter = 0; // none
};

// A program file states its release in its bytes as a line of the program's name, " release " and the release.
QByteArray stampOf(const QString& programName, const Release& release);

// The release that a program file states. None when it states none, or two that differ.
std::optional<Release> statedIn(const QByteArray& program, const QString& programName);

// What a program file with its .minisig file offers in place of the program that runs.
enum class Offer {
    Newer,
    NotNewer,
    NoKey,        // the workstation trusts no key to check it with
    NoSignature,  // nothing lies beside it
    BadSignature, // not the key's, or not for this file name
    NoRelease,    // signed, yet it states no release
};

// Where a program file lies, with its name as signed (whose part before the dot is the name in its stamp), the
// .minisig file that may lie beside it, and the update settings file that gives the minisign public key in its line
// PublicKey=, as the line of base-64 text of the key's own file.
struct Paths {
    QString program;
    QString name;
    QString signature;
    QString settings;
};

// Reads what there is of them, and judges. Nothing in the program is looked at before its signature is checked.
// Throws Error when a file that is there cannot be read.
Offer judge(const Paths& paths, const Release& running);

// A value of the update settings file, whose lines are Name=value. Names ignore letter case and blanks; empty when the
// name is missing.
QString setting(const QByteArray& settings, const QString& name);

} // namespace corvanelle::release
