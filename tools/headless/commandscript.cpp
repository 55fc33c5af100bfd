/*
 * Parses a scenario file into commands and posts each into a session once its day has come. Load
 * stops at the first bad line and returns through Fail; lines read before it stay in _aLines, and
 * a second Load appends. PostDue walks the same list on each call and marks what it has posted.
 */
#include "commandscript.h"

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/session.h"
#include "headlessoptions.h"

#include <fstream>
#include <sstream>

namespace
{
    // The longest day a script names: the driver's own limit of a run.
    constexpr int MAX_DAY = CHeadlessOptions::MAX_DAYS;

    // A whole number of digits only, up to iMax.
    bool ParseNumber(const std::string& sText, int iMax, int& iValue)
    {
        // Nine digits at most keep iResult below 1000000000, so the sum cannot overflow an int.
        if (sText.empty() || sText.size() > 9)
            return false;
        int iResult = 0;
        for (char c : sText)
        {
            if (c < '0' || c > '9')
                return false;
            iResult = iResult * 10 + (c - '0');
        }
        if (iResult > iMax)
            return false;
        iValue = iResult;
        return true;
    }

    // One command from its text form; null when the text names no registered command.
    CCommand* ReadCommand(const std::string& sText)
    {
        // Declared before the reader, so it is destroyed after it and the text outlives the
        // reading.
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "Script");
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
        return static_cast<CCommand*>(pObject);
    }
}

CCommandScript::CCommandScript() = default;

// Defined here because deleting a unique_ptr<CCommand> needs the complete type, which the header
// only declares.
CCommandScript::~CCommandScript() = default;

bool CCommandScript::Fail(int iLine, const std::string& sReason)
{
    _sError = "line " + std::to_string(iLine) + ": " + sReason;
    return false;
}

bool CCommandScript::Load(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    if (!file)
    {
        _sError = "cannot read " + sPath;
        return false;
    }
    std::string sLine;
    int iLine = 0;
    while (std::getline(file, sLine))
    {
        ++iLine;
        // Binary mode keeps the carriage return of a CRLF file, which would otherwise end up in
        // the command text.
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        std::istringstream words(sLine);
        std::string sDay;
        std::string sMachine;
        // A blank line yields no word, so the test stops before sDay[0] is read.
        if (!(words >> sDay) || sDay[0] == '#')
            continue;
        int iDay = 0;
        if (!ParseNumber(sDay, MAX_DAY, iDay))
            return Fail(iLine, "bad day: " + sDay);
        int iMachine = 0;
        // iMachine only validates the word; the text itself is stored and later compared with the
        // session's id.
        if (!(words >> sMachine) ||
            (sMachine != "host" && sMachine != "client" && !ParseNumber(sMachine, 0x7FFFFFFF, iMachine)))
            return Fail(iLine, "bad machine: " + sMachine);
        std::string sCommand;
        std::getline(words, sCommand);
        std::unique_ptr<CCommand> pCommand(ReadCommand(sCommand));
        if (pCommand == nullptr)
            return Fail(iLine, "no command: " + sCommand);
        _aLines.push_back(SLine{iDay, sMachine, std::move(pCommand), false});
    }
    return true;
}

bool CCommandScript::IsForMachine(const std::string& sMachine, const CSession& session)
{
    if (sMachine == "host")
        return session.HasAuthority();
    if (sMachine == "client")
        return !session.HasAuthority();
    return std::to_string(session.GetMachineId()) == sMachine;
}

void CCommandScript::PostDue(int iDaysRun, CSession& session)
{
    for (SLine& line : _aLines)
    {
        // A line for day 3 still goes out if the calls jump from 2 to 5. Lines of other machines
        // stay unposted and are tested again on the next call.
        if (line._bPosted || line._iDay > iDaysRun || !IsForMachine(line._sMachine, session))
            continue;
        line._bPosted = true;
        // A fresh command, as a window would build it: no stamp, no number, no session name.
        CCommand* pCommand = line._pCommand->Clone(CString());
        pCommand->SetTickstamp(CCommand::_UNSTAMPED_);
        pCommand->SetIdentity(0);
        session.PostCommand(pCommand);
    }
}
