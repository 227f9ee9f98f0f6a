#pragma once

// The web host comes from the build (the VEXLORE_WEB_HOST setting).
#ifndef VEXLORE_WEB_HOST
#error "VEXLORE_WEB_HOST is not defined; build through CMake"
#endif

#include <QCoreApplication>
#include <QString>

namespace vexlore::maker {

// Texts that describe who made the program, shown by the welcome, help and About windows.
// The project has no postal address or telephone number: its contact is its web site, which
// stands in the address line, and the lines it has no value for stay empty.

inline constexpr char CopyrightLine[] = "\u00A9 2026 The Vexlore Project";
inline constexpr char FirmName[] = "The Vexlore Project";
inline constexpr char MakerName[] = "The Vexlore Project";

inline constexpr char HomePageAddress[] = "http://" VEXLORE_WEB_HOST;
inline constexpr char CatalogAddress[] = "http://" VEXLORE_WEB_HOST "/Catalog/catalog.htm";

inline constexpr char StreetAddress[] = "http://" VEXLORE_WEB_HOST;
inline constexpr char CityLine[] = "";
inline constexpr char TelephoneNumber[] = "";

// The sentences below are shown in the user's language (Translated); the names, addresses and
// the copyright line are the same in every language.

// The help page's item 1 and item 3.
inline constexpr char DistributionTerms[] =
    QT_TRANSLATE_NOOP("vexlore::maker", "1. This program is free: pass it on without charge.");
inline constexpr char AuthorLine[] = QT_TRANSLATE_NOOP("vexlore::maker", "3. Designed by The Vexlore Project.");

// The About window's notice.
inline constexpr char Notice[] = QT_TRANSLATE_NOOP("vexlore::maker",
                                                   "This program is protected by copyright. You may pass it on to "
                                                   "others under the terms of its licence (MIT).");

// One of the sentences above in the user's language.
inline QString Translated(const char* sentence)
{
    return QCoreApplication::translate("vexlore::maker", sentence);
}

} // namespace vexlore::maker
