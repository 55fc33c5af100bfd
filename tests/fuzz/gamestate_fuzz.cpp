// Fuzz target of the game-state reader: every input is loaded as a save game into a small
// world set up once (the countries SWE, DAN, PIR and NAT, provinces 0 to 5 without a map).
// Checks, besides the sanitizers: a load that succeeds leaves a state that saves whole again,
// and a save refused as damaged leaves the state that was there.
#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/tempfolder.h"
#include "foundation/textlexer.h"
#include "gamestate/gamestate.h"
#include "gamestate/savecheck.h"
#include "history/historydatabase.h"
#include "province/province.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    constexpr int PROVINCES = 6;

    class CFuzzWorld
    {
    public:
        CFuzzWorld() : _environment("QEV_USER_DIR", _user.Path().c_str())
        {
            SetLogTarget(new CNullLogTarget);
            // Made first, so that it outlives the units that point to it when the world goes.
            GetNullLeader();
            CHostPath::SetGameFolder(CString(_game.Path().c_str()));
            CHostPath::ClearCache();
            InitIds(0, 0);
            InitModifierKinds();
            SetModifierKindsComplete();
            InstallCountryFactory();
            const std::string sCountries = "SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n";
            CByteBuffer buffer;
            buffer.Append(sCountries.data(), static_cast<std::uint32_t>(sCountries.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("countries.txt"));
            GetCountryDatabase()->Load(reader);
            std::vector<CCountry*> apCountries;
            for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
                apCountries.push_back(GetCountryDatabase()->Get(i));
            GetGameState().SetCountries(apCountries);
            CreateProvinceList(PROVINCES);
            GetGameState().SetProvinces(GetProvinceList());
        }

        // Everything made is undone, as the small-world tests undo it, so that what the
        // leak check finds at the end is the reader's.
        ~CFuzzWorld()
        {
            CGameState& state = GetGameState();
            state.Reset();
            state.SetProvinces({});
            state.SetCountries({});
            state.ClearPlayers();
            for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
                delete GetCountryDatabase()->Get(i);
            ReleaseCountryDatabase();
            SetCountryFactory(nullptr);
            ReleaseProvinceList();
            DestroyHistoryDatabase();
            FreeModifierKinds();
            ShutdownIds();
            SetLogTarget(nullptr);
        }

    private:
        CTempFolder _game;
        CTempFolder _user;
        CScopedEnvironment _environment;
    };

    CByteBuffer WriteState()
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(GetGameState());
        }
        return buffer;
    }

    std::string AsText(const CByteBuffer& buffer)
    {
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static CFuzzWorld s_world;
    CByteBuffer input;
    input.Append(pData, static_cast<std::uint32_t>(iSize));
    const std::string sBefore = AsText(WriteState());
    if (!GetGameState().LoadFromBuffer(input))
    {
        // Refused as damaged before anything was reset: the state is the one before.
        if (WasLastLoadDamaged() && AsText(WriteState()) != sBefore)
            std::abort();
        return 0;
    }
    const CByteBuffer written = WriteState();
    CString sWhy;
    if (!CheckSaveText(reinterpret_cast<const char*>(written.GetData()), written.GetSize(), sWhy))
        std::abort();
    return 0;
}
