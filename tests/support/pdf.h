#pragma once

#include <QRectF>
#include <QStringList>

#include <vector>

namespace corvanelle::test {

// A .PDF file as an outside reader, pdftotext, sees it.
class Pdf {
public:
    struct Word {
        QString text;
        QRectF box; // millimetres from the top left corner of its page
    };

    explicit Pdf(QByteArray content = {}) : content_(std::move(content)) {}

    const QByteArray& content() const { return content_; }

    // Line by line as the eye reads it, with single blanks between words and no empty lines.
    QStringList pages() const;
    std::string text() const { return pages().join('\n').toStdString(); }

    std::vector<Word> words() const;

    int pictureCount() const;

private:
    QByteArray content_;
};

} // namespace corvanelle::test
