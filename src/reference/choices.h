#pragma once

#include "forms/choice.h"
#include "library/project.h"

// What the drop-down and list boxes offer: codes in their order, each with its description or full name.
namespace corvanelle {

// Companies and contacts with which correspondence has ceased.
enum class Ceased { Included, LeftOut };

Choices companyChoices(const Project& project, Ceased ceased = Ceased::Included);
Choices contactChoices(const Project& project, const QString& company, Ceased ceased = Ceased::Included);

Choices userChoices(const Project& project);
Choices eventUserChoices(const Project& project); // those who may organise an event

Choices categoryChoices(const Project& project);

enum class TypeUse { Any, Ordinary, Events };

Choices outgoingTypeChoices(const Project& project, TypeUse use = TypeUse::Any);
Choices incomingTypeChoices(const Project& project);

} // namespace corvanelle
