#include "reference/wordbox.h"

#include "reference/wordforms.h"

namespace corvanelle {

WordBox::WordBox(Form& form, int length) : TextBox(form, length)
{
    setCapitals();
}

void WordBox::addWordPicker(const QString& tooltip, Picker picker)
{
    addPicker("search", tooltip, [this, picker] {
        if (const auto word = picker(form().app(), value()))
            setPicked(*word);
    });
}

void WordBox::setPicked(const QString& word)
{
    picked_ = word;
    setValue(word);
}

KeywordBoxes addKeywordBoxes(Panel& panel, const Row& document, Pickers pickers)
{
    constexpr std::array fields{kalin::KEYWORD1, kalin::KEYWORD2, kalin::KEYWORD3, kalin::KEYWORD4};
    Panel& row = panel.addRow("Keywords");
    KeywordBoxes boxes{};
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const TextField& field = fields[index];
        WordBox* box = row.addBox({}, new WordBox(panel.form(), field.width));
        box->setAccessibleName(QString("Keyword %1").arg(index + 1));
        box->setValue(document[field]);
        if (pickers == Pickers::With)
            box->addWordPicker("Pick Keyword", selKeyw);
        boxes[index] = panel.form().bind(box, field);
    }
    return boxes;
}

QStringList keywordsIn(const KeywordBoxes& boxes)
{
    QStringList keywords;
    for (const WordBox* box : boxes) {
        if (!box->isEmpty())
            keywords << box->value();
    }
    return keywords;
}

WordBox* addInterestBox(Panel& panel, const QString& label)
{
    WordBox* box = panel.addBox(label, new WordBox(panel.form(), kalinter::INTEREST.width));
    box->addWordPicker("Pick Interest", selInterest);
    return box;
}

} // namespace corvanelle
