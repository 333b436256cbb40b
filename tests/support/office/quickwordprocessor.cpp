#include "support/office/quickwordprocessor.h"

#include "platform/files/files.h"

namespace corvanelle::test {

void QuickWordProcessor::start(const QString& /*program*/)
{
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
    if (diesAfterMerges && merges_ >= *diesAfterMerges)
        throw WordProcessorUnavailable("The word processor has died.");
    ++merges_;
    QString content = QString::fromUtf8(files::read(file));
    for (const auto& [tag, value] : replacements)
        content.replace(tag, value, Qt::CaseInsensitive);
    return content.toUtf8();
}

QByteArray QuickWordProcessor::render(const QString& file)
{
    awaitReady();
    return files::read(file);
}

} // namespace corvanelle::test
