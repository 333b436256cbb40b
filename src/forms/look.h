#pragma once

#include "library/colours.h"

#include <QColor>
#include <QIcon>

class QWidget;

// How the program looks, in one place.
namespace corvanelle::look {

inline constexpr int margin = 14; // around a form
inline constexpr int spacing = 8; // between neighbours

inline constexpr Colour focus = 0xFFFF00;        // the box that the user is in
inline constexpr Colour optionGround = 0xD8D0C8; // option buttons that are told to show where the focus is
inline constexpr Colour marked = 0x0000FF;       // a caption that asks for attention
inline constexpr Colour alert = 0xD00000;        // status lines
inline constexpr Colour accent = 0x1F5FA8;
inline constexpr Colour quiet = 0x5B6675; // explanations
inline constexpr Colour rule = 0xC9CFD8;

// Gives the application its style, palette and icon. Called once, before any window is made.
void apply();

// The picture of this name in resources/icons/.
QIcon icon(const QString& name);

void setTextColour(QWidget* widget, Colour colour);
void setBold(QWidget* widget, bool bold = true);

// The room that so many characters of mixed text take in the widget's font.
int widthOf(const QWidget* widget, int characters);

// The width that a window's frame needs to show this caption whole, with the picture and the buttons that window
// managers set beside it. Title bars tend to be bold.
int frameWidthFor(const QWidget* window, const QString& caption);

// A caption as it is read: without the mark of its access key.
QString plainCaption(QString caption);

} // namespace corvanelle::look
