// The common ground of the unit tests: an in-memory log, a fresh id system and revolt id
// counter, and a few provinces without a map.
#pragma once

#include <gtest/gtest.h>

#include "foundation/idregistry.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "gamestate/personids.h"
#include "province/province.h"

class CMilitaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        InitIds(0, 0);
        CPersonIds::Reset();
        CreateProvinceList(4);
    }

    void TearDown() override
    {
        ReleaseProvinceList();
        ShutdownIds();
        CPersonIds::Reset();
        SetLogTarget(nullptr);
    }

    static CProvince* Province(int iId) { return GetProvinceList()[static_cast<std::size_t>(iId)]; }

    CMemoryLogTarget* _pLog = nullptr;  // owned by the installed holder
};
