// Reading and writing a large generated save-like script (about 40 MB of text: countries with
// armies, regiments and leaders, provinces with cores and dated history blocks, nested four
// to five levels deep), in the text form (data files, save games) and in the binary token
// stream (commands, save games sent to clients), in bytes per second of the form read or
// written. Each lexer is measured alone (tokens only) and under the persistent reader into a
// tree of objects, from memory and from a file. The text file is written with CR LF line ends,
// as the game writes its saves.
#include "benchmain.h"
#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistent.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    // A fixed generator, so every run measures the same bytes.
    class CBenchRandom
    {
    public:
        // A linear congruential step modulo 2^64; unsigned overflow is part of the method. The
        // shift by 33 keeps the upper 31 bits, because the low bits of such a generator repeat
        // after short periods. The result lies in 0 to iBound - 1, and iBound must not be 0. Each
        // call advances the state, so one more or one fewer draw anywhere changes all the data
        // drawn after it.
        std::uint32_t Below(std::uint32_t iBound)
        {
            _iState = _iState * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<std::uint32_t>(_iState >> 33) % iBound;
        }

    private:
        std::uint64_t _iState = 1453;
    };

    // Years run from 1453 to 1792. Days stop at 28, so each date exists in whatever month was
    // drawn, February included.
    CString DateText(CBenchRandom& random)
    {
        return CString(static_cast<int>(1453 + random.Below(340))) + "." + CString(static_cast<int>(1 + random.Below(12))) + "."
            + CString(static_cast<int>(1 + random.Below(28)));
    }

    // The names the databases would have added as keywords: country tags, cultures,
    // religions and trade goods.
    struct SNames
    {
        // These are the ids AddKeyword returned, not the texts. The writer takes them as keywords,
        // and the readers below get them back as the kind of a token, so a value read can be
        // compared with the one written.
        std::vector<std::uint32_t> _aTags;
        std::vector<std::uint32_t> _aCultures;
        std::vector<std::uint32_t> _aReligions;
        std::vector<std::uint32_t> _aGoods;
    };

    // The static is filled on the first call and then shared, so the keywords are added once per
    // process. MakeWorld calls this before anything is written, which means the words are already
    // keywords when the first lexer meets them.
    const SNames& GetNames()
    {
        static const SNames s_names = [] {
            SNames names;
            for (int i = 0; i < 400; ++i)
            {
                // The first two letters count in base 26, which alone keeps 400 tags distinct; the
                // third adds variety. Number 0 gives AAK, number 27 gives BBQ and number 399 gives
                // JPK. The closing 0 ends the string.
                const char aTag[4] = {static_cast<char>('A' + i % 26), static_cast<char>('A' + (i / 26) % 26), static_cast<char>('K' + i % 7), 0};
                names._aTags.push_back(AddKeyword(CString(aTag)));
            }
            for (int i = 0; i < 60; ++i)
                names._aCultures.push_back(AddKeyword(CString("culture_of_the_land_") + CString(i)));
            for (const char* pReligion : {"catholic", "protestant", "reformed", "orthodox", "sunni", "shiite", "pagan"})
                names._aReligions.push_back(AddKeyword(CString(pReligion)));
            for (const char* pGoods : {"grain", "wine", "wool", "cloth", "fish", "furs", "salt", "naval_supplies", "copper", "gold"})
                names._aGoods.push_back(AddKeyword(CString(pGoods)));
            return names;
        }();
        return s_names;
    }

    // A block of bare tokens: one keyword or number per line.
    void WriteList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::uint32_t>& aItems, bool bKeywords)
    {
        // The items carry no keys of their own, so the block does not say which sort it holds: the
        // bKeywords given here must be the one ReadList gets for the same key. An empty list still
        // writes its key and an empty block.
        writer.WriteKey(iKey);
        writer.BeginBlock();
        for (std::uint32_t iItem : aItems)
        {
            writer.Indent();
            if (bKeywords)
                writer.WriteTokenKind(iItem);
            else
                writer.WriteToken(CToken(static_cast<std::int32_t>(iItem)));
            writer.WriteTokenKind(_TOKEN_NEWLINE_);
        }
        writer.EndBlock();
    }

    // The counterpart of WriteList. The list is cleared first, so a key that occurs twice leaves
    // the items of its last block instead of both. With bKeywords the kind of each token is stored
    // as it comes; without it, a token that does not give an integer is passed over.
    void ReadList(CPersistentReader& reader, std::vector<std::uint32_t>& aItems, bool bKeywords)
    {
        aItems.clear();
        reader.ReadBareTokens([&](const CToken& token) {
            std::int32_t iValue = 0;
            if (bKeywords)
                aItems.push_back(token.GetKind());
            else if (token.GetInt(iValue))
                aItems.push_back(static_cast<std::uint32_t>(iValue));
        });
    }

    // The pattern shared by the keyed types below: WriteMembers puts out one key per member, and
    // the reader calls HandleToken with each key it meets. Since the key picks the member, the
    // order in the file does not matter, and a key that is absent leaves the default. Unknown keys
    // go to the base class. A new member needs a line in both methods.
    class CBenchLeader : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteInt(_KEYWORD_FIRE_, _iFire);
            writer.WriteInt(_KEYWORD_SHOCK_, _iShock);
            writer.WriteInt(_KEYWORD_SIEGE_, _iSiege);
            writer.WriteString(_KEYWORD_DEATH_DATE_, _sDeath);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_FIRE_: reader.ReadInt(_iFire); break;
            case _KEYWORD_SHOCK_: reader.ReadInt(_iShock); break;
            case _KEYWORD_SIEGE_: reader.ReadInt(_iSiege); break;
            case _KEYWORD_DEATH_DATE_: reader.ReadString(_sDeath); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        std::int32_t _iFire = 0;
        std::int32_t _iShock = 0;
        std::int32_t _iSiege = 0;
        // Dates stay text throughout this tree, so the runs measure strings here and no date
        // parsing.
        CString _sDeath;
    };

    class CBenchRegiment : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteId(_KEYWORD_ID_, _id);
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteKeyword(_KEYWORD_TYPE_, _iType);
            writer.WriteInt(_KEYWORD_HOME_, _iHome);
            writer.WriteFixedPoint(_KEYWORD_STRENGTH_, _fStrength);
            // Morale is a float while strength is fixed point, so both ways of writing and reading
            // a fraction are part of the measurement.
            writer.WriteFloat(_KEYWORD_MORALE_, _fMorale);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_ID_: reader.ReadId(_id); break;
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            // A keyword value is taken as its kind, the same id that WriteKeyword was given, so no
            // text is compared or copied.
            case _KEYWORD_TYPE_: _iType = reader.GetValue().GetKind(); break;
            case _KEYWORD_HOME_: reader.ReadInt(_iHome); break;
            case _KEYWORD_STRENGTH_: reader.ReadFixedPoint(_fStrength); break;
            case _KEYWORD_MORALE_: reader.ReadFloat(_fMorale); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CId _id;
        CString _sName;
        std::uint32_t _iType = 0;
        std::int32_t _iHome = 0;
        CFixedPoint _fStrength;
        float _fMorale = 0.0f;
    };

    // An army nests a list of bare numbers, one leader and any number of regiments. The regiments
    // have no enclosing list: each is a block under the same repeated key, and their order in the
    // file is their order in the vector.
    class CBenchArmy : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteId(_KEYWORD_ID_, _id);
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
            writer.WriteFixedPoint(_KEYWORD_MOVEMENT_PROGRESS_, _fProgress);
            WriteList(writer, _KEYWORD_PATH_, _aPath, false);
            writer.WriteObject(_KEYWORD_LEADER_, _leader);
            for (const CBenchRegiment& regiment : _aRegiments)
                writer.WriteObject(_KEYWORD_REGIMENT_, regiment);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_ID_: reader.ReadId(_id); break;
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_LOCATION_: reader.ReadInt(_iLocation); break;
            case _KEYWORD_MOVEMENT_PROGRESS_: reader.ReadFixedPoint(_fProgress); break;
            case _KEYWORD_PATH_: ReadList(reader, _aPath, false); break;
            case _KEYWORD_LEADER_: reader.ReadObject(_leader); break;
            case _KEYWORD_REGIMENT_:
                // The element is made first and read in place, which saves copying a filled
                // object. The reference from back() has to hold only during this one read; the
                // next regiment may move the whole vector.
                _aRegiments.emplace_back();
                reader.ReadObject(_aRegiments.back());
                break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CId _id;
        CString _sName;
        std::int32_t _iLocation = 0;
        CFixedPoint _fProgress;
        std::vector<std::uint32_t> _aPath;
        CBenchLeader _leader;
        std::vector<CBenchRegiment> _aRegiments;
    };

    // A flag set on a date: "name=date", the name a bare word of its own.
    class CBenchFlags : public CPersistent
    {
    public:
        // The names are not keywords with an id known here, so the line is put together from
        // single tokens: indent, name, equals sign, date, line end. Leaving out one of them would
        // break the name=date form that HandleToken relies on.
        void WriteMembers(CPersistentWriter& writer) const override
        {
            for (const auto& [sName, sDate] : _aFlags)
            {
                writer.Indent();
                writer.WriteToken(CToken(sName));
                writer.WriteTokenKind(_TOKEN_EQUALS_);
                writer.WriteToken(CToken(sDate));
                writer.WriteTokenKind(_TOKEN_NEWLINE_);
            }
        }
        // The key id goes unused, because the name is needed as text and comes from the reader's
        // current key. A flag whose value does not read as a string is not added.
        void HandleToken(CPersistentReader& reader, std::uint32_t) override
        {
            CString sDate;
            if (reader.ReadString(sDate))
                _aFlags.emplace_back(reader.GetKey().GetText(), sDate);
        }

        // A vector of pairs, not a map: it keeps file order and lets a name occur twice, which
        // happens, as MakeWorld draws up to 11 flags from 50 names.
        std::vector<std::pair<CString, CString>> _aFlags;
    };

    class CBenchCountry : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteKeyword(_KEYWORD_TAG_, _iTag);
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteFixedPoint(_KEYWORD_TREASURY_, _fTreasury);
            writer.WriteInt(_KEYWORD_STABILITY_, _iStability);
            writer.WriteFixedPoint(_KEYWORD_BADBOY_, _fBadboy);
            writer.WriteFixedPoint(_KEYWORD_PRESTIGE_, _fPrestige);
            writer.WriteInt(_KEYWORD_CAPITAL_, _iCapital);
            writer.WriteObject(_KEYWORD_FLAGS_, _flags);
            // As with regiments, each army is a block of its own under a repeated key; a country
            // without armies writes nothing here.
            for (const CBenchArmy& army : _aArmies)
                writer.WriteObject(_KEYWORD_ARMY_, army);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_TAG_: _iTag = reader.GetValue().GetKind(); break;
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_TREASURY_: reader.ReadFixedPoint(_fTreasury); break;
            case _KEYWORD_STABILITY_: reader.ReadInt(_iStability); break;
            case _KEYWORD_BADBOY_: reader.ReadFixedPoint(_fBadboy); break;
            case _KEYWORD_PRESTIGE_: reader.ReadFixedPoint(_fPrestige); break;
            case _KEYWORD_CAPITAL_: reader.ReadInt(_iCapital); break;
            case _KEYWORD_FLAGS_: reader.ReadObject(_flags); break;
            case _KEYWORD_ARMY_:
                _aArmies.emplace_back();
                reader.ReadObject(_aArmies.back());
                break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        std::uint32_t _iTag = 0;
        CString _sName;
        CFixedPoint _fTreasury;
        std::int32_t _iStability = 0;
        CFixedPoint _fBadboy;
        CFixedPoint _fPrestige;
        std::int32_t _iCapital = 0;
        CBenchFlags _flags;
        std::vector<CBenchArmy> _aArmies;
    };

    // One dated block of a province's history.
    class CBenchHistoryEntry : public CPersistent
    {
    public:
        // The date is absent from the members because it is the key of the block. CBenchHistory
        // writes it with WriteNamedObject and puts it back when reading.
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteKeyword(_KEYWORD_OWNER_, _iOwner);
            writer.WriteKeyword(_KEYWORD_CONTROLLER_, _iController);
            writer.WriteFixedPoint(_KEYWORD_BASE_TAX_, _fBaseTax);
            writer.WriteInt(_KEYWORD_CITYSIZE_, _iCitySize);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_OWNER_: _iOwner = reader.GetValue().GetKind(); break;
            case _KEYWORD_CONTROLLER_: _iController = reader.GetValue().GetKind(); break;
            case _KEYWORD_BASE_TAX_: reader.ReadFixedPoint(_fBaseTax); break;
            case _KEYWORD_CITYSIZE_: reader.ReadInt(_iCitySize); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        // Filled by CBenchHistory from the key before the block is read; this type's own
        // HandleToken does not touch it.
        CString _sDate;
        std::uint32_t _iOwner = 0;
        std::uint32_t _iController = 0;
        CFixedPoint _fBaseTax;
        std::int32_t _iCitySize = 0;
    };

    class CBenchHistory : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            for (const CBenchHistoryEntry& entry : _aEntries)
                writer.WriteNamedObject(entry._sDate, entry);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t) override
        {
            // Every key is a date.
            _aEntries.emplace_back();
            // The key's text is taken before ReadObject, which moves the reader on to the keys
            // inside the block. Two blocks of the same date stay two entries, in file order.
            _aEntries.back()._sDate = reader.GetKey().GetText();
            reader.ReadObject(_aEntries.back());
        }

        std::vector<CBenchHistoryEntry> _aEntries;
    };

    class CBenchProvince : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteKeyword(_KEYWORD_OWNER_, _iOwner);
            writer.WriteKeyword(_KEYWORD_CONTROLLER_, _iController);
            writer.WriteKeyword(_KEYWORD_CULTURE_, _iCulture);
            writer.WriteKeyword(_KEYWORD_RELIGION_, _iReligion);
            writer.WriteKeyword(_KEYWORD_TRADE_GOODS_, _iGoods);
            writer.WriteFixedPoint(_KEYWORD_BASE_TAX_, _fBaseTax);
            writer.WriteInt(_KEYWORD_MANPOWER_, _iManpower);
            writer.WriteInt(_KEYWORD_CITYSIZE_, _iCitySize);
            writer.WriteBool(_KEYWORD_HRE_, _bHre);
            // Cores and discoverers are lists of country tags, hence true for keywords, whereas an
            // army's path holds province numbers and passes false. The flags in HandleToken below
            // match.
            WriteList(writer, _KEYWORD_CORE_, _aCores, true);
            WriteList(writer, _KEYWORD_DISCOVERED_BY_, _aDiscoveredBy, true);
            writer.WriteObject(_KEYWORD_HISTORY_, _history);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_OWNER_: _iOwner = reader.GetValue().GetKind(); break;
            case _KEYWORD_CONTROLLER_: _iController = reader.GetValue().GetKind(); break;
            case _KEYWORD_CULTURE_: _iCulture = reader.GetValue().GetKind(); break;
            case _KEYWORD_RELIGION_: _iReligion = reader.GetValue().GetKind(); break;
            case _KEYWORD_TRADE_GOODS_: _iGoods = reader.GetValue().GetKind(); break;
            case _KEYWORD_BASE_TAX_: reader.ReadFixedPoint(_fBaseTax); break;
            case _KEYWORD_MANPOWER_: reader.ReadInt(_iManpower); break;
            case _KEYWORD_CITYSIZE_: reader.ReadInt(_iCitySize); break;
            case _KEYWORD_HRE_: reader.ReadBool(_bHre); break;
            case _KEYWORD_CORE_: ReadList(reader, _aCores, true); break;
            case _KEYWORD_DISCOVERED_BY_: ReadList(reader, _aDiscoveredBy, true); break;
            case _KEYWORD_HISTORY_: reader.ReadObject(_history); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        std::uint32_t _iOwner = 0;
        std::uint32_t _iController = 0;
        std::uint32_t _iCulture = 0;
        std::uint32_t _iReligion = 0;
        std::uint32_t _iGoods = 0;
        CFixedPoint _fBaseTax;
        std::int32_t _iManpower = 0;
        std::int32_t _iCitySize = 0;
        bool _bHre = false;
        std::vector<std::uint32_t> _aCores;
        std::vector<std::uint32_t> _aDiscoveredBy;
        CBenchHistory _history;
    };

    // The root of the tree. Its members stand at the top level of the text without a block around
    // them, which is why it is written with WriteTopLevel and read with Read, while the types
    // below it go through WriteObject and ReadObject.
    class CBenchWorld : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_DATE_, _sDate);
            writer.WriteString(_KEYWORD_PLAYER_, _sPlayer);
            for (const CBenchCountry& country : _aCountries)
                writer.WriteObject(_KEYWORD_COUNTRY_, country);
            for (const CBenchProvince& province : _aProvinces)
                writer.WriteObject(_KEYWORD_PROVINCE_, province);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_DATE_: reader.ReadString(_sDate); break;
            case _KEYWORD_PLAYER_: reader.ReadString(_sPlayer); break;
            case _KEYWORD_COUNTRY_:
                _aCountries.emplace_back();
                reader.ReadObject(_aCountries.back());
                break;
            case _KEYWORD_PROVINCE_:
                _aProvinces.emplace_back();
                reader.ReadObject(_aProvinces.back());
                break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sDate;
        CString _sPlayer;
        std::vector<CBenchCountry> _aCountries;
        std::vector<CBenchProvince> _aProvinces;
    };

    // Builds the same tree in each process, as the generator starts from a fixed state and is used
    // here alone. Read looks at the last element of several lists, so the lower bounds of the
    // counts matter: at least one country, two armies per country, one regiment per army and one
    // history entry per province.
    CBenchWorld MakeWorld()
    {
        const SNames& names = GetNames();
        CBenchRandom random;
        CBenchWorld world;
        world._sDate = CString("1623.4.17");
        world._sPlayer = CString("SWE");
        const std::uint32_t iTags = static_cast<std::uint32_t>(names._aTags.size());
        for (std::uint32_t i = 0; i < iTags; ++i)
        {
            // The reference is good until the next country is added, which does not happen before
            // this one is complete.
            CBenchCountry& country = world._aCountries.emplace_back();
            country._iTag = names._aTags[i];
            country._sName = CString("The Kingdom of Country ") + CString(static_cast<int>(i));
            country._fTreasury = CFixedPoint::FromRaw(static_cast<std::int32_t>(random.Below(90000000)));
            // Shifted draws give signed values: Below(7) - 3 runs from -3 to 3. The prestige below
            // likewise spans both signs in raw units, so minus signs occur in the text.
            country._iStability = static_cast<std::int32_t>(random.Below(7)) - 3;
            country._fBadboy = CFixedPoint::FromRaw(static_cast<std::int32_t>(random.Below(30000)));
            country._fPrestige = CFixedPoint::FromRaw(static_cast<std::int32_t>(random.Below(200000)) - 100000);
            country._iCapital = static_cast<std::int32_t>(random.Below(2000));
            for (std::uint32_t j = random.Below(12); j > 0; --j)
                country._flags._aFlags.emplace_back(CString("flag_of_the_realm_") + CString(static_cast<int>(random.Below(50))), DateText(random));
            // The count is drawn once, when the loop starts, and gives 2 to 17 armies. With 1 to
            // 10 regiments each, the averages are 9.5 and 5.5, so 400 countries hold roughly 3,800
            // armies and 20,900 regiments.
            for (std::uint32_t j = 2 + random.Below(16); j > 0; --j)
            {
                CBenchArmy& army = country._aArmies.emplace_back();
                // Ids are drawn at random and may repeat; nothing in this tree looks an object up
                // by its id. The first number is the same for all armies, and regiments use
                // another.
                army._id = CId(43, 1 + random.Below(1000000));
                army._sName = CString("Army of ") + CString(static_cast<int>(random.Below(2000)));
                army._iLocation = static_cast<std::int32_t>(random.Below(2000));
                army._fProgress = CFixedPoint::FromRaw(static_cast<std::int32_t>(random.Below(1000)));
                for (std::uint32_t k = random.Below(6); k > 0; --k)
                    army._aPath.push_back(random.Below(2000));
                army._leader._sName = CString("General ") + CString(static_cast<int>(random.Below(5000)));
                army._leader._iFire = static_cast<std::int32_t>(random.Below(6));
                army._leader._iShock = static_cast<std::int32_t>(random.Below(6));
                army._leader._iSiege = static_cast<std::int32_t>(random.Below(3));
                army._leader._sDeath = DateText(random);
                for (std::uint32_t k = 1 + random.Below(10); k > 0; --k)
                {
                    CBenchRegiment& regiment = army._aRegiments.emplace_back();
                    regiment._id = CId(44, 1 + random.Below(1000000));
                    regiment._sName = CString("Regiment ") + CString(static_cast<int>(random.Below(900)));
                    // Picks one of three consecutive keyword ids starting at infantry, so the
                    // choice depends on the order in which those keywords are numbered.
                    regiment._iType = _KEYWORD_INFANTRY_ + random.Below(3);
                    regiment._iHome = static_cast<std::int32_t>(random.Below(2000));
                    regiment._fStrength = CFixedPoint::FromRaw(static_cast<std::int32_t>(random.Below(1001)));
                    regiment._fMorale = static_cast<float>(random.Below(5000)) / 1000.0f;
                }
            }
        }
        // Most of the text comes from here: with 1 to 6 history entries per province, 3.5 on
        // average, there are about 126,000 dated blocks. This number is the one to change for a
        // larger or smaller file.
        for (std::uint32_t i = 0; i < 36000; ++i)
        {
            CBenchProvince& province = world._aProvinces.emplace_back();
            province._sName = CString("Province of ") + CString(static_cast<int>(i));
            province._iOwner = names._aTags[random.Below(iTags)];
            // About one province in eight gets a controller drawn anew, which may by chance be the
            // owner again. The second draw is made only in that case.
            province._iController = random.Below(8) == 0 ? names._aTags[random.Below(iTags)] : province._iOwner;
            province._iCulture = names._aCultures[random.Below(static_cast<std::uint32_t>(names._aCultures.size()))];
            province._iReligion = names._aReligions[random.Below(static_cast<std::uint32_t>(names._aReligions.size()))];
            province._iGoods = names._aGoods[random.Below(static_cast<std::uint32_t>(names._aGoods.size()))];
            province._fBaseTax = CFixedPoint::FromRaw(static_cast<std::int32_t>(1000 * (1 + random.Below(12))));
            province._iManpower = static_cast<std::int32_t>(random.Below(9));
            province._iCitySize = static_cast<std::int32_t>(random.Below(100000));
            province._bHre = random.Below(3) == 0;
            // The owner comes first, so the core list is not empty; up to two more tags follow,
            // and they may repeat it. The list of discoverers may be empty and has at most 15.
            province._aCores.push_back(province._iOwner);
            for (std::uint32_t j = random.Below(3); j > 0; --j)
                province._aCores.push_back(names._aTags[random.Below(iTags)]);
            for (std::uint32_t j = random.Below(16); j > 0; --j)
                province._aDiscoveredBy.push_back(names._aTags[random.Below(iTags)]);
            for (std::uint32_t j = 1 + random.Below(6); j > 0; --j)
            {
                CBenchHistoryEntry& entry = province._history._aEntries.emplace_back();
                entry._sDate = DateText(random);
                entry._iOwner = names._aTags[random.Below(iTags)];
                entry._iController = entry._iOwner;
                entry._fBaseTax = CFixedPoint::FromRaw(static_cast<std::int32_t>(1000 * (1 + random.Below(12))));
                entry._iCitySize = static_cast<std::int32_t>(random.Below(100000));
            }
        }
        return world;
    }

    // The world written once in both forms, in memory and on disc.
    class CBenchData
    {
    public:
        // The order matters: the null log target is in place before the world is made, the world
        // before it is written, and each form is complete before its second copy is taken from the
        // first. Text goes to disc and is then loaded into memory, binary is made in memory and
        // then saved, so both sources of a form hold the same bytes.
        CBenchData()
        {
            SetLogTarget(new CNullLogTarget());
            _world = MakeWorld();
            const std::filesystem::path folder = std::filesystem::temp_directory_path();
            // The process id keeps two runs at the same time from writing over or removing each
            // other's files.
            const std::string sStem = "qev_bench_" + std::to_string(::getpid());
            _sTextPath = CString((folder / (sStem + ".txt")).string());
            _sBinaryPath = CString((folder / (sStem + ".bin")).string());
            {
                // A save as the game writes it: text mode, so line ends are CR LF.
                CPersistentWriter writer(_sTextPath, false, false, 0);
                // The writer's scope closes right after this, before the file is opened for
                // reading; with the writer still alive, the end of the text might not be on disc
                // yet.
                writer.WriteTopLevel(_world);
            }
            {
                CDiscFile file(_sTextPath, CFile::_MODE_BINARY_, false, CString());
                file.ReadBuffer(_text);
            }
            {
                // The writer works into _binary itself, and again its scope ends before the buffer
                // is saved below.
                CPersistentWriter writer(new CMemoryFile(&_binary, true, CFile::_MODE_BINARY_));
                writer.WriteTopLevel(_world);
            }
            {
                CDiscFile file(_sBinaryPath, CFile::_MODE_BINARY_, true, CString());
                file.WriteData(_binary.GetData(), _binary.GetSize());
            }
        }
        // Runs when the static in GetData is destroyed at normal process exit. A process that is
        // killed leaves both files in the temporary folder.
        ~CBenchData()
        {
            std::remove(_sTextPath.CStr());
            std::remove(_sBinaryPath.CStr());
        }
        // A copy would remove the files in its destructor while the other object still names them.
        CBenchData(const CBenchData&) = delete;
        CBenchData& operator=(const CBenchData&) = delete;

        const CBenchWorld& World() const { return _world; }
        CByteBuffer& Bytes(bool bBinary) { return bBinary ? _binary : _text; }
        const CString& Path(bool bBinary) const { return bBinary ? _sBinaryPath : _sTextPath; }

    private:
        CBenchWorld _world;
        CByteBuffer _text;
        CByteBuffer _binary;
        CString _sTextPath;
        CString _sBinaryPath;
    };

    // Built on the first call and kept for the rest of the process, so the benchmarks share one
    // world. Lex and Read ask for the data before their loops, which keeps the building out of
    // their timing.
    CBenchData& GetData()
    {
        static CBenchData s_data;
        return s_data;
    }

    // Makes a fresh lexer at the start of the chosen source, because a lexer is used up by one
    // pass. The caller takes charge of it: Lex deletes its own, Read hands it to the persistent
    // reader.
    CLexer* MakeLexer(bool bBinary, bool bFromFile)
    {
        CBenchData& data = GetData();
        // The text lexer opens a path by itself, whereas the binary one is given an open file in
        // both cases.
        if (!bBinary)
            return bFromFile ? new CTextLexer(data.Path(false)) : new CTextLexer(new CMemoryFile(&data.Bytes(false), false, CFile::_MODE_TEXT_));
        // The two branches have different pointer types, so one is cast to the common base to give
        // the conditional a type.
        CFile* pFile = bFromFile ? static_cast<CFile*>(new CDiscFile(data.Path(true), CFile::_MODE_BINARY_, false, CString()))
                                 : new CMemoryFile(&data.Bytes(true), false, CFile::_MODE_BINARY_);
        return new CBinaryLexer(pFile);
    }

    // Opening the source and deleting the lexer count towards the time, as they do for a real
    // file. Bytes are counted as the full size of the form per pass, the same for memory and file,
    // so the two rates compare directly.
    void Lex(benchmark::State& state, bool bBinary, bool bFromFile)
    {
        const std::int64_t iSize = GetData().Bytes(bBinary).GetSize();
        std::int64_t iBytes = 0;
        std::int64_t iTokens = 0;
        for (auto _ : state)
        {
            CLexer* pLexer = MakeLexer(bBinary, bFromFile);
            std::uint32_t iKinds = 0;
            // Kind 0 marks the end of the input.
            while (pLexer->NextToken() != 0)
            {
                // The sum has no meaning and may wrap; together with DoNotOptimize it makes each
                // token's kind a needed result, so the compiler cannot drop that work.
                iKinds += pLexer->GetToken().GetKind();
                ++iTokens;
            }
            benchmark::DoNotOptimize(iKinds);
            delete pLexer;
            iBytes += iSize;
        }
        state.SetBytesProcessed(iBytes);
        // Whole millions, rounded down: 41,900,000 bytes are shown as 41 MB.
        state.SetLabel(std::to_string(iSize / 1000000) + " MB");
        state.counters["tokens"] = benchmark::Counter(static_cast<double>(iTokens), benchmark::Counter::kIsRate);
    }

    // Times the lexer, the reader and the building of the objects together; subtracting the
    // matching Lex run gives roughly the cost above the tokens. The world is local to the
    // iteration, so freeing the tree is timed as well.
    void Read(benchmark::State& state, bool bBinary, bool bFromFile)
    {
        const std::int64_t iSize = GetData().Bytes(bBinary).GetSize();
        const CBenchWorld& expected = GetData().World();
        std::int64_t iBytes = 0;
        for (auto _ : state)
        {
            CPersistentReader reader(MakeLexer(bBinary, bFromFile), CString("bench"));
            CBenchWorld world;
            world.Read(reader);
            // A cheap check in place of a full comparison: the counts, then values from the far
            // end of the countries and provinces, which an incomplete read would miss. The sizes
            // are tested first, so back() is not used on an empty list of countries or provinces.
            // Strength is compared raw, hence exactly.
            if (world._aProvinces.size() != expected._aProvinces.size() || world._aCountries.size() != expected._aCountries.size()
                || world._aCountries.back()._aArmies.back()._aRegiments.back()._fStrength.GetRaw()
                       != expected._aCountries.back()._aArmies.back()._aRegiments.back()._fStrength.GetRaw()
                || world._aProvinces.back()._history._aEntries.back()._sDate != expected._aProvinces.back()._history._aEntries.back()._sDate
                || !reader.HasNoErrors())
                state.SkipWithError("the world did not read back");
            iBytes += iSize;
        }
        state.SetBytesProcessed(iBytes);
    }

    void Write(benchmark::State& state, bool bBinary)
    {
        std::int64_t iBytes = 0;
        for (auto _ : state)
        {
            // A new buffer for each pass, so the cost of growing it from empty is part of every
            // measurement.
            CByteBuffer buffer;
            {
                // The inner scope ends the writer before the size is taken, so the buffer is
                // complete by then. The mode of the memory file is what selects the form; the
                // calls on the world are the same for both.
                CPersistentWriter writer(new CMemoryFile(&buffer, true, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_));
                writer.WriteTopLevel(GetData().World());
            }
            iBytes += buffer.GetSize();
            benchmark::DoNotOptimize(buffer.GetData());
        }
        state.SetBytesProcessed(iBytes);
    }

    // The two flags are bBinary, then bFromFile; the Write wrappers have just the first, since
    // they write to memory alone.
    void BM_LexText(benchmark::State& state) { Lex(state, false, false); }
    void BM_LexTextFromFile(benchmark::State& state) { Lex(state, false, true); }
    void BM_LexBinary(benchmark::State& state) { Lex(state, true, false); }
    void BM_LexBinaryFromFile(benchmark::State& state) { Lex(state, true, true); }
    void BM_ReadText(benchmark::State& state) { Read(state, false, false); }
    void BM_ReadTextFromFile(benchmark::State& state) { Read(state, false, true); }
    void BM_ReadBinary(benchmark::State& state) { Read(state, true, false); }
    void BM_ReadBinaryFromFile(benchmark::State& state) { Read(state, true, true); }
    void BM_WriteText(benchmark::State& state) { Write(state, false); }
    void BM_WriteBinary(benchmark::State& state) { Write(state, true); }

    // No iteration count is fixed, so the library repeats each run until its time is long enough
    // to measure.
    BENCHMARK(BM_LexText)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LexTextFromFile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LexBinary)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LexBinaryFromFile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadTextFromFile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadBinaryFromFile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
}

QEV_BENCHMARK_MAIN();
