/*
 * Brings up one PostgreSQL server for the process on first request and takes it down when the
 * static holder is destroyed. Get lets Start try a single time; Start finds the binaries, clears
 * leftovers of dead processes, makes a folder and then runs initdb, pg_ctl and createdb through
 * Run, in that order, since each program needs what the one before it made. When a step fails, Get
 * calls Stop, which undoes as much as was done, and the reason stays in g_sError.
 */
#include "postgrescluster.h"

#include "foundation/loopbackport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
    // Written when Start fails; empty before the first Get and after a start that worked.
    std::string g_sError;

    // The newest installed server version's binary folder.
    std::string FindBinaries()
    {
        std::string sBest;
        std::error_code error;
        // With the error code a missing directory gives an empty loop instead of an exception, so
        // the result is then an empty string.
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        {
            const std::string sBin = entry.path().string() + "/bin";
            // Versions compare as numbers: 15 beats 9, where a comparison of text would choose 9.
            // sBest ends in "/bin", so the version is the name of its parent folder.
            if (std::filesystem::exists(sBin + "/initdb") && std::filesystem::exists(sBin + "/pg_ctl") &&
                (sBest.empty() || std::stoi(entry.path().filename().string()) > std::stoi(std::filesystem::path(sBest).parent_path().filename().string())))
                sBest = sBin;
        }
        return sBest;
    }

    bool IsRoot() { return geteuid() == 0; }

    // Runs the program with its arguments (as "nobody" when this process is root), its output
    // appended to the log; true on exit code 0.
    bool Run(std::vector<std::string> aArguments, const std::string& sLog)
    {
        // The "--" ends runuser's own options, so that "-D" and the like reach the program.
        if (IsRoot())
            aArguments.insert(aArguments.begin(), {"runuser", "-u", "nobody", "--"});
        const pid_t iChild = fork();
        if (iChild < 0)
            return false;
        if (iChild == 0)
        {
            // When the log cannot be opened the program still runs, with the output of this
            // process.
            std::FILE* pLog = std::fopen(sLog.c_str(), "a");
            if (pLog != nullptr)
            {
                dup2(fileno(pLog), 1);
                dup2(fileno(pLog), 2);
            }
            // The pointers lead into the strings of aArguments, which stay in place until execvp
            // replaces the process; execvp needs the null at the end.
            std::vector<char*> apArguments;
            for (std::string& sArgument : aArguments)
                apArguments.push_back(sArgument.data());
            apArguments.push_back(nullptr);
            // Set after the fork, so the environment of the test program itself does not change.
            setenv("LC_ALL", "C", 1);
            execvp(apArguments[0], apArguments.data());
            // Reached when execvp fails. _exit skips the static destructors, which in this copy of
            // the process would stop and remove the parent's cluster.
            _exit(127);
        }
        int iStatus = 0;
        if (waitpid(iChild, &iStatus, 0) != iChild)
            return false;
        // A program ended by a signal has no exit code and counts as failed.
        return WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
    }

    // The folders of the clusters the test programs make: FOLDER_PREFIX and six characters,
    // with the making process's id in OWNER_FILE.
    const char* const FOLDER_PREFIX = "qevlobby-pg-";
    const char* const OWNER_FILE = "owner.pid";

    // Every cluster a test program made and left running when it was killed (its owner is
    // gone) is stopped and its folder removed; the clusters of running programs are left.
    void StopStaleClusters(const std::string& sBin)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/tmp", error))
        {
            const std::string sName = entry.path().filename().string();
            if (sName.rfind(FOLDER_PREFIX, 0) != 0 || !entry.is_directory(error))
                continue;
            // A folder without an owner file is left alone: another program may have made it a
            // moment ago and not yet written its id.
            std::FILE* pOwner = std::fopen((entry.path() / OWNER_FILE).c_str(), "r");
            if (pOwner == nullptr)
                continue;
            long iOwner = 0;
            const bool bRead = std::fscanf(pOwner, "%ld", &iOwner) == 1;
            std::fclose(pOwner);
            // Signal 0 delivers nothing and just asks whether the process exists. ESRCH alone
            // means it is gone; EPERM means it lives under another user. Ids of zero or less are
            // refused first, because kill would take them for process groups.
            if (!bRead || iOwner <= 0 || kill(static_cast<pid_t>(iOwner), 0) == 0 || errno != ESRCH)
                continue;
            const std::string sData = (entry.path() / "data").string();
            // The stop comes before the removal, as a running server still uses these files.
            if (std::filesystem::exists(sData + "/postmaster.pid", error))
                Run({sBin + "/pg_ctl", "-D", sData, "-m", "immediate", "-w", "stop"}, "/dev/null");
            std::filesystem::remove_all(entry.path(), error);
        }
    }

    // The static is destroyed at a normal exit, and the cluster's destructor then calls Stop. A
    // killed process never gets there, hence StopStaleClusters.
    std::unique_ptr<CPostgresCluster>& Holder()
    {
        static std::unique_ptr<CPostgresCluster> s_pCluster;
        return s_pCluster;
    }
}

CPostgresCluster* CPostgresCluster::Get()
{
    static bool s_bTried = false;
    if (!s_bTried)
    {
        // Set before the attempt, so that a failed start is not repeated: later calls return null
        // at once and the error text stays.
        s_bTried = true;
        std::unique_ptr<CPostgresCluster> pCluster(new CPostgresCluster());
        if (pCluster->Start(g_sError))
            Holder() = std::move(pCluster);
        else
            pCluster->Stop();
    }
    return Holder().get();
}

const std::string& CPostgresCluster::GetError()
{
    return g_sError;
}

std::string CPostgresCluster::GetHost() const
{
    return "127.0.0.1:" + std::to_string(_iPort);
}

CPostgresCluster::~CPostgresCluster()
{
    Stop();
}

// Returns false at the first failing step and leaves _sFolder and _bRunning as they are, for Stop
// to clean up by.
bool CPostgresCluster::Start(std::string& sError)
{
    _sBin = FindBinaries();
    if (_sBin.empty())
    {
        sError = "no PostgreSQL server binaries under /usr/lib/postgresql (package postgresql)";
        return false;
    }
    StopStaleClusters(_sBin);
    std::string sTemplate = std::string("/tmp/") + FOLDER_PREFIX + "XXXXXX";
    // mkdtemp replaces the six X characters in place, so sTemplate then holds the real path.
    if (mkdtemp(sTemplate.data()) == nullptr)
    {
        sError = "no temporary folder";
        return false;
    }
    _sFolder = sTemplate;
    if (std::FILE* pOwner = std::fopen((_sFolder + "/" + OWNER_FILE).c_str(), "w"))
    {
        std::fprintf(pOwner, "%ld\n", static_cast<long>(getpid()));
        std::fclose(pOwner);
    }
    // mkdtemp opens the folder to its maker alone, so "nobody", as whom Run starts the programs,
    // must own it before initdb writes there.
    if (IsRoot())
    {
        const passwd* pNobody = getpwnam("nobody");
        if (pNobody == nullptr || chown(_sFolder.c_str(), pNobody->pw_uid, pNobody->pw_gid) != 0)
        {
            sError = "cannot hand the cluster folder to the user nobody";
            return false;
        }
    }
    const std::string sLog = _sFolder + "/setup.log";
    const std::string sData = _sFolder + "/data";
    if (!Run({_sBin + "/initdb", "-D", sData, "-U", GetUserName(), "--auth=trust", "-E", "UTF8", "--locale=C", "-N"},
             "/dev/null"))
    {
        sError = "initdb failed";
        return false;
    }
    // A free port can be taken by another process before the server binds it, so up to five starts
    // are tried, with a port asked for anew before each.
    for (int iAttempt = 0; iAttempt < 5 && !_bRunning; ++iAttempt)
    {
        _iPort = FreeLoopbackPort(SOCK_STREAM);
        // The socket goes into the cluster folder, which the server's user can write. Without
        // fsync a crash could lose data, which does not matter for a database that is thrown away.
        const std::string sOptions = "-p " + std::to_string(_iPort) + " -k " + _sFolder +
                                     " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off";
        // With -w pg_ctl returns once the server takes connections, or fails after 60 seconds, so
        // createdb can connect straight away.
        _bRunning = Run({_sBin + "/pg_ctl", "-D", sData, "-l", _sFolder + "/server.log", "-w", "-t", "60", "-o",
                         sOptions, "start"},
                        "/dev/null");
    }
    if (!_bRunning)
    {
        sError = "pg_ctl could not start the server";
        return false;
    }
    if (!Run({_sBin + "/createdb", "-h", "127.0.0.1", "-p", std::to_string(_iPort), "-U", GetUserName(),
              GetDatabaseName()},
             "/dev/null"))
    {
        sError = "createdb failed";
        return false;
    }
    return true;
}

// May be called again: the flag and the cleared folder name turn a second call into nothing, as
// when the destructor follows Get's own call after a failed start.
void CPostgresCluster::Stop()
{
    if (_bRunning)
        Run({_sBin + "/pg_ctl", "-D", _sFolder + "/data", "-m", "immediate", "-w", "stop"}, "/dev/null");
    _bRunning = false;
    if (!_sFolder.empty())
    {
        std::error_code error;
        std::filesystem::remove_all(_sFolder, error);
        _sFolder.clear();
    }
}
