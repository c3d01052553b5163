// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommandLine.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QSocketNotifier;

namespace ostrelin::platform
{
class InstanceLock;
}

namespace ostrelin::ui
{

// The running instance's ear for later starts. Their messages are read as they arrive, a few
// connections at a time, each given up when it is not whole within its deadline, so that no
// sender, however slow or silent, holds up the window. A request is handled when no box is
// open: one that comes while a box is open (a box of an earlier request included) waits for
// it to close, the later start having ended meanwhile.
class LaterStarts : public QObject
{
public:
    using Handler = std::function<void(const InstanceRequest& request)>;

    // Listens on the lock, which must outlive this object; does nothing when the lock hears no
    // later start.
    LaterStarts(platform::InstanceLock& lock, Handler handler, QObject* parent = nullptr);
    ~LaterStarts() override;

private:
    class Reader;

    void acceptWaiting();
    void readFrom(Reader* reader);
    void drop(Reader* reader);
    void handleWaiting();

    platform::InstanceLock& m_lock;
    Handler m_handler;
    QSocketNotifier* m_listener = nullptr; // the listening socket's notifier
    std::vector<Reader*> m_readers;        // the connections being read, owned as children
    std::deque<InstanceRequest> m_queue;   // whole requests not yet handled
    QTimer m_retry;                        // looks again for the box to close
    bool m_handling = false;               // a request is being handled (its box may be open)
};

} // namespace ostrelin::ui
