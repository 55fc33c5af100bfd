#include <gtest/gtest.h>

#include <sstream>

#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "map/provincetemplate.h"
#include "mapfixture.h"

// The bundled world's map through the real readers: it must load with no error and no
// clash, and every province must be whole.
TEST(MapBundledWorldTest, LoadsCleanlyWithNeighboursBothWaysAndAPositionInsideEveryProvince)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    CTempFolder user;
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
    CHostPath::ClearCache();
    CMemoryLogTarget* pLog = new CMemoryLogTarget;
    SetLogTarget(pLog);

    CMapLogic* pMap = nullptr;
    try
    {
        pMap = CreateMapLogic();
    }
    catch (const CException& exception)
    {
        ADD_FAILURE() << exception.GetText().ToStdString();
    }
    std::ostringstream errors;
    for (const CMemoryLogTarget::SEntry& entry : pLog->GetEntries())
        if (entry._iChannel == _LOG_ERROR_)
            errors << entry._sText.ToStdString();
    EXPECT_EQ("", errors.str());

    if (pMap != nullptr)
    {
        EXPECT_EQ(320, pMap->GetNumProvinces());
        EXPECT_EQ(249, pMap->GetSeaStart());
        for (std::int32_t iId = 1; iId < pMap->GetNumProvinces(); ++iId)
        {
            const CProvinceTemplate* pTemplate = pMap->GetProvinceTemplate(iId);
            EXPECT_FALSE(pTemplate->GetPixels().empty()) << "province " << iId << " has no pixels";
            EXPECT_GT(pTemplate->GetAdjacencyCount(), 0) << "province " << iId << " has no neighbours";
            for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            {
                const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
                const CProvinceTemplate* pOther = pMap->GetProvinceTemplate(adjacency._iProvince);
                const std::int32_t iBack = pOther->FindNeighbour(iId);
                ASSERT_GE(iBack, 0) << iId << " lists " << adjacency._iProvince << ", not the other way";
                // Each side marks a river crossing by its own border path, so only that kind may
                // differ, and only where this side's path crosses a river outside this province.
                const std::int32_t iBackKind = pOther->GetAdjacency(iBack)._iKind;
                if (adjacency._iKind == CAdjacency::_KIND_RIVER_ && iBackKind == CAdjacency::_KIND_NORMAL_)
                {
                    bool bCrossesRiver = false;
                    for (const CIntPoint& point : pTemplate->GetPathEntry(i)._aPoints)
                        bCrossesRiver = bCrossesRiver || (pMap->GetRiverAt(point) < 254 && pMap->GetProvinceTemplateAt(point) != pTemplate);
                    EXPECT_TRUE(bCrossesRiver) << iId << " - " << adjacency._iProvince;
                }
                else if (adjacency._iKind != CAdjacency::_KIND_NORMAL_ || iBackKind != CAdjacency::_KIND_RIVER_)
                {
                    EXPECT_EQ(adjacency._iKind, iBackKind) << iId << " - " << adjacency._iProvince;
                }
                EXPECT_FALSE(pTemplate->GetPathEntry(i)._aPoints.empty()) << "no path " << iId << " - " << adjacency._iProvince;
            }
            EXPECT_EQ(pTemplate, pMap->GetProvinceTemplateAt(pTemplate->GetCentre())) << "centre of " << iId;
            EXPECT_EQ(pTemplate, pMap->GetProvinceTemplateAt(pTemplate->_unitPosition)) << "unit position of " << iId;
            EXPECT_NE(nullptr, pMap->GetTerrainAt(pTemplate->GetCentre())) << "terrain under " << iId;
        }
    }
    DestroyMapLogic();
    SetLogTarget(nullptr);
    CHostPath::SetGameFolder(CString());
    CHostPath::ClearCache();
#endif
}
