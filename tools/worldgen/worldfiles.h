// The world generator's reading and writing of files, shared by its builders: text sources read
// line by line, little-endian binary output, and files that appear whole or not at all.
//
// A source error ends the program (exit code 1) with the file and line in the message; the
// generator never goes on with half a source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace WorldFiles
{
// The name the messages start with; "worldgen" unless another tool sets its own.
void SetProgramName(const char* pName);
// Prints "<program>: <text>" and ends the program with exit code 1.
[[noreturn]] void Fail(const std::string& sText);
// Prints "<program>: warning: <text>" and goes on.
void Warn(const std::string& sText);

std::string Trim(const std::string& s);
// The trimmed pieces between the separators.
std::vector<std::string> Split(const std::string& s, char c);
// The words between blanks, none empty.
std::vector<std::string> Words(const std::string& s);
bool IsPowerOfTwo(uint32_t n);
// The trimmed lines of the file, a comment ('#' first) or blank line as an empty one, so that
// index + 1 stays the line number. Fails when the file cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// The whole text must be the number.
double ToDouble(const std::string& s, const std::string& sWhere);

void Put16(std::vector<uint8_t>& v, uint32_t x);
void Put32(std::vector<uint8_t>& v, uint32_t x);
// Four characters of a chunk or format tag.
void PutTag(std::vector<uint8_t>& v, const char* pTag);

// An uncompressed true-colour TGA of 32 bits with alpha, rows from the top (image descriptor
// 0x28), from texels 0xAARRGGBB in rows from the top.
std::vector<uint8_t> MakeTga32(uint32_t iWidth, uint32_t iHeight, const std::vector<uint32_t>& aTexels);
// An uncompressed DDS of one level, 32 bits with alpha (masks A8R8G8B8), the same texels.
std::vector<uint8_t> MakeDds32(uint32_t iWidth, uint32_t iHeight, const std::vector<uint32_t>& aTexels);

// Written to a temporary name beside it and renamed into place; the folders are made.
void WriteFile(const std::filesystem::path& path, const std::string& data);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& data);
} // namespace WorldFiles
