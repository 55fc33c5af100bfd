// CHeadlessOptions: the command line of qevheadless. Parse accepts each option once at
// most, numbers only in full and in range, and answers false with a reason for anything
// else, so a mistyped run never starts on a default it did not ask for.
//
//   --game DIR         the assembled game folder (default: the working folder)
//   --seed S           0 .. 4294967295 (default 1)
//   --days N           0 .. MAX_DAYS (default 365); the whole campaign, 1453.5.30 to the end
//                      of 1792, is 123950 days
//   --checksums FILE   one "<date> <checksum>" line per day (default: "headless/checksums.txt"
//                      in the user folder)
//   --checksum-every N 1 .. MAX_DAYS (default 1): a line for every Nth day only, so a long run
//                      does not spend its time on checksums nobody compares
//   --out FILE         the final save (default: "save games/headless.qev" in the user folder)
//   --load FILE        continue the saved game instead of starting a new one
//   --checkpoint N:FILE after N days write the save to FILE, end the game and go on with
//                      the save loaded as --load FILE loads it (every generator started again
//                      from the seed), so that a run with --load FILE from there must end in
//                      the same bytes; a game of this machine alone only
//   --commands FILE    a script of commands: lines "<day> <machine> <command>", the day counted
//                      from the start (0: before the first day), the machine "host", "client"
//                      (every client) or a machine id, the command in its text form on one
//                      line (CCommandScript); each machine posts its own lines on their day
//   --tally FILE       what the run did (CHeadlessTally): the computer players' commands
//                      posted and executed by keyword, owner changes, wars begun and ended by
//                      peace, sieges begun
//   --report FILE      the campaign report (CCampaignReport): the figures of the world's
//                      balance at the end, and a plot of provinces per country per century
//   --host PORT        host a network game on 127.0.0.1 for --clients machines
//   --clients K        1 .. 8 clients the host waits for (default 1)
//   --client ADDR:PORT join a host; ADDR must lie in 127.0.0.0/8
//   --forge-tick       as a client: also send a forged daily tick, which the host must refuse
//   --part-on N        as a client: after day N add one ducat to the treasury of the first
//                      country with land, on this machine alone, so that it goes out of step
//                      (a test of the game's out-of-step check, which must end it)
//   --send-save        as the host: the --load save goes to every client through the
//                      set-up's save transfer once they have joined; the game begins when
//                      every client has loaded it
//   --receive-save     as a client (without --load): the game begins from the save the host
//                      sends, stored in the user folder's "save games"
//   --help
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CHeadlessOptions
{
public:
    // Far past the end of the campaign; a guard against a mistyped count.
    static constexpr int MAX_DAYS = 200000;

    enum EMode
    {
        _MODE_LOCAL_ = 0,
        _MODE_HOST_ = 1,
        _MODE_CLIENT_ = 2
    };

    // False with the reason in GetError; true also for --help (then WantsHelp).
    bool Parse(const std::vector<std::string>& asArguments);
    static const char* GetUsage();

    const std::string& GetError() const { return _sError; }
    bool WantsHelp() const { return _bHelp; }
    const std::string& GetGameFolder() const { return _sGameFolder; }
    std::uint32_t GetSeed() const { return _iSeed; }
    int GetDays() const { return _iDays; }
    const std::string& GetChecksumPath() const { return _sChecksumPath; }
    int GetChecksumInterval() const { return _iChecksumInterval; }
    const std::string& GetOutPath() const { return _sOutPath; }
    const std::string& GetLoadPath() const { return _sLoadPath; }
    // Empty without a command script.
    const std::string& GetCommandPath() const { return _sCommandPath; }
    // Empty without a tally.
    const std::string& GetTallyPath() const { return _sTallyPath; }
    // Empty without a report.
    const std::string& GetReportPath() const { return _sReportPath; }
    // -1 without a checkpoint.
    int GetCheckpointDay() const { return _iCheckpointDay; }
    const std::string& GetCheckpointPath() const { return _sCheckpointPath; }
    EMode GetMode() const { return _eMode; }
    std::uint16_t GetPort() const { return _iPort; }
    // The host part of --client as 32 bits, most significant byte first.
    std::uint32_t GetHostAddress() const { return _iHostAddress; }
    const std::string& GetHostAddressText() const { return _sHostAddress; }
    int GetClientCount() const { return _iClientCount; }
    bool ForgesTick() const { return _bForgeTick; }
    // -1 unless --part-on.
    int GetPartDay() const { return _iPartDay; }
    bool SendsSave() const { return _bSendSave; }
    bool ReceivesSave() const { return _bReceiveSave; }

private:
    bool Fail(const std::string& sReason);
    static bool ParseNumber(const std::string& sText, std::uint64_t iMax, std::uint64_t& iValue);
    static bool ParseLoopbackAddress(const std::string& sText, std::uint32_t& iAddress);

    std::string _sError;
    bool _bHelp = false;
    std::string _sGameFolder;           // empty: the working folder
    std::uint32_t _iSeed = 1;
    int _iDays = 365;
    std::string _sChecksumPath;         // empty: the default in the user folder
    int _iChecksumInterval = 1;         // days between checksum lines
    std::string _sOutPath;              // empty: the default save game
    std::string _sLoadPath;             // empty: a new game
    std::string _sCommandPath;          // empty: no command script
    std::string _sTallyPath;            // empty: no tally
    std::string _sReportPath;           // empty: no report
    int _iCheckpointDay = -1;
    std::string _sCheckpointPath;
    EMode _eMode = _MODE_LOCAL_;
    std::uint16_t _iPort = 0;
    std::uint32_t _iHostAddress = 0;    // client only
    std::string _sHostAddress;          // client only, as given
    int _iClientCount = 1;              // host only
    bool _bForgeTick = false;           // client only
    int _iPartDay = -1;                 // client only
    bool _bSendSave = false;            // host with --load only
    bool _bReceiveSave = false;         // client without --load only
};
