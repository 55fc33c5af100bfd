// CCommandScript: the commands a headless run posts, read from a text file, for scenario tests.
// One command a line: "<day> <machine> <command>", where the day counts the days run since the
// game started (0: before the first day), the machine is "host" (the machine with authority,
// also a local game), "client" (every client) or a machine id, and the command is its text
// form on the rest of the line, such as: 3 host setdifficulty={ difficulty=4 }. Blank lines and
// lines that start with "#" are skipped.
//
// Every machine of a network game may read the same file: each posts only its own lines,
// through its session, so a client's line travels to the host as any client's order does and
// the host decides whether to relay it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCommand;
class CSession;

class CCommandScript
{
public:
    CCommandScript();
    ~CCommandScript();
    CCommandScript(const CCommandScript&) = delete;
    CCommandScript& operator=(const CCommandScript&) = delete;

    // Reads the file after the command registry is filled. False, with the line and the
    // reason in GetError, for a file that cannot be read or a line that does not read.
    bool Load(const std::string& sPath);
    const std::string& GetError() const { return _sError; }
    bool IsEmpty() const { return _aLines.empty(); }

    // Posts, in file order, every line of this machine whose day has come and that was not
    // posted yet.
    void PostDue(int iDaysRun, CSession& session);

private:
    struct SLine
    {
        int _iDay;
        std::string _sMachine;              // "host", "client" or a machine id
        std::unique_ptr<CCommand> _pCommand;
        bool _bPosted;
    };

    bool Fail(int iLine, const std::string& sReason);
    static bool IsForMachine(const std::string& sMachine, const CSession& session);

    std::vector<SLine> _aLines;
    std::string _sError;
};
