#pragma once

#include "platform/wordprocessor/wordprocessor.h"

// What the program and its helper say to each other, a line at a time. The helper answers its start and each request
// with an empty line, or with a complaint about the document. When it loses the word processor, it ends.
namespace corvanelle {

// Paths are the host's.
struct Request {
    enum class Operation { Create, ReplaceText, Render };

    Operation operation = Operation::Create;
    QString source;
    QString target;
    LetterLayout layout;
    std::vector<Replacement> replacements;
};

QByteArray lineOf(Request request);
Request requestOf(const QByteArray& line);

} // namespace corvanelle
