// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editpersonalpagerequest.h"

#include "endpointcatalogue.h"

EditPersonalPageRequest::EditPersonalPageRequest(bool remove, const QString &folder, const QString &page,
                                                 const QString &key, QObject *parent)
    : HTTPRequest(parent), m_remove(remove), m_folder(folder), m_page(page), m_key(key)
{
}

QString EditPersonalPageRequest::getUrl() const
{
    // m_remove selects the removal form of the edit. The folder, page and key say which entry it
    // applies to.
    return EndpointCatalogue::instance()->editPageUrl(m_remove, m_folder, m_page, m_key);
}

// The answer is not read. The edit is sent, and a success leads to nothing further.
void EditPersonalPageRequest::requestSuccess(const QByteArray &)
{
}
