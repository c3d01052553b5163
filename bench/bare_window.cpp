// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up of ostrelin: a bare Qt Widgets program showing one main window
// with a 50 x 11 table. Usage: bare_window [frame|key|ready [COURSE_FILE]]. Without an argument
// it just runs; with one it prints the time of the moment named (FrameProbe.h) and ends. Given a
// course file, it fills its table from the file's lines (fields between "||") before showing it,
// and is ready then.

#include "FrameProbe.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTableWidget>

namespace
{

void FillTable(QTableWidget& table, const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    int row = 0;
    while (!file.atEnd() && row < table.rowCount()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const QStringList fields = line.split(QStringLiteral("||"), Qt::SkipEmptyParts);
        for (int column = 0; column < fields.size() && column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(fields[column]));
        ++row;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    using ostrelin::bench::FrameProbe;
    FrameProbe probe(FrameProbe::MomentOf(argc > 1 ? argv[1] : nullptr));
    QMainWindow window;
    auto* table = new QTableWidget(50, 11, &window);
    window.setCentralWidget(table);
    window.resize(1024, 750);
    if (argc > 2) {
        FillTable(*table, QString::fromLocal8Bit(argv[2]));
        probe.ready();
    }
    // The first frame is the window's first paint; the probe is told of it once it is shown.
    struct FirstPaint : QObject {
        FrameProbe* probe;
        QWidget* window;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && probe) {
                FrameProbe* p = probe;
                probe = nullptr;
                QMetaObject::invokeMethod(
                    this, [p, w = window] { p->firstFrame(*w); }, Qt::QueuedConnection);
            }
            return QObject::eventFilter(object, event);
        }
    } firstPaint;
    firstPaint.probe = argc > 1 ? &probe : nullptr;
    firstPaint.window = &window;
    window.installEventFilter(&firstPaint);
    if (argc > 1)
        probe.install();
    window.show();
    return QApplication::exec();
}
