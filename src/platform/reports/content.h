#pragma once

#include "platform/tables/row.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace corvanelle {

// What a layout is run over. In a layout, {NAME} in capitals is the row's stored field of that name; any other name is
// one of `values` or `texts`.
struct ReportContent {
    // In the order in which they are printed.
    std::vector<Row> rows;

    // What is looked up or worked out for a row, such as a company's name or a masked title.
    std::map<QString, std::function<QString(const Row&)>> values;

    // What holds for the whole report, such as the selection that it shows.
    std::map<QString, QString> texts;
};

// Whose report it is, and of what day.
struct Letterhead {
    QString title;
    QByteArray logo; // the bytes of a picture file, or none
    QDate date;
    std::function<QString(QDate)> dateText = [](QDate date) { return date.toString("dd/MM/yyyy"); };
};

} // namespace corvanelle
