#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace corvanelle {

// A message box. Lines are separated by "\n".
struct Message {
    enum class Icon { None, Exclamation, Information, Question, Stop };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

    QString text;
    QString caption;
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    bool defaultsToNo = false;
    QString copyable; // shown in a box of its own, from which the user can copy it
};

enum class Answer { Ok, Yes, No, Cancel };

// What a file picker shows beside the name of the file, and on the button that takes it.
struct PickerWords {
    QString prompt = "File";
    QString button = "Select";
};

// Message boxes, passing notices and pickers. Paths come and go in the system's form.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer show(const Message& message) = 0;

    // A passing notice, painted at once. It goes after `duration`, or when the next comes; an empty text clears it.
    virtual void notify(const QString& text, std::chrono::seconds duration) = 0;

    // `extensions` such as {"EXE", "BAT"} narrow the choice; "EXE" stands for any executable file.
    virtual std::optional<QString> pickFile(const QString& caption, const QString& startFolder,
                                            const QStringList& extensions, const PickerWords& words) = 0;
    // Its prompt is "Directory" and its button "Select".
    virtual std::optional<QString> pickFolder(const QString& caption, const QString& startFolder) = 0;
    // A file to be written, starting from that path. The user has agreed to replace one that exists.
    virtual std::optional<QString> pickNewFile(const QString& caption, const QString& proposed) = 0;
    virtual std::optional<QString> pickPrinter(const QString& current) = 0;

    // Paints the windows in the midst of long work, and discards what the user typed or clicked meanwhile.
    // False when that was Esc.
    virtual bool keepGoing() = 0;

    // The same at once, however soon after the last: at the end of long work, so that nothing typed meanwhile acts
    // on what comes next.
    virtual void discardInput() = 0;

    // A box with the exclamation icon.
    void warn(const QString& text, const QString& caption) { show({text, caption}); }

    // A box without an icon.
    void tell(const QString& text, const QString& caption) { show({text, caption, Message::Icon::None}); }

    // Yes or No, with the exclamation icon.
    [[nodiscard]] bool ask(const QString& text, const QString& caption)
    {
        return show({text, caption, Message::Icon::Exclamation, Message::Buttons::YesNo}) == Answer::Yes;
    }

    // For the error handler: a box with the exclamation icon for a failure that the run survives. Until the user's next
    // key or click in a form, no form reads again by itself, and a failure of the share of the same number (`share`) is
    // not told again: so a share that is away is told once a step, however often what the step goes on to do, or the
    // form that the box's closing brings back to the front, meets it again.
    void tellFailure(const QString& text, const QString& caption, std::optional<int> share = {})
    {
        const bool toldAlready = share && toldShare_ == share;
        awaits_ = true; // before the box, whose closing brings a form back
        if (share)
            toldShare_ = share;
        if (!toldAlready)
            warn(text, caption);
    }

    // Whether a failure that was told awaits the user's next step.
    bool failureAwaitsUser() const { return awaits_; }

    // For the forms kit, which sees the user's keys and clicks.
    void userActed()
    {
        awaits_ = false;
        toldShare_.reset();
    }

private:
    bool awaits_ = false;
    std::optional<int> toldShare_;
};

} // namespace corvanelle
