// The bundled map models through their binary cache: written below the user folder on the
// first load, read back frame by frame the same, and a damaged cache refused and rebuilt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "render/animatedtype.h"
#include "render/animationdata.h"
#include "render/animationframe.h"
#include "render/rendertest.h"

namespace
{
class BundledAnimsTest : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
    }

    void TearDown() override
    {
        rendertest::GraphicsFixture::TearDown();
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
    }

    // A graphics object with the bundled model read as a type of that name.
    const CAnimatedType& LoadTown(const char* pName)
    {
        delete _pGraphics;
        _pGraphics = nullptr;
        MakeGraphics();
        EXPECT_TRUE(rendertest::ReadGfxText(*_pGraphics, std::string("objectTypes = { animatedType = { name = \"") + pName
                                                             + "\" xfile = \"gfx/anims/dozirori_city_2_3.zyva\" } }")
                        .IsEmpty());
        const auto* pType = dynamic_cast<const CAnimatedType*>(_pGraphics->GetObjectType(pName));
        EXPECT_NE(pType, nullptr);
        return *pType;
    }

    std::filesystem::path Cache() const { return std::filesystem::path(_user.Path()) / "gfx/anims/dozirori_city_2_3.zyvab"; }

    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
};

void ExpectSameFrames(const CAnimationData& first, const CAnimationData& second)
{
    ASSERT_EQ(first.GetFrames().size(), second.GetFrames().size());
    for (std::size_t i = 0; i < first.GetFrames().size(); ++i)
    {
        EXPECT_EQ(first.GetFrames()[i]->GetVertices(), second.GetFrames()[i]->GetVertices()) << i;
        EXPECT_EQ(first.GetFrames()[i]->GetIndices(), second.GetFrames()[i]->GetIndices()) << i;
    }
}
}

TEST_F(BundledAnimsTest, ATownIsCachedBelowTheUserFolderAndADamagedCacheIsRebuilt)
{
    const CAnimatedType& first = LoadTown("first");
    ASSERT_FALSE(first.GetAnimation().GetFrames().empty());
    EXPECT_GT(first.GetAnimation().GetFrames()[0]->GetVertexCount(), 0);
    ASSERT_TRUE(std::filesystem::exists(Cache()));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(QEV_GAME_DIR) / "gfx/anims/dozirori_city_2_3.zyvab"));
    const auto iSize = std::filesystem::file_size(Cache());
    CAnimationData text;
    ASSERT_TRUE(text.ReadTextFile("gfx/anims/dozirori_city_2_3.zyva"));
    // The second load reads the cache: the same frames as the text.
    ExpectSameFrames(text, LoadTown("second").GetAnimation());
    // A cache cut short is refused, the text parsed and the cache written whole again.
    std::filesystem::resize_file(Cache(), iSize / 2);
    ExpectSameFrames(text, LoadTown("third").GetAnimation());
    EXPECT_TRUE(_pLog->Contains("refused"));
    EXPECT_EQ(iSize, std::filesystem::file_size(Cache()));
}
