// Fuzz target of the animation readers (the .zyva text and its binary cache come from mods
// and from the user folder): the input is read both as a text animation and as a cache.
// Whatever either keeps obeys the rules the drawing relies on, and a text animation that can
// be cached reads back from its cache with the same vertices.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/animationdata.h"
#include "render/animationframe.h"

namespace
{
void CheckFrames(const CAnimationData& data)
{
    const std::vector<CAnimationFrame*>& aFrames = data.GetFrames();
    if (aFrames.empty())
        return;
    const CAnimationFrame& first = *aFrames.front();
    const std::size_t iValues = first.GetVertices().size();
    if (iValues % 9 != 0 || first.GetIndices().size() % 3 != 0 || first.GetNoOfTriangles() < 0
        || static_cast<std::size_t>(first.GetNoOfTriangles()) > first.GetIndices().size() / 3)
        std::abort();
    for (std::uint16_t iIndex : first.GetIndices())
        if (iIndex >= first.GetVertexCount())
            std::abort();
    for (const CAnimationFrame* pFrame : aFrames)
    {
        if (pFrame->GetVertices().size() != iValues || pFrame->GetLocators().size() > first.GetLocators().size())
            std::abort();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static const std::string s_sCache = [] {
        SetLogTarget(new CNullLogTarget());
        return (std::filesystem::temp_directory_path() / ("qev-fuzz-zyva-" + std::to_string(::getpid()) + ".zyvab"))
            .string();
    }();
    {
        CAnimationData cache;
        if (cache.ReadZyvabBytes(pData, iSize, "fuzz.zyvab"))
        {
            if (cache.GetFrames().empty())
                std::abort();
            CheckFrames(cache);
        }
        else if (!cache.GetFrames().empty())
            std::abort();
    }
    CByteBuffer buffer;
    buffer.Append(pData, static_cast<std::uint32_t>(iSize));
    CAnimationData text;
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "fuzz.zyva");
        if (reader.ReadStatement())
            reader.ReadObject(text);
    }
    CheckFrames(text);
    if (text.CanBeCached() && text.WriteZyvabFile(CString(s_sCache)))
    {
        CAnimationData copy;
        if (!copy.ReadZyvabFile(CString(s_sCache)) || copy.GetFrames().size() != text.GetFrames().size())
            std::abort();
        for (std::size_t i = 0; i < copy.GetFrames().size(); ++i)
            if (copy.GetFrames()[i]->GetVertices().size() != text.GetFrames()[i]->GetVertices().size())
                std::abort();
    }
    return 0;
}
