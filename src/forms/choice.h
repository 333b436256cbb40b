#pragma once

#include <QString>

#include <vector>

namespace corvanelle {

// One line of a drop-down or list box.
struct Choice {
    QString code;
    QString description;
};

using Choices = std::vector<Choice>;

} // namespace corvanelle
