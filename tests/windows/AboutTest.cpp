// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"
#include "dialogs/TfrmAbout.h"
#include "support/WindowTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

// Opens the about window on a context prepared by the test, then reads its controls by object name
// and sends it keys and clicks. QtTest calls init() before each test and cleanup() after it, so
// each one, and each data row, gets a fresh context and a closed window that it must open itself.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheNameTheVersionAndThePicture();
    void theVersionIsWrittenAtEveryOpening();
    void namesTheLicenceOnOneLine();
    void escapeAndEnterCloseTheWindow_data();
    void escapeAndEnterCloseTheWindow();
    void functionKeysDoNotCloseIt();

private:
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    void open() { showAndWaitActive(*m_window); }

    // Declared before the window, which is built on a reference to it, so that it is also
    // destroyed after it.
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmAbout> m_window;
};

void AboutTest::init()
{
    m_context = std::make_unique<AppContext>();
    m_context->versionText = QStringLiteral("1.0");
    m_window = std::make_unique<TfrmAbout>(*m_context, nullptr);
}

void AboutTest::cleanup()
{
    m_window.reset();
    m_context.reset();
}

void AboutTest::showsTheNameTheVersionAndThePicture()
{
    open();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("A propos"));
    QCOMPARE(child<QLabel>("ProductName")->text(), QStringLiteral("Ostrelin"));
    QCOMPARE(child<QLabel>("lblVersion")->text(), QStringLiteral("Version 1.0"));
    auto* picture = child<QLabel>("ProgramIcon");
    QCOMPARE(picture->size(), QSize(150, 120));
    QVERIFY(picture->hasScaledContents());
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(child<QPushButton>("btnFermer")->isDefault());
}

// Changes the version while the same window object is closed. A text written only in the
// constructor would still read "Version 1.0" at the second opening.
void AboutTest::theVersionIsWrittenAtEveryOpening()
{
    open();
    m_window->close();
    m_context->versionText = QStringLiteral("2.3");
    open();
    QCOMPARE(child<QLabel>("lblVersion")->text(), QStringLiteral("Version 2.3"));
}

void AboutTest::namesTheLicenceOnOneLine()
{
    open();
    auto* licence = child<QLabel>("lblLicence");
    QCOMPARE(licence->text(), QStringLiteral("Licence GNU GPL version 3 ou ultérieure"));
    QVERIFY(licence->isVisible());
    // Without wrapping, a text that is too long would be cut off, hence the width comparison that
    // follows.
    QVERIFY(!licence->wordWrap());
    // The whole line fits in the room the layout gave it.
    QVERIFY(licence->fontMetrics().horizontalAdvance(licence->text()) <= licence->width());
}

// Keys are stored as int and cast back to Qt::Key in the test. The "Enter" row sends Key_Return,
// the main keyboard's key, not the keypad's Key_Enter.
void AboutTest::escapeAndEnterCloseTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void AboutTest::escapeAndEnterCloseTheWindow()
{
    QFETCH(int, key);
    open();
    QTest::keyClick(m_window.get(), Qt::Key(key));
    QVERIFY(!m_window->isVisible());
}

void AboutTest::functionKeysDoNotCloseIt()
{
    open();
    // Visibility is checked after each key, so a failure stops at the key that closed the window.
    // The click afterwards shows that the window could still be closed.
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
        QTest::keyClick(m_window.get(), key);
        QVERIFY(m_window->isVisible());
    }
    child<QPushButton>("btnFermer")->click();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
