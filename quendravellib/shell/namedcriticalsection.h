// CNamedCriticalSection: a critical section shared by name through
// CCriticalSectionTable: a re-entrant lock that every object of the same name shares, so
// entering through one object excludes every other object of that name on other threads.
//
// Made before the table exists, it logs "Warning: Critical section created before system
// initialized. Memory may leak. " on "Kernel Debug" and makes the table.
#pragma once

#include <memory>
#include <mutex>

#include "shell/criticalsection.h"

class CNamedCriticalSection : public CCriticalSection
{
public:
    explicit CNamedCriticalSection(const CString& sName);
    ~CNamedCriticalSection() override;

    void Prepare() override;
    bool TryEnter(int iWait) override;
    void Enter() override;
    void Leave() override;
    const CString& GetName() const override;

private:
    CString _sName;                                 // what it is shared by
    std::shared_ptr<std::recursive_mutex> _pLock;   // the name's lock
    int _iGeneration;                               // the table it counts in
};
