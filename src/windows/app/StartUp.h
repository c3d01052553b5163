// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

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
class TfrmResultats;

// The program's windows: the main window, then the secondary windows in the order of the table
// in StartUp.cpp. The program makes each secondary window the first time it is shown or asked
// for, so that the start costs little more than the main window; the stock in use is read at
// the start all the same (ReadStockInUse), only its window waits. The window set can also make
// the five dialogs (inventory, tester, help, about, stock) at once, now or when
// createSecondaryWindows() is called; the tool windows of the Outils menu (course profile,
// stock coverage, rule-set check, setting-out sheet, score cards) then come after them, each the
// first time it is opened. They are destroyed in the reverse order of the table: the tool
// windows first, then the stock window, which writes its stock back (the stock read at the
// start is written back all the same when its window was never made), the main window last,
// which saves the settings.
class OstrelinWindows
{
public:
    // Now: the five dialogs with the main window. Later: when createSecondaryWindows() is
    // called; until then the main window's commands for them do nothing. WhenShown: each
    // secondary window when it is first shown or asked for.
    enum class Secondary { Now, Later, WhenShown };

    explicit OstrelinWindows(AppContext& context, Secondary secondary = Secondary::Now);
    ~OstrelinWindows();
    OstrelinWindows(const OstrelinWindows&) = delete;
    OstrelinWindows& operator=(const OstrelinWindows&) = delete;

    // Creates the five secondary windows in their order, once, even when it is called again
    // while they are being made (a box that one of them shows runs the event loop, where the
    // start-up's timer may call it). Does nothing in the WhenShown mode.
    void createSecondaryWindows();
    bool hasSecondaryWindows() const;

    TfrmMain& main() const { return *m_main; }
    // The secondary windows; in the WhenShown mode, each made when first asked for.
    TfrmHitZone& hitZone();
    TfrmTestCible& testCible();
    TfrmAide& aide();
    TfrmAbout& about();
    TfrmStock& stock();
    // The tool windows, made when first asked for (after the five others unless in the
    // WhenShown mode), once.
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
    TfrmResultats& resultats();
    bool hasResultats() const;

    // The secondary window of the table's row `row`, made now if it is not made yet and may be
    // (a tool window, or any in the WhenShown mode).
    QDialog& window(std::size_t row);
    bool hasWindow(std::size_t row) const { return m_windows[row] != nullptr; }

private:
    // What the main window's commands open: each window through window(row).
    void giveSecondaryWindows();

    std::unique_ptr<TfrmMain> m_main;
    std::vector<std::unique_ptr<QDialog>> m_windows; // one per row of the table, in its order
    AppContext& m_context;
    Secondary m_secondary;
    bool m_secondaryBegun = false; // createSecondaryWindows() has started its work
};

// AppDir: the folder of the program file, with a trailing separator.
std::filesystem::path ProgramFolder();

// The windows in French, Qt's own texts (standard buttons, file dialogs) included.
void InstallFrenchTranslations(QCoreApplication& application);

// The running instance hears the later starts through the lock: it comes to the front and
// opens the file a later start was given, once no box is open; the boxes that file raises name
// it, as the user did not pick it in this window. Lives as long as `owner`.
void ListenToLaterStarts(platform::InstanceLock& lock, TfrmMain& main, QObject* owner);

// Opens the course named on the command line before the window's first frame, so that the first
// frame shows it, when nothing that the start says before the course can say anything: no other
// user holds the program's name, no course waits to be recovered, the stock in use is small
// (1 MiB at most) and reads cleanly (it is read here, its message kept in `stockMessage`
// otherwise), and the course file reads whole, with no line beyond the 50th. The write of its
// place among the recent courses is held (HoldUserStateSaves). Otherwise nothing is opened and
// false is returned: the course opens after the first frame, after the boxes, in their order.
bool OpenBeforeTheFirstFrame(AppContext& context, bool nameTakenByAnotherUser, TfrmMain& main,
                             const std::filesystem::path& file,
                             std::optional<QString>& stockMessage);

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
