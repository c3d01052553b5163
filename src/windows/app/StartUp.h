// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QCoreApplication;
class QObject;

namespace ostrelin::platform
{
class InstanceLock;
}
class QDialog;

namespace ostrelin::ui
{

struct AppContext;
class TfrmMain;
class TfrmHitZone;
class TfrmTestCible;
class TfrmAide;
class TfrmAbout;
class TfrmStock;
class TfrmProfil;
class TfrmCouverture;
class TfrmReglement;
class TfrmMiseEnPlace;
class TfrmCartesScore;

// The program's windows: the main window, then the secondary windows in the order of the table
// in StartUp.cpp. The five first ones (inventory, tester, help, about, stock) are created once
// after the main window; the tool windows of the Outils menu (course profile, stock coverage,
// rule-set check, setting-out sheet, score cards) after them, each the first time it is opened,
// so that the start costs no more than the six. They are destroyed in the reverse order of the
// table: the tool windows first, then the stock window, which writes its stock back, the main
// window last, which saves the settings.
class OstrelinWindows
{
public:
    enum class Secondary { Now, Later };

    // The main window, then the five others now, or only when createSecondaryWindows() is
    // called (the program does that right after the main window's first frame).
    explicit OstrelinWindows(AppContext& context, Secondary secondary = Secondary::Now);
    ~OstrelinWindows();
    OstrelinWindows(const OstrelinWindows&) = delete;
    OstrelinWindows& operator=(const OstrelinWindows&) = delete;

    // Creates the five secondary windows in their order, once, even when it is called again
    // while they are being made (a box that one of them shows runs the event loop, where the
    // start-up's timer may call it).
    void createSecondaryWindows();
    bool hasSecondaryWindows() const;

    TfrmMain& main() const { return *m_main; }
    TfrmHitZone& hitZone() const;
    TfrmTestCible& testCible() const;
    TfrmAide& aide() const;
    TfrmAbout& about() const;
    TfrmStock& stock() const;
    // The tool windows, made when first asked for (after the five others), once.
    TfrmProfil& profil();
    TfrmCouverture& couverture();
    TfrmReglement& reglement();
    TfrmMiseEnPlace& miseEnPlace();
    TfrmCartesScore& cartesScore();
    bool hasProfil() const;
    bool hasCouverture() const;
    bool hasReglement() const;
    bool hasMiseEnPlace() const;
    bool hasCartesScore() const;

    // The secondary window of the table's row `row`, made now if it is a tool window not made
    // yet (after the five others).
    QDialog& window(std::size_t row);
    bool hasWindow(std::size_t row) const { return m_windows[row] != nullptr; }

private:
    std::unique_ptr<TfrmMain> m_main;
    std::vector<std::unique_ptr<QDialog>> m_windows; // one per row of the table, in its order
    AppContext& m_context;
    bool m_secondaryBegun = false; // createSecondaryWindows() has started its work
};

// AppDir: the folder of the program file, with a trailing separator.
std::filesystem::path ProgramFolder();

// Qt's own texts (standard buttons, file dialogs) in French.
void InstallFrenchTranslations(QCoreApplication& application);

// The running instance hears the later starts through the lock: it comes to the front and
// opens the file a later start was given, once no box is open; the boxes that file raises name
// it, as the user did not pick it in this window. Lives as long as `owner`.
void ListenToLaterStarts(platform::InstanceLock& lock, TfrmMain& main, QObject* owner);

struct StartUpOptions {
    // For start-up measurements: called once, right after the main window's first frame.
    std::function<void()> firstFrameShown;
    // For start-up measurements: called once the start-up's work is done (the recovery copy
    // offered, the file the command line names opened).
    std::function<void()> startUpDone;
};

// The whole program: the single-instance guard, the windows, the event loop, the orderly end.
// A second start while another instance runs returns 0 at once, having created nothing.
int RunOstrelin(int argc, char** argv, const StartUpOptions& options = {});

} // namespace ostrelin::ui
