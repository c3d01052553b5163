#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

    // Test seam.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static QStringList lastMessages();
    static void clearLastMessages();
};

// The file dialogs, with the same kind of seam: setNextFileName() answers the next dialog (an
// empty string cancels it).
class FileDialogs
{
public:
    static std::optional<QString> openFile(QWidget* parent, const QString& title,
                                           const QString& folder, const QString& filter);
    static std::optional<QString> saveFile(QWidget* parent, const QString& title,
                                           const QString& folder, const QString& filter);

    static void setNextFileName(const QString& fileName);
};

// Prints a document as one job under a title on the default printer, without a dialog. Tests may
// replace the printer; the replacement gets the document and the title.
class Printing
{
public:
    using Sink = std::function<void(const QTextDocument& document, const QString& title)>;
    // Throws std::runtime_error with a French message when there is no default printer
    // ("Aucune imprimante par défaut n'est disponible.") or the job fails.
    static void printDocument(const QTextDocument& document, const QString& title);
    static void setSink(Sink sink); // an empty sink restores the real printer
};

// Runs a handler body and shows any exception's message in the error box, so that no exception
// ever crosses Qt's event loop.
void RunGuarded(QWidget* parent, const std::function<void()>& body);

} // namespace ostrelin::ui
