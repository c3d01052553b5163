// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

class QCoreApplication;
class QObject;

namespace ostrelin::platform
{
class InstanceLock;
}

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

// The program's six windows, each created once, in this order: main window, inventory, tester,
// help, about, stock. They are destroyed in the reverse order: the stock window first, which
// writes its stock back, the main window last, which saves the settings. The tool windows
// (course profile, stock coverage, rule-set check, setting-out sheet, score cards) come after
// the stock window, each made the first time it is opened so that the start costs no more than
// the six; they are destroyed before all others.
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
    bool hasSecondaryWindows() const { return m_stock != nullptr; }

    TfrmMain& main() const { return *m_main; }
    TfrmHitZone& hitZone() const { return *m_hitZone; }
    TfrmTestCible& testCible() const { return *m_testCible; }
    TfrmAide& aide() const { return *m_aide; }
    TfrmAbout& about() const { return *m_about; }
    TfrmStock& stock() const { return *m_stock; }
    // The tool windows, made when first asked for (after the five others), once.
    TfrmProfil& profil();
    TfrmCouverture& couverture();
    TfrmReglement& reglement();
    TfrmMiseEnPlace& miseEnPlace();
    TfrmCartesScore& cartesScore();
    TfrmResultats& resultats();
    bool hasProfil() const { return m_profil != nullptr; }
    bool hasCouverture() const { return m_couverture != nullptr; }
    bool hasReglement() const { return m_reglement != nullptr; }
    bool hasMiseEnPlace() const { return m_miseEnPlace != nullptr; }
    bool hasCartesScore() const { return m_cartesScore != nullptr; }

private:
    // Declared in the order of creation, so that they are destroyed in the reverse one.
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmHitZone> m_hitZone;
    std::unique_ptr<TfrmTestCible> m_testCible;
    std::unique_ptr<TfrmAide> m_aide;
    std::unique_ptr<TfrmAbout> m_about;
    std::unique_ptr<TfrmStock> m_stock;
    std::unique_ptr<TfrmProfil> m_profil;
    std::unique_ptr<TfrmCouverture> m_couverture;
    std::unique_ptr<TfrmReglement> m_reglement;
    std::unique_ptr<TfrmMiseEnPlace> m_miseEnPlace;
    std::unique_ptr<TfrmCartesScore> m_cartesScore;
    std::unique_ptr<TfrmResultats> m_resultats;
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
};

// The whole program: the single-instance guard, the windows, the event loop, the orderly end.
// A second start while another instance runs returns 0 at once, having created nothing.
int RunOstrelin(int argc, char** argv, const StartUpOptions& options = {});

} // namespace ostrelin::ui
