// The common ground of the country tests: an in-memory log, the country records installed as
// the database's countries, a small world of countries read from a text, and text readers and
// writers over memory.
#pragma once

#include <gtest/gtest.h>

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "foundation/bytebuffer.h"
#include "foundation/loggedlines.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"

#include <memory>
#include <string>
#include <vector>

class CTextSource
{
public:
    explicit CTextSource(const std::string& sText, const char* pName = "test.txt")
    {
        if (!sText.empty())
            _buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        _pReader = std::make_unique<CPersistentReader>(
            new CTextLexer(new CMemoryFile(&_buffer, false, CFile::_MODE_TEXT_)), CString(pName));
    }
    CPersistentReader& operator*() { return *_pReader; }

private:
    CByteBuffer _buffer;
    std::unique_ptr<CPersistentReader> _pReader;
};

// The statements an object writes, as text.
inline std::string WriteMembersText(const CPersistent& object)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        object.WriteMembers(writer);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

class CCountryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        ReleaseCountryDatabase();
        InstallCountryFactory();
    }

    void TearDown() override
    {
        DeleteCountries();
        ReleaseCountryDatabase();
        SetCountryFactory(nullptr);
        FreeModifierKinds();
        SetLogTarget(nullptr);
    }

    void LoadCountries(const std::string& sText)
    {
        DeleteCountries();
        CTextSource source(sText);
        GetCountryDatabase()->Load(*source);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));
    }

    // The countries belong to the game, which the tests stand in for.
    void DeleteCountries()
    {
        for (CCountry* pCountry : _apCountries)
            delete pCountry;
        _apCountries.clear();
    }

    std::vector<std::string> Logged(std::uint32_t iChannel) const { return LoggedLines(*_pLog, iChannel); }

    CCountry& Country(int iIndex) { return *_apCountries[static_cast<std::size_t>(iIndex)]; }

    CMemoryLogTarget* _pLog = nullptr;
    std::vector<CCountry*> _apCountries;
};
