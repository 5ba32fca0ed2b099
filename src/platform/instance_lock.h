#pragma once

#include "platform/cstring.h"

// A name that only one of a user's processes can hold at a time. It is given up on destruction, or when the process
// ends in any way.
class InstanceLock {
public:
    enum class Mode { Try, Wait };

    explicit InstanceLock(const CString& name, Mode mode = Mode::Try);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False also when no lock could be made at all: that must not keep a program from starting.
    bool IsHeldByAnother() const { return m_heldByAnother; }

private:
    int m_descriptor = -1;
    bool m_heldByAnother = false;
};
