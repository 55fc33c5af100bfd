// Shared set-up of the tests of the technology, unit, building, goods, religion and native
// databases: an in-memory log, fresh modifier kinds, and the fixture folder as the game
// folder, so that "common\..." names resolve to fixtures/db2/common/.
#pragma once

#include <gtest/gtest.h>

#include "database/buildingdatabase.h"
#include "database/modifierkind.h"
#include "database/nativetypedatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittypedatabase.h"
#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/string.h"
#include "foundation/scripttesthelpers.h"

#include <filesystem>
#include <string>

class CDb2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        _sOldGameFolder = CHostPath::GetGameFolder();
        CHostPath::SetGameFolder(FixtureFolder());
        CHostPath::ClearCache();
        FreeModifierKinds();
        InitModifierKinds();
    }

    void TearDown() override
    {
        ReleaseNativeTypeDatabase();
        ReleaseReligionDatabase();
        ReleaseTradeGoodsDatabase();
        ReleaseBuildingDatabase();
        ReleaseTechnologyDatabase();
        ReleaseUnitTypeDatabase();
        FreeModifierKinds();
        CHostPath::SetGameFolder(_sOldGameFolder);
        CHostPath::ClearCache();
        SetLogTarget(nullptr);
    }

    static CString FixtureFolder()
    {
        return CString((std::filesystem::path(__FILE__).parent_path() / "fixtures" / "db2").string());
    }

    // Lines of the log holding the text.
    int CountLog(const char* pText) const
    {
        int n = 0;
        for (const CString& sLine : _pLog->GetLines())
        {
            if (sLine.Find(CString(pText)) != CString::npos)
                ++n;
        }
        return n;
    }

    CMemoryLogTarget* _pLog = nullptr;
    CString _sOldGameFolder;
};
