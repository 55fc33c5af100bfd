/*
 * The two default forms do not call each other, so a handler that overrides one still refuses keys
 * arriving through the other.
 */
#include "foundation/tokenhandler.h"

#include "foundation/persistentreader.h"

CTokenHandler::~CTokenHandler() = default;

CPersistent* CTokenHandler::HandleToken(CPersistentReader& reader, std::uint32_t, void*)
{
    reader.ReportUnexpected();
    return nullptr;
}

CPersistent* CTokenHandler::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    reader.ReportUnexpected();
    return nullptr;
}
