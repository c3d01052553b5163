#pragma once

#include <string>

namespace ostrelin::ui
{

// A lock held by one process of the user at a time under a name, released by the system when
// the process ends, however it ends, so that a crash never blocks the next start. It creates no
// file: it is a socket in the abstract namespace of Linux.
class InstanceLock
{
public:
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the lock.
    bool held() const { return m_held; }

private:
    int m_socket = -1;
    bool m_held = false;
};

} // namespace ostrelin::ui
