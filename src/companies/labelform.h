#pragma once

#include "forms/form.h"

namespace corvanelle {

// One size of A4 sheet with two columns of labels.
struct LabelPaper {
    QString name; // of its form, and of its layout with the logo
    QString layoutWithoutLogo;
    QString code;
    int labels;
    QString size;
};

inline const LabelPaper sixteenLabels{"LABELS7162", "LABELS7162NOLOGO", "L7162", 16, "99mm x 34.1mm"};
inline const LabelPaper fourteenLabels{"LABELS", "LABELSNOLOGO", "L7163", 14, "99mm x 38mm"};
inline const LabelPaper eightLabels{"LABELS7165", "LABELSNOLOGO7165", "L7165", 8, "99mm x 67.7mm"};

// Previews a sheet with the contact on the positions that the user ticks.
class LabelForm : public Form {
public:
    LabelForm(App& app, const LabelPaper& paper, Row contact);

private:
    QWidget* makeSheet();
    void applyExtent();
    void preview();

    const LabelPaper& paper_;
    Row contact_;
    TickBox* logo_;
    OptionBox* extent_;
    std::vector<TickBox*> positions_; // down each column in turn
};

} // namespace corvanelle
