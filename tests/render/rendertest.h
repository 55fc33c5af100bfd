// What the rendering tests share: a platform factory whose clock the test sets and whose
// files are the real ones, a graphics object over the null render system, and small
// builders of image files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/devicebuffer.h"
#include "render/graphics.h"
#include "render/nullrenderdevice.h"
#include "render/rendersystem.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/clock.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace rendertest
{
// A clock that reads what the test says.
class CManualClock : public CClock
{
public:
    // Keeps the pointer, not the value, so a later write to the variable shows in the next Now().
    // The variable must outlive the clock.
    explicit CManualClock(double* pNow) : _pNow(pNow) {}
    void Start() override {}
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    double Now() override { return *_pNow; }
    bool IsRunning() override { return true; }

private:
    double* _pNow;
};

// Takes the null factory and replaces two things: clocks run on test time, and file lookups go to
// the real disk.
class CTestFactory : public CNullSystemFactory
{
public:
    // Each call makes a new clock over the same s_fNow, so one assignment in a test moves them all
    // together.
    CClock* CreateClock() override { return new CManualClock(&s_fNow); }
    bool FileExists(const CString& sPath) override
    {
        // A file counts as existing when it can be opened for reading, after CHostPath has turned
        // the game's path into one for the host.
        std::ifstream stream(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        return static_cast<bool>(stream);
    }
    std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) override
    {
        return CSystemFactory::ListFiles(sFolder, sSuffix);
    }

    // Static, so a value set by one test would still be there in the next; GraphicsFixture::SetUp
    // sets it back to 0.
    static inline double s_fNow = 0.0;
};

// The delays asked for, in call order. The list is a function-local static of an inline function,
// so the whole program shares one list, and SetUp must clear it between tests.
inline std::vector<int>& Sleeps()
{
    static std::vector<int> s_aiSleeps;
    return s_aiSleeps;
}

// Stands in for a real sleep: the delay is noted and the call returns at once, so tests of waiting
// code take no time.
inline void RecordSleep(int iMilliseconds) { Sleeps().push_back(iMilliseconds); }

// Returns a reference so that a test can set the time by assignment, as SetUp does with
// Milliseconds() = 0.
inline std::uint32_t& Milliseconds()
{
    static std::uint32_t s_iNow = 0;
    return s_iNow;
}

// Reads the same variable by value, in the form CGraphics::SetMillisecondClock takes.
inline std::uint32_t ReadMilliseconds() { return Milliseconds(); }

// The factory, the log and a graphics object over null devices, for one test.
class GraphicsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallSystemFactory(new CTestFactory());
        CTestFactory::s_fNow = 0.0;
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        Sleeps().clear();
        Milliseconds() = 0;
        // The two hooks are set on the class, not on an object, so they apply before MakeGraphics
        // runs and stay until TearDown sets them to null.
        CGraphics::SetSleep(&RecordSleep);
        CGraphics::SetMillisecondClock(&ReadMilliseconds);
        // The cursor is shared by the class and would otherwise carry over from the test before,
        // making results depend on the order of tests.
        CTextureHandler::ResetAllocationCursor();
        _settings.SetResolution(CIntPair(1024, 768));
    }

    void TearDown() override
    {
        // The graphics object goes first, while the log target, the hooks and the factory it was
        // built under are still in place. A test that never called MakeGraphics has a null pointer
        // here, and deleting null does nothing.
        delete _pGraphics;
        _pGraphics = nullptr;
        CGraphics::SetSleep(nullptr);
        CGraphics::SetMillisecondClock(nullptr);
        SetLogTarget(nullptr);
        DeleteSystemFactory();
    }

    // The graphics object over a new null render system.
    CGraphics& MakeGraphics()
    {
        // The test keeps the pointer to look into the system, but it ends with the graphics
        // object. Call MakeGraphics once per test, as TearDown deletes just the object _pGraphics
        // points to.
        _pSystem = new CNullRenderSystem();
        _pGraphics = new CGraphics(nullptr, &_settings, _pSystem);
        return *_pGraphics;
    }

    // The cast is unchecked. It holds because MakeGraphics builds over the null render system, and
    // it needs MakeGraphics to have run first.
    CNullRenderDevice& Device() { return *static_cast<CNullRenderDevice*>(_pGraphics->GetDevice()); }

    // Its address goes to the graphics object, so changes must be made here and the member must
    // outlive that object.
    CGraphicsSettings _settings;
    CNullRenderSystem* _pSystem = nullptr;   // owned by the graphics object
    CGraphics* _pGraphics = nullptr;
    CMemoryLogTarget* _pLog = nullptr;
};

// A folder of its own below the temporary folder, removed with the object.
class CScratchFolder
{
public:
    // The path joins the suite, the test and the process id, so tests running in parallel
    // processes get separate folders. It must be made inside a running test, since
    // current_test_info() is null elsewhere.
    CScratchFolder()
    {
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path()
              / ("qev-render-" + std::string(pInfo->test_suite_name()) + "-" + pInfo->name() + "-"
                 + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a run that was cut short could carry
        // the same name.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~CScratchFolder()
    {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    std::string Write(const std::string& sName, const std::vector<std::uint8_t>& aBytes) const
    {
        const std::filesystem::path path = _path / sName;
        // Lets a name hold folders, as in "gfx/white.tga".
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(aBytes.data()),
                                                    static_cast<std::streamsize>(aBytes.size()));
        return path.string();
    }
    std::string Path(const std::string& sName) const { return (_path / sName).string(); }

private:
    std::filesystem::path _path;
};

// Appends iCount bytes, lowest first: 0x1007 in 4 bytes gives 07 10 00 00. Bytes past the fourth
// are 0, because shifting a 32-bit value by 32 or more is undefined.
inline void Put(std::vector<std::uint8_t>& aBytes, std::uint32_t iValue, int iCount)
{
    for (int i = 0; i < iCount; ++i)
        aBytes.push_back(i < 4 ? static_cast<std::uint8_t>(iValue >> (8 * i)) : 0);
}

// An uncompressed 32-bit TGA, rows top first, from ARGB texels.
inline std::vector<std::uint8_t> MakeTga32(std::uint32_t iWidth, std::uint32_t iHeight,
                                           const std::vector<std::uint32_t>& aTexels)
{
    std::vector<std::uint8_t> aBytes;
    // The header fields up to the texels add up to 2 + 1 + 5 + 4 + 2 + 2 + 1 + 1 = 18 bytes, the
    // size a TGA header has.
    Put(aBytes, 0, 2);
    Put(aBytes, 2, 1);
    Put(aBytes, 0, 5);
    Put(aBytes, 0, 4);
    Put(aBytes, iWidth, 2);
    Put(aBytes, iHeight, 2);
    Put(aBytes, 32, 1);
    Put(aBytes, 0x28, 1);
    // Lowest byte first turns ARGB into the blue, green, red, alpha order of TGA: 0xFF2040A0
    // becomes A0 40 20 FF. The caller must give iWidth * iHeight texels, as the count is not
    // checked.
    for (std::uint32_t iTexel : aTexels)
        Put(aBytes, iTexel, 4);
    return aBytes;
}

// A DDS header of 128 bytes for the size and pixel format.
inline std::vector<std::uint8_t> MakeDdsHeader(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                                               std::uint32_t iFormatFlags, const char* pFourCC,
                                               std::uint32_t iBitCount, std::uint32_t iRed, std::uint32_t iGreen,
                                               std::uint32_t iBlue, std::uint32_t iAlpha)
{
    std::vector<std::uint8_t> aBytes = {'D', 'D', 'S', ' '};
    Put(aBytes, 124, 4);
    // A depth above 1 marks a volume texture, which needs a flag here and another in the
    // capabilities near the end.
    Put(aBytes, 0x1007 | (iDepth > 1 ? 0x800000u : 0u), 4);
    // DDS stores the height before the width, the reverse of the parameters.
    Put(aBytes, iHeight, 4);
    Put(aBytes, iWidth, 4);
    Put(aBytes, 0, 4);
    Put(aBytes, iDepth, 4);
    Put(aBytes, 0, 4);
    for (int i = 0; i < 11; ++i)
        Put(aBytes, 0, 4);
    Put(aBytes, 32, 4);
    Put(aBytes, iFormatFlags, 4);
    std::uint32_t iFourCC = 0;
    // Packs the first letter lowest, so Put writes the letters in reading order. The string must
    // have at least four characters; null leaves the code 0, for formats described by bit masks.
    if (pFourCC != nullptr)
        iFourCC = static_cast<std::uint32_t>(pFourCC[0]) | (static_cast<std::uint32_t>(pFourCC[1]) << 8)
                | (static_cast<std::uint32_t>(pFourCC[2]) << 16) | (static_cast<std::uint32_t>(pFourCC[3]) << 24);
    Put(aBytes, iFourCC, 4);
    Put(aBytes, iBitCount, 4);
    Put(aBytes, iRed, 4);
    Put(aBytes, iGreen, 4);
    Put(aBytes, iBlue, 4);
    Put(aBytes, iAlpha, 4);
    Put(aBytes, 0x1000, 4);
    Put(aBytes, iDepth > 1 ? 0x200000u : 0u, 4);
    Put(aBytes, 0, 12);
    return aBytes;
}

// Reads the text as one *.gfx file into the graphics object; the reader's errors.
inline CString ReadGfxText(CGraphics& graphics, const std::string& sText)
{
    // Must outlive the reader, whose file works on this buffer by address; declared first, it is
    // destroyed last.
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
    reader.ReadObject(graphics);
    return reader.GetErrors();
}
}
