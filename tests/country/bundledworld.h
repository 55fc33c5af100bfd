// The bundled world's common databases loaded in the start-up order, the countries last, with
// the game folder pointed at data/ for the time of a test.
#pragma once

#include "countrytest.h"

#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/ideadatabase.h"
#include "database/nativetypedatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittypedatabase.h"
#include "foundation/hostpath.h"

#include <filesystem>

// The databases are shared by the whole program, so each test loads them anew and gives them back.
// A derived fixture calls this SetUp before its own loading and this TearDown after its own
// releases.
class CBundledWorldTest : public CCountryTest
{
protected:
    void SetUp() override
    {
        CCountryTest::SetUp();
        // The technology loader adds its table kinds before the list is complete.
        FreeModifierKinds();
        InitModifierKinds();
        // Kept so that TearDown can put it back for tests that use another folder.
        _sOldGameFolder = CHostPath::GetGameFolder();
        // Three steps up from this header (tests/country, tests, the root) and then into data. The
        // path comes from the time of compiling, so the source tree must still be there when the
        // tests run.
        CHostPath::SetGameFolder(CString((std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string()));
        // Paths found under the former folder must not answer for the new one; TearDown clears
        // them again for the same reason.
        CHostPath::ClearCache();
        // The start-up's order: the technology tables add their modifier kinds before any
        // holder of the static modifiers is made.
        GetGraphicalCultureTypeDatabase()->Load(Open("graphicalculturetype.txt"));
        Read("technology.txt", [](CPersistentReader& r) { GetTechnologyDatabase()->Load(r); });
        Read("static_modifiers.txt", [](CPersistentReader& r) { GetStaticModifierDatabase()->Load(r); });
        Read("policies.txt", [](CPersistentReader& r) { GetPolicyDatabase()->Load(r); });
        Read("cultures.txt", [](CPersistentReader& r) { GetCultureDatabase()->Load(r); });
        Read("religion.txt", [](CPersistentReader& r) { GetReligionDatabase()->Load(r); });
        Read("buildings.txt", [](CPersistentReader& r) { GetBuildingDatabase()->Load(r); });
        Read("tradegoods.txt", [](CPersistentReader& r) { GetTradeGoodsDatabase()->Load(r); });
        Read("governments.txt", [](CPersistentReader& r) { GetGovernmentDatabase()->Load(r); });
        Read("ideas.txt", [](CPersistentReader& r) { GetIdeaDatabase()->Load(r); });
        Read("advisortypes.txt", [](CPersistentReader& r) { GetAdvisorTypeDatabase()->Load(r); });
        // A second step of the technology loading, held back until the other databases above are
        // filled.
        GetTechnologyDatabase()->LoadLevels();
        // Taken just before the countries are read, so that a test can pass over the messages of
        // the earlier files.
        _iFirstCountryLog = static_cast<int>(_pLog->GetEntries().size());
        std::unique_ptr<CPersistentReader> pReader(Open("countries.txt"));
        GetCountryDatabase()->Load(*pReader);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));
        // The colours are for countries that already exist, so this file follows the countries'
        // own.
        pReader.reset(Open("country_colors.txt"));
        GetCountryDatabase()->LoadColors(*pReader);
    }

    void TearDown() override
    {
        // The countries go first, while the databases they point into, such as the graphical
        // cultures, still exist.
        DeleteCountries();
        ReleaseCountryDatabase();
        ReleaseAdvisorTypeDatabase();
        ReleaseIdeaDatabase();
        ReleaseGovernmentDatabase();
        ReleaseTradeGoodsDatabase();
        ReleaseBuildingDatabase();
        ReleaseCultureDatabase();
        ReleaseReligionDatabase();
        ReleasePolicyDatabase();
        ReleaseNullPolicy();
        ReleaseTechnologyDatabase();
        ReleaseUnitTypeDatabase();
        ReleaseGraphicalCultureTypeDatabase();
        ReleaseStaticModifierDatabase();
        CHostPath::SetGameFolder(_sOldGameFolder);
        CHostPath::ClearCache();
        CCountryTest::TearDown();
    }

    // Gives a new reader that the caller has to take over. The name is looked up below common in
    // the game folder, so the folder must be set before.
    static CPersistentReader* Open(const char* pName)
    {
        const CString sPath = CString("common\\") + pName;
        return new CPersistentReader(new CTextLexer(sPath), sPath);
    }

    template <typename TLoad>
    static void Read(const char* pName, TLoad load)
    {
        // The reader lives for this one call; load must not keep a reference to it.
        std::unique_ptr<CPersistentReader> pReader(Open(pName));
        load(*pReader);
    }

    CString _sOldGameFolder;
    int _iFirstCountryLog = 0;      // the log entries of the countries' loading start here
};
