/*
 * Does a word processor's work on plain text in memory and returns the results as bytes, without
 * writing to the files it reads. Creating, merging and rendering first call awaitReady(), which
 * throws unless start() has run and `absent` is false. The counters let a test see how often it
 * was started and make it die after a given number of merges.
 */
#include "support/office/quickwordprocessor.h"

#include "platform/files/files.h"

#include <QRegularExpression>

namespace corvanelle::test {

void QuickWordProcessor::start(const QString& /*program*/)
{
    // exchange() returns the former state, so a start while running is not counted, but one after
    // quit() is.
    if (!std::exchange(running_, true))
        ++starts_;
}

void QuickWordProcessor::awaitReady()
{
    if (absent || !running_)
        throw WordProcessorUnavailable("The word processor does not run.");
}

QByteArray QuickWordProcessor::create(const LetterLayout& layout)
{
    awaitReady();
    QString content;
    for (const auto& text :
         {layout.heading.left, layout.heading.right, layout.body, layout.footer.left, layout.footer.right}) {
        for (const auto& paragraph : text) {
            for (const auto& run : paragraph.runs)
                content += run.text;
            content += '\n';
        }
    }
    return content.toUtf8();
}

QByteArray QuickWordProcessor::replaceText(const QString& file, const std::vector<Replacement>& replacements)
{
    awaitReady();
    // Tested before counting: with a limit of 2, two merges succeed and the third throws. Quitting
    // does not reset the count.
    if (diesAfterMerges && merges_ >= *diesAfterMerges)
        throw WordProcessorUnavailable("The word processor has died.");
    ++merges_;
    const QString content = QString::fromUtf8(files::read(file));
    // Without tags the pattern below would be empty, and so match at every position.
    if (replacements.empty())
        return content.toUtf8();
    QStringList tags;
    QHash<QString, QString> values;
    for (const auto& [tag, value] : replacements) {
        // Escaped, so that punctuation in a tag is matched literally. The keys are in upper case
        // because hits are found in any case; of tags that differ only in case, the last value
        // counts.
        tags << QRegularExpression::escape(tag);
        values.insert(tag.toUpper(), value);
    }
    const QRegularExpression anyTag(tags.join('|'), QRegularExpression::CaseInsensitiveOption);

    // Like the real one, it never searches a value that it has put in.
    QString merged;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& hit : anyTag.globalMatch(content)) {
        // Copies the text since the last hit, then the value. In "To X." with the value "Ann" for
        // X, the hit spans 3 to 4: "To " and "Ann" are added, and the "." from 4 on follows after
        // the loop.
        merged += content.mid(done, hit.capturedStart() - done) + values.value(hit.captured().toUpper());
        done = hit.capturedEnd();
    }
    return (merged + content.mid(done)).toUtf8();
}

QByteArray QuickWordProcessor::render(const QString& file)
{
    awaitReady();
    return files::read(file);
}

} // namespace corvanelle::test
