#include "platform/desktop/registry.h"

#include "platform/base/error.h"
#include "platform/files/files.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace corvanelle {
namespace {

QString pathOf(const Registry::ValueName& value)
{
    return value.root + '\\' + value.key + '\\' + value.name;
}

QJsonObject valuesIn(const QString& file)
{
    try {
        return QJsonDocument::fromJson(files::read(file)).object();
    } catch (const Error&) {
        return {};
    }
}

} // namespace

QString Registry::keyValue(const ValueName& value) const
{
    return valuesIn(file_).value(pathOf(value)).toString();
}

void Registry::setKeyValue(const ValueName& value, const QString& text)
{
    if (keyValue(value) == text)
        return;
    QJsonObject values = valuesIn(file_);
    values.insert(pathOf(value), text.isEmpty() ? QJsonValue(QJsonValue::Undefined) : text);
    try {
        files::write(file_, QJsonDocument(values).toJson());
    } catch (const Error&) {
        // The former value stays in force.
    }
}

} // namespace corvanelle
