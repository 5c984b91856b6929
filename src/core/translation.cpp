// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translation {

// Qt's own catalogue "qt_<locale name>" is looked up in Qt's translations folder. When it does not
// load, the translator is simply left uninstalled, and the return value depends only on the
// application catalogue.
bool installTranslations(QCoreApplication *application, QTranslator *qtTranslator, QTranslator *appTranslator,
                         const QLocale &locale)
{
    if (qtTranslator->load(QStringLiteral("qt_") + locale.name(),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application->installTranslator(qtTranslator);

    const QString fileName = QStringLiteral("CVZivod_") + locale.name();
    const bool loaded = appTranslator->load(fileName, QStringLiteral(":/lang/lang"));
    if (loaded)
        application->installTranslator(appTranslator);
    // The log shows the requested name, for example "CVZivod_de_CH", even when a shorter fallback
    // such as "CVZivod_de" is the one that actually loaded.
    qDebug() << "Load localization from " << fileName << ":" << (loaded ? "true" : "false");
    return loaded;
}

} // namespace Translation
