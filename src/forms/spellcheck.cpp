#include "forms/spellcheck.h"

namespace corvanelle {

std::optional<QString> checkSpelling(App& /*app*/, const QString& /*caption*/, const QString& /*text*/)
{
    return std::nullopt;
}

} // namespace corvanelle
