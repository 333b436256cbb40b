#include "support/pdf.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace corvanelle::test {

namespace {

QString filtered(const QByteArray& input, const QString& program, const QStringList& arguments)
{
    QProcess reader;
    reader.start(program, arguments);
    reader.write(input);
    reader.closeWriteChannel();
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

QStringList Pdf::pages() const
{
    QStringList pages;
    for (const QString& page : filtered(content_, "pdftotext", {"-layout", "-", "-"}).split('\f')) {
        QStringList lines = page.split('\n');
        for (QString& line : lines)
            line = line.simplified();
        lines.removeAll("");
        pages.append(lines.join('\n'));
    }
    pages.removeLast(); // the form feed ends a page
    return pages;
}

std::vector<Pdf::Word> Pdf::words() const
{
    const QRegularExpression element(R"re(<word xMin="(.+?)" yMin="(.+?)" xMax="(.+?)" yMax="(.+?)">(.*?)</word>)re");
    std::vector<Word> words;
    for (const auto& match : element.globalMatch(filtered(content_, "pdftotext", {"-bbox", "-", "-"}))) {
        const auto length = [&](int group) { return match.captured(group).toDouble() * 25.4 / 72; };
        words.push_back({match.captured(5), QRectF(QPointF(length(1), length(2)), QPointF(length(3), length(4)))});
    }
    return words;
}

int Pdf::pictureCount() const
{
    constexpr int headingLines = 2;
    return filtered(content_, "pdfimages", {"-list", "-"}).count('\n') - headingLines;
}

} // namespace corvanelle::test
