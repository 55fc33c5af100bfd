// The game's anims folder scan: the generated animation types text to the byte without a
// mod, with a replacing and with an extending mod, and the skins recorded by name.
#include <gtest/gtest.h>

#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "platform/linuxsystemfactory.h"
#include "qevfoldertypebuilder.h"
#include "shell/directorysettings.h"
#include "shell/systemfactory.h"

namespace
{
class QevFolderTypeBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _game.Put("gfx/anims/base_walk.zyva", "");
        _game.Put("gfx/anims/both_walk.zyva", "");
        _game.Put("gfx/anims/both.dds", "");
        _game.Put("gfx/anims/base.dds", "");
        _game.Put("mod/ext.mod", "name = \"Extending\"\nextend = \"gfx\"\n");
        _game.Put("mod/ext/gfx/anims/both_walk.zyva", "");
        _game.Put("mod/ext/gfx/anims/mod_walk.zyva", "");
        _game.Put("mod/ext/gfx/anims/both.dds", "");
        _game.Put("mod/rep.mod", "name = \"Replacing\"\nreplace = \"gfx\"\n");
        _game.Put("mod/rep/gfx/anims/mod_walk.zyva", "");
        CHostPath::SetGameFolder(_game.Path().c_str());
        CHostPath::ClearCache();
        InstallSystemFactory(new CLinuxSystemFactory());
        CreateDirectorySettings();
    }

    void TearDown() override
    {
        DestroyDirectorySettings();
        DeleteSystemFactory();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
    }

    // The text of one type block.
    static std::string Block(const std::string& sName, const std::string& sPath)
    {
        return "\nanimatedType ={ \n\nname = \"" + sName + "\"\nxfile = \"" + sPath + "\"\n}\n";
    }

    static std::string Text(const CByteBuffer& buffer)
    {
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    std::string Scan()
    {
        CQevFolderTypeBuilder builder;
        builder.BuildAnimationTypes("ignored", nullptr);
        return Text(*builder.GetScriptBuffer());
    }

    static std::string Mod(const char* pFile)
    {
        return GetDirectorySettings()->GetModPath(CDirectorySettings::_FOLDER_GFX_).ToStdString() + "/anims/" + pFile;
    }

    CTempFolder _game;
    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
};
}

TEST_F(QevFolderTypeBuilderTest, TheTextListsTheFoldersTheModChooses)
{
    const std::string sHead = "\nobjectTypes = {\n";
    const std::string sTail = "\n}\n";
    // No mod: the base folder only.
    EXPECT_EQ(sHead + Block("base_walk", "gfx/anims/base_walk.zyva") + Block("both_walk", "gfx/anims/both_walk.zyva") + sTail,
              Scan());
    // A replacing mod: its folder only.
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("rep"));
    EXPECT_EQ(sHead + Block("mod_walk", Mod("mod_walk.zyva")) + sTail, Scan());
    // An extending mod: its files first, then the base files it has no file of that name for.
    DestroyDirectorySettings();
    CreateDirectorySettings();
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("ext"));
    EXPECT_EQ(sHead + Block("both_walk", Mod("both_walk.zyva")) + Block("mod_walk", Mod("mod_walk.zyva"))
                  + Block("base_walk", "gfx/anims/base_walk.zyva") + sTail,
              Scan());
    CQevFolderTypeBuilder builder;
    builder.BuildTextureTypes("ignored", nullptr);
    EXPECT_EQ(CString(Mod("both.dds")), builder.GetTexturePath("both"));
    EXPECT_EQ(CString("gfx/anims/base.dds"), builder.GetTexturePath("base"));
    EXPECT_TRUE(builder.GetTexturePath("unknown").IsEmpty());
}
