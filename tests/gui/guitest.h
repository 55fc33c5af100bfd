// What the GUI type tests share: a GUI manager without a graphics object, reading interface
// description text from memory under a file name, a memory log, and a small localisation.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/languagesetting.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "foundation/textlexer.h"
#include "gui/guimanager.h"
#include "gui/guitype.h"

namespace guitest
{
class GuiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        const std::string sCsv = "OK_KEY;Okay;x\nHELLO_KEY;Hello there;x\n";
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        _pManager = new CGuiManager(nullptr, _Language);
    }

    void TearDown() override
    {
        delete _pManager;
        SetTextDatabase(nullptr);
        SetLogTarget(nullptr);
    }

    // One file's text read into the manager; the reader's errors are logged at its end.
    void Read(const std::string& sText, const char* pFile = "interface/test.gui")
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString(pFile));
        _pManager->ReadFile(reader);
    }

    // Types read from one file and resolved.
    void Load(const std::string& sText)
    {
        Read(sText);
        _pManager->ResolveTypes();
    }

    // The type of a name and class, or null.
    template <typename TType>
    TType* Get(const char* pName) const
    {
        return dynamic_cast<TType*>(_pManager->FindType(pName));
    }

    // Lines of a channel that hold a text.
    int CountLines(std::uint32_t iChannel, const char* pText = "") const
    {
        int iCount = 0;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel == iChannel && entry._sText.Find(CString(pText)) != CString::npos)
                ++iCount;
        }
        return iCount;
    }

    CMemoryLogTarget* _pLog = nullptr;  // owned by the log
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}
