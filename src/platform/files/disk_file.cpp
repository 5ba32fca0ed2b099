/*
 * Reads and writes ordinary files through a POSIX descriptor, at the position that the base class
 * keeps. Open lets go of the former file, then opens, checks and locks the new one, and records
 * the access last; Read and Write test that access, so a closed file yields no bytes and takes
 * none. Since pread and pwrite are given their offset, Seek needs no system call.
 */
#include "platform/files/disk_file.h"

#include "platform/files/path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Access = CDiskFile::Access;

bool MayRead(Access access)
{
    return access == Access::Read || access == Access::ReadWrite;
}

bool MayWrite(Access access)
{
    return access == Access::Write || access == Access::ReadWrite;
}

bool IsOrdinaryFile(int descriptor)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return false;
    // fstat has succeeded here, so errno is set by hand to give LastErrorText a reason.
    if (!S_ISREG(status.st_mode))
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return S_ISREG(status.st_mode);
}

} // namespace

bool CDiskFile::Open(const CString& path, Options options)
{
    Close();
    // Creating needs a writable descriptor for ftruncate even when only reading was asked for;
    // Write still refuses then, because it goes by m_access.
    const bool writes = options.create || MayWrite(options.access);
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    const int flags = (writes ? O_RDWR : O_RDONLY) | (options.create ? O_CREAT : 0) | O_CLOEXEC | O_NONBLOCK;
    m_descriptor = open(SystemPath(path).c_str(), flags, 0666);
    if (m_descriptor < 0)
        return false;

    // Emptied only once the lock is ours.
    if (!IsOrdinaryFile(m_descriptor) ||
        (options.unshared && flock(m_descriptor, (writes ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) ||
        (options.create && ftruncate(m_descriptor, 0) != 0)) {
        Close();
        return false;
    }
    m_access = options.access;
    m_path = path;
    return true;
}

bool CDiskFile::Close()
{
    const bool closed = !IsOpen() || close(m_descriptor) == 0;
    m_descriptor = -1;
    m_access = Access::None;
    m_path.Empty();
    Seek(0);
    return closed;
}

std::size_t CDiskFile::Read(ByteSpan buffer)
{
    std::size_t done = 0;
    while (MayRead(m_access) && done < buffer.size()) {
        // One call may bring less than asked: if 4 of 10 bytes came, the next asks for 6, 4 bytes
        // further on. The end and an error both stop the loop and keep what came.
        const ssize_t count = pread(m_descriptor, &buffer[done], buffer.size() - done, GetPosition() + done);
        if (count <= 0)
            break;
        done += count;
    }
    Seek(GetPosition() + done);
    return done;
}

bool CDiskFile::Write(ByteView data)
{
    if (!MayWrite(m_access))
        return false;
    while (!data.empty()) {
        const ssize_t count = pwrite(m_descriptor, data.data(), data.size(), GetPosition());
        if (count <= 0)
            return false;
        // After a failure the position stands behind the last byte that was written.
        Seek(GetPosition() + count);
        data = data.subspan(count);
    }
    return true;
}

std::uint64_t CDiskFile::GetLength() const
{
    struct stat status {};
    return fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
}
