// The interface files as the start-up reads them: the directory settings' listing of the
// interface folder, one file after the other, the types resolved once. A later file's type
// replaces an earlier one's of the same name, so the order decides what the game shows.
#include "guitest.h"

#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/tempfolder.h"
#include "foundation/textlexer.h"
#include "gui/textboxtype.h"
#include "shell/directorysettings.h"

namespace
{
class GuiModOrderTest : public guitest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        _sOldGameFolder = CHostPath::GetGameFolder();
        CHostPath::SetGameFolder(_Game.Path().c_str());
        CHostPath::ClearCache();
    }

    void TearDown() override
    {
        CHostPath::SetGameFolder(_sOldGameFolder);
        CHostPath::ClearCache();
        GuiFixture::TearDown();
    }

    // A file defining one text box type whose font tells the file apart.
    void PutBox(const std::string& sPath, const char* pName, const char* pFont)
    {
        _Game.Put(sPath, std::string("guiTypes = { textBoxType = { name = \"") + pName + "\" font = \"" + pFont
                             + "\" } }\n");
    }

    // Every listed file read as the start-up reads them; the listed paths.
    std::vector<CString> ReadListed(const CDirectorySettings& settings)
    {
        const std::vector<CString> asFiles = settings.ListFiles(CDirectorySettings::_FOLDER_INTERFACE_, ".gui");
        for (const CString& sFile : asFiles)
        {
            CPersistentReader reader(new CTextLexer(sFile), sFile);
            _pManager->ReadFile(reader, sFile);
        }
        _pManager->ResolveTypes();
        return asFiles;
    }

    CString Font(const char* pName) const
    {
        const CTextBoxType* pType = Get<CTextBoxType>(pName);
        return pType != nullptr ? pType->GetFont() : CString("none");
    }

    CTempFolder _Game;
    CString _sOldGameFolder;
};
}

TEST_F(GuiModOrderTest, AnExtendingModReadsTheBaseFilesItLacksThenAllOfItsOwn)
{
    PutBox("interface/a.gui", "box_a", "base_a");
    PutBox("interface/core.gui", "box_core", "base_core");
    PutBox("interface/z.gui", "box_a", "base_z");
    PutBox("mod/m/interface/core.gui", "box_core", "mod_core");
    PutBox("mod/m/interface/b.gui", "box_z", "mod_b");
    _Game.Put("mod/m.mod", "extend = interface\n");
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("m"));
    const std::vector<CString> asFiles = ReadListed(settings);
    ASSERT_EQ(asFiles.size(), 4u);
    EXPECT_EQ(asFiles[0], CString("interface\\a.gui"));
    EXPECT_EQ(asFiles[1], CString("interface\\z.gui"));
    EXPECT_EQ(asFiles[2], CString("mod\\m\\interface\\b.gui"));
    EXPECT_EQ(asFiles[3], CString("mod\\m\\interface\\core.gui"));
    // The base's core.gui is not read at all; z.gui comes after a.gui and wins.
    EXPECT_EQ(Font("box_core"), CString("mod_core"));
    EXPECT_EQ(Font("box_a"), CString("base_z"));
    EXPECT_EQ(Font("box_z"), CString("mod_b"));
    EXPECT_EQ(CountLines(_LOG_QUENDRAVEL_ERROR_), 0);
}

TEST_F(GuiModOrderTest, AReplacingModReadsOnlyItsOwnFilesAndNoModReadsOnlyTheBase)
{
    PutBox("interface/core.gui", "box_core", "base_core");
    PutBox("interface/extra.gui", "box_extra", "base_extra");
    PutBox("mod/m/interface/core.gui", "box_core", "mod_core");
    _Game.Put("mod/m.mod", "replace = interface\n");
    {
        CDirectorySettings base;
        EXPECT_EQ(ReadListed(base).size(), 2u);
        EXPECT_EQ(Font("box_core"), CString("base_core"));
    }
    CDirectorySettings settings;
    ASSERT_TRUE(settings.LoadMod("m"));
    delete _pManager;
    _pManager = new CGuiManager(nullptr, _Language);
    const std::vector<CString> asFiles = ReadListed(settings);
    ASSERT_EQ(asFiles.size(), 1u);
    EXPECT_EQ(Font("box_core"), CString("mod_core"));
    EXPECT_EQ(Font("box_extra"), CString("none"));
}
