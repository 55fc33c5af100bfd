// CComHolder: the program-wide holder that stands for the component runtime the sound and
// music back ends once needed. This platform has no such runtime, so the holder only records
// that initialisation happened; InitCom keeps its contract for the callers: the first call
// makes the holder, later calls do nothing, and a failed start would throw
// CComInitException ("Com initialization failed!"). Main thread only.
#pragma once

class CComHolder
{
public:
    CComHolder();
    ~CComHolder();

    CComHolder(const CComHolder&) = delete;
    CComHolder& operator=(const CComHolder&) = delete;

    // True once the holder is made; nothing can fail here.
    bool IsInitialised() const;

private:
    bool _bInitialised;     // the start reported success
};

// Makes sure the holder exists; called by the sound system and the music player when made.
void InitCom();
// The holder, null before the first InitCom.
const CComHolder* GetComHolder();

inline bool CComHolder::IsInitialised() const { return _bInitialised; }
