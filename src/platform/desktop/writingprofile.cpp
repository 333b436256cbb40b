/*
 * Rewrites the profile's list of changes so that the settings fixed here stand once each at its
 * end. The old list is read line by line, lines that concern these settings are dropped, and the
 * remaining ones are kept in their order. Running it again on its own result therefore adds no
 * duplicates.
 */
#include "platform/desktop/writingprofile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include <array>

namespace corvanelle {
namespace {

// One setting of the profile's list of changes, which the word processor keeps one to a line.
struct Setting {
    QString path;
    QString name;
    QString content;

    QString line() const { return "<item oor:path=\"" + path + "\">" + content + "</item>"; }

    // Path and name must both match, since the path is shared by all disabled commands and the
    // user may have others. The closing quote counts: the name SaveAs does not match a line for
    // SaveAsRemote.
    bool isOn(const QString& line) const
    {
        return line.contains("oor:path=\"" + path + '"') && line.contains("oor:name=\"" + name + '"');
    }
};

Setting disabled(const QString& command)
{
    return {"/org.openoffice.Office.Commands/Execute/Disabled", command,
            "<node oor:name=\"" + command + "\" oor:op=\"replace\"><prop oor:name=\"Command\" oor:op=\"fuse\"><value>" +
                command + "</value></prop></node>"};
}

const std::array settings{
    // The question whether to keep a .DOC's format puts another format forward, which saves to another file.
    Setting{"/org.openoffice.Office.Common/Save/Document", "WarnAlienFormat",
            R"(<prop oor:name="WarnAlienFormat" oor:op="fuse"><value>false</value></prop>)"},
    disabled("SaveAs"),
    disabled("SaveAsRemote"),
};

const QString listStart = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                          "\n"
                          R"(<oor:items xmlns:oor="http://openoffice.org/2001/registry" )"
                          R"(xmlns:xs="http://www.w3.org/2001/XMLSchema" )"
                          R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)";
const QString listEnd = "</oor:items>";

QStringList changesIn(const QString& file)
{
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(list.readAll()).split('\n');
    const qsizetype end = lines.indexOf(listEnd);
    if (end < 0)
        return {}; // not the list of a profile that its word processor closed: begin anew
    lines.resize(end);
    lines.removeIf([](const QString& line) {
        return std::ranges::any_of(settings, [&line](const Setting& setting) { return setting.isOn(line); });
    });
    return lines;
}

} // namespace

std::optional<QString> prepareWritingProfile(const QString& folder)
{
    const QString user = folder + "/user";
    const QString file = user + "/registrymodifications.xcu";
    QStringList lines = changesIn(file);
    if (lines.isEmpty())
        lines << listStart;
    for (const Setting& setting : settings)
        lines << setting.line();
    // The empty last string makes join() end the file with a line break.
    lines << listEnd << QString();

    // QSaveFile replaces the old list only in commit(), so a failure before that leaves it as it
    // was. The folder must exist before open(), which creates the temporary file beside the
    // target.
    QSaveFile list(file);
    if (!QDir().mkpath(user) || !list.open(QIODevice::WriteOnly) || list.write(lines.join('\n').toUtf8()) < 0 ||
        !list.commit())
        return std::nullopt;
    return QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
}

} // namespace corvanelle
