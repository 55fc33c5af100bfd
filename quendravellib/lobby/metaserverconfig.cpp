/*
 * Holds the lobby server's settings and converts them to and from keyed text. Load reads a whole
 * file into memory and passes it to LoadFromText, whose reader brings the keys to HandleToken.
 * Single values replace the constructor's defaults, while channels are added to the list.
 * GetConfig gives out one shared object, so a change made through it is seen by later callers.
 */
#include "lobby/metaserverconfig.h"

#include "foundation/bytebuffer.h"
#include "foundation/file.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "foundation/token.h"
#include "lobby/channellistfactory.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"
#include "lobby/metaserverchannel.h"

#include <fstream>
#include <iterator>
#include <string>

CMetaserverConfig::CMetaserverConfig()
    : _sName("metaserver"), _sAddress("localhost"), _sGame("tessaline"), _sDatabase("sqlite"), _sBindAddress("0.0.0.0"), _iPort(_DEFAULT_PORT_), _bPortGiven(false)
{
}

void CMetaserverConfig::WriteMembers(CPersistentWriter& writer) const
{
    if (!_aChannels.IsEmpty())
    {
        writer.WriteKey(_KEYWORD_CHANNELLIST_);
        writer.BeginBlock();
        for (const CMetaserverChannel* pChannel : _aChannels)
        {
            writer.WriteKey(_KEYWORD_CHANNEL_);
            pChannel->WriteWithPassword(writer);
        }
        writer.EndBlock();
    }
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteString(_KEYWORD_ADDRESS_, _sAddress);
    writer.WriteString(_KEYWORD_GAME_, _sGame);
    // The port is written even when it is the default, so text from here reads back with
    // IsPortGiven true.
    writer.WriteInt(_KEYWORD_PORT_, _iPort);
}

void CMetaserverConfig::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_CHANNELLIST_:
    {
        CChannelListFactory factory;
        ReadObjectList(reader, factory, [this](CPersistent* pElement) {
            // The cast holds only while the factory creates nothing but CMetaserverChannel
            // objects. Elements are appended, so a second load adds to the channels of the first.
            _aChannels.AddTail(static_cast<CMetaserverChannel*>(pElement));
        });
        break;
    }
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    case _KEYWORD_ADDRESS_:
        reader.ReadString(_sAddress, false);
        break;
    case _KEYWORD_GAME_:
        reader.ReadString(_sGame, false);
        break;
    case _KEYWORD_PORT_:
        // Only a number that was really read counts as given, so a failed read leaves the flag as
        // it was.
        if (reader.ReadInt(_iPort))
            _bPortGiven = true;
        break;
    default:
        // "database" and "bind" are no keywords of the table: they come as plain words.
        if (iKey == _TOKEN_STRING_ && reader.GetKey().GetText() == "database")
            reader.ReadString(_sDatabase, false);
        else if (iKey == _TOKEN_STRING_ && reader.GetKey().GetText() == "bind")
            reader.ReadString(_sBindAddress, false);
        else
            CPersistent::HandleToken(reader, iKey);
        break;
    }
}

bool CMetaserverConfig::Load(const CString& sPath)
{
    std::ifstream file(sPath.CStr(), std::ios::binary);
    if (!file)
        return false;
    const std::string sText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LoadFromText(CString(sText));
    return true;
}

void CMetaserverConfig::LoadFromText(const CString& sText)
{
    // The memory file works on this buffer through a pointer, so the buffer is declared before the
    // reader and destroyed after it.
    CByteBuffer bytes;
    bytes.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&bytes, false, CFile::_MODE_TEXT_)), "UNNAMED_SESSION");
    reader.ReadObject(*this);
}

bool CMetaserverConfig::IsGameWordValid(const CString& sWord)
{
    // Without the test for empty, the loop would run zero times and accept the word. A length of
    // 40 passes, 41 fails.
    if (sWord.IsEmpty() || sWord.Length() > 40)
        return false;
    for (std::size_t i = 0; i < sWord.Length(); ++i)
    {
        const char c = sWord.GetAt(i);
        // Explicit ranges keep the result independent of the locale: my_game2 passes, my-game
        // stops at the hyphen.
        const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!bLetter && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

CMetaserverConfig& GetConfig()
{
    static CMetaserverConfig s_Config;
    return s_Config;
}
