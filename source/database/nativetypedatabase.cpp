/*
 * Builds the list of native types and, from their province lists, a table that answers
 * GetProvinceNativeType by index. The single database is made on first request and deleted by
 * ReleaseNativeTypeDatabase, at the latest through the exit handler.
 */
#include "database/nativetypedatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/nativetype.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CNativeTypeDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseNativeTypeDatabase();
    }
}

CNativeTypeDatabase::CNativeTypeDatabase() = default;

CNativeTypeDatabase::~CNativeTypeDatabase()
{
    // Starts at 1 because index 0 is the shared null type, which the database does not own.
    for (std::size_t i = 1; i < _aList.size(); ++i)
        delete _aList[i];
    for (CNativeType* pType : _aRetired)
        delete pType;
}

void CNativeTypeDatabase::Load(CPersistentReader& reader, int iProvinceCount)
{
    _map.Clear();
    // Earlier types are kept, not deleted, so pointers handed out before a reload stay valid. The
    // test is needed because begin() + 1 on an empty list is undefined.
    if (!_aList.empty())
        _aRetired.insert(_aRetired.end(), _aList.begin() + 1, _aList.end());
    _aList.clear();
    CNativeType* pNull = GetNullNativeType();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        // GetCount is read before the type is appended and already includes the null type, so the
        // first type gets id 1 and id equals index.
        CNativeType* pType = new CNativeType(reader.GetKey().GetText(), GetCount());
        _map.Insert(pType);
        _aList.push_back(pType);
        ReadDatabaseBlock(reader, *pType);
    }

    // Every slot starts at the null type, so no lookup yields a null pointer; a negative count
    // gives an empty table.
    _aProvinceTypes.assign(static_cast<std::size_t>(iProvinceCount < 0 ? 0 : iProvinceCount), pNull);
    for (CNativeType* pType : _aList)
    {
        for (int iProvince : pType->GetProvinces())
        {
            if (iProvince < 0 || iProvince >= static_cast<int>(_aProvinceTypes.size()))
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "native type " << pType->GetTag() << " names province "
                                                            << iProvince << ", which the map does not have" << std::endl;
                continue;
            }
            _aProvinceTypes[static_cast<std::size_t>(iProvince)] = pType;
        }
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "NativeType #" << i << " tag = " << _aList[i]->GetTag() << " name = " << _aList[i]->GetName()
            << " provinces = " << _aList[i]->GetProvinces().GetCount() << std::endl;
    }
}

CNativeType* CNativeTypeDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CNativeType* CNativeTypeDatabase::GetProvinceNativeType(int iProvinceId) const
{
    // Before the first Load the table is empty, so every id ends here.
    if (iProvinceId < 0 || iProvinceId >= static_cast<int>(_aProvinceTypes.size()))
        return GetNullNativeType();
    return _aProvinceTypes[static_cast<std::size_t>(iProvinceId)];
}

CNativeTypeDatabase* GetNativeTypeDatabase()
{
    if (!s_pDatabase)
    {
        // Kept apart from s_pDatabase so that a database made again after a release does not
        // register the handler twice.
        static bool s_bRegistered = false;
        if (!s_bRegistered)
        {
            std::atexit(ReleaseAtExit);
            s_bRegistered = true;
        }
        s_pDatabase = new CNativeTypeDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseNativeTypeDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
