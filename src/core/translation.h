// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

namespace Translation {

// Installs Qt's own translation for the locale (silently skipped when missing) and the application
// catalogue "CVZivod_<locale>" from :/lang/lang, cut back at each "_" down to the English "CVZivod".
// Returns whether the application catalogue loaded; both translators must outlive their use.
bool installTranslations(QCoreApplication *application, QTranslator *qtTranslator, QTranslator *appTranslator,
                         const QLocale &locale);

} // namespace Translation
