// qevlobby: the lobby server program. It reads its settings file (the database back end and
// name, the database host, the address and port to listen on, the game word, the channels),
// listens on every interface ("bind" names one address) at the port where the game's clients
// connect (1636) unless the settings name another, opens
// the database, makes the lobby tables when they are missing, registers the lobby session
// "METASESSION" and runs until SIGTERM or SIGINT; then it logs everyone out and closes the
// database. The message of the day is motd.txt beside the settings file; the SQLite file is
// <name>.sqlite there.
//
//     qevlobby [--config FILE]                        run the server
//     qevlobby [--config FILE] account create NAME [normal|hollrim|administrator]
//     qevlobby [--config FILE] account type NAME normal|hollrim|administrator
//     qevlobby [--config FILE] account password NAME
//     qevlobby [--config FILE] account ban NAME
//     qevlobby [--config FILE] account unban NAME
//
// A password is read from standard input (without echo on a terminal), never from the
// command line. Lobby lines go to standard error.
#include "foundation/debuglogtarget.h"
#include "foundation/exception.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/stringholder.h"
#include "lobby/lobbycommands.h"
#include "lobby/lobbyschema.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/postgreslobbydatabase.h"
#include "lobby/sqlitelobbydatabase.h"
#include "lobbyaccounts.h"
#include "lobbysystemfactory.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/networktransports.h"
#include "session/session.h"
#include "shell/application.h"
#include "shell/systemfactory.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace
{
    constexpr std::int32_t CLIENT_PORT = 1636;

    // The lobby's own lines and the engine's errors; the transport's per-packet lines stay out.
    class CLobbyLogTarget : public CLogTarget
    {
    public:
        void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) override
        {
            if (iChannel == _LOG_METASERVER_ || iChannel == _LOG_QUENDRAVEL_ERROR_)
                _Target.Write(iChannel, sSourceFile, iLine, sText);
        }

    private:
        CDebugLogTarget _Target;
    };

    void OnSignal(int)
    {
        CMetaserverApplication::RequestStop();
    }

    int Usage()
    {
        std::cerr << "Usage: qevlobby [--config FILE] [account create|type|password|ban|unban NAME [TYPE]]" << std::endl;
        return 2;
    }

    std::string ReadPassword()
    {
        const bool bTerminal = isatty(STDIN_FILENO) != 0;
        termios saved{};
        if (bTerminal)
        {
            std::cerr << "Password: " << std::flush;
            tcgetattr(STDIN_FILENO, &saved);
            termios quiet = saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        }
        std::string sPassword;
        std::getline(std::cin, sPassword);
        if (bTerminal)
        {
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            std::cerr << std::endl;
        }
        if (!sPassword.empty() && sPassword.back() == '\r')
            sPassword.pop_back();
        return sPassword;
    }

    std::unique_ptr<ILobbyDatabase> MakeDatabase(const CMetaserverConfig& config)
    {
        if (config.GetDatabase() == "postgresql")
            return std::make_unique<CPostgresLobbyDatabase>();
        if (config.GetDatabase() == "sqlite")
            return std::make_unique<CSqliteLobbyDatabase>();
        return nullptr;
    }

    int RunAccountTool(const std::vector<std::string>& asArguments, ILobbyDatabase& database)
    {
        if (asArguments.size() < 2)
            return Usage();
        const std::string& sAction = asArguments[0];
        const CString sName(asArguments[1]);
        CLobbyAccounts accounts(database);
        CString sError;
        bool bDone = false;
        if (sAction == "create" && asArguments.size() <= 3)
            bDone = accounts.Create(sName, CString(ReadPassword()), CString(asArguments.size() == 3 ? asArguments[2] : "normal"), sError);
        else if (sAction == "type" && asArguments.size() == 3)
            bDone = accounts.SetType(sName, CString(asArguments[2]), sError);
        else if (sAction == "password" && asArguments.size() == 2)
            bDone = accounts.SetPassword(sName, CString(ReadPassword()), sError);
        else if ((sAction == "ban" || sAction == "unban") && asArguments.size() == 2)
            bDone = accounts.SetBanned(sName, sAction == "ban", sError);
        else
            return Usage();
        if (!bDone)
        {
            std::cerr << "qevlobby: " << sError << std::endl;
            return 1;
        }
        std::cout << "Done." << std::endl;
        return 0;
    }
}

int main(int iArgumentCount, char** apArguments)
{
    std::string sConfigPath = "qevlobby.txt";
    std::vector<std::string> asArguments;
    for (int i = 1; i < iArgumentCount; ++i)
    {
        const std::string sArgument = apArguments[i];
        if (sArgument == "--config" && i + 1 < iArgumentCount)
            sConfigPath = apArguments[++i];
        else
            asArguments.push_back(sArgument);
    }
    const bool bAccountTool = !asArguments.empty() && asArguments[0] == "account";
    if (!asArguments.empty() && !bAccountTool)
        return Usage();

    SetLogTarget(new CLobbyLogTarget());
    InstallSystemFactory(new CLobbySystemFactory());
    const std::filesystem::path folder = std::filesystem::absolute(sConfigPath).parent_path();

    CMetaserverConfig config;
    if (!config.Load(sConfigPath.c_str()))
        std::cerr << "qevlobby: no settings file " << sConfigPath << ", using the defaults" << std::endl;
    if (!CMetaserverConfig::IsGameWordValid(config.GetGame()))
    {
        std::cerr << "qevlobby: the game word may hold only letters, digits and underscores" << std::endl;
        return 1;
    }
    std::unique_ptr<ILobbyDatabase> pDatabase = MakeDatabase(config);
    if (!pDatabase)
    {
        std::cerr << "qevlobby: the database must be sqlite or postgresql" << std::endl;
        return 1;
    }
    // The embedded database is a file beside the settings.
    if (config.GetDatabase() == "sqlite")
        config.SetName(CString((folder / (config.GetName().ToStdString() + ".sqlite")).string()));
    GetConfig() = config;

    int iResult = 0;
    if (bAccountTool)
    {
        if (!pDatabase->Connect(config.GetName(), config.GetAddress()))
        {
            std::cerr << "qevlobby: cannot open the database" << std::endl;
            return 1;
        }
        try
        {
            CLobbySchema::Create(*pDatabase);
            iResult = RunAccountTool(std::vector<std::string>(asArguments.begin() + 1, asArguments.end()), *pDatabase);
        }
        catch (const CDatabaseException& exception)
        {
            std::cerr << "qevlobby: " << exception.GetDescription() << std::endl;
            iResult = 1;
        }
        pDatabase->Disconnect();
    }
    else
    {
        InitIds(0, 1);
        CCommandRegistry::AddRegistrationStep(&AddLobbyCommandPrototypes);
        CCommandRegistry::RegisterAll();
        InstallNetworkTransports();
        const std::int32_t iPort = config.IsPortGiven() ? config.GetPort() : CLIENT_PORT;
        {
            CSession session("METASESSION", config.GetBindAddress(), CSession::_MODE_LOBBY_LISTENER_,
                             static_cast<std::uint32_t>(iPort),
                             4095, 0, 0, CApplication::MakeBaseVersionRecord());
            if (session.GetTransport() == nullptr || session.GetTransport()->GetNetworkHost() == nullptr)
            {
                std::cerr << "qevlobby: cannot listen on " << config.GetBindAddress() << " port " << iPort << std::endl;
                iResult = 1;
            }
            else
            {
                session.GetTransport()->SetServiceTimeout(5);
                struct sigaction action{};
                action.sa_handler = &OnSignal;
                sigaction(SIGINT, &action, nullptr);
                sigaction(SIGTERM, &action, nullptr);
                CMetaserverApplication application(config, pDatabase.get(), &session, nullptr,
                                                   CString((folder / "motd.txt").string()));
                try
                {
                    // Made before the server takes its first request.
                    if (pDatabase->Connect(config.GetName(), config.GetAddress()))
                    {
                        CLobbySchema::Create(*pDatabase);
                        pDatabase->Disconnect();
                    }
                }
                catch (const CDatabaseException& exception)
                {
                    std::cerr << "qevlobby: cannot make the lobby tables: " << exception.GetDescription() << std::endl;
                }
                std::cout << "Listening on " << config.GetBindAddress() << " port " << iPort << std::endl;
                application.Run();
                if (!CMetaserverApplication::IsStopRequested())
                    iResult = 1;
            }
        }
        CCommandRegistry::GetRegistry().Clear();
        ShutdownIds();
    }
    for (CMetaserverChannel* pChannel : config.GetChannels())
        delete pChannel;
    GetConfig() = CMetaserverConfig();
    DeleteSystemFactory();
    SetLogTarget(nullptr);
    return iResult;
}
