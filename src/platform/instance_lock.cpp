/*
 * Holds a name among processes by locking a file in the user's runtime folder with flock.
 */
#include "platform/instance_lock.h"

#include "platform/user_folders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const CString& name, Mode mode)
{
    // A slash in the name would point into another folder.
    const CString path = UserRuntimeFolder() + name.Replaced("/", "_") + ".lock";
    m_descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    const int operation = mode == Mode::Wait ? LOCK_EX : LOCK_EX | LOCK_NB;
    // Only EWOULDBLOCK means that another holder exists; other failures leave the flag false.
    m_heldByAnother = m_descriptor >= 0 && flock(m_descriptor, operation) != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock()
{
    // Closing gives up the lock; the file itself stays for the next holder.
    if (m_descriptor >= 0)
        close(m_descriptor);
}
