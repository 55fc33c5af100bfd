// Reading and writing a large generated script file, in the text form (data files, save
// games) and in the binary token stream (commands, save games sent to clients), in bytes per
// second of the form written or read.
#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/fixedpoint.h"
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
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    class CBenchArmy : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteInt(_KEYWORD_X_, _iX);
            writer.WriteInt(_KEYWORD_Y_, _iY);
            writer.WriteFloat(_KEYWORD_MORALE_, _fMorale);
            writer.WriteFixedPoint(_KEYWORD_STRENGTH_, _fStrength);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_X_: reader.ReadInt(_iX); break;
            case _KEYWORD_Y_: reader.ReadInt(_iY); break;
            case _KEYWORD_MORALE_: reader.ReadFloat(_fMorale); break;
            case _KEYWORD_STRENGTH_: reader.ReadFixedPoint(_fStrength); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        std::int32_t _iX = 0;
        std::int32_t _iY = 0;
        float _fMorale = 0.0f;
        CFixedPoint _fStrength;
    };

    class CBenchProvince : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteString(_KEYWORD_OWNER_, _sOwner);
            writer.WriteKeyword(_KEYWORD_CULTURE_, _KEYWORD_YES_);
            writer.WriteFixedPoint(_KEYWORD_BASE_TAX_, _fBaseTax);
            writer.WriteInt(_KEYWORD_MANPOWER_, _iManpower);
            writer.WriteBool(_KEYWORD_HRE_, _bHre);
            writer.WriteKey(_KEYWORD_CORE_);
            writer.BeginBlock();
            for (std::int32_t iCore : _aCores)
            {
                writer.Indent();
                writer.WriteToken(CToken(iCore));
                writer.WriteTokenKind(_TOKEN_NEWLINE_);
            }
            writer.EndBlock();
            for (const CBenchArmy& army : _aArmies)
                writer.WriteObject(_KEYWORD_ARMY_, army);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_OWNER_: reader.ReadString(_sOwner); break;
            case _KEYWORD_CULTURE_: break;
            case _KEYWORD_BASE_TAX_: reader.ReadFixedPoint(_fBaseTax); break;
            case _KEYWORD_MANPOWER_: reader.ReadInt(_iManpower); break;
            case _KEYWORD_HRE_: reader.ReadBool(_bHre); break;
            case _KEYWORD_CORE_:
                _aCores.clear();
                while (!reader.AtBlockEnd())
                {
                    reader.NextToken();
                    std::int32_t iCore = 0;
                    if (reader.GetLexer().GetToken().GetInt(iCore))
                        _aCores.push_back(iCore);
                }
                reader.NextToken();
                break;
            case _KEYWORD_ARMY_:
                _aArmies.emplace_back();
                reader.ReadObject(_aArmies.back());
                break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        CString _sOwner;
        CFixedPoint _fBaseTax;
        std::int32_t _iManpower = 0;
        bool _bHre = false;
        std::vector<std::int32_t> _aCores;
        std::vector<CBenchArmy> _aArmies;
    };

    class CBenchWorld : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            for (const CBenchProvince& province : _aProvinces)
                writer.WriteObject(_KEYWORD_PROVINCE_, province);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            if (iKey == _KEYWORD_PROVINCE_)
            {
                _aProvinces.emplace_back();
                reader.ReadObject(_aProvinces.back());
            }
            else
                CPersistent::HandleToken(reader, iKey);
        }

        std::vector<CBenchProvince> _aProvinces;
    };

    const CBenchWorld& GetWorld()
    {
        static const CBenchWorld s_world = [] {
            SetLogTarget(new CNullLogTarget());
            CBenchWorld world;
            for (int i = 0; i < 6000; ++i)
            {
                CBenchProvince province;
                province._sName = CString("Province number ") + CString(i);
                province._sOwner = CString(i % 3 == 0 ? "SWE" : "DAN");
                province._fBaseTax = CFixedPoint::FromRaw(1000 + i * 37);
                province._iManpower = i % 11;
                province._bHre = i % 2 == 0;
                for (int j = 0; j < 4; ++j)
                    province._aCores.push_back(i + j);
                for (int j = 0; j < i % 3; ++j)
                {
                    CBenchArmy army;
                    army._sName = CString("Army of the province");
                    army._iX = i * 3 + j;
                    army._iY = -i;
                    army._fMorale = 2.5f;
                    army._fStrength = CFixedPoint::FromRaw(20000000 + i);
                    province._aArmies.push_back(army);
                }
                world._aProvinces.push_back(province);
            }
            return world;
        }();
        return s_world;
    }

    CByteBuffer WriteWorld(bool bBinary)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_));
            writer.WriteTopLevel(GetWorld());
        }
        return buffer;
    }

    void Write(benchmark::State& state, bool bBinary)
    {
        std::int64_t iBytes = 0;
        for (auto _ : state)
        {
            CByteBuffer buffer = WriteWorld(bBinary);
            iBytes += buffer.GetSize();
            benchmark::DoNotOptimize(buffer.GetData());
        }
        state.SetBytesProcessed(iBytes);
    }

    void Read(benchmark::State& state, bool bBinary)
    {
        CByteBuffer buffer = WriteWorld(bBinary);
        std::int64_t iBytes = 0;
        for (auto _ : state)
        {
            CFile* pFile = new CMemoryFile(&buffer, false, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_);
            CLexer* pLexer = bBinary ? static_cast<CLexer*>(new CBinaryLexer(pFile)) : new CTextLexer(pFile);
            CPersistentReader reader(pLexer, CString("bench"));
            CBenchWorld world;
            world.Read(reader);
            if (world._aProvinces.size() != GetWorld()._aProvinces.size() || !reader.HasNoErrors())
                state.SkipWithError("the world did not read back");
            iBytes += buffer.GetSize();
        }
        state.SetBytesProcessed(iBytes);
    }

    void BM_WriteText(benchmark::State& state) { Write(state, false); }
    void BM_WriteBinary(benchmark::State& state) { Write(state, true); }
    void BM_ReadText(benchmark::State& state) { Read(state, false); }
    void BM_ReadBinary(benchmark::State& state) { Read(state, true); }

    // The road of a data file: a script file on disc, read in blocks.
    void BM_ReadTextFromDisc(benchmark::State& state)
    {
        const CByteBuffer buffer = WriteWorld(false);
        const std::filesystem::path path = std::filesystem::temp_directory_path() / ("qev_bench_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
        std::int64_t iBytes = 0;
        for (auto _ : state)
        {
            CPersistentReader reader(new CTextLexer(CString(path.string())), CString("bench"));
            CBenchWorld world;
            world.Read(reader);
            iBytes += buffer.GetSize();
        }
        std::filesystem::remove(path);
        state.SetBytesProcessed(iBytes);
    }

    BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ReadTextFromDisc)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
