// SPDX-License-Identifier: GPL-3.0-or-later
// The file types the package declares: a course file is known by its content (many programs
// write "*.dat"), a stock file by its name, and the desktop entry opens both with the program.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{

// Checks the packaged desktop data in three ways: through Qt's type database, through a validator
// and by reading the text itself. main() points XDG_DATA_HOME at a temporary folder,
// prepareMimeDatabase() compiles the package's definitions there, and the tests run after that,
// because the file type test asks QMimeDatabase and must find the compiled result. The other tests
// do not depend on that folder: they read the desktop entry and the metainfo template from the
// source tree.
const QString DataDir = QStringLiteral(OSTRELIN_SOURCE_DIR "/data");

// A private data folder holding only our definitions, made before Qt first reads the database.
QTemporaryDir& mimeHome()
{
    // Built on the first call and shared by later ones, so the path put in the environment and the
    // path compiled into are the same folder. It is removed when the process exits.
    static QTemporaryDir dir;
    return dir;
}

bool prepareMimeDatabase()
{
    const QString packages = mimeHome().filePath(QStringLiteral("mime/packages"));
    // QFile::copy() creates no folders and does not overwrite, so the path is made first and the
    // target must not exist yet.
    if (!QDir().mkpath(packages) ||
        !QFile::copy(DataDir + QStringLiteral("/org.ostrelin.Ostrelin.mime.xml"),
                     packages + QStringLiteral("/org.ostrelin.Ostrelin.xml")))
        return false;
    // execute() gives the exit code, or a negative value when the tool cannot start or crashes, so
    // comparing with 0 covers all these failures.
    return QProcess::execute(QStringLiteral("update-mime-database"),
                             {mimeHome().filePath(QStringLiteral("mime"))}) == 0;
}

} // namespace

class DesktopFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void filesAreKnownByTheirContentOrName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        // Two course lines of ten cells each. The same bytes are used with and without an
        // extension, so the second row can match by content alone.
        const QByteArray course =
            "||35||40||-||x||-||x||-||-||-||-||\r\n||12||20||x||-||-||-||-||-||-||-||\r\n";
        QTest::newRow("a course") << "club.dat" << course << "application/x-ostrelin-parcours";
        QTest::newRow("a course without a name's extension")
            << "club" << course << "application/x-ostrelin-parcours";
        QTest::newRow("a stock") << "club.stk" << QByteArray("||Lapin||40||15||\r\n")
                                 << "application/x-ostrelin-stock";
        QTest::newRow("another program's .dat")
            << "mesures.dat" << QByteArray("12;13;14\n15;16;17\n") << "";
        // Stock lines also use "||" but have three cells, not ten: the course rule must not accept
        // them just for their separator.
        QTest::newRow("a stock named .dat")
            << "stock.dat" << QByteArray("||Lapin||40||15||\r\n||Renard||40|| - ||\r\n") << "";
    }

    void filesAreKnownByTheirContentOrName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The file was closed first, so its bytes are on disk when the database reads them. The
        // lookup weighs both name and content.
        const QString found = QMimeDatabase().mimeTypeForFile(file.fileName()).name();
        // An empty type means "none of ours". The exact answer is left open because it depends on
        // the definitions installed in /usr/share.
        if (type.isEmpty())
            QVERIFY2(!found.startsWith(QLatin1String("application/x-ostrelin")), qPrintable(found));
        else
            QCOMPARE(found, type);
    }

    void theDesktopEntryOpensBothKinds()
    {
        QFile entry(DataDir + QStringLiteral("/org.ostrelin.Ostrelin.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The newlines on both sides make this a whole-line match: an extra argument or a carriage
        // return at the end would fail it.
        QVERIFY(text.contains("\nExec=ostrelin %f\n"));
        QVERIFY(text.contains(
            "\nMimeType=application/x-ostrelin-parcours;application/x-ostrelin-stock;\n"));
        // The text checks come before this skip, so they count even where the validator is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entry.fileName()}), 0);
    }

    void theDesktopEntrySpeaksFrenchAndEnglish_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void theDesktopEntrySpeaksFrenchAndEnglish()
    {
        // French by default, as the program; the English twin for every other language.
        QFETCH(QString, key);
        QFile entry(DataDir + QStringLiteral("/org.ostrelin.Ostrelin.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        for (const QString& name : {key, key + QStringLiteral("[en]")}) {
            // With the equals sign included, "Name=" matches neither "Name[en]=" nor
            // "GenericName=".
            const QString start = name + QLatin1Char('=');
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& l) { return l.startsWith(start); });
            // A line no longer than its start, such as a bare "Name=", has an empty value and
            // fails like a missing one.
            QVERIFY2(line != lines.end() && line->size() > start.size(), qPrintable(name));
        }
    }

    void theMetainfoHasEveryTextInBothLanguages()
    {
        // AppStream's untranslated texts are the English ones; each has its French twin.
        QFile metainfo(DataDir + QStringLiteral("/org.ostrelin.Ostrelin.metainfo.xml.in"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QStringList untranslated;
        QStringList french;
        // True between the start and end tags of a release, whose paragraphs are left out of the
        // comparison.
        bool inRelease = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("release"))
                inRelease = true;
            if (xml.isEndElement() && xml.name() == QLatin1String("release"))
                inRelease = false;
            if (!xml.isStartElement() || inRelease ||
                (xml.name() != QLatin1String("summary") && xml.name() != QLatin1String("p")))
                continue;
            const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            const QString element = xml.name().toString();
            (lang.isEmpty() ? untranslated : french) << element;
            QVERIFY2(lang.isEmpty() || lang == QLatin1String("fr"), qPrintable(lang));
        }
        // atEnd() is also true after a parse error, so without this check a file cut short could
        // pass on the part already read.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Two empty lists would compare equal below, so at least one text must have been found.
        QVERIFY(!untranslated.isEmpty());
        // The lists hold element names in document order: summary, p, p needs a French summary, p,
        // p. A missing twin shortens one list; the wording itself is not compared.
        QCOMPARE(french, untranslated);
    }
};

int main(int argc, char** argv)
{
    // The database is read from XDG_DATA_HOME and XDG_DATA_DIRS the first time it is used.
    qputenv("XDG_DATA_HOME", QFile::encodeName(mimeHome().path()));
    qputenv("XDG_DATA_DIRS", "/usr/share");
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        qWarning("update-mime-database is not installed: shared-mime-info is needed");
        return 1;
    }
    // Must come before qExec(), whose first test already queries the database.
    if (!prepareMimeDatabase()) {
        qWarning("the file type definitions could not be compiled");
        return 1;
    }
    DesktopFilesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "DesktopFilesTest.moc"
