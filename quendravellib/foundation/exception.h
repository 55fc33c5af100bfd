// CException: the family of exceptions for failures the engine cannot go on from (files,
// clock, sound, COM, threads, a contradictory list choice, a failed lobby database query).
// Everything else is logged and the program goes on.
//
// Every member carries the source file and line of its throw site and a description, and
// renders the three as one text:
//   "Exception in: <file>, line: <line>. Description: <description>"
// where <file> is named from the source tree's root ("quendravellib/foundation/discfile.cpp"),
// not from the folder the program was built in, which a player's log has no use for.
// The kinds add nothing; a handler tells them apart by type alone. The family derives from
// std::exception so that a last-resort handler catches it too; what() is the description.
// Throw by value, catch by reference.
#pragma once

#include <exception>

#include "foundation/string.h"

class CException : public std::exception
{
public:
    CException(int iLine, const CString& sSourceFile, const CString& sDescription);
    ~CException() override;

    // The text form for a message box or a log.
    virtual CString GetText() const;
    // The source path from the last of the tree's top folders it passes through (quendravellib,
    // source, programs, tools) on; a path through none of them as it is.
    static CString InTree(const CString& sSourceFile);

    int GetLine() const;
    const CString& GetSourceFile() const;
    const CString& GetDescription() const;

    const char* what() const noexcept override;

private:
    int _iLine;                 // source line of the throw site
    CString _sSourceFile;       // source path as the throw site gives it, not shortened
    CString _sDescription;      // the message
};

// Opening, reading and writing files, memory files and file lists.
class CFileException : public CException
{
public:
    using CException::CException;
    ~CFileException() override;
};

// The sound system's initialisation.
class CSoundException : public CException
{
public:
    using CException::CException;
    ~CSoundException() override;
};

// The high-resolution clock.
class CClockException : public CException
{
public:
    using CException::CException;
    ~CClockException() override;
};

// Thread creation.
class CThreadException : public CException
{
public:
    using CException::CException;
    ~CThreadException() override;
};

// A single choice set while several choices are selected.
class CChoiceException : public CException
{
public:
    using CException::CException;
    ~CChoiceException() override;
};

// COM initialisation.
class CComInitException : public CException
{
public:
    using CException::CException;
    ~CComInitException() override;
};

// A failed query of the lobby server's database connection; the description is the
// connection's.
class CDatabaseException : public CException
{
public:
    using CException::CException;
    ~CDatabaseException() override;
};

inline int CException::GetLine() const { return _iLine; }
inline const CString& CException::GetSourceFile() const { return _sSourceFile; }
inline const CString& CException::GetDescription() const { return _sDescription; }
