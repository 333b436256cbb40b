/*
 * Decides whether a program file may take the place of the running one. The judge that takes paths
 * reads the files and passes their bytes to the one that takes a Candidate, which checks the
 * signature, finds the release stated in the program and compares it with the running one. stampOf
 * and statedIn both build on leadOf, and Release::text and Release::parse mirror each other, so a
 * change to one side of either pair needs the same change on the other.
 */
#include "platform/release/release.h"

#include "platform/files/files.h"
#include "platform/release/minisign.h"

#include <QRegularExpression>

namespace corvanelle::release {
namespace {

QByteArray leadOf(const QString& programName)
{
    return (programName + " release ").toLatin1();
}

struct Candidate {
    QByteArray program;
    std::optional<QByteArray> signature;
    QString fileName;
};

Offer judge(const Candidate& candidate, const QString& key, const Release& running)
{
    if (!candidate.signature)
        return Offer::NoSignature;
    if (!minisign::verify(key, *candidate.signature, candidate.program, candidate.fileName))
        return Offer::BadSignature;
    // For tool.exe this is tool. statedIn looks for the exact bytes, so letter case counts here.
    const QString programName = candidate.fileName.section('.', 0, 0);
    const auto stated = statedIn(candidate.program, programName);
    if (!stated)
        return Offer::NoRelease;
    return *stated > running ? Offer::Newer : Offer::NotNewer;
}

} // namespace

std::optional<Release> Release::parse(const QString& text)
{
    // Takes 1.09C as 1, 9 and C, and refuses 1.9 for want of a second digit. Four digits at most
    // keep toInt within its range.
    static const QRegularExpression form(R"(^(\d{1,4})\.(\d\d)([A-Z]?)$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString letter = match.captured(3);
    // The zero character sorts before A, which puts 1.09 before 1.09A in the comparison.
    return Release{match.captured(1).toInt(), match.captured(2).toInt(),
                   letter.isEmpty() ? '\0' : letter[0].toLatin1()};
}

QString Release::text() const
{
    // The minor number is padded to two digits, or parse would refuse the text: 1 and 9 give 1.09.
    return QString("%1.%2").arg(major).arg(minor, 2, 10, QChar('0')) + (letter ? QString(QChar(letter)) : QString());
}

QByteArray stampOf(const QString& programName, const Release& release)
{
    return leadOf(programName) + release.text().toLatin1() + '\n';
}

// The lead alone is also in the file of any program that reads stamps, but not followed by a release and a line end.
std::optional<Release> statedIn(const QByteArray& program, const QString& programName)
{
    // The longest text that parse takes, such as 1234.56A, has 8 characters, so this limit loses
    // no release.
    constexpr qsizetype longest = 12;
    const QByteArray lead = leadOf(programName);
    std::optional<Release> stated;
    for (qsizetype at = program.indexOf(lead); at >= 0; at = program.indexOf(lead, at + 1)) {
        const qsizetype start = at + lead.size();
        const qsizetype end = program.indexOf('\n', start);
        // A lead with no line end close behind it is no stamp, and the search goes on after it.
        if (end < 0 || end - start > longest)
            continue;
        const auto release = Release::parse(QString::fromLatin1(program.sliced(start, end - start)));
        // The same release stated twice is accepted, but 1.09 beside 1.10 leaves no way to tell
        // which holds.
        if (release && stated && release != stated)
            return std::nullopt;
        if (release)
            stated = release;
    }
    return stated;
}

Offer judge(const Paths& paths, const Release& running)
{
    // Keeps a missing file apart from an empty one: only a missing signature file gives
    // NoSignature.
    const auto readIfThere = [](const QString& file) {
        return files::exists(file) ? std::optional(files::read(file)) : std::nullopt;
    };
    const std::optional<QByteArray> settings = readIfThere(paths.settings);
    const QString key = settings ? setting(*settings, "PublicKey") : QString();
    if (!minisign::isPublicKey(key))
        return Offer::NoKey;
    return judge({files::read(paths.program), readIfThere(paths.signature), paths.name}, key, running);
}

QString setting(const QByteArray& settings, const QString& name)
{
    QString value;
    for (const QString& line : QString::fromUtf8(settings).split('\n')) {
        // The last of several lines with the name wins. The value is all that follows the first
        // equals sign, so the equals signs that may end base-64 text stay in it.
        if (line.section('=', 0, 0).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            value = line.section('=', 1).trimmed();
    }
    return value;
}

} // namespace corvanelle::release
