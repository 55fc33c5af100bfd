// A GL window under SDL's offscreen driver over a small world of the test's own: the world
// (TWorld: a CSmallWorldTest with Make and TakeDown) set up before the window opens and taken
// down after it closes, the bundled world's art and interface files read into a GUI manager.
// TBase is the pixel fixture it extends: pixeltest::GlGraphicsTest or a test's own over it.
// Each frame a test draws is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR
// when set) for a look at it.
#pragma once

#include <initializer_list>

#include "foundation/hostpath.h"
#include "foundation/languagesetting.h"
#include "foundation/persistentreader.h"
#include "foundation/textdatabase.h"
#include "foundation/textlexer.h"
#include "gamestate/smallworld.h"
#include "gui/qevguimanager.h"
#include "platform/gl/pixeltest.h"

template <typename TWorld, typename TBase = pixeltest::GlGraphicsTest>
class CGlSmallWorldTest : public TBase
{
protected:
    using TBase::_pGraphics;

    // The world made, then the window titled so, each *.gfx file read without an error. The
    // world's own files are in its temporary folder; the art is the bundled world's.
    void OpenWorld(const char* pTitle, int iWidth, int iHeight, std::initializer_list<const char*> apGfx)
    {
        _World.Make();
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        this->Open(pTitle, iWidth, iHeight, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : apGfx)
            EXPECT_TRUE(this->ReadGfx(pGfx).IsEmpty()) << pGfx;
    }

    // The localisation files as one English text database, then the *.gui files read into a
    // new manager and every type resolved.
    void ReadInterface(std::initializer_list<const char*> apTexts, std::initializer_list<const char*> apGuis)
    {
        pixeltest::LoadEnglishTexts(apTexts);
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : apGuis)
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
    }

    void TearDown() override
    {
        delete _pManager;
        _pManager = nullptr;
        SetTextDatabase(nullptr);
        this->Close();
        _World.TakeDown();
    }

    TWorld _World;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
