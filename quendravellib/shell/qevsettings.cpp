/*
 * Turns the game's settings into text keys and back, and hands out the one settings object.
 * WriteMembers lets the base write first and then adds its own keys; on reading, HandleToken
 * receives a key at a time and passes on those it does not know, and PostRead brings the shadows
 * setting into line. Difficulty and autosave are held as integers but written as words from two
 * tables. GetQevSettings makes the object on first use and points CDate at its language, a link
 * the holder cuts again before the object goes.
 */
#include "shell/qevsettings.h"

#include <cstdlib>

#include "foundation/date.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"

namespace
{
    // The position in the table is the enum value, so the order must follow EDifficulty, and that
    // of the next table EAutosave.
    const char* const DIFFICULTY_TEXTS[5] = { "VERY_EASY", "EASY", "NORMAL", "HARD", "VERY_HARD" };
    const char* const AUTOSAVE_TEXTS[5] = { "NEVER", "MONTHLY", "HALFYEAR", "YEARLY", "FIVE_YEAR" };

    // The range check keeps the index inside the five entries: 3 gives "HARD" from the difficulty
    // table, -1 or 5 an empty string.
    CString TextOf(const char* const* pTexts, int iValue)
    {
        return iValue >= 0 && iValue < 5 ? CString(pTexts[iValue]) : CString();
    }

    // Compares exactly, so "HARD" gives 3 and "hard" gives -1, which HandleToken takes as a reason
    // to keep the old value.
    int ValueOf(const char* const* pTexts, const CString& sText)
    {
        for (int i = 0; i < 5; ++i)
        {
            if (sText == pTexts[i])
                return i;
        }
        return -1;
    }

    // The one settings object; deleted once at exit when it is owned.
    struct SSettingsHolder
    {
        CQevSettings* _pSettings = nullptr;
        bool _bOwned = false;

        // CDate holds a pointer into the settings object, so it is set to null before the delete;
        // the other order would leave it dangling.
        ~SSettingsHolder()
        {
            CDate::SetLanguageSetting(nullptr);
            if (_bOwned)
                delete _pSettings;
            _pSettings = nullptr;
            _bOwned = false;
        }
    };

    SSettingsHolder g_SettingsHolder;

    // The offline account's keys are no keywords of the table: they are written and read
    // as plain words.
    const char* const OFFLINE_USER_KEY = "offlineuser";
    const char* const OFFLINE_PASSWORD_KEY = "offlinepassword";
    const char* const OFFLINE_MARKER_KEY = "offlinemarker";

    // Writes one line of key, equals sign and quoted value, for keys that have no keyword number
    // and so cannot go through WriteString.
    void WriteNamedString(CPersistentWriter& writer, const char* pName, const CString& sValue)
    {
        writer.Indent();
        writer.WriteToken(CToken(CString(pName)));
        writer.WriteTokenKind(_TOKEN_EQUALS_);
        CString sQuoted = CString("\"") + sValue + "\"";
        // A double quote inside the value would end the string early when read back, so it becomes
        // an apostrophe. The bounds spare the enclosing quotes: for a"b the quoted text has 5
        // characters, indexes 1 to 3 are checked, and index 2 changes.
        for (std::size_t i = 1; i + 1 < sQuoted.Length(); ++i)
        {
            if (sQuoted.GetAt(i) == '"')
                sQuoted.At(i) = '\'';
        }
        writer.WriteToken(CToken(_TOKEN_STRING_, sQuoted));
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }

    // Checks the form alone, 32 hex digits in either case; the caller does the lowering.
    bool IsMd5Digest(const CString& sText)
    {
        if (sText.Length() != 32)
            return false;
        for (std::size_t i = 0; i < sText.Length(); ++i)
        {
            const char c = sText.GetAt(i);
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
        }
        return true;
    }
}

// These values hold for every key that settings.txt leaves out, since reading changes only what
// the file names.
CQevSettings::CQevSettings()
    : _sServerAddress(GetDefaultServerAddress()),
      _iDifficulty(_DIFFICULTY_NORMAL_),
      _iAutosave(_AUTOSAVE_YEARLY_)
{
}

CQevSettings::~CQevSettings() = default;

CString CQevSettings::GetDefaultServerAddress()
{
    // A variable that is set but empty counts as not set.
    const char* pHost = std::getenv("QEV_LOBBY_SERVER");
    if (pHost != nullptr && *pHost != '\0')
        return CString(pHost);
    return CString("lobby.qev.invalid");
}

void CQevSettings::WriteMembers(CPersistentWriter& writer) const
{
    // The base goes first because its keys lead the fixed order of the file; moving a line here
    // changes that order.
    CSystemSettings::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_MAPRENDERINGOPTIONS_, _mapRenderingOptions);
    writer.WriteString(_KEYWORD_LASTPLAYER_, _sLastPlayer);
    writer.WriteString(_KEYWORD_LASTHOST_, _sLastHost);
    writer.WriteString(_KEYWORD_SERVERADRESS_, _sServerAddress);
    writer.WriteString(_KEYWORD_AUTOSAVE_, AutosaveToText(_iAutosave));
    writer.WriteString(_KEYWORD_DIFFICULTY_, DifficultyToText(_iDifficulty));
    WriteNamedString(writer, OFFLINE_USER_KEY, _sOfflineUser);
    WriteNamedString(writer, OFFLINE_PASSWORD_KEY, _sOfflinePasswordDigest);
    WriteNamedString(writer, OFFLINE_MARKER_KEY, _sOfflineMarker);
    // Must stay last: the early return would skip anything written after it.
    if (_outliner.GetCount() == 0)
        return;
    writer.WriteKey(_KEYWORD_OUTLINER_);
    writer.BeginBlock();
    // The space token keeps neighbours apart, so that 3 and 14 cannot run together as 314.
    for (std::int32_t iValue : _outliner)
    {
        writer.WriteToken(CToken(iValue));
        writer.WriteToken(CToken(_TOKEN_SPACE_, CString(" ")));
    }
    writer.EndBlock();
}

void CQevSettings::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    CString sText;
    switch (iKey)
    {
    case _KEYWORD_MAPRENDERINGOPTIONS_:
        // ReadObject is called only once the value is known to open a block; a plain value is
        // reported and the options stay as they were.
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(_mapRenderingOptions);
        else
            reader.ReportMalformed();
        break;
    case _KEYWORD_LASTPLAYER_:
        reader.ReadString(_sLastPlayer);
        break;
    case _KEYWORD_LASTHOST_:
        reader.ReadString(_sLastHost);
        break;
    case _KEYWORD_SERVERADRESS_:
        // Goes through the setter so that the refusal of "localhost" holds for the file as well.
        if (reader.ReadString(sText))
            SetServerAddress(sText);
        break;
    case _KEYWORD_DIFFICULTY_:
        // An unknown word converts to -1 and fails the test, so "EXTREME" leaves the difficulty
        // alone; autosave below works the same way.
        if (reader.ReadString(sText) && !sText.IsEmpty() && DifficultyFromText(sText) >= 0)
            _iDifficulty = DifficultyFromText(sText);
        break;
    case _KEYWORD_AUTOSAVE_:
        if (reader.ReadString(sText) && !sText.IsEmpty() && AutosaveFromText(sText) >= 0)
            _iAutosave = AutosaveFromText(sText);
        break;
    case _KEYWORD_OUTLINER_:
        ReadOutliner(reader);
        break;
    default:
        // The three offline keys arrive under the same token kind, so only their text tells them
        // apart. They have to be tested before the base gets the key.
        if (iKey == _TOKEN_STRING_ && reader.GetKey().GetText() == OFFLINE_USER_KEY)
            reader.ReadString(_sOfflineUser, false);
        else if (iKey == _TOKEN_STRING_ && reader.GetKey().GetText() == OFFLINE_MARKER_KEY)
            reader.ReadString(_sOfflineMarker, false);
        else if (iKey == _TOKEN_STRING_ && reader.GetKey().GetText() == OFFLINE_PASSWORD_KEY)
            ReadOfflinePassword(reader);
        else
            CSystemSettings::HandleToken(reader, iKey);
        break;
    }
}

void CQevSettings::ReadOfflinePassword(CPersistentReader& reader)
{
    // Line breaks allowed: a refused text must not reach the reader's error list, which
    // is logged, as it may be a password written in the clear.
    CString sText;
    if (!reader.ReadString(sText, true))
        return;
    // A digest is stored in lower case, as SetOfflineAccount does, so both ways in give the same
    // spelling.
    if (IsMd5Digest(sText))
    {
        sText.ToLower();
        _sOfflinePasswordDigest = sText;
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Error: \"" << OFFLINE_PASSWORD_KEY << "\" in settings.txt takes the MD5 digest of the password (32 hex digits); "
        << "the value given is ignored" << std::endl;
}

// Expects the opening brace as the current value. The list is not cleared first, so the blocks { 1
// 2 } and { 3 } together give 1 2 3.
void CQevSettings::ReadOutliner(CPersistentReader& reader)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    // A wrong entry is reported and the loop goes on: { 4 x 7 } adds 4 and 7.
    while (!reader.AtBlockEnd())
    {
        reader.NextToken();
        const CToken& token = reader.GetLexer().GetToken();
        std::int32_t iValue = 0;
        // Anything but an integer adds nothing.
        if (token.Is(_TOKEN_NUMBER_) && token.GetInt(iValue))
            _outliner.AddTail(iValue);
        else
            reader.ReportMalformed();
    }
    // Takes the closing brace, at which the loop stopped.
    reader.NextToken();
}

// Runs after the reading because the keys come in any order; the graphics value replaces whatever
// shadows setting the map options block held.
void CQevSettings::PostRead()
{
    _mapRenderingOptions.SetShadows(GetGraphicsSettings().GetShadows());
}

CString CQevSettings::GetLastPlayer() const { return _sLastPlayer; }
void CQevSettings::SetLastPlayer(const CString& sName) { _sLastPlayer = sName; }
CString CQevSettings::GetLastHost() const { return _sLastHost; }
void CQevSettings::SetLastHost(const CString& sHost) { _sLastHost = sHost; }
// The digest's form is not checked here, so the caller must pass the digest and not the password;
// a text of another form would be refused at the next reading.
void CQevSettings::SetOfflineAccount(const CString& sUser, const CString& sPasswordDigest, const CString& sMarker)
{
    _sOfflineUser = sUser;
    _sOfflinePasswordDigest = sPasswordDigest;
    _sOfflinePasswordDigest.ToLower();
    _sOfflineMarker = sMarker;
}

CString CQevSettings::GetServerAddress() const { return _sServerAddress; }

// A refused address is dropped silently and the one held stays.
void CQevSettings::SetServerAddress(const CString& sAddress)
{
    if (sAddress != CString("localhost"))
        _sServerAddress = sAddress;
}
int CQevSettings::GetDifficulty() const { return _iDifficulty; }
// Stores the value as given, so the caller has to keep it within 0..4: a 7 would be written as an
// empty text, which reading skips. SetAutosave is alike.
void CQevSettings::SetDifficulty(int iDifficulty) { _iDifficulty = iDifficulty; }
int CQevSettings::GetAutosave() const { return _iAutosave; }
void CQevSettings::SetAutosave(int iAutosave) { _iAutosave = iAutosave; }

// The other list must not be this object's own, since Clear would empty it before the copy.
void CQevSettings::SetOutliner(const CList<std::int32_t>& other)
{
    _outliner.Clear();
    for (std::int32_t iValue : other)
        _outliner.AddTail(iValue);
}

// The reference stays good until the holder is destroyed at exit, so callers must not delete the
// object.
CQevSettings& GetQevSettings()
{
    if (g_SettingsHolder._pSettings == nullptr)
    {
        g_SettingsHolder._pSettings = new CQevSettings;
        g_SettingsHolder._bOwned = true;
        // The dates' localised forms follow the language of these settings.
        CDate::SetLanguageSetting(&g_SettingsHolder._pSettings->GetGuiSettings());
    }
    return *g_SettingsHolder._pSettings;
}

// Each pair shares one table, so a valid value survives the round trip: 3 becomes "HARD" and
// "HARD" becomes 3.
CString DifficultyToText(int iDifficulty) { return TextOf(DIFFICULTY_TEXTS, iDifficulty); }
CString AutosaveToText(int iAutosave) { return TextOf(AUTOSAVE_TEXTS, iAutosave); }
int DifficultyFromText(const CString& sText) { return ValueOf(DIFFICULTY_TEXTS, sText); }
int AutosaveFromText(const CString& sText) { return ValueOf(AUTOSAVE_TEXTS, sText); }
