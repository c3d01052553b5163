// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

class QPagedPaintDevice;
class QWidget;
class QTextDocument;

namespace ostrelin::ui
{

// Every message box of the program goes through here, so that window tests can answer them
// without a person: setNextAnswer() queues the button the next box returns; a queued answer also
// records the box's text in lastMessages().
class MessageBoxes
{
public:
    // The error box: the French message with OK.
    static void error(QWidget* parent, const QString& message);
    // An information box with OK.
    static void information(QWidget* parent, const QString& message);
    // "Confirmation" / "Confirmez-vous l'impression ?" with "&Oui" and "&Non"; true for Oui.
    static bool confirmPrinting(QWidget* parent);
    // A question with "&Oui" and "&Non" (Oui the default); true for Oui.
    static bool question(QWidget* parent, const QString& message);
    // "Le parcours a été modifié. Voulez-vous l'enregistrer avant de quitter ?" with
    // "&Enregistrer", "&Ne pas enregistrer" and "&Annuler" (Save, Discard, Cancel; Escape and
    // the box's close button cancel).
    static QMessageBox::StandardButton askToSaveBeforeQuitting(QWidget* parent);
    // The same before a command replaces the course: "Le parcours a été modifié. Voulez-vous
    // l'enregistrer ?".
    static QMessageBox::StandardButton askToSaveBeforeReplacing(QWidget* parent);

    // Test seam.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // Called while a box that a queued answer closes is "open", where a real box runs the event
    // loop (timers fire, queued calls run); an empty function (the default) does nothing.
    static void setWhileOpen(std::function<void()> whileOpen);
    // Forgets the answers queued that no box took.
    static void discardAnswers();
    static QStringList lastMessages();
    static void clearLastMessages();
};

// While one lives, every message box starts by naming the file it is about: the boxes raised by
// a file that the user did not pick in this window (one that a later start handed over) say
// which file they speak of. The name is shown cleaned, as every message shows a file's name.
class BoxesAboutFile
{
public:
    explicit BoxesAboutFile(const std::filesystem::path& file);
    ~BoxesAboutFile();
    BoxesAboutFile(const BoxesAboutFile&) = delete;
    BoxesAboutFile& operator=(const BoxesAboutFile&) = delete;

private:
    QString m_previous; // the file named before this one, when they nest
};

// Title and filter ("description|pattern") of a file dialog, as the program words them.
struct DialogText {
    const char* title;
    const char* filter;
};

// What a save dialog does to the name the user confirmed: the extension of its kind of file,
// appended by the rule of that kind.
using ExtensionRule = std::filesystem::path (*)(const std::filesystem::path& chosen);

// The file dialogs, with the same kind of seam: setNextFileName() answers the next dialog (an
// empty string cancels it). Each returns the chosen file as a path of the core, std::nullopt
// when the user cancels.
class FileDialogs
{
public:
    static std::optional<std::filesystem::path> openFile(QWidget* parent, const DialogText& text,
                                                         const std::filesystem::path& folder);
    // `proposedName`, when given, is the name the dialog offers at first.
    static std::optional<std::filesystem::path>
    saveFile(QWidget* parent, const DialogText& text, const std::filesystem::path& folder,
             ExtensionRule extension, const std::filesystem::path& proposedName = {});
    // The name the last save dialog proposed (for tests).
    static QString lastProposedName();

    static void setNextFileName(const QString& fileName);
    // Forgets the names queued that no dialog took.
    static void discardFileNames();
};

// There is no default printer: the message is "Aucune imprimante par défaut n'est disponible.".
class NoPrinterError : public std::runtime_error
{
public:
    NoPrinterError();
};

// Prints a document as one job under a title on the default printer, without a dialog. Tests may
// replace the printer; the replacement gets the document and the title.
class Printing
{
public:
    using Sink = std::function<void(const QTextDocument& document, const QString& title)>;
    // Throws NoPrinterError when there is no default printer, std::runtime_error with a French
    // message when the job fails.
    static void printDocument(const QTextDocument& document, const QString& title);
    static void setSink(Sink sink); // an empty sink restores the real printer

    // A printout drawn page by page rather than laid out as text: it sets the device's page
    // up itself and starts a new page on it between pages.
    using PagePainter = std::function<void(QPagedPaintDevice& device)>;
    using PageSink = std::function<void(const PagePainter& painter, const QString& title)>;
    // Prints such a printout as one job under a title on the default printer, the whole sheet
    // of paper given to the painter. Throws as printDocument does.
    static void printPages(const PagePainter& painter, const QString& title);
    static void setPageSink(PageSink sink); // an empty sink restores the real printer
};

// Runs a handler body and shows any exception's message in the error box, so that no exception
// ever crosses Qt's event loop.
void RunGuarded(QWidget* parent, const std::function<void()>& body);

} // namespace ostrelin::ui
