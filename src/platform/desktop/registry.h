#pragma once

#include <QString>

namespace corvanelle {

// The workstation's named values about other programs, kept in one small file.
class Registry {
public:
    struct ValueName {
        QString root;
        QString key;
        QString name; // empty for the key's default value
    };

    explicit Registry(QString file) : file_(std::move(file)) {}

    // Empty when there is no such value.
    QString keyValue(const ValueName& value) const;

    // An empty text removes the value. When the file cannot be written, nothing is, and nothing is reported.
    void setKeyValue(const ValueName& value, const QString& text);

private:
    QString file_;
};

} // namespace corvanelle
