// The graphics diagnostics on the null device: the memory report by kind, its total, the
// format query and the dump of the device's states into the user folder.
#include "rendertest.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "render/devicebuffer.h"
#include "render/devicetexture.h"

using namespace rendertest;

namespace
{
// Points the user folder at a scratch folder for each test, so the dump neither reaches the real
// one nor finds a file of an earlier test.
class GraphicsDiagnosticsTest : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        const char* pUser = getenv("QEV_USER_DIR");
        // Copied into a string before setenv runs, because the pointer from getenv may not survive
        // a change of the environment. The flag beside it tells an unset variable from one set to
        // nothing.
        _sOldUser = pUser != nullptr ? pUser : "";
        _bHadUser = pUser != nullptr;
        setenv("QEV_USER_DIR", _folder.Path("").c_str(), 1);
    }

    // The environment belongs to the whole process, so the former value is put back, or the
    // variable removed if there was none.
    void TearDown() override
    {
        if (_bHadUser)
            setenv("QEV_USER_DIR", _sOldUser.c_str(), 1);
        else
            unsetenv("QEV_USER_DIR");
        GraphicsFixture::TearDown();
    }

    // Binary mode keeps the \r\n line ends as written, since the checks compare them. A file that
    // cannot be opened gives an empty text.
    std::string ReadDump() const
    {
        std::ifstream stream(_folder.Path("d3d_states.txt"), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    CScratchFolder _folder;
    std::string _sOldUser;
    bool _bHadUser = false;
};
}

TEST_F(GraphicsDiagnosticsTest, ReportListsTheSevenKindsInOrderWithTheirTotal)
{
    // At 4 bytes a pixel 1024 x 768 takes 3072 KB, so colour and depth together make 6144 KB.
    CGraphics& graphics = MakeGraphics();
    // The back buffer (1024 x 768, colour and depth) is the one surface.
    EXPECT_EQ(graphics.GetVideoMemoryReport(), CString("\n\t[Video Memory usage]\n"
                                                       "\tSurface        : 6144 KB\n"
                                                       "\tVolume         : 0 KB\n"
                                                       "\tTexture        : 0 KB\n"
                                                       "\tVolumeTexture  : 0 KB\n"
                                                       "\tCubeTexture    : 0 KB\n"
                                                       "\tVertexBuffer   : 0 KB\n"
                                                       "\tIndexBuffer    : 0 KB\n"
                                                       "\t          Total: 6144 KB\n"));
    // 64 x 64 with its smaller levels, a 2047-byte buffer (1 KB truncated), a 2048-byte one.
    CDeviceTexture* pTexture = Device().CreateTexture(64, 64, 0, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    CDeviceBuffer* pVertices = Device().CreateVertexBuffer(2047, 0, _FVF_XYZ_);
    CDeviceBuffer* pIndices = Device().CreateIndexBuffer(2048, 0, _INDEX_16_);
    CDeviceTexture* pVolume = Device().CreateVolumeTexture(16, 16, 4, _FMT_A8R8G8B8_);
    const CString sReport = graphics.GetVideoMemoryReport();
    // The levels from 64 x 64 down to 1 x 1 hold 5461 pixels, or 21844 bytes at 4 bytes each: 21
    // KB truncated.
    EXPECT_NE(sReport.Find("\tTexture        : 21 KB\n"), CString::npos) << sReport.CStr();
    // 16 x 16 x 4 pixels of 4 bytes are 4096 bytes, exactly 4 KB.
    EXPECT_NE(sReport.Find("\tVolumeTexture  : 4 KB\n"), CString::npos) << sReport.CStr();
    EXPECT_NE(sReport.Find("\tVertexBuffer   : 1 KB\n"), CString::npos) << sReport.CStr();
    EXPECT_NE(sReport.Find("\tIndexBuffer    : 2 KB\n"), CString::npos) << sReport.CStr();
    // The total adds the kinds after each was truncated: 21 + 4 + 1 + 2 = 28 KB. The same objects
    // summed in bytes are 30035, which would come to 29 KB.
    EXPECT_EQ(graphics.GetVideoMemoryKB(), 6144 + 21 + 4 + 1 + 2);
    // What is released leaves the account.
    for (CDeviceObject* pObject : std::vector<CDeviceObject*>{pTexture, pVertices, pIndices, pVolume})
        pObject->Release();
    EXPECT_EQ(graphics.GetVideoMemoryKB(), 6144);
}

TEST_F(GraphicsDiagnosticsTest, FormatQueryAsksTheDevice)
{
    CGraphics& graphics = MakeGraphics();
    EXPECT_TRUE(graphics.IsTextureFormatSupported(_FMT_DXT5_));
    // D16 is a depth format, refused here as a texture.
    EXPECT_FALSE(graphics.IsTextureFormatSupported(_FMT_D16_));
    EXPECT_FALSE(graphics.IsTextureFormatSupported(_FMT_R16F_));
}

TEST_F(GraphicsDiagnosticsTest, DumpWritesTheStatesByNameAndNothingForFalse)
{
    CGraphics& graphics = MakeGraphics();
    graphics.DumpRenderStates(false);
    // Without the flag no file appears, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path("d3d_states.txt")));
    // All bits set is the value that tells signed from unsigned output: it must come out as -1.
    Device().SetRenderState(_RS_TEXTUREFACTOR_, 0xFFFFFFFFu);
    Device().SetRenderState(_RS_ALPHAREF_, 8);
    Device().SetTextureStageState(1, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_COUNT2_);
    graphics.DumpRenderStates(true);
    const std::string sDump = ReadDump();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the dump begins with the line.
    EXPECT_EQ(sDump.rfind("D3DRS_ZENABLE:\t\t1\r\n", 0), 0u) << sDump;
    EXPECT_NE(sDump.find("D3DRS_TEXTUREFACTOR:\t\t-1\r\n"), std::string::npos) << "as a signed number";
    EXPECT_NE(sDump.find("D3DRS_ALPHAREF:\t\t8\r\n"), std::string::npos);
    // The nine stage states close the file, in their order.
    const std::string sStages = sDump.substr(sDump.find("0 D3DTSS_COLOROP"));
    // The order is fixed but not sorted by stage: the colour states of stages 0 and 1, the alpha
    // operation of stage 0 alone, then both transform flags. Only the closing 2 was set by this
    // test. The comparison runs to the end of the file, so nothing may follow.
    EXPECT_EQ(sStages, "0 D3DTSS_COLOROP:\t\t4\r\n0 D3DTSS_COLORARG1:\t\t2\r\n0 D3DTSS_COLORARG2:\t\t1\r\n"
                       "1 D3DTSS_COLOROP:\t\t1\r\n1 D3DTSS_COLORARG1:\t\t2\r\n1 D3DTSS_COLORARG2:\t\t1\r\n"
                       "0 D3DTSS_ALPHAOP:\t\t4\r\n0 D3DTSS_TEXTURETRANSFORMFLAGS:\t\t0\r\n"
                       "1 D3DTSS_TEXTURETRANSFORMFLAGS:\t\t2\r\n");
}
