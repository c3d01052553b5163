// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real windows of the program as a user does to print the course report and the
// stock report, answering the file dialogs and the confirmation through the seams. The printer
// is the system's default one: the test script starts its own CUPS scheduler for it.
//
//   PrintingDriver print      FOLDER   prints a known course and a known stock
//   PrintingDriver no-printer FOLDER   expects the error box of a missing default printer
//   PrintingDriver tools      FOLDER   prints that course's setting-out sheet from that stock
//                                      and three of its score cards
//
// FOLDER is the program folder (settings, scratch files) and holds the course and stock files.

#include "app/StartUp.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmMiseEnPlace.h"
#include "dialogs/TfrmStock.h"
#include "main/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstdio>

using namespace ostrelin::ui;

namespace
{

int g_failures = 0;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "ECHEC : %s\n", what);
        ++g_failures;
    }
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

template <typename T> T* Find(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "ECHEC : pas de contrôle %s\n", name);
        std::exit(1);
    }
    return found;
}

// The scratch files of the printouts: none may be left in the program folder.
QStringList ScratchFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("tempo*")}, QDir::Files);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: PrintingDriver print|no-printer|tools FOLDER\n");
        return 64;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const bool expectPrinter = mode != QStringLiteral("no-printer");

    // A known course of three targets and a known stock of two.
    const QString coursePath = folder + QStringLiteral("/parcours.dat");
    const QString stockPath = folder + QStringLiteral("/club.stk");
    Check(WriteFile(coursePath, "||35||40||-||x||-||x||-||-||-||-||\r\n"
                                "||20||25||x||-||-||-||-||-||-||-||\r\n"
                                "||12||15||-||-||x||-||-||-||x||x||\r\n"),
          "écriture du parcours");
    Check(WriteFile(stockPath, "||Renard||40||-||\r\n||Pie||35||15||\r\n"), "écriture du stock");

    AppContext context;
    context.appDir =
        std::filesystem::path(QFile::encodeName(folder + QLatin1Char('/')).toStdString());
    context.versionText = QStringLiteral("1.0");
    {
        OstrelinWindows windows(context);
        TfrmMain& main = windows.main();
        main.show();
        QWidget* client = main.centralWidget();
        QObject& mainControls = client != nullptr ? static_cast<QObject&>(*client) : main;

        // The course: loaded through the menu, calculated, printed after confirmation.
        FileDialogs::setNextFileName(coursePath);
        Find<QAction>(main, "mnuCharger")->trigger();
        Find<QPushButton>(mainControls, "btnCalculer")->click();
        auto* printCourse = Find<QPushButton>(mainControls, "btnImprimer");
        Check(printCourse->isEnabled(), "btnImprimer du parcours actif après le calcul");
        MessageBoxes::clearLastMessages();
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        if (!expectPrinter) {
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            MessageBoxes::setNextAnswer(QMessageBox::No); // no PDF instead
        }
        printCourse->click();
        QStringList messages = MessageBoxes::lastMessages();

        // The stock: loaded through the stock window's menu, printed after confirmation.
        TfrmStock& stock = windows.stock();
        stock.show();
        FileDialogs::setNextFileName(stockPath);
        Find<QAction>(stock, "mnuChargerStock")->trigger();
        if (mode == QStringLiteral("tools")) {
            // The setting-out sheet and the score cards of the course, each printed after
            // confirmation from its window of the Outils menu.
            Check(messages == QStringList{QStringLiteral("Confirmez-vous l'impression ?")},
                  "la confirmation du parcours");
            messages.clear();
            Find<QAction>(main, "mnuMiseEnPlace")->trigger();
            TfrmMiseEnPlace& sheet = windows.miseEnPlace();
            Find<QLineEdit>(sheet, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));
            MessageBoxes::clearLastMessages();
            MessageBoxes::setNextAnswer(QMessageBox::Yes);
            Find<QPushButton>(sheet, "btnImprimer")->click();
            messages += MessageBoxes::lastMessages();
            Find<QAction>(main, "mnuCartesScore")->trigger();
            TfrmCartesScore& cards = windows.cartesScore();
            Find<QLineEdit>(cards, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));
            Find<QSpinBox>(cards, "spnNombreCartes")->setValue(3);
            MessageBoxes::clearLastMessages();
            MessageBoxes::setNextAnswer(QMessageBox::Yes);
            Find<QPushButton>(cards, "btnImprimer")->click();
            messages += MessageBoxes::lastMessages();
            const QString confirmation = QStringLiteral("Confirmez-vous l'impression ?");
            if (messages != QStringList{confirmation, confirmation}) {
                std::fprintf(stderr, "messages : %s\n",
                             qPrintable(messages.join(QStringLiteral(" | "))));
                Check(false, "les boîtes de message attendues");
            }
            sheet.hide();
            cards.hide();
            stock.hide();
            main.hide();
            return g_failures == 0 ? 0 : 1;
        }
        MessageBoxes::clearLastMessages();
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        if (!expectPrinter) {
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            MessageBoxes::setNextAnswer(QMessageBox::No); // no PDF instead
        }
        Find<QPushButton>(stock, "btnImprimer")->click();
        messages += MessageBoxes::lastMessages();

        const QString confirmation = QStringLiteral("Confirmez-vous l'impression ?");
        QStringList expected{confirmation, confirmation};
        if (!expectPrinter) {
            const QString noPrinter =
                QStringLiteral("Aucune imprimante par défaut n'est disponible.");
            const QString offer = QStringLiteral("Voulez-vous enregistrer le rapport en PDF ?");
            expected = QStringList{confirmation, noPrinter, offer, confirmation, noPrinter, offer};
        }
        if (messages != expected) {
            std::fprintf(stderr, "messages : %s\n",
                         qPrintable(messages.join(QStringLiteral(" | "))));
            Check(false, "les boîtes de message attendues");
        }
        Check(ScratchFiles(folder).isEmpty(), "aucun fichier de travail laissé");
        stock.hide();
        main.hide();
    }
    return g_failures == 0 ? 0 : 1;
}
