/*
 * Tells the time; today() goes through now(), so overriding now() changes both.
 */
#pragma once

#include <QDateTime>

namespace corvanelle {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace corvanelle
