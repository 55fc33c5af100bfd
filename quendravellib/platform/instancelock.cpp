/*
 * Keeps one descriptor open for as long as the lock file is locked; Release unlocks, closes and
 * forgets it, and both Acquire and the destructor go through it.
 */
#include "platform/instancelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "foundation/hostpath.h"

CInstanceLock::CInstanceLock() : _iDescriptor(-1) {}

CInstanceLock::~CInstanceLock() { Release(); }

bool CInstanceLock::Acquire(const CString& sName)
{
    // A second Acquire gives up the earlier lock first, even if the new one then fails.
    Release();
    const CString sPath = CHostPath::GetUserFolder() + "/" + sName + ".lock";
    CHostPath::CreateFolders(sPath);
    const int iDescriptor = ::open(sPath.CStr(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Answers true with nothing held, so IsHeld stays false.
    if (iDescriptor < 0)
        return true;
    int iResult;
    do
        iResult = ::flock(iDescriptor, LOCK_EX | LOCK_NB);
    while (iResult != 0 && errno == EINTR);
    if (iResult != 0)
    {
        // Read before close, which may overwrite errno.
        const bool bHeldElsewhere = errno == EWOULDBLOCK;
        ::close(iDescriptor);
        return !bHeldElsewhere;
    }
    _iDescriptor = iDescriptor;
    return true;
}

void CInstanceLock::Release()
{
    if (_iDescriptor < 0)
        return;
    ::flock(_iDescriptor, LOCK_UN);
    ::close(_iDescriptor);
    _iDescriptor = -1;
}
