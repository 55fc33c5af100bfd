/*
 * Ties a lock from the shared table to an object's lifetime: the constructor acquires it by name,
 * the destructor releases it, and the enter and leave calls go straight to the mutex.
 */
#include "shell/namedcriticalsection.h"

#include "foundation/criticalsectiontable.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

CNamedCriticalSection::CNamedCriticalSection(const CString& sName)
    : _sName(sName), _iGeneration(0)
{
    bool bCreatedTable = false;
    // Acquire also fills in the generation, which the destructor hands back with the name.
    _pLock = CCriticalSectionTable::Acquire(sName, bCreatedTable, _iGeneration);
    if (bCreatedTable)
        CLogStream(__FILE__, __LINE__, _LOG_KERNEL_DEBUG_)
            << "Warning: Critical section created before system initialized. Memory may leak. " << std::endl;
}

CNamedCriticalSection::~CNamedCriticalSection()
{
    CCriticalSectionTable::Release(_sName, _iGeneration);
}

void CNamedCriticalSection::Prepare()
{
}

bool CNamedCriticalSection::TryEnter(int)
{
    // The wait argument is ignored and the call never blocks. Each success needs its own Leave,
    // also when the thread already held the lock.
    return _pLock->try_lock();
}

void CNamedCriticalSection::Enter()
{
    _pLock->lock();
}

void CNamedCriticalSection::Leave()
{
    _pLock->unlock();
}

const CString& CNamedCriticalSection::GetName() const
{
    return _sName;
}
