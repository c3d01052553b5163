// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaterStarts.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <optional>

namespace ostrelin::ui
{

namespace
{

// How often a request that waits looks again whether the box in its way has closed.
constexpr int RetryMs = 100;

// A box or a dialog is open, whose answer the request must not overtake.
bool ABoxIsOpen()
{
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

// One connection being read: its notifier wakes it as bytes come, its timer gives it up at the
// deadline.
class LaterStarts::Reader : public QObject
{
public:
    Reader(platform::InstanceConnection connection, QObject* parent)
        : QObject(parent), connection(std::move(connection)),
          notifier(this->connection->descriptor(), QSocketNotifier::Read, this)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            this->connection->deadline() - std::chrono::steady_clock::now());
        deadline.setSingleShot(true);
        deadline.start(static_cast<int>(std::max<long long>(left.count(), 0)) + 1);
    }

    std::optional<platform::InstanceConnection> connection;
    QSocketNotifier notifier;
    QTimer deadline{this};
};

LaterStarts::LaterStarts(platform::InstanceLock& lock, Handler handler, QObject* parent)
    : QObject(parent), m_lock(lock), m_handler(std::move(handler))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { handleWaiting(); });
    if (m_lock.messageDescriptor() < 0)
        return;
    m_listener = new QSocketNotifier(m_lock.messageDescriptor(), QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
}

LaterStarts::~LaterStarts() = default;

void LaterStarts::acceptWaiting()
{
    while (m_readers.size() < platform::InstanceLock::MostConnections) {
        std::optional<platform::InstanceConnection> connection = m_lock.acceptConnection();
        if (!connection)
            break;
        auto* reader = new Reader(std::move(*connection), this);
        m_readers.push_back(reader);
        connect(&reader->notifier, &QSocketNotifier::activated, this,
                [this, reader] { readFrom(reader); });
        connect(&reader->deadline, &QTimer::timeout, this, [this, reader] { drop(reader); });
        // A short message is often all there already, with its end.
        readFrom(reader);
    }
    // The connections beyond the few being read wait in the system's queue until one is done.
    m_listener->setEnabled(m_readers.size() < platform::InstanceLock::MostConnections);
}

void LaterStarts::readFrom(Reader* reader)
{
    if (!reader->connection)
        return;
    switch (reader->connection->readAvailable()) {
    case platform::InstanceConnection::Progress::Waiting:
        return;
    case platform::InstanceConnection::Progress::Whole:
        if (const auto request = ReadInstanceMessage(reader->connection->message()))
            m_queue.push_back(*request);
        drop(reader);
        handleWaiting();
        return;
    case platform::InstanceConnection::Progress::Refused:
    case platform::InstanceConnection::Progress::Probe:
        drop(reader);
        return;
    }
}

void LaterStarts::drop(Reader* reader)
{
    if (!reader->connection)
        return;
    // Closed now, so that its place serves the next connection at once.
    reader->notifier.setEnabled(false);
    reader->deadline.stop();
    reader->connection.reset();
    m_readers.erase(std::find(m_readers.begin(), m_readers.end(), reader));
    reader->deleteLater();
    // The connections that queued up meanwhile make the listener readable again.
    if (m_listener != nullptr)
        m_listener->setEnabled(true);
}

void LaterStarts::handleWaiting()
{
    if (m_queue.empty())
        return;
    if (m_handling || ABoxIsOpen()) {
        m_retry.start();
        return;
    }
    m_handling = true;
    while (!m_queue.empty() && !ABoxIsOpen()) {
        const InstanceRequest request = m_queue.front();
        m_queue.pop_front();
        m_handler(request);
    }
    m_handling = false;
    if (!m_queue.empty())
        m_retry.start();
}

} // namespace ostrelin::ui
