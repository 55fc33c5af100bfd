// The common ground of the history tests: a log kept in memory, a small world of plain
// targets that is the current history world, every database and the history database
// released around each test, and readers over texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/culturedatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/loggedlines.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "history/historydatabase.h"
#include "history/historytargetset.h"

class CHistoryTextReader
{
public:
    explicit CHistoryTextReader(const std::string& sText, const char* pName = "test.txt")
    {
        if (!sText.empty())
            _buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        _pReader = std::make_unique<CPersistentReader>(new CTextLexer(new CMemoryFile(&_buffer, false, CFile::_MODE_TEXT_)),
                                                       CString(pName));
    }

    CPersistentReader& operator*() { return *_pReader; }
    CPersistentReader* operator->() { return _pReader.get(); }

private:
    CByteBuffer _buffer;
    std::unique_ptr<CPersistentReader> _pReader;
};

// The text form of an object's members, as a save game holds it.
inline std::string WriteText(const CPersistent& object)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(object);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

class CHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReleaseCultureDatabase();
        DestroyHistoryDatabase();
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        _pWorld = std::make_unique<CHistoryTargetSet>(10, std::vector<CString>{ "FRA", "ENG", "BUR", "XXX" });
    }

    void TearDown() override
    {
        DestroyHistoryDatabase();
        _pWorld.reset();
        ReleaseCultureDatabase();
        SetLogTarget(nullptr);
        _pLog = nullptr;
    }

    std::vector<std::string> Logged(std::uint32_t iChannel) const { return LoggedLines(*_pLog, iChannel); }

    bool LoggedContains(std::uint32_t iChannel, const std::string& sPart) const
    {
        for (const std::string& sText : Logged(iChannel))
        {
            if (sText.find(sPart) != std::string::npos)
                return true;
        }
        return false;
    }

    CMemoryLogTarget* _pLog = nullptr;
    std::unique_ptr<CHistoryTargetSet> _pWorld;
};
