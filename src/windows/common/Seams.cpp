// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Seams.h"

#include "common/CoreBridge.h"
#include "common/SystemPrinter.h"
#include "text/DisplayedName.h"
#include "text/Language.h"
#include "text/PathText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>

namespace ostrelin::ui
{

namespace
{

// The caption of every message box: the program's own name.
const QString ProgramTitle = QStringLiteral("Ostrelin");

// Answers waiting for boxes, taken from the front in the order they were queued. While one waits,
// a box returns it instead of appearing on screen.
std::deque<QMessageBox::StandardButton>& queuedAnswers()
{
    static std::deque<QMessageBox::StandardButton> answers;
    return answers;
}

// Filled by takeAnswer alone: a box that is really shown leaves no entry here.
QStringList& recordedMessages()
{
    static QStringList messages;
    return messages;
}

// File names waiting for the file dialogs, first in, first out. An empty name stands for a
// cancelled dialog.
std::deque<QString>& queuedFileNames()
{
    static std::deque<QString> names;
    return names;
}

// An empty function means that documents go to the system printer. Pages have a sink of their own,
// so replacing one leaves the other printing.
Printing::Sink& printSink()
{
    static Printing::Sink sink;
    return sink;
}

Printing::PageSink& pageSink()
{
    static Printing::PageSink sink;
    return sink;
}

// A job's outcome as the print commands know it: NoPrinterError when there is no default
// printer, the French error when the job failed.
void checkJob(printer::Outcome outcome)
{
    if (outcome == printer::Outcome::NoPrinter)
        throw NoPrinterError();
    if (outcome == printer::Outcome::Failed)
        throw std::runtime_error(
            QCoreApplication::translate("ostrelin::ui::Printing", "L'impression a échoué.")
                .toStdString());
}

// Run by takeAnswer in place of the time a box would stay open; empty when nothing is to run.
std::function<void()>& whileBoxOpen()
{
    static std::function<void()> whileOpen;
    return whileOpen;
}

// The name of the file that the boxes are about, ready to start a message; empty when none.
QString& boxSubject()
{
    static QString subject;
    return subject;
}

// The message as a box shows it: after the name of the file it is about, if any.
QString aboutFile(const QString& message)
{
    return boxSubject().isEmpty() ? message : boxSubject() + message;
}

// The file dialogs' titles and filters in the language in use.
QString dialogText(const char* french)
{
    return QCoreApplication::translate("ostrelin::ui::FileDialogs", french);
}

// The locale the file dialog's sizes are written in.
QLocale LanguageLocale()
{
    return CurrentLanguage() == Language::French
               ? QLocale(QLocale::French)
               : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// "&Oui" and "&Non" on the buttons of a question.
void nameYesAndNo(QMessageBox& box)
{
    // The box must already hold both buttons: button() returns null for one that was not added.
    box.button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("ostrelin::ui::MessageBoxes", "&Oui"));
    box.button(QMessageBox::No)
        ->setText(QCoreApplication::translate("ostrelin::ui::MessageBoxes", "&Non"));
}

// A queued answer, if a test queued one; the message is recorded with it.
std::optional<QMessageBox::StandardButton> takeAnswer(const QString& message)
{
    auto& answers = queuedAnswers();
    if (answers.empty())
        return std::nullopt;
    // The answer leaves the queue and the message is recorded before the function runs, so a box
    // opened by that function takes the next answer and its message comes second in the list.
    const auto answer = answers.front();
    answers.pop_front();
    recordedMessages().append(message);
    // A copy: what runs meanwhile may replace the function.
    if (const std::function<void()> whileOpen = whileBoxOpen())
        whileOpen();
    return answer;
}

// Messages break their lines with a carriage return alone; the label wants line feeds.
QString displayText(QString message)
{
    // The pair goes first: replacing lone carriage returns first would turn "a\r\nb" into
    // "a\n\nb", with an empty line between.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return message;
}

void showOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    const QString message = aboutFile(text);
    // With a single button the answer's value does not matter, but one is still used up, so a test
    // has to queue an answer for these boxes too.
    if (takeAnswer(message))
        return;
    QMessageBox box(icon, ProgramTitle, displayText(message), QMessageBox::Ok, parent);
    // File names and error texts can hold characters such as "<", which automatic format detection
    // could take for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Filters are written "description|pattern"; Qt wants the patterns in parentheses, and hides
// them again from the list so that the description shows exactly as written.
QString qtFilter(const QString& filter)
{
    // "Texte|*.txt;*.text" becomes "Texte (*.txt *.text)": Qt separates patterns by spaces, not
    // semicolons. A filter without a bar is passed on unchanged.
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

std::optional<QString> takeFileName()
{
    auto& names = queuedFileNames();
    if (names.empty())
        return std::nullopt;
    QString name = names.front();
    names.pop_front();
    return name;
}

// Overwritten by each file dialog, so after one that proposes nothing it is empty.
QString& proposedName()
{
    static QString name;
    return name;
}

// The file dialog's list with its sizes in the program's language ("12,5 Kio" in French)
// whatever the system's locale.
class ShownSizes : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 1 of QFileSystemModel is the size. Folders, the other columns and the other roles
        // keep the model's own data.
        if (role == Qt::DisplayRole && index.column() == 1) {
            const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
            // The index belongs to the proxy; the file model only understands its own indexes,
            // hence the mapping before isDir and size.
            const QModelIndex source = mapToSource(index);
            if (files && !files->isDir(source))
                return LanguageLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The file dialog's list in the program's language, its headings whole once it is shown.
void ShowInLanguage(QFileDialog& dialog)
{
    dialog.setProxyModel(new ShownSizes(&dialog));
    // The zero delay runs this once exec() has started its event loop, when the headers have their
    // contents. The dialog is also the timer's context, so the captured reference is not used
    // after the dialog is gone.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
            // Sections only grow: one of 80 pixels whose heading needs 95 becomes 95, while one of
            // 200 stays as it is.
            for (int i = 0; i < header->count(); ++i)
                header->resizeSection(i,
                                      std::max(header->sectionSize(i), header->sectionSizeHint(i)));
        }
    });
}

std::optional<QString> runFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter, bool forSaving,
                                     const QString& proposed = {})
{
    // Stored before the queue is looked at, so that the proposal can be read back even when no
    // dialog is shown.
    proposedName() = proposed;
    if (auto queued = takeFileName()) {
        if (queued->isEmpty())
            return std::nullopt;
        return queued;
    }
    // A folder that is not there (a documents folder never made) would end up as the file
    // name: the dialog opens in the home folder instead.
    const QString start = QFileInfo(folder).isDir() ? folder : QDir::homePath();
    QFileDialog dialog(parent, title, start, qtFilter(filter));
    // Set before the other properties, since the choice of Qt's own dialog decides what they act
    // on: the proxy model and the header views have no effect on a native one. An existing file is
    // returned without a question about overwriting it.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setSizeGripEnabled(true);
    ShowInLanguage(dialog);
    // Comes after the file mode and the starting folder, so the name is filled in within the
    // folder being shown.
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace

void MessageBoxes::error(QWidget* parent, const QString& message)
{
    showOkBox(parent, QMessageBox::Critical, message);
}

void MessageBoxes::information(QWidget* parent, const QString& message)
{
    showOkBox(parent, QMessageBox::Information, message);
}

// The text goes without the name of a current file, unlike that of the other questions. Anything
// but Yes counts as a refusal.
bool MessageBoxes::confirmPrinting(QWidget* parent)
{
    const QString text =
        QCoreApplication::translate("ostrelin::ui::MessageBoxes", "Confirmez-vous l'impression ?");
    if (auto answer = takeAnswer(text))
        return *answer == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("ostrelin::ui::MessageBoxes", "Confirmation"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    nameYesAndNo(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// A queued answer other than Yes, Cancel for instance, gives false, just as a real box does.
bool MessageBoxes::question(QWidget* parent, const QString& text)
{
    const QString message = aboutFile(text);
    if (auto answer = takeAnswer(message))
        return *answer == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Question, ProgramTitle, displayText(message),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    nameYesAndNo(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

namespace
{

// "&Enregistrer", "&Ne pas enregistrer" and "&Annuler"; Escape and the close button cancel.
QMessageBox::StandardButton askToSave(QWidget* parent, const QString& question)
{
    const QString text = aboutFile(question);
    // A queued answer is returned as it is, without the reduction to three values made below for a
    // real box.
    if (auto answer = takeAnswer(text))
        return *answer;
    QMessageBox box(QMessageBox::Warning, ProgramTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("ostrelin::ui::MessageBoxes", "&Enregistrer"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("ostrelin::ui::MessageBoxes", "&Ne pas enregistrer"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("ostrelin::ui::MessageBoxes", "&Annuler"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    // Whatever else exec() returns becomes Cancel, so closing the box neither saves nor discards.
    if (answer == QMessageBox::Save || answer == QMessageBox::Discard)
        return static_cast<QMessageBox::StandardButton>(answer);
    return QMessageBox::Cancel;
}

} // namespace

QMessageBox::StandardButton MessageBoxes::askToSaveBeforeQuitting(QWidget* parent)
{
    return askToSave(parent, QCoreApplication::translate("ostrelin::ui::MessageBoxes",
                                                         "Le parcours a été modifié. Voulez-vous "
                                                         "l'enregistrer avant de quitter ?"));
}

QMessageBox::StandardButton MessageBoxes::askToSaveBeforeReplacing(QWidget* parent)
{
    return askToSave(parent, QCoreApplication::translate(
                                 "ostrelin::ui::MessageBoxes",
                                 "Le parcours a été modifié. Voulez-vous l'enregistrer ?"));
}

// The previous subject is saved before the body replaces it, which lets these objects nest: with
// one for file A and an inner one for B, boxes name B until the inner one ends, then A again. They
// must end in the reverse order of their creation.
BoxesAboutFile::BoxesAboutFile(const std::filesystem::path& file) : m_previous(boxSubject())
{
    // The line ends after the colon: the message starts on the next line.
    boxSubject() = QCoreApplication::translate("ostrelin::ui::MessageBoxes", "Fichier \"%1\" :")
                       .arg(ToQString(DisplayedName(PathToUtf8(file)))) +
                   QLatin1Char('\r');
}

BoxesAboutFile::~BoxesAboutFile()
{
    boxSubject() = m_previous;
}

void MessageBoxes::setNextAnswer(QMessageBox::StandardButton answer)
{
    queuedAnswers().push_back(answer);
}

// Stays in force for each later queued answer until replaced; an empty function turns it off.
void MessageBoxes::setWhileOpen(std::function<void()> whileOpen)
{
    whileBoxOpen() = std::move(whileOpen);
}

// Answers left over would otherwise be taken by the next boxes, whatever they ask.
void MessageBoxes::discardAnswers()
{
    queuedAnswers().clear();
}

QStringList MessageBoxes::lastMessages()
{
    return recordedMessages();
}

void MessageBoxes::clearLastMessages()
{
    recordedMessages().clear();
}

// A cancelled dialog travels through FromQPath as an empty optional, so callers get nullopt rather
// than an empty path.
std::optional<std::filesystem::path> FileDialogs::openFile(QWidget* parent, const DialogText& text,
                                                           const std::filesystem::path& folder)
{
    return FromQPath(runFileDialog(parent, dialogText(text.title), ToQPath(folder),
                                   dialogText(text.filter), false));
}

std::optional<std::filesystem::path> FileDialogs::saveFile(QWidget* parent, const DialogText& text,
                                                           const std::filesystem::path& folder,
                                                           ExtensionRule extension,
                                                           const std::filesystem::path& proposed)
{
    const auto chosen = FromQPath(runFileDialog(parent, dialogText(text.title), ToQPath(folder),
                                                dialogText(text.filter), true, ToQPath(proposed)));
    if (!chosen)
        return std::nullopt;
    // The rule sees the name only after the dialog has closed, so the path returned can differ
    // from the one the user picked. A cancelled dialog never reaches it.
    return extension(*chosen);
}

QString FileDialogs::lastProposedName()
{
    return proposedName();
}

void FileDialogs::setNextFileName(const QString& fileName)
{
    queuedFileNames().push_back(fileName);
}

void FileDialogs::discardFileNames()
{
    queuedFileNames().clear();
}

// The message is translated when the error is made, and kept in UTF-8, the encoding in which
// RunGuarded reads it back.
NoPrinterError::NoPrinterError()
    : std::runtime_error(QCoreApplication::translate("ostrelin::ui::Printing",
                                                     "Aucune imprimante par défaut n'est "
                                                     "disponible.")
                             .toStdString())
{
}

void Printing::printDocument(const QTextDocument& document, const QString& title)
{
    // With a sink set, the printer is not touched and no outcome is checked: a sink reports
    // failure by throwing.
    if (printSink()) {
        printSink()(document, title);
        return;
    }
    checkJob(printer::SystemPrinter().printDocument(document, title));
}

void Printing::setSink(Sink sink)
{
    printSink() = std::move(sink);
}

void Printing::printPages(const PagePainter& painter, const QString& title)
{
    if (pageSink()) {
        pageSink()(painter, title);
        return;
    }
    checkJob(printer::SystemPrinter().printPages(painter, title));
}

// Passing an empty function gives the pages back to the system printer.
void Printing::setPageSink(PageSink sink)
{
    pageSink() = std::move(sink);
}

// Turns an exception into an error box, so that it does not travel on into Qt's event loop, which
// does not support that. The body is abandoned where it threw; what it had done by then stays
// done.
void RunGuarded(QWidget* parent, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        // The box goes through the same queue as the others, so a test can answer it and read the
        // message.
        MessageBoxes::error(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        MessageBoxes::error(
            parent, QCoreApplication::translate("ostrelin::ui::MessageBoxes", "Erreur inattendue"));
    }
}

} // namespace ostrelin::ui
