// CCriticalSectionTable: the program-wide table of named locks behind the shell's
// CNamedCriticalSection and the keyword index's build lock: name to lock, and name to the
// number of users of that name. Plain standard locks, so the foundation holds it and needs
// nothing above it.
//
// The platform factory makes the table when it is made and destroys it when it goes; a
// critical section made before then makes the table itself (and warns). A name is in the
// table from its first object's construction to its last object's destruction; a new
// object of that name then gets a fresh lock. Objects keep their lock alive on their own,
// so one that outlives the table stays usable. The table has a lock of its own.
#pragma once

#include <memory>
#include <mutex>

#include "foundation/string.h"

class CCriticalSectionTable
{
public:
    static void Create();
    static void Destroy();
    static bool Exists();

    // Counts one more object of the name and gives its lock; makes the table when missing
    // and reports whether it had to. The generation names the table the object counts in.
    static std::shared_ptr<std::recursive_mutex> Acquire(const CString& sName, bool& bCreatedTable, int& iGeneration);
    // Counts one object less; the name leaves the table at 0. An object of a table that was
    // destroyed since counts in no table.
    static void Release(const CString& sName, int iGeneration);

    // Objects of the name now (0 when the name is not in the table).
    static int GetUserCount(const CString& sName);
    static int GetNameCount();
};
