// The small map of the map reader fuzz targets: the map folder of tests/map/mapfiles.h at its
// defaults in a temporary game folder, loaded once, with its caches in a temporary user
// folder; both folders go when the process ends.
#pragma once

#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "foundation/tempfolder.h"
#include "map/map.h"
#include "map/mapfiles.h"

#include <cstdlib>

class CFuzzMap
{
public:
    CFuzzMap() : _environment("QEV_USER_DIR", _user.Path().c_str())
    {
        SetLogTarget(new CNullLogTarget);
        MapTest::CMapFolder folder;
        folder.SetDefaults();
        for (const auto& file : folder.MakeFiles())
            _game.Put("map/" + file.first, file.second);
        CHostPath::SetGameFolder(CString(_game.Path().c_str()));
        CHostPath::ClearCache();
        _pMap = CreateMapLogic();
    }

    ~CFuzzMap()
    {
        DestroyMapLogic();
        SetLogTarget(nullptr);
    }

    CMapLogic& GetMap() { return *_pMap; }

private:
    CTempFolder _game;
    CTempFolder _user;
    CScopedEnvironment _environment;
    CMapLogic* _pMap = nullptr;
};
