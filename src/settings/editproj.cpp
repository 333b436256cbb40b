/*
 * Edits the record of the open database together with its options. The form works on a row and a
 * set of options read when it opens, and save stores the record first and the options after it.
 * The logo is an exception: it is stored as soon as it is changed or cleared, so closing the form
 * does not take that back. Both routes write the record through one function, which looks it up
 * again and reports when it has gone.
 */
#include "settings/editproj.h"

#include "forms/form.h"
#include "forms/look.h"
#include "library/logo.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "settings/projectoptions.h"
#include "settings/projectrecord.h"

#include <QLocale>

namespace corvanelle {
namespace {

constexpr QSize logoSize(280, 90);
constexpr Colour notWorking = 0xFF0000;

// Null when the picture object holds no bitmap that can be read.
QPixmap logoIn(const QByteArray& pictureObject)
{
    return QPixmap::fromImage(QImage::fromData(bitmapOf(pictureObject), "BMP"));
}

// Empty when the file cannot be read.
QByteArray pictureObjectIn(const QString& file)
{
    try {
        return pictureObjectOf(files::read(file));
    } catch (const Error&) {
        return {};
    }
}

class EditProj : public Form {
public:
    // The record and the options are read before the layout, which takes its starting values from
    // them.
    explicit EditProj(App& app)
        : Form(app, "EDITPROJ", "Edit Database Details"), record_(projectRecord(project())), options_(readOptions(app))
    {
        addHeading("Edit Database Details");
        // Only displayed, because write finds the record by this number.
        addDisplay("Database", record_[kalpj::PROJECTNO], kalpj::PROJECTNO.width);
        addText("Title", record_, kalpj::PROJTITLE);

        Pages* pages = addPages();
        // In a Qt caption a doubled ampersand shows as one, while a single one would mark a
        // shortcut key.
        Panel& details = pages->addPage("Address Details && Options");
        addAddress(details.addGroup("Address Details"));
        addNumbering(details.addGroup("Options"));
        addPaths(pages->addPage("Labels, Dates && Data Paths"));
        Panel& integration = pages->addPage("Logo, Working Days && Integration");
        addLogo(integration.addGroup("Logo"));
        addWorkingDays(integration.addGroup("Working Days"));
        addFolder(integration, "Location of Document Management System Program", options_.docSysPath);
        addFolder(integration, "Location of Document Management System Database", options_.docDataPath);

        addMainButton("&Save Database Details", [this] { save(); });
        addCloseButton();
    }

private:
    void addAddress(Panel& panel)
    {
        panel.addMemo("Address", record_, kalpj::ADDRESS);
        panel.addText("Tel No", record_, kalpj::TELNO);
        panel.addText("Mob. No.", record_, kalpj::MOBILE);
        panel.addText("Fax No.", record_, kalpj::FAXNO);
        panel.addText("E-Mail", record_, kalpj::EMAIL);
        panel.addText("Web", record_, kalpj::WEB);
    }

    void addNumbering(Panel& panel)
    {
        addFloor(panel, "Start Outgoing Correspondence numbers from:", options_.outgoingFloor);
        TickBox* incoming = addSwitch(panel, "Allow Recording of Incoming Correspondence", options_.recvMail);
        NumberBox* floor = addFloor(panel, "Start Incoming Correspondence from:", options_.incomingFloor);
        TextBox* addressee =
            panel.addCode("Address incoming documents to:", options_.defaultAddressee, kalusr::NAMEREF.width);
        addressee->onChanged([this, addressee] { options_.defaultAddressee = addressee->value(); });

        // Captures the pointers by value, since the handler outlives this function. Switching the
        // recording off only disables the two boxes: their options keep their values and are saved
        // with the rest.
        const auto followSwitch = [=] {
            floor->setEnabled(incoming->value());
            addressee->setEnabled(incoming->value());
        };
        incoming->onChanged(followSwitch);
        // Sets the starting state, before the user has changed anything.
        followSwitch();
    }

    void addPaths(Panel& panel)
    {
        addSwitch(panel, "Display warning if not backed up after 7 Days", options_.backupWarning);
        // A choice's position is cast to and from DateFormat, so the two texts must stay in the
        // order of that enum's values.
        OptionBox* format = panel.addOptions("Date Format", {"European Format (dd/mm/yyyy)", "US Format (mm/dd/yyyy)"},
                                             static_cast<int>(options_.dateFormat));
        format->onChanged([this, format] { options_.dateFormat = static_cast<DateFormat>(format->value()); });

        addFolder(panel, "Location for storing documents (if not under database path)", options_.documentRoot);
        addFolder(panel, "Location of Tarvolis Data (for Job & Enquiry No.s)", options_.linkedRegister);
        addFolder(panel, "General Path for 'Private' Correspondence", options_.privateRoot);
        addFolder(panel, "Path for 'Secure' Correspondence", options_.secureRoot);
    }

    void addLogo(Panel& panel)
    {
        Panel& row = panel.addRow();
        logo_ = row.addLabel({});
        logo_->setAccessibleName("Logo");
        logo_->setFrameShape(QFrame::StyledPanel);
        logo_->setAlignment(Qt::AlignCenter);
        // Must come before showLogo, which scales the picture to the room inside the label.
        logo_->setFixedSize(logoSize);
        showLogo(record_[kalpj::LOGO]);

        Panel& buttons = row.addColumn();
        buttons.addButton("Change Report Logo", [this] { changeLogo(); })->withIcon("file");
        buttons.addButton("Clear Logo", [this] { storeLogo({}); })->withIcon("clear");
    }

    void addWorkingDays(Panel& panel)
    {
        Panel& days = panel.addRow();
        for (const Qt::DayOfWeek day : week)
            addWeekday(days.addColumn(), day);
        // Can be made after the day buttons, because they touch it only when clicked.
        dayCount_ = panel.addDisplay("Normal Working Days :", QString::number(options_.workingDays.size()), 1);
    }

    void addWeekday(Panel& panel, Qt::DayOfWeek day)
    {
        Button* toggle = panel.addButton(QLocale::c().dayName(day, QLocale::ShortFormat), [this, day] {
            // remove returns false for a day that was not in the set, so a click takes a working
            // day out and puts a day off in. With Monday to Friday set, a click on Saturday
            // removes nothing, adds it, and the count shown goes from 5 to 6.
            if (!options_.workingDays.remove(day))
                options_.workingDays << day;
            dayCount_->setValue(QString::number(options_.workingDays.size()));
            showWeekday(day);
        });
        toggle->setCheckable(true);
        QLabel* state = panel.addLabel({});
        state->setAlignment(Qt::AlignHCenter);
        // Has to be entered before showWeekday is called, as that uses at, which throws for a day
        // that is not in the map.
        weekdays_[day] = {toggle, state};
        showWeekday(day);
    }

    void showWeekday(Qt::DayOfWeek day)
    {
        const bool working = options_.workingDays.contains(day);
        const auto& [toggle, state] = weekdays_.at(day);
        // A checkable button flips by itself when clicked; setting it from the options keeps the
        // two in step.
        toggle->setChecked(working);
        look::setTextColour(toggle, working ? 0x000000 : notWorking);
        // The leading line break gives the label two lines in both states.
        state->setText(working ? "\nWorking" : "Not\nWorking");
    }

    // Ties a box to one option, as addSwitch and addFolder also do. The handler keeps the
    // reference and writes through it at each change, so the option has to be a member such as
    // those of options_, not a local variable.
    static NumberBox* addFloor(Panel& panel, const QString& label, qint64& option)
    {
        NumberBox* box = panel.addNumber(label, option, kalin::DOCNO.width);
        box->onChanged([box, &option] { option = box->number(); });
        return box;
    }

    static TickBox* addSwitch(Panel& panel, const QString& caption, bool& option)
    {
        TickBox* box = panel.addRow().addTick(caption, option);
        box->onChanged([box, &option] { option = box->value(); });
        return box;
    }

    static void addFolder(Panel& panel, const QString& label, QString& option)
    {
        PathBox* box = panel.addPickedFolder(label, option);
        box->onChanged([box, &option] { option = box->value(); });
    }

    // Stores a picture only after it has proved readable. A cancelled choice or a file that does
    // not exist ends this without a message.
    void changeLogo()
    {
        const auto file =
            app().dialogs.pickFile("Change Report Logo", project().dataLocation(), {"BMP"}, {"Select Logo file", "OK"});
        if (!file || !files::exists(*file))
            return;
        // A failed read gives an empty object, which holds no picture either, so the one test
        // below covers both an unreadable file and one that is not a bitmap.
        const QByteArray object = pictureObjectIn(*file);
        if (logoIn(object).isNull())
            refuse("This file cannot be read as a bitmap (BMP) picture:\n" + *file, "Problem");
        else
            storeLogo(object);
    }

    // Empty bytes clear the logo. The picture on the form changes only once the write has
    // succeeded, so it does not show a logo that was not stored.
    void storeLogo(const QByteArray& pictureObject)
    {
        if (write({{kalpj::LOGO, pictureObject}}))
            showLogo(pictureObject);
    }

    void showLogo(const QByteArray& pictureObject)
    {
        const QPixmap logo = logoIn(pictureObject);
        // Takes the smaller of label and picture in each direction, so a picture is shrunk to fit
        // but not enlarged. With 280 by 90 of room, a logo of 560 by 90 is halved to 280 by 45 to
        // keep its proportions, and one of 100 by 50 keeps its size.
        const QSize room = logo_->contentsRect().size().boundedTo(logo.size());
        if (logo.isNull())
            logo_->setText("No Logo");
        else
            logo_->setPixmap(logo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // Needs at least one working day. The options are written only after the record has been
    // stored, so a vanished record leaves them untouched and the form open. The title in memory is
    // taken from the row as saved.
    void save()
    {
        if (options_.workingDays.isEmpty()) {
            refuse("You will need to set some days of the week as being 'Working Days'.", "Error");
        } else if (const Row saved = write(changes())) {
            project().settings.title = saved[kalpj::PROJTITLE];
            writeOptions(project(), options_);
            finish();
        }
    }

    // Empty, after a message, when the record is no longer there.
    Row write(const Values& values)
    {
        // Looked up again because the record may have been removed since the form was opened. An
        // update that returns no row is reported in the same way as a failed lookup.
        const Row stored = project().kalpj().find(KALPJ, record_[kalpj::PROJECTNO]);
        Row saved = stored ? project().kalpj().update(stored, values) : Row();
        if (!saved)
            refuse("Database Has Vanished", "Error");
        return saved;
    }

    Row record_;
    ProjectOptions options_;
    QLabel* logo_ = nullptr;
    TextBox* dayCount_ = nullptr;
    std::map<Qt::DayOfWeek, std::pair<Button*, QLabel*>> weekdays_;
};

} // namespace

void showEditProj(App& app)
{
    EditProj(app).run();
}

} // namespace corvanelle
