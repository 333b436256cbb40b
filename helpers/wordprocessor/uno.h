/*
 * Carries texts, paths and properties between Qt and UNO. setProperty and propertyOf both reach
 * the object through as(), so an object without XPropertySet throws there and is not passed over
 * in silence.
 */
#pragma once

#include <QUrl>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>

// Short words for what every UNO call needs.
namespace corvanelle {

using css::uno::Any;
using css::uno::Reference;
using rtl::OUString;

inline OUString unoText(const QString& text)
{
    // Both types count UTF-16 units, so a character outside the basic plane is two long on either
    // side. The length is passed, so a null inside the text does not end it.
    return {reinterpret_cast<const sal_Unicode*>(text.utf16()), static_cast<sal_Int32>(text.size())};
}

inline QString qText(const OUString& text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

inline OUString urlOf(const QString& path)
{
    // Fully encoded, a blank becomes %20 and a # stays part of the file name.
    return unoText(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

// Another interface of the same object. Throws when it has none.
template <typename Interface>
Reference<Interface> as(const auto& object)
{
    return {object, css::uno::UNO_QUERY_THROW};
}

css::beans::PropertyValue option(const OUString& name, const auto& value)
{
    return {name, 0, Any(value), css::beans::PropertyState_DIRECT_VALUE};
}

inline css::uno::Sequence<css::beans::PropertyValue> options(std::initializer_list<css::beans::PropertyValue> list)
{
    return {list.begin(), static_cast<sal_Int32>(list.size())};
}

void setProperty(const auto& object, const OUString& name, const auto& value)
{
    as<css::beans::XPropertySet>(object)->setPropertyValue(name, Any(value));
}

Any propertyOf(const auto& object, const OUString& name)
{
    return as<css::beans::XPropertySet>(object)->getPropertyValue(name);
}

} // namespace corvanelle
