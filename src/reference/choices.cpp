/*
 * Turns rows of the reference tables into the pairs of code and text that selection boxes offer.
 * Each public function picks the rows and their order, the code's column and a way to describe a
 * row, and some add a filter; choicesOf does the work for all of them and keeps the order of the
 * rows.
 */
#include "reference/choices.h"

#include "library/texts.h"

namespace corvanelle {
namespace {

using Describer = std::function<QString(const Row&)>;
using Filter = std::function<bool(const Row&)>;

Choices choicesOf(const Rows& rows, const TextField& code, const Describer& describe, const Filter& offered = {})
{
    Choices choices;
    for (const Row& row : rows) {
        // An empty filter means that every row is offered. It has to be tested first, since
        // calling an empty std::function throws.
        if (!offered || offered(row))
            choices.push_back({row[code], describe(row)});
    }
    return choices;
}

Describer by(const TextField& field)
{
    // The field is captured by copy, as the function is called after by() has returned.
    return [field](const Row& row) { return row[field]; };
}

QString byFullName(const Row& person)
{
    return fullName(person);
}

Filter filterOf(Ceased ceased)
{
    // With Included the flag is not even read; with LeftOut a row is offered only if it is not
    // set.
    return [ceased](const Row& row) { return ceased == Ceased::Included || !row[kalcomp::FLAG]; };
}

} // namespace

Choices companyChoices(const Project& project, Ceased ceased)
{
    return choicesOf(project.kalcomp().rows(KALCOMP1), kalcomp::COMPREF, by(kalcomp::NAME), filterOf(ceased));
}

Choices contactChoices(const Project& project, const QString& company, Ceased ceased)
{
    return choicesOf(project.kalcont().rows(KALCONT1, company), kalcont::NAMEREF, byFullName, filterOf(ceased));
}

Choices userChoices(const Project& project)
{
    return choicesOf(project.kalusr().rows(KALUSR), kalusr::NAMEREF, byFullName);
}

Choices eventUserChoices(const Project& project)
{
    return choicesOf(project.kalusr().rows(KALUSR), kalusr::NAMEREF, byFullName,
                     [](const Row& user) { return user[kalusr::ALLOWEVEN]; });
}

Choices categoryChoices(const Project& project)
{
    return choicesOf(project.kalcat().rows(KALCAT), kalcat::CATCODE, by(kalcat::DESCRIP));
}

Choices outgoingTypeChoices(const Project& project, TypeUse use)
{
    const auto fitsUse = [use](const Row& type) {
        // Any lets every type through. Otherwise the type's flag must equal the comparison on the
        // right: for Ordinary that is false, so only types without the flag fit; for Events it is
        // true.
        return use == TypeUse::Any || type[kaldtyp::ALLOWEVEN] == (use == TypeUse::Events);
    };
    return choicesOf(project.kaldtyp().rows(KALDTYP1), kaldtyp::TYPECODE, by(kaldtyp::DESCRIP), fitsUse);
}

Choices incomingTypeChoices(const Project& project)
{
    return choicesOf(project.kalidtyp().rows(KALIDT1), kalidtyp::TYPECODE, by(kalidtyp::DESCRIP));
}

} // namespace corvanelle
