// The common ground of the database tests: a fresh modifier kind list (complete, as after the
// technology loader's first phase), every database released before and after each test, a
// log kept in memory, and readers over a text or over a fixture file.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/advisortypedatabase.h"
#include "database/culturedatabase.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/triggeredmodifierdatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/logchannel.h"
#include "foundation/loggedlines.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"

inline void ReleaseAllDatabases()
{
    ReleaseStaticModifierDatabase();
    ReleaseTriggeredModifierDatabase();
    ReleaseGovernmentDatabase();
    ReleasePolicyDatabase();
    ReleaseNullPolicy();
    ReleaseIdeaDatabase();
    ReleaseAdvisorTypeDatabase();
    ReleaseCultureDatabase();
    ReleaseGraphicalCultureTypeDatabase();
    ReleaseDefines();
}

// A reader over a text in memory; the buffer lives as long as the reader.
class CTextReader
{
public:
    explicit CTextReader(const std::string& sText, const char* pName = "test.txt")
    {
        if (!sText.empty())
            _buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        _pReader = std::make_unique<CPersistentReader>(
            new CTextLexer(new CMemoryFile(&_buffer, false, CFile::_MODE_TEXT_)),
                                                       CString(pName));
    }

    CPersistentReader& operator*() { return *_pReader; }
    CPersistentReader* operator->() { return _pReader.get(); }
    // Hands the reader over (for loaders that delete it); the buffer stays with this object.
    CPersistentReader* Release() { return _pReader.release(); }

private:
    CByteBuffer _buffer;
    std::unique_ptr<CPersistentReader> _pReader;
};

// The folder of this file's fixtures, wherever the tests run from.
inline std::string GetFixturePath(const std::string& sName)
{
    std::string sHere = __FILE__;
    return sHere.substr(0, sHere.find_last_of('/')) + "/fixtures/" + sName;
}

// The repository's root, for the bundled world in data/.
inline std::string GetRepositoryRoot()
{
    std::string sHere = __FILE__;
    sHere = sHere.substr(0, sHere.find_last_of('/'));    // tests/database
    sHere = sHere.substr(0, sHere.find_last_of('/'));    // tests
    return sHere.substr(0, sHere.find_last_of('/'));
}

inline std::unique_ptr<CPersistentReader> OpenFixture(const std::string& sName)
{
    const CString sPath(GetFixturePath(sName));
    return std::make_unique<CPersistentReader>(new CTextLexer(sPath), sPath);
}

class CDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReleaseAllDatabases();
        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
    }

    void TearDown() override
    {
        ReleaseAllDatabases();
        SetLogTarget(nullptr);
        _pLog = nullptr;
    }

    // The texts logged on one channel, in order, without their line ends.
    std::vector<std::string> Logged(std::uint32_t iChannel) const { return LoggedLines(*_pLog, iChannel); }

    CMemoryLogTarget* _pLog = nullptr;     // owned by the log holder
};
