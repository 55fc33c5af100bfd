// Test helpers for the map readers: the small map folder of mapfiles.h in a temporary game
// folder that each test can change before it loads the map.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/loggedlines.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "mapfiles.h"

#include <filesystem>
#include <functional>

namespace MapTest
{
    // The lines of a memory target, without their line ends.
    inline std::vector<std::string> Texts(const CMemoryLogTarget& log)
    {
        return LoggedLines(log);
    }
}

// A map folder of a few provinces (CMapFolder) in a temporary game folder.
class CMapFixture : public ::testing::Test, public MapTest::CMapFolder
{
protected:
    void SetUp() override
    {
        _pUserEnvironment = std::make_unique<CScopedEnvironment>("QEV_USER_DIR", _user.Path().c_str());
        CHostPath::SetGameFolder(CString(_game.Path()));
        CHostPath::ClearCache();
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        SetDefaults();
    }

    void TearDown() override
    {
        DestroyMapLogic();
        SetLogTarget(nullptr);
        _pLog = nullptr;
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
    }

    void WriteFiles()
    {
        for (const auto& file : MakeFiles())
            Put(file.first, file.second);
    }

    CMapLogic& Load()
    {
        WriteFiles();
        CMapLogic* pMap = CreateMapLogic();
        EXPECT_EQ(pMap, GetMapLogic());
        return *pMap;
    }

    void Put(const std::string& sName, const std::string& sBytes)
    {
        _game.Put("map/" + sName, sBytes);
    }

    bool Logged(const std::string& sText) const
    {
        return _pLog->Contains(CString(sText));
    }

    std::size_t CountLogged(const std::string& sText) const
    {
        std::size_t iCount = 0;
        for (const std::string& s : MapTest::Texts(*_pLog))
            iCount += s.find(sText) != std::string::npos ? 1 : 0;
        return iCount;
    }

    std::vector<int> NeighboursOf(const CMapLogic& map, int iId) const
    {
        std::vector<int> aIds;
        const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iId);
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            aIds.push_back(pTemplate->GetNeighbour(i));
        return aIds;
    }

    CTempFolder _game;
    CTempFolder _user;
    std::unique_ptr<CScopedEnvironment> _pUserEnvironment;
    CMemoryLogTarget* _pLog = nullptr;     // owned by the log holder
};
