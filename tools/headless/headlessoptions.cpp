/*
 * Turns the argument list into checked settings in two stages. A loop first takes each option with
 * its value, if it has one, and stores it once its own range or form is right. After the loop come
 * the rules between options, which must wait until then because options may stand in any order.
 * Every refusal goes through Fail, so the first mistake found is the one reported. After a refusal
 * the members may hold a mix of given values and defaults, so they count only when Parse returned
 * true.
 */
#include "headlessoptions.h"

#include <set>

namespace
{
    // Held as 64-bit values to match the limit ParseNumber compares with.
    constexpr std::uint64_t MAX_DAYS = CHeadlessOptions::MAX_DAYS;
    constexpr std::uint64_t MAX_CLIENTS = 8;
}

// The limits and defaults in this text are written by hand, so a change to MAX_DAYS, MAX_CLIENTS
// or a member's initial value must be made here as well.
const char* CHeadlessOptions::GetUsage()
{
    return "usage: qevheadless [--game DIR] [--seed S] [--days N] [--checksums FILE] [--out FILE]\n"
           "                   [--checksum-every N] [--load FILE] [--checkpoint N:FILE] [--commands FILE]\n"
           "                   [--tally FILE] [--report FILE]\n"
           "                   [--host PORT [--clients K] [--send-save] |\n"
           "                    --client 127.x.y.z:PORT [--forge-tick] [--part-on N] [--receive-save]]\n"
           "Runs the bundled world for N days on a manual clock with the computer players' queue\n"
           "run to empty every frame, writes one \"<date> <checksum>\" line per day and the save.\n"
           "  --game DIR         the assembled game folder (default: the working folder)\n"
           "  --seed S           the seed of every generator, 0..4294967295 (default 1)\n"
           "  --days N           days to run, 0..200000 (default 365; the campaign is 123950)\n"
           "  --checksums FILE   default: \"headless/checksums.txt\" in the user folder\n"
           "  --checksum-every N a checksum line for every Nth day only, 1..200000 (default 1)\n"
           "  --out FILE         default: \"save games/headless.qev\" in the user folder\n"
           "  --load FILE        continue the saved game instead of starting a new one\n"
           "  --commands FILE    post the file's commands, each on its day from its machine\n"
           "  --checkpoint N:FILE after N days save to FILE and go on as a game loaded from it\n"
           "  --tally FILE       what happened: the computer players' commands posted and executed\n"
           "                     by keyword, owner changes, wars begun and ended by peace, sieges begun\n"
           "  --report FILE      the campaign's figures for balancing (technology, money, wars,\n"
           "                     borders, advisors, reputation, seas, colonies) and beside FILE one\n"
           "                     plot of provinces per country for each century (FILE-1500.svg ...)\n"
           "  --host PORT        host the game on 127.0.0.1 for K clients (default 1, at most 8)\n"
           "  --client ADDR:PORT join the host at a loopback address (127.0.0.0/8 only)\n"
           "  --forge-tick       as a client, also send a daily tick the host must refuse\n"
           "  --part-on N        as a client, after day N change one value of this machine's\n"
           "                     game alone (a ducat more for one country): it must go out of step\n"
           "  --send-save        as the host, send the --load save to the clients before the game\n"
           "  --receive-save     as a client, play the save the host sends\n";
}

// Returns false in every case, so that a caller can store the reason and leave Parse in one
// statement.
bool CHeadlessOptions::Fail(const std::string& sReason)
{
    _sError = sReason;
    return false;
}

// Accepts decimal digits only, so a sign, a space or a trailing letter refuses the whole text. The
// output is written only on success.
bool CHeadlessOptions::ParseNumber(const std::string& sText, std::uint64_t iMax, std::uint64_t& iValue)
{
    // Ten digits are enough for the largest seed, 4294967295, and even 9999999999 cannot overflow
    // the 64-bit sum, so the range check after the loop sees the true value. Leading zeros count
    // towards the ten.
    if (sText.empty() || sText.size() > 10)
        return false;
    std::uint64_t iResult = 0;
    for (char c : sText)
    {
        if (c < '0' || c > '9')
            return false;
        iResult = iResult * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (iResult > iMax)
        return false;
    iValue = iResult;
    return true;
}

// Requires exactly four decimal parts from 0 to 255, the first of them 127. Names such as
// localhost are refused, since nothing is looked up.
bool CHeadlessOptions::ParseLoopbackAddress(const std::string& sText, std::uint32_t& iAddress)
{
    std::uint32_t iResult = 0;
    std::size_t iStart = 0;
    for (int iPart = 0; iPart < 4; ++iPart)
    {
        // The fourth part runs to the end of the text, so in 127.0.0.1.5 it is "1.5", which
        // ParseNumber refuses because of the dot.
        const std::size_t iEnd = iPart < 3 ? sText.find('.', iStart) : sText.size();
        if (iEnd == std::string::npos)
            return false;
        std::uint64_t iByte = 0;
        if (!ParseNumber(sText.substr(iStart, iEnd - iStart), 255, iByte))
            return false;
        iResult = (iResult << 8) | static_cast<std::uint32_t>(iByte);
        iStart = iEnd + 1;
    }
    // Tests and benchmarks talk to this machine only.
    if ((iResult >> 24) != 127)
        return false;
    iAddress = iResult;
    return true;
}

bool CHeadlessOptions::Parse(const std::vector<std::string>& asArguments)
{
    std::set<std::string> seen;
    bool bClientCountGiven = false;
    for (std::size_t i = 0; i < asArguments.size(); ++i)
    {
        const std::string& sOption = asArguments[i];
        // Help ends the parsing at once: later arguments are not looked at and the rules between
        // options are not applied. A mistake before it is still reported instead.
        if (sOption == "--help" || sOption == "-h")
        {
            _bHelp = true;
            return true;
        }
        // Only option names reach this set, because a value is skipped together with its option.
        // The rules after the loop also use it to see what was given.
        if (!seen.insert(sOption).second)
            return Fail("option given twice: " + sOption);
        if (sOption == "--forge-tick")
        {
            _bForgeTick = true;
            continue;
        }
        if (sOption == "--send-save" || sOption == "--receive-save")
        {
            (sOption == "--send-save" ? _bSendSave : _bReceiveSave) = true;
            continue;
        }
        // This list and the chain of branches below must agree. The last branch has no test of its
        // own and stands for --client, so a name added here without a branch would have its value
        // read as a host address.
        const bool bKnown = sOption == "--game" || sOption == "--seed" || sOption == "--days" ||
                            sOption == "--checksums" || sOption == "--out" || sOption == "--host" ||
                            sOption == "--clients" || sOption == "--client" || sOption == "--load" ||
                            sOption == "--checkpoint" || sOption == "--commands" || sOption == "--tally" || sOption == "--report" ||
                            sOption == "--checksum-every" || sOption == "--part-on";
        if (!bKnown)
            return Fail("unknown option: " + sOption);
        if (i + 1 >= asArguments.size())
            return Fail("missing value of " + sOption);
        // Moves past the value, which is taken as it stands, even when it begins with dashes.
        const std::string& sValue = asArguments[++i];
        std::uint64_t iValue = 0;
        if (sOption == "--tally")
        {
            if (sValue.empty())
                return Fail("empty tally file");
            _sTallyPath = sValue;
        }
        else if (sOption == "--report")
        {
            if (sValue.empty())
                return Fail("empty report file");
            _sReportPath = sValue;
        }
        else if (sOption == "--commands")
        {
            if (sValue.empty())
                return Fail("empty command file");
            _sCommandPath = sValue;
        }
        else if (sOption == "--game")
        {
            if (sValue.empty())
                return Fail("empty game folder");
            _sGameFolder = sValue;
        }
        else if (sOption == "--seed")
        {
            if (!ParseNumber(sValue, 0xFFFFFFFFull, iValue))
                return Fail("bad seed: " + sValue);
            _iSeed = static_cast<std::uint32_t>(iValue);
        }
        else if (sOption == "--days")
        {
            if (!ParseNumber(sValue, MAX_DAYS, iValue))
                return Fail("bad day count: " + sValue);
            _iDays = static_cast<int>(iValue);
        }
        else if (sOption == "--part-on")
        {
            // Day 0 is a valid choice, which is why the member uses -1 for an option not given.
            if (!ParseNumber(sValue, MAX_DAYS, iValue))
                return Fail("bad day to part on: " + sValue);
            _iPartDay = static_cast<int>(iValue);
        }
        else if (sOption == "--checksum-every")
        {
            // ParseNumber has no lower limit, so zero is refused separately here, as it is for
            // ports and the client count.
            if (!ParseNumber(sValue, MAX_DAYS, iValue) || iValue == 0)
                return Fail("bad checksum interval: " + sValue);
            _iChecksumInterval = static_cast<int>(iValue);
        }
        else if (sOption == "--checksums")
        {
            if (sValue.empty())
                return Fail("empty checksum file name");
            _sChecksumPath = sValue;
        }
        else if (sOption == "--out")
        {
            if (sValue.empty())
                return Fail("empty save file name");
            _sOutPath = sValue;
        }
        else if (sOption == "--load")
        {
            if (sValue.empty())
                return Fail("empty save file name");
            _sLoadPath = sValue;
        }
        else if (sOption == "--checkpoint")
        {
            // Splits at the first colon, so the file name may contain more of them: "30:C:\a.qev"
            // gives day 30 and the path "C:\a.qev".
            const std::size_t iColon = sValue.find(':');
            if (iColon == std::string::npos || !ParseNumber(sValue.substr(0, iColon), MAX_DAYS, iValue)
                || iColon + 1 >= sValue.size())
                return Fail("bad checkpoint (N:FILE): " + sValue);
            _iCheckpointDay = static_cast<int>(iValue);
            _sCheckpointPath = sValue.substr(iColon + 1);
        }
        else if (sOption == "--host")
        {
            if (!ParseNumber(sValue, 65535, iValue) || iValue == 0)
                return Fail("bad port: " + sValue);
            _eMode = _MODE_HOST_;
            _iPort = static_cast<std::uint16_t>(iValue);
        }
        else if (sOption == "--clients")
        {
            if (!ParseNumber(sValue, MAX_CLIENTS, iValue) || iValue == 0)
                return Fail("bad client count: " + sValue);
            _iClientCount = static_cast<int>(iValue);
            bClientCountGiven = true;
        }
        else
        {
            // Splits at the last colon; any earlier one stays in the address part and is refused
            // there as a non-digit.
            const std::size_t iColon = sValue.rfind(':');
            std::uint32_t iAddress = 0;
            if (iColon == std::string::npos || !ParseLoopbackAddress(sValue.substr(0, iColon), iAddress))
                return Fail("bad host address (127.0.0.0/8 only): " + sValue);
            if (!ParseNumber(sValue.substr(iColon + 1), 65535, iValue) || iValue == 0)
                return Fail("bad port: " + sValue);
            _eMode = _MODE_CLIENT_;
            _iHostAddress = iAddress;
            _sHostAddress = sValue.substr(0, iColon);
            _iPort = static_cast<std::uint16_t>(iValue);
        }
    }
    // Asks the set of given options, because _eMode holds just the later of the two.
    if (seen.count("--host") != 0 && seen.count("--client") != 0)
        return Fail("--host and --client exclude each other");
    // The count alone cannot show this, since an explicit 1 equals the default.
    if (bClientCountGiven && _eMode != _MODE_HOST_)
        return Fail("--clients needs --host");
    if (_bForgeTick && _eMode != _MODE_CLIENT_)
        return Fail("--forge-tick needs --client");
    if (_iPartDay >= 0 && _eMode != _MODE_CLIENT_)
        return Fail("--part-on needs --client");
    if (_bSendSave && (_eMode != _MODE_HOST_ || _sLoadPath.empty()))
        return Fail("--send-save needs --host and --load");
    if (_bReceiveSave && (_eMode != _MODE_CLIENT_ || !_sLoadPath.empty()))
        return Fail("--receive-save needs --client and no --load");
    if (_iCheckpointDay >= 0 && _eMode != _MODE_LOCAL_)
        return Fail("--checkpoint needs a game of this machine alone");
    // A checkpoint on the last day itself is accepted: with 365 days, 365 passes and 366 is
    // refused. Without a checkpoint the -1 lies below any day count.
    if (_iCheckpointDay > _iDays)
        return Fail("the checkpoint lies after the last day");
    return true;
}
