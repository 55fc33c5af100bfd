/*
 * Reads the speed and the text block of a map text entry and leaves the other keys, loading and
 * unloading to the base type.
 */
#include "render/animatedmaptexttype.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

CAnimatedMapTextType::CAnimatedMapTextType(CGraphics* pGraphics) : _pGraphics(pGraphics), _Speed(0.01f) {}

CAnimatedMapTextType::~CAnimatedMapTextType() = default;

void CAnimatedMapTextType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SPEED_:
        reader.ReadFloat(_Speed);
        break;
    case _KEYWORD_TEXTBLOCK_:
    {
        // The reader's error list may already hold entries from earlier keys, so only growth
        // during this block counts: 2 errors before and 3 after logs a message, 2 and 2 stays
        // silent.
        const std::size_t iErrorsBefore = reader.GetErrorList().size();
        reader.ReadObject(_TextBlock);
        if (reader.GetErrorList().size() != iErrorsBefore)
            CLogStream("animatedmaptexttype", __LINE__, _LOG_KERNEL_DEBUG_)
                << "Error reading textblock in file " << reader.GetFileName() << std::endl;
        break;
    }
    // Keys not handled above have to reach the base, or its own settings would go unread.
    default:
        C3DObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CAnimatedMapTextType::Load(CGraphics* pGraphics) { C3DObjectType::Load(pGraphics); }

void CAnimatedMapTextType::Unload(CGraphics* pGraphics) { C3DObjectType::Unload(pGraphics); }

CGraphicsObject* CAnimatedMapTextType::CreateInstance() { return nullptr; }
