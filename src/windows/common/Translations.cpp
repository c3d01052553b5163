// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace ostrelin::ui
{

namespace
{

// The texts of Qt's own dialogs that its French catalogue does not hold: the kinds of entry the
// file dialog lists come from a context newer than the catalogue.
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* english;
            const char* french;
        } texts[] = {{"Folder", "Dossier"},     {"File", "Fichier"},
                     {"Drive", "Lecteur"},      {"%1 File", "Fichier %1"},
                     {"Shortcut", "Raccourci"}, {"Computer", "Ordinateur"}};
        for (const auto& t : texts) {
            if (std::strcmp(sourceText, t.english) == 0)
                return QString::fromUtf8(t.french);
        }
        return {};
    }
};

// The catalogues installed for the language in use, owned by the application.
QList<QPointer<QTranslator>>& Installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void Install(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    Installed().append(translator);
}

// Qt's own texts in French (its buttons and file dialog) and what its catalogue misses.
void InstallFrench(QCoreApplication& application)
{
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(qt);
    else
        delete qt;
    Install(new MissingQtTexts(&application));
}

// Our catalogue of `language`, compiled into the program. Qt's own texts are English already.
void InstallTranslation(QCoreApplication& application, Language language)
{
    auto* ours = new QTranslator(&application);
    const QString name = QStringLiteral(":/i18n/ostrelin_%1.qm")
                             .arg(QString::fromLatin1(LanguageCode(language).data()));
    if (ours->load(name))
        Install(ours);
    else
        delete ours; // cannot happen: the catalogue is built in; French is shown then
}

QLocale LocaleOf(Language language)
{
    return language == Language::French ? QLocale(QLocale::French, QLocale::France)
                                        : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

Language StartLanguage(const UserState& state)
{
    return state.language ? *state.language : LanguageFromEnvironment();
}

void ApplyLanguage(Language language, bool chosenByUser)
{
    QCoreApplication* application = QCoreApplication::instance();
    for (const QPointer<QTranslator>& translator : Installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Installed().clear();
    SetLanguage(language);
    const bool localesOwn =
        LanguageOfLocaleName(QLocale::system().name().toStdString()) == language;
    QLocale::setDefault(chosenByUser && !localesOwn ? LocaleOf(language) : QLocale::system());
    if (!application)
        return;
    if (language == Language::French)
        InstallFrench(*application);
    else
        InstallTranslation(*application, language);
}

} // namespace ostrelin::ui
