/*
 * Gives the application its look through a proxy style over Fusion, a light palette, a font and an
 * icon, which apply() installs together. The other functions measure text or change one property
 * of a widget. Those that change a palette or font work on a copy and set it back, which leaves
 * the widget's other settings as they were.
 */
#include "forms/look.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QWidget>

namespace corvanelle::look {
namespace {

// Fusion, with a little more air, and the same on every desktop.
class OfficeStyle : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: // those beside a box are no wider than their caption needs
            // Contents of 30 by 16 give a button without focus 50 by 28: 8 each way, then 12 and
            // 4. Other buttons start from Fusion's size, which may be wider than the caption.
            return (widget && widget->focusPolicy() == Qt::NoFocus ? contents + QSize(8, 8) : size) + QSize(12, 4);
        case CT_LineEdit:
        case CT_ComboBox: return size + QSize(0, 2);
        case CT_TabBarTab: return size + QSize(8, 2);
        case CT_ItemViewItem: return size + QSize(8, 3);
        default: return size;
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        // Zero turns these off whatever the desktop prefers; a single click, for one, does not
        // activate an item.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ComboBox_Popup:
        case SH_ItemView_ActivateItemOnSingleClick: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

QPalette lightPalette()
{
    const QColor window(0xF1F3F6);
    const QColor ink(0x1B2430);
    const QColor faint(0x8A94A2);

    QPalette palette(QColor(0xF4F6F8), window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group this sets the colour for all of them, so the disabled one has to follow.
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faint);
    }
    return palette;
}

} // namespace

void apply()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new OfficeStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(QFont("Liberation Sans", 10));
    QApplication::setWindowIcon(icon("app"));
}

QIcon icon(const QString& name)
{
    const QString file = ":/icons/" + name + ".svg";
    Q_ASSERT_X(QFile::exists(file), "icon", qPrintable(name));
    return QIcon(file);
}

void setTextColour(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    // The disabled group is left out, so that a disabled widget still looks faint.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, QColor(colour));
    }
    widget->setPalette(palette);
}

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

int frameWidthFor(const QWidget* window, const QString& caption)
{
    QFont titleFont = window->font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + 12 * margin;
}

int widthOf(const QWidget* widget, int characters)
{
    // Short texts are mostly codes, and capitals are wider than the average letter.
    constexpr int codeLength = 12;
    const QFontMetrics metrics = widget->fontMetrics();
    // 20 characters count as 12 capitals and 8 small letters. With 12 or fewer the second part is
    // zero.
    return std::min(characters, codeLength) * metrics.horizontalAdvance('N') +
           std::max(characters - codeLength, 0) * metrics.horizontalAdvance('x');
}

QString plainCaption(QString caption)
{
    // Drops the mark and keeps the character after it: "&Save" becomes "Save", and a doubled mark
    // becomes a single one.
    static const QRegularExpression accessKey("&(.)");
    return caption.replace(accessKey, "\\1");
}

} // namespace corvanelle::look
