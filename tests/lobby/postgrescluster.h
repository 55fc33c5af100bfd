// A throwaway PostgreSQL cluster for the tests: made with initdb in a temporary folder,
// started with pg_ctl on a free port of 127.0.0.1, stopped and removed when the test program
// ends. The server refuses to run as root, so as root the cluster belongs to the user
// "nobody". The binaries come from the Debian package; without them the tests fail. The folder
// ("/tmp/qevlobby-pg-" and six characters) names its process in "owner.pid": a cluster whose
// process was killed before it could stop it is stopped by the next one that starts.
#pragma once

#include <string>

class CPostgresCluster
{
public:
    // The one cluster of the process, started on first use; null when it could not start
    // (GetError says why).
    static CPostgresCluster* Get();
    static const std::string& GetError();

    // "127.0.0.1:<port>", as the lobby's database host setting takes it.
    std::string GetHost() const;
    // The database of the tests and its owner.
    static const char* GetDatabaseName() { return "lobbytest"; }
    static const char* GetUserName() { return "qevtest"; }

    ~CPostgresCluster();

private:
    CPostgresCluster() = default;
    bool Start(std::string& sError);
    void Stop();

    std::string _sFolder;   // the temporary folder
    std::string _sBin;      // the server binaries
    int _iPort = 0;
    bool _bRunning = false;
};
