#pragma once

#include <QPoint>
#include <QString>

class QMenuBar;
class QWidget;

namespace corvanelle {

class Form;

// Gives the main window's menu bar its one pad, "Edit", which works on the box that the user is in.
void addEditMenu(QMenuBar* bar);

// The pad's caption as the form in front shows it, with its access key marked: E, or where a control of the form
// answers Alt+E, the next letter of "Edit" that none answers.
QString editPadTitle(const QWidget* form);

// The right-click menu of a box that takes typing. Returns when the chosen item has been carried out.
void shortcut(Form& form, QWidget* box, QPoint position);

// Lets the user correct the spelling of a text or memo box. Other boxes, and those that take no entry, are left alone.
void spellcheck(Form& form, QWidget* box, const QString& caption);

} // namespace corvanelle
