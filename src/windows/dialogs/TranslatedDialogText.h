// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Seams.h"

#include <QByteArray>
#include <QCoreApplication>

namespace ostrelin::ui
{

// A file dialog's title and filter, marked with QT_TRANSLATE_NOOP under `context`, in the
// language in use, as the DialogText the file dialogs take. Made where the dialog opens, it
// lives as long as the call.
class TranslatedDialogText
{
public:
    TranslatedDialogText(const char* context, const DialogText& french)
        : m_title(QCoreApplication::translate(context, french.title).toUtf8()),
          m_filter(QCoreApplication::translate(context, french.filter).toUtf8()),
          m_text{m_title.constData(), m_filter.constData()}
    {
    }
    TranslatedDialogText(const TranslatedDialogText&) = delete;
    TranslatedDialogText& operator=(const TranslatedDialogText&) = delete;

    operator const DialogText&() const { return m_text; }

private:
    QByteArray m_title;
    QByteArray m_filter;
    DialogText m_text;
};

} // namespace ostrelin::ui
